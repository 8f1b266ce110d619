// LineProp: the end points of a line in its edit sheet (template 154, "Line"), in user coordinates.
#pragma once

#include "dialogs/drafting/DraftingPage.h"

#include <memory>

struct LinePage;

namespace Ui {
class LineProp;
}

class LineProp : public DraftingPage {
public:
    LineProp();
    ~LineProp() override;

    void OnOK() override;
    void Edit(LinePage& values);

    float startX = 0, startY = 0;
    float endX = 0, endY = 0;

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    std::unique_ptr<Ui::LineProp> ui;
    LinePage* edited = nullptr; // not owned
};
