// StiffnessDlg: the page "Matrices" (template 210) of a frame element's edit sheet: one of the element's
// matrices (local stiffness, global stiffness, transformation, its transpose) in numbers and, but for the
// global stiffness, in symbols. It shows the element its sheet edits and changes nothing.
#pragma once

#include "dialogs/structural/StructuralPage.h"
#include "drafting/StructuralPages.h"

#include <memory>
#include <string>

class QTableWidget;
class VexaBeam;

namespace Ui {
class StiffnessDlg;
}

class StiffnessDlg : public StructuralPage {
    Q_OBJECT
public:
    StiffnessDlg();
    ~StiffnessDlg() override;

    // The element shown: the one of the sheet's values.
    void Edit(MatricesPage& values);
    void SetElementName(const std::wstring& name) { elementName = name; }

    void OnInitDialog() override;
    bool OnSetActive() override;
    // Rebuilds the list from the element in the current mode.
    void FillList();
    QTableWidget* List() const;

    int mode = -1; // -1 until the page is initialised, then MatrixMode

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    VexaBeam* FindElement() const;

    std::unique_ptr<Ui::StiffnessDlg> ui;
    std::wstring elementName;
};
