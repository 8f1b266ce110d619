// SectionDlg: the page "Section" (template 203): the model's sections in model order with the values of the
// selected one (cm, cm², cm³, cm⁴; a rotated section those of its other axis) and its series, and the
// commands that create, edit and delete general, standard steel, timber and concrete sections through their
// dialogs. The frame element sheet takes the selected index.
#pragma once

#include "dialogs/structural/StructuralPage.h"
#include "drafting/StructuralPages.h"

#include <memory>

class FrameModel;
class QListWidget;

namespace Ui {
class SectionDlg;
}

class SectionDlg : public StructuralPage {
    Q_OBJECT
public:
    SectionDlg();
    ~SectionDlg() override;

    void Edit(SectionChoicePage& values);
    void OnOK() override;
    void OnInitDialog() override;

    // Fills the list and shows the section at the index (clamped to the first entry past the end).
    void FillList();
    void OnNew();
    void OnStandard();
    void OnTimber();
    void OnConcrete();
    void OnEditSection();
    void OnDelete();
    QListWidget* List() const;

    float h = 0;
    int index = 0;
    float b = 0, Ax = 0, Avz = 0, flangeHeight = 0, flangeWidth = 0, Iyy = 0, Syy = 0, webWidth = 0;

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    // After a dialog changed the model: modified, results cleared, list filled.
    void Changed();
    // Edit and Delete need a section at the index: without one both are greyed.
    bool CheckChosen(const FrameModel& model);

    std::unique_ptr<Ui::SectionDlg> ui;
    SectionChoicePage* edited = nullptr; // not owned
    bool updating = false;
};
