// The fixture of the drafting dialog tests: the tool-window tests' document and turnable view, with user
// layers on demand and a special-character source of the test's choosing.
#pragma once

#include "tests/dialogs/ToolTestSupport.h"

#include <string>

class DraftingDialogTest : public ToolTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Special characters "c0", "c1", ... of the count.
    void UseSpecialCharacters(int count);
    // Adds a user layer before the program's own.
    void AddUserLayer(const std::wstring& name);
};

// The record the object writes into a document file, numbers as the document writes them.
std::wstring FileRecord(DrawObj& object);
