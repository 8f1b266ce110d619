// LineDlg: the line page of the drawing sheet (template 130, "Line"): lines, and polylines with their fill,
// by two points typed or clicked, the second absolute, relative to the first or by length and angle. Each
// Apply makes one line, or starts the polyline and then appends one vertex to it.
#pragma once

#include "dialogs/drafting/DraftingPage.h"

#include <memory>

class DrawPolyLine;

namespace Ui {
class LineDlg;
}

class LineDlg : public DraftingPage {
public:
    enum Mode { LineMode = 0, PolyLineMode = 1 };

    LineDlg();
    ~LineDlg() override;

    // Polyline controls shown in polyline mode only, the hatch patterns listed, the controls' enabling.
    void OnInitDialog() override;
    // The Apply button (1157) of the page: see the source for the steps.
    bool OnApply() override;
    // Enabling by entry mode and first point, and the fill rules in polyline mode.
    void UpdateControls();
    // The polyline the page is building, while it is still in the document; null otherwise.
    DrawPolyLine* GetPolyLine() const;

    float startX = 0, startY = 0;
    float endX = 0, endY = 0;
    float length = 0;
    float angle = 0; // degrees from the x axis towards the y axis
    int entryMode = 0;
    int closed = 0;
    int solid = 0;
    int hatched = 0;
    int hatchPattern = 0; // list position: patterns 1 to 6
    int hideOutline = 0;
    int mode = LineMode;
    // The next object starts at the start fields; cleared once a polyline has been started.
    bool firstPoint = true;

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    void OnFillOrModeClicked(bool hatchedBox);

    std::unique_ptr<Ui::LineDlg> ui;
    // The polyline this page started, compared by address with the document's objects before any use, so
    // that a polyline deleted meanwhile is never touched.
    DrawPolyLine* polyLine = nullptr;
};
