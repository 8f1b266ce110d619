// The fixture of the drafting dialog tests.
#include "tests/dialogs/DraftingDialogTest.h"

#include "dialogs/drafting/DraftingLists.h"

#include <sstream>
#include <vector>

void DraftingDialogTest::SetUp() {
    ToolTest::SetUp();
    UseSpecialCharacters(0);
}

void DraftingDialogTest::TearDown() {
    SetSpecialCharacterSource(nullptr);
    ToolTest::TearDown();
}

void DraftingDialogTest::UseSpecialCharacters(int count) {
    SetSpecialCharacterSource([count] {
        std::vector<std::wstring> characters;
        for (int i = 0; i < count; ++i)
            characters.push_back(L"c" + std::to_wstring(i));
        return characters;
    });
}

void DraftingDialogTest::AddUserLayer(const std::wstring& name) {
    doc->AddLayer(Layer(name, 0, true));
}

std::wstring FileRecord(DrawObj& object) {
    std::wostringstream out;
    out << std::fixed;
    object.Write(out);
    return out.str();
}
