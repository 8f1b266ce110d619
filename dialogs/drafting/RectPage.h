// RectPage: the rectangle page (template 273, "Rectangle"): a rectangle by two corners or by centre, length
// and height, turned by an angle in both modes; in the drawing sheet (Apply makes a DrawRect) and in the edit
// sheet of a rectangle. The two mode buttons are groups of their own and set in pairs: exactly one of the
// two fields is 0 (chosen), the other -1.
#pragma once

#include "dialogs/drafting/DraftingPage.h"

#include <memory>

struct RectPageValues;

namespace Ui {
class RectPage;
}

class RectPage : public DraftingPage {
public:
    RectPage();
    ~RectPage() override;

    void OnInitDialog() override;
    bool OnApply() override;
    void OnOK() override;
    void Edit(RectPageValues& values);
    // Length mode enables centre, length and height, corners mode the four corner fields; the angle always.
    void UpdateControls();
    bool IsCornersMode() const { return cornersChosen == 0; }

    int cornersChosen = 0;
    int lengthChosen = -1;
    float corner1X = 0, corner1Y = 0;
    float corner2X = 0, corner2Y = 0;
    float centreX = 0, centreY = 0;
    float length = 0;
    float height = 0;
    float angle = 0;

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    void OnModeClicked(bool corners);

    std::unique_ptr<Ui::RectPage> ui;
    RectPageValues* edited = nullptr; // not owned
};
