// StandardSectionDlg: the choice of a section of the model's standard steel section library (template 207,
// "Standard Steel Sections") by series and label, with its dimensions (mm), properties (cm², cm³, cm⁴) and
// picture shown, and the variants "half" (the T cut from an I), "bend about zz-axis" and, for hollow
// sections, "Cold Formed". It changes nothing; the section page copies the chosen section after OK.
#pragma once

#include "dialogs/structural/SectionRules.h"
#include "dialogs/structural/StructuralDialog.h"

#include <memory>
#include <string>

class Section;

namespace Ui {
class StandardSectionDlg;
}

class StandardSectionDlg : public StructuralDialog {
    Q_OBJECT
public:
    explicit StandardSectionDlg(CDravDoc* doc, QWidget* parent = nullptr);
    ~StandardSectionDlg() override;

    // The choice after OK.
    SteelSectionChoice GetChoice() const { return {series, label, coldFormed != 0, half != 0, rotated != 0}; }

    // Fills the labels of the chosen series (the hollow ones of the "Cold Formed" state) and selects the
    // first.
    void FillLabelList();
    // Shows the values, rows and series line of the chosen section.
    void ShowSectionValues();

    std::wstring series, label;
    float h = 0, b = 0, tf = 0, tw = 0, r = 0, r2 = 0;
    float Ax = 0, Avy = 0, Avz = 0, Wplz = 0, Iyy = 0, Izz = 0;
    int coldFormed = 0, half = 0, rotated = 0;

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;

private:
    Section* ChosenSection() const;
    void ShowPicture(const Section* section);

    std::unique_ptr<Ui::StandardSectionDlg> ui;
    bool updating = false; // the lists are changed by the dialog itself
};
