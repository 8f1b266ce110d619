// SteelSectionDlg: the edit of a steel section of the model (template 301, "Steel Section"): its label, its
// dimensions in mm (the rows and the picture of its type) and "bend about zz-axis". OK renames the section
// with every element reference to it and writes the dimensions back (SteelSections.h); the section class
// computes its properties from them.
#pragma once

#include "dialogs/structural/SteelSections.h"
#include "dialogs/structural/StructuralDialog.h"

#include <memory>
#include <string>

class Section;

namespace Ui {
class SteelSectionDlg;
}

class SteelSectionDlg : public StructuralDialog {
    Q_OBJECT
public:
    explicit SteelSectionDlg(CDravDoc* doc, QWidget* parent = nullptr);
    ~SteelSectionDlg() override;

    Section* section = nullptr; // the model section edited; not owned

    std::wstring series, label;
    SteelDimensions dimensions;
    int coldFormed = 0, bend = 0;

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::unique_ptr<Ui::SteelSectionDlg> ui;
};
