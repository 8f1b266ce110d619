// The material page.
#include "dialogs/structural/MaterialDlg.h"

#include "document/CDravDoc.h"
#include "dialogs/drafting/DraftingLists.h"
#include "dialogs/structural/FormControls.h"
#include "dialogs/structural/MaterialEditDlg.h"
#include "dialogs/structural/MaterialRules.h"
#include "dialogs/structural/StandardMaterialDlg.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "ui_MaterialDlg.h"

#include <QListWidget>

namespace {
constexpr int MaterialList = 1174;
constexpr int EditButton = 1050;
constexpr int DeleteButton = 1033;
} // namespace

MaterialDlg::MaterialDlg() : ui(std::make_unique<Ui::MaterialDlg>()) {
    ui->setupUi(this);
    connect(List(), &QListWidget::currentRowChanged, this, [this] {
        if (!updating)
            ShowSelection();
    });
    connect(List(), &QListWidget::itemDoubleClicked, this, [this] { OnEditMaterial(); });
    OnClicked(this, this, 1032, [this] { OnNew(); });
    OnClicked(this, this, EditButton, [this] { OnEditMaterial(); });
    OnClicked(this, this, DeleteButton, [this] { OnDelete(); });
    OnClicked(this, this, 1328, [this] { OnStandard(); });
}

MaterialDlg::~MaterialDlg() = default;

QListWidget* MaterialDlg::List() const {
    return FindControlAs<QListWidget>(this, MaterialList);
}

void MaterialDlg::DoDataExchange(DataExchange& dx) {
    {
        UpdatingScope guard(updating);
        dx.ListString(MaterialList, remembered);
    }
    dx.Float(1172, E);
    dx.Float(1170, G);
    dx.Float(1173, alphaT);
    dx.Float(1175, rho);
    dx.Float(1171, nue);
    dx.Text(1318, typeWord);
}

void MaterialDlg::OnInitDialog() {
    StructuralPage::OnInitDialog();
    FillList();
    SetButtonsState();
}

void MaterialDlg::TakeValues(const Material& material) {
    const MaterialValues v = MaterialValuesOf(material);
    alphaT = v.alphaT;
    E = v.E;
    G = v.G;
    nue = v.nue;
    rho = v.rho;
    typeWord = GuiText(MaterialTypeWordText(v.type));
}

void MaterialDlg::FillList() {
    CDravDoc* doc = GetDocument();
    if (!doc)
        return;
    const FrameModel& model = doc->model;
    UpdatingScope guard(updating);
    if (model.GetMaterialCount() == 0) {
        // A list without model materials shows none, also after the last one was deleted.
        List()->clear();
        SetButtonsState();
        return;
    }
    std::vector<std::wstring> names;
    for (int i = 0; i < model.GetMaterialCount(); ++i)
        names.push_back(model.GetMaterial(i)->Name);
    ::FillList(List(), names);
    const Material* material = model.FindMaterial(remembered);
    if (!material) {
        material = model.GetMaterial(0);
        remembered = material->Name;
    }
    TakeValues(*material);
    SetButtonsState();
    UpdateData(false);
}

void MaterialDlg::ShowSelection() {
    UpdateData(true);
    CDravDoc* doc = GetDocument();
    if (!doc || doc->model.GetMaterialCount() == 0)
        return;
    if (const Material* material = doc->model.FindMaterial(remembered))
        TakeValues(*material);
    SetButtonsState();
    UpdateData(false);
}

void MaterialDlg::SetButtonsState() {
    const CDravDoc* doc = GetDocument();
    const bool any = doc && doc->model.GetMaterialCount() > 0;
    EnableControl(this, EditButton, any);
    EnableControl(this, DeleteButton, any && !doc->model.IsMaterialUsed(remembered));
}

void MaterialDlg::OnNew() {
    CDravDoc* doc = GetDocument();
    if (!doc)
        return;
    MaterialEditDlg dialog(doc, this);
    if (dialog.DoModal() != 1 || !AddNewMaterial(*doc, dialog.values))
        return;
    {
        UpdatingScope guard(updating);
        List()->addItem(QString::fromStdWString(dialog.values.name));
    }
    remembered = dialog.values.name;
    {
        UpdatingScope guard(updating);
        UpdateData(false);
    }
    ShowSelection();
}

void MaterialDlg::OnEditMaterial() {
    CDravDoc* doc = GetDocument();
    if (!doc)
        return;
    const Material* material = doc->model.FindMaterial(remembered);
    if (!material)
        return;
    MaterialEditDlg dialog(doc, this);
    dialog.values = MaterialValuesOf(*material);
    dialog.nameReadOnly = 1;
    if (dialog.DoModal() == 1)
        EditMaterial(*doc, remembered, dialog.values);
    FillList();
}

void MaterialDlg::OnDelete() {
    CDravDoc* doc = GetDocument();
    if (!doc)
        return;
    DeleteMaterial(*doc, remembered);
    FillList();
    SetButtonsState();
}

void MaterialDlg::OnStandard() {
    CDravDoc* doc = GetDocument();
    if (!doc)
        return;
    StandardMaterialDlg dialog(doc, this);
    if (dialog.DoModal() != 1 || !AddStandardMaterial(*doc, dialog.chosen))
        return;
    remembered = dialog.chosen;
    FillList();
}

void MaterialDlg::Edit(MaterialChoicePage& values) {
    edited = &values;
    remembered = values.selected;
}

void MaterialDlg::OnOK() {
    if (edited)
        edited->selected = remembered;
}
