// CirclePage: the circle page (template 268, "Circle"): centre and radius or diameter, in the drawing sheet
// (Apply makes a DrawCircle) and in the edit sheet of a circle. CircleFields are the fields it shares with
// the arc page.
#pragma once

#include "dialogs/drafting/DraftingPage.h"

#include <memory>

struct CirclePageValues;

namespace Ui {
class CirclePage;
}

struct CircleFields {
    float centreX = 0, centreY = 0;
    float size = 1.0f; // the radius, or the diameter
    int sizeKind = 0;  // 0 radius, 1 diameter

    // Centre, size (any positive single-precision value) and kind, in this order.
    void Exchange(DataExchange& dx);
};

class CirclePage : public DraftingPage {
public:
    CirclePage();
    ~CirclePage() override;

    void OnInitDialog() override;
    bool OnApply() override;
    void OnOK() override;
    void Edit(CirclePageValues& values);

    CircleFields circle;

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    std::unique_ptr<Ui::CirclePage> ui;
    CirclePageValues* edited = nullptr; // not owned
};
