// DrawForceSettingPage: the page "Drawing" (template 217) of the load sheets: "Annotate &Force" and the force
// size in whole millimetres (1 to 100); the force distance (0 to 100 mm) is exchanged but not shown. Its own
// "&Apply" (1166) writes a changed page into the force-drawing settings and redraws.
#pragma once

#include "dialogs/structural/LoadPage.h"
#include "drafting/StructuralPages.h"

#include <memory>

namespace Ui {
class DrawForceSettingPage;
}

class DrawForceSettingPage : public LoadPage {
    Q_OBJECT
public:
    DrawForceSettingPage();
    ~DrawForceSettingPage() override;

    void Edit(ForceDrawingPage& values);
    void OnOK() override;
    void OnInitDialog() override;
    void OnApplyButton();

    ForceDrawingPage values;

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    std::unique_ptr<Ui::DrawForceSettingPage> ui;
    ForceDrawingPage* edited = nullptr; // not owned
};
