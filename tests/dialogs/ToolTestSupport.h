// The fixture of the tool-window and table-manager tests: a new program document with the test program
// folder's GUI texts ("T<n>"), a plane view over it whose user coordinate system can be moved and turned, and
// the scripted answerer of prompts.
#pragma once

#include "tests/document/DocumentTestSupport.h"
#include "tests/drafting/DraftingFixtures.h"
#include "tests/platform/ui/FormDriving.h"
#include "tests/platform/ui/UiTestApp.h"

#include <QTreeWidget>

#include <functional>
#include <memory>
#include <vector>

// User coordinates are the world turned by minus the angle about the origin: the UCS x axis points along
// the angle.
class UcsView : public TestView {
public:
    explicit UcsView(CDravDoc& doc);

    DrawDocument* GetDocument() override;
    Pt WorldToUcs(const Pt& world) override;
    Pt UcsToWorld(const Pt& ucs) override;

    CDravDoc* programDocument;
    Pt origin{0, 0, 0};
    double angle = 0; // radians

private:
    TestDocument unused;
};

class ToolTest : public DocumentTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh document in place of the current one, under the same view.
    void NewDrawing();
    // Adds a selected point or line on layer 0.
    DrawObj* AddPoint(double x, double y, bool selected = true);
    DrawObj* AddLine(const Pt& a, const Pt& b, bool selected = true);

    std::unique_ptr<CDravDoc> doc;
    std::unique_ptr<UcsView> view;
    int redraws = 0; // updates of all views without a hint
};

// A click on a cell of a list control.
void ClickCell(QTreeWidget* list, int row, int column);
// The texts of a list row, column by column.
std::vector<QString> RowTexts(QTreeWidget* list, int row);

// x and y of a point object, of a line's start point or of an arc's centre.
Pt PositionOf(DrawObj* object);
// Processes the windows' deferred deletions.
void DeleteClosedWindows();
