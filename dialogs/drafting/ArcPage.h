// ArcPage: the arc page (template 269, "Arc"): the circle page's centre and size plus start and end angle
// (degrees, -360 to 360), in the drawing sheet (Apply makes a DrawArc) and in the edit sheet of an arc. The
// angles are taken as typed: a turned user coordinate system moves the centre only.
#pragma once

#include "dialogs/drafting/CirclePage.h"

struct ArcPageValues;

namespace Ui {
class ArcPage;
}

class ArcPage : public DraftingPage {
public:
    ArcPage();
    ~ArcPage() override;

    void OnInitDialog() override;
    bool OnApply() override;
    void OnOK() override;
    void Edit(ArcPageValues& values);

    CircleFields circle;
    float startAngle = 0;
    float endAngle = 360.0f;

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    std::unique_ptr<Ui::ArcPage> ui;
    ArcPageValues* edited = nullptr; // not owned
};
