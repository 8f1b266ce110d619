// MaterialDlg: the page "Material" (template 202): the model's materials in a sorted list with the values of
// the selected one, and "&New...", "&Edit...", "&Delete" and "&Standard..." through the material dialogs.
// The remembered name decides the selection whenever the list is filled; the frame element sheet takes it.
#pragma once

#include "dialogs/structural/StructuralPage.h"
#include "drafting/StructuralPages.h"

#include <memory>
#include <string>

class Material;
class QListWidget;

namespace Ui {
class MaterialDlg;
}

class MaterialDlg : public StructuralPage {
    Q_OBJECT
public:
    MaterialDlg();
    ~MaterialDlg() override;

    void Edit(MaterialChoicePage& values);
    void OnOK() override;
    void OnInitDialog() override;

    // Fills the list from the model and shows the remembered material, else the model's first.
    void FillList();
    // Shows the material of the remembered name.
    void ShowSelection();
    void OnNew();
    void OnEditMaterial();
    void OnDelete();
    void OnStandard();
    QListWidget* List() const;

    float alphaT = 0, E = 0, nue = 0, G = 0;
    std::wstring typeWord;
    std::wstring remembered; // the selected material's name
    float rho = 0;

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    void TakeValues(const Material& material);
    void SetButtonsState();

    std::unique_ptr<Ui::MaterialDlg> ui;
    MaterialChoicePage* edited = nullptr; // not owned
    bool updating = false;                // the list is changed by the page itself
};
