// The fixture of the drafting dialog tests: a new program document with the test program folder's GUI texts
// ("T<n>"), a plane view over it whose user coordinate system can be moved and turned, the scripted answerer
// of prompts, and a special-character source of the test's choosing.
#pragma once

#include "tests/app/DocumentTestSupport.h"
#include "tests/drafting/DraftingFixtures.h"
#include "tests/platform/ui/FormDriving.h"
#include "tests/platform/ui/UiTestApp.h"

#include <memory>
#include <string>
#include <vector>

// The drafting tests' plane view over a program document; user coordinates are the world turned by minus
// the angle about the origin (a UCS whose x axis points along angle).
class SheetView : public TestView {
public:
    explicit SheetView(CDravDoc& doc);

    DrawDocument* GetDocument() override;
    Pt WorldToUcs(const Pt& world) override;
    Pt UcsToWorld(const Pt& ucs) override;

    CDravDoc* programDocument;
    Pt origin{0, 0, 0};
    double angle = 0; // radians
};

class DraftingDialogTest : public DocumentTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Special characters "c0", "c1", ... of the count.
    void UseSpecialCharacters(int count);
    // Adds user layers before the program's own and returns the document's layer count.
    void AddUserLayer(const std::wstring& name);

    std::unique_ptr<CDravDoc> doc;
    std::unique_ptr<SheetView> view;
};

// The record the object writes into a document file, numbers as the document writes them.
std::wstring FileRecord(DrawObj& object);
