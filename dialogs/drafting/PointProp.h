// PointProp: the point page (template 197, "Point"): the position and the marker of a point, in the drawing
// sheet (Apply makes a DrawPoint) and in the edit sheet of a point.
#pragma once

#include "dialogs/drafting/DraftingPage.h"

#include <memory>

struct PointPage;

namespace Ui {
class PointProp;
}

class PointProp : public DraftingPage {
public:
    PointProp();
    ~PointProp() override;

    void OnInitDialog() override;
    // With a view the Apply button (1166) makes a point; in an edit sheet the values go to the edited ones.
    bool OnApply() override;
    void OnOK() override;

    // An edit sheet's values: shown first, written back on OK.
    void Edit(PointPage& values);

    float x = 0, y = 0;
    int marker = 0; // 0 dot, 1 nothing, 2 cross, 3 diagonal cross

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    std::unique_ptr<Ui::PointProp> ui;
    PointPage* edited = nullptr; // not owned
};
