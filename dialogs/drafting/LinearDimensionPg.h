// LinearDimensionPg: the linear dimension page (template 270, "Linear Dimension"): the two extension line
// origins, the place of the dimension line, the kind (horizontal, vertical, aligned; rotated is hidden), the
// text place and a text that replaces the measured value, with a grid of special characters. In the drawing
// sheet its Apply makes a DrawLinearDimension with the current attribute, layer and styles; in the edit sheet
// of a dimension it shows and returns the dimension's values.
#pragma once

#include "dialogs/drafting/DraftingPage.h"

#include <memory>
#include <string>

class SpecialCharacterGrid;
struct LinearDimensionPage;

namespace Ui {
class LinearDimensionPg;
}

class LinearDimensionPg : public DraftingPage {
public:
    static constexpr int GridColumns = 5;

    LinearDimensionPg();
    ~LinearDimensionPg() override;

    void OnInitDialog() override;
    bool OnApply() override;
    void OnOK() override;
    void Edit(LinearDimensionPage& values);
    // Automatic text disables the text and hides the grid; centred disables the text location.
    void UpdateControls();
    void OnGridClicked(int row, int column);

    float firstX = 0, firstY = 0;
    float secondX = 0, secondY = 0;
    float lineX = 0, lineY = 0;
    int kind = 0; // 0 horizontal, 1 vertical, 2 aligned, 3 rotated
    float angle = 0;
    int centred = 1;
    float textX = 0, textY = 0;
    int automaticText = 1;
    std::wstring text;

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    std::unique_ptr<Ui::LinearDimensionPg> ui;
    std::unique_ptr<SpecialCharacterGrid> grid;
    LinearDimensionPage* edited = nullptr; // not owned
};
