// VelmoraDrawSetting: the page "Drawing" (template 209) of the program-wide structural drawing settings:
// annotations of elements, nodes and forces, hinge and force sizes, diagram and deflection scales, decimal
// places of result values, the force unit and the look of the diagrams. Its members come from the settings
// whenever its window opens; a change of any control marks it changed, and only a changed page applies
// (DrawSettingRules.h). It belongs to the frame element sheet, the drawing settings sheet, the result sheet
// (each an owner: "&Apply" shown) and to the element's edit sheet (no owner: the sheet's OK applies).
#pragma once

#include "dialogs/structural/DrawSettingRules.h"
#include "dialogs/structural/StructuralPage.h"
#include "drafting/StructuralPages.h"

#include <memory>

namespace Ui {
class VelmoraDrawSetting;
}

class VelmoraDrawSetting : public StructuralPage {
    Q_OBJECT
public:
    VelmoraDrawSetting();
    ~VelmoraDrawSetting() override;

    // A sheet that holds the page and shows its "&Apply"; each time it opens again the page takes the
    // settings afresh.
    void SetOwningSheet(PropertySheet* sheet);

    void Edit(StructureDrawingPage& page);
    void OnOK() override;

    void OnInitDialog() override;
    bool OnApply() override;
    bool OnKillActive() override;
    // "&Apply": reads the controls and applies them when the page was changed.
    void ApplySettings();

    // The values the frame element sheet takes.
    StructureDrawingPage GetDrawingValues() const;

    DrawSettingValues values;
    int changed = 0;

protected:
    void DoDataExchange(DataExchange& dx) override;
    void OnApplyButton() override { ApplySettings(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MarkChanged();

    std::unique_ptr<Ui::VelmoraDrawSetting> ui;
    PropertySheet* owningSheet = nullptr;   // not owned
    StructureDrawingPage* edited = nullptr; // not owned
};
