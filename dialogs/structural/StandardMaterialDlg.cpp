// The standard material dialog.
#include "dialogs/structural/StandardMaterialDlg.h"

#include "document/CDravDoc.h"
#include "dialogs/structural/FormControls.h"
#include "dialogs/structural/MaterialRules.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "ui_StandardMaterialDlg.h"

#include <QListWidget>

namespace {
constexpr int NameList = 1174;
} // namespace

StandardMaterialDlg::StandardMaterialDlg(CDravDoc* doc, QWidget* parent)
    : StructuralDialog(doc, parent), ui(std::make_unique<Ui::StandardMaterialDlg>()) {
    ui->setupUi(this);
    auto* list = FindControlAs<QListWidget>(this, NameList);
    connect(list, &QListWidget::itemSelectionChanged, this, [this] { ShowChoice(); });
    connect(list, &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });
}

StandardMaterialDlg::~StandardMaterialDlg() = default;

void StandardMaterialDlg::DoDataExchange(DataExchange& dx) {
    dx.ListString(NameList, chosen);
    dx.Float(1172, E);
    dx.Float(1170, G);
    dx.Float(1171, nue);
    dx.Float(1173, alphaT);
    dx.Float(1175, rho);
    dx.Text(1318, typeWord);
}

bool StandardMaterialDlg::OnInitDialog() {
    StructuralDialog::OnInitDialog();
    auto* list = FindControlAs<QListWidget>(this, NameList);
    const QSignalBlocker blocker(list);
    list->clear();
    if (!document)
        return true;
    const FrameModel& model = document->model;
    for (int i = 0; i < model.GetLibraryMaterialCount(); ++i)
        list->addItem(QString::fromStdWString(model.GetLibraryMaterial(i)->Name));
    if (model.GetLibraryMaterialCount() == 0)
        return true;
    chosen = L"S235JRG2(RSt37-2)";
    SelectListEntry(list, chosen);
    ShowChoice();
    return true;
}

void StandardMaterialDlg::ShowChoice() {
    UpdateData(true);
    if (!document)
        return;
    const Material* material = document->model.FindLibraryMaterial(chosen);
    if (!material)
        return;
    const MaterialValues v = MaterialValuesOf(*material);
    alphaT = v.alphaT;
    E = v.E;
    G = v.G;
    nue = v.nue;
    rho = v.rho;
    typeWord = document->GetGuiText(MaterialTypeWordText(v.type));
    const QSignalBlocker blocker(FindControl(this, NameList));
    UpdateData(false);
}
