// The fixture of the drafting dialog tests.
#include "tests/dialogs/DraftingDialogTest.h"

#include "dialogs/drafting/DraftingLists.h"

#include <cmath>
#include <iomanip>
#include <sstream>

namespace {
TestDocument& UnusedTestDocument() {
    static TestDocument unused;
    return unused;
}
} // namespace

SheetView::SheetView(CDravDoc& doc) : TestView(&UnusedTestDocument()), programDocument(&doc) {}

DrawDocument* SheetView::GetDocument() {
    return programDocument;
}

Pt SheetView::WorldToUcs(const Pt& world) {
    const double dx = world.x - origin.x, dy = world.y - origin.y;
    const double c = std::cos(angle), s = std::sin(angle);
    return Pt(c * dx + s * dy, -s * dx + c * dy, 0);
}

Pt SheetView::UcsToWorld(const Pt& ucs) {
    const double c = std::cos(angle), s = std::sin(angle);
    return Pt(origin.x + c * ucs.x - s * ucs.y, origin.y + s * ucs.x + c * ucs.y, 0);
}

void DraftingDialogTest::SetUp() {
    UiTestApp();
    DocumentTest::SetUp();
    doc = NewDocument();
    view = std::make_unique<SheetView>(*doc);
    doc->SetFirstView(view.get());
    UseSpecialCharacters(0);
}

void DraftingDialogTest::TearDown() {
    SetSpecialCharacterSource(nullptr);
    doc->SetFirstView(nullptr);
    view.reset();
    doc.reset();
    DocumentTest::TearDown();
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
