// The development dialog.
#include "dialogs/structural/DevelopmentDlg.h"

#include "document/CDravDoc.h"
#include "dialogs/structural/FormControls.h"
#include "drafting/DraftingSettings.h"
#include "model/FrameModel.h"
#include "element/LoadCase.h"
#include "element/LoadCombination.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SpinButton.h"
#include "platform/ui/UiStrings.h"
#include "ui_DevelopmentDlg.h"

#include <QAbstractButton>
#include <QIntValidator>
#include <QLineEdit>
#include <QListWidget>

namespace {
// The diagram scale in mm per 100 units: a scale of 0 or below would flatten or mirror every diagram.
constexpr double MinDiagramScale = 0.001;
constexpr double MaxDiagramScale = 1e6;
} // namespace

DevelopmentDlg::DevelopmentDlg(CDravDoc* document, QWidget* parent) : Dialog(parent), document(document) {
    Ui::DevelopmentDlg().setupUi(this);
    if (auto* places = FindControlAs<QLineEdit>(this, 1273)) {
        places->setValidator(new QIntValidator(0, 99, places));
        if (auto* spin = FindControlAs<SpinButton>(this, 1272))
            spin->SetBuddy(places, 0, 9);
    }
    ConnectSpin(this, this, 1073, 1177, MinDiagramScale, MaxDiagramScale);
    OnClicked(this, this, 1051, [this] { OnAdd(); });
    OnClicked(this, this, 1450, [this] { OnRemove(); });
    OnClicked(this, this, 1028, [this] { OnDefault(); });
    if (auto* all = FindControlAs<QListWidget>(this, 1449))
        connect(all, &QListWidget::itemDoubleClicked, this, [this] { OnAdd(); });
    if (auto* chain = FindControlAs<QListWidget>(this, 1451))
        connect(chain, &QListWidget::itemDoubleClicked, this, [this] { OnRemove(); });
    loadCase.clear();
}

void DevelopmentDlg::DoDataExchange(DataExchange& dx) {
    dx.ListString(1449, chosenElement);
    dx.ListString(1451, chosenChainEntry);
    dx.ListString(1222, loadCase);
    dx.Check(1452, N);
    dx.Check(1453, V);
    dx.Check(1454, M);
    dx.Check(1456, this->dx);
    dx.Check(1458, dz);
    dx.Check(1459, dyy);
    dx.Check(1455, SigAs);
    dx.Check(1457, TauAsw);
    dx.Double(1177, diagramScale);
    dx.MinMax(1177, diagramScale, MinDiagramScale, MaxDiagramScale);
    dx.Int(1273, decimalPlaces);
    dx.MinMax(1273, decimalPlaces, 0, 9);
    dx.Float(1176, vertDist);
    dx.Float(1178, horDist);
}

bool DevelopmentDlg::OnInitDialog() {
    auto* all = FindControlAs<QListWidget>(this, 1449);
    auto* chain = FindControlAs<QListWidget>(this, 1451);
    auto* cases = FindControlAs<QListWidget>(this, 1222);
    if (!all || !chain || !cases || !document)
        return false;
    const FrameModel& m = document->model;
    const DevelopmentSettings& record = document->developmentSettings;
    all->clear();
    for (int i = 0; i < m.GetBeamCount(); ++i)
        all->addItem(ToQString(m.GetBeam(i)->Name));
    chain->clear();
    for (const std::wstring& name : record.chain)
        chain->addItem(ToQString(name));
    cases->clear();
    for (int i = 0; i < m.GetLoadCaseCount(); ++i)
        cases->addItem(ToQString(m.GetLoadCase(i)->Name));
    for (int i = 0; i < m.GetLoadCombinationCount(); ++i)
        cases->addItem(ToQString(m.GetLoadCombination(i)->Name));
    for (const char* envelope : {"Min", "Max", "MinMax"})
        cases->addItem(QString::fromLatin1(envelope));
    chosenElement = all->count() > 0 ? ToWString(all->item(0)->text()) : std::wstring();
    chosenChainEntry = chain->count() > 0 ? ToWString(chain->item(0)->text()) : std::wstring();
    loadCase = record.loadCase;
    vertDist = static_cast<float>(record.vertDist);
    horDist = static_cast<float>(record.horDist);
    N = record.N;
    V = record.V;
    M = record.M;
    dx = record.dx;
    dz = record.dz;
    dyy = record.dyy;
    SigAs = record.SigAs;
    TauAsw = record.TauAsw;
    diagramScale = DraftingSettings::DiagramScale * 100000.0;
    decimalPlaces = DraftingSettings::ValuePrecision;
    return Dialog::OnInitDialog();
}

void DevelopmentDlg::OnAdd() {
    if (!UpdateData(true) || chosenElement.empty())
        return;
    auto* chain = FindControlAs<QListWidget>(this, 1451);
    if (!chain)
        return;
    const QString name = ToQString(chosenElement);
    if (chain->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty()) {
        chain->addItem(name);
        chosenChainEntry = chosenElement;
    }
    UpdateData(false);
}

void DevelopmentDlg::OnRemove() {
    auto* chain = FindControlAs<QListWidget>(this, 1451);
    if (!chain || !UpdateData(true))
        return;
    const int row = chain->currentItem() && chain->currentItem()->isSelected() ? chain->currentRow() : -1;
    if (row < 0)
        return;
    delete chain->takeItem(row);
    const int next = row > 0 ? row - 1 : 0;
    chosenChainEntry = next < chain->count() ? ToWString(chain->item(next)->text()) : std::wstring();
    UpdateData(false);
}

void DevelopmentDlg::OnDefault() {
    loadCase = L"MinMax";
    N = V = M = 1;
    dx = dz = dyy = 0;
    SigAs = TauAsw = 0;
    diagramScale = 10.0;
    decimalPlaces = 2;
    vertDist = 3.0f;
    horDist = 0.5f;
    UpdateData(false);
}

void DevelopmentDlg::OnOK() {
    if (!UpdateData(true) || !document)
        return;
    DevelopmentSettings& record = document->developmentSettings;
    record.chain.clear();
    if (auto* chain = FindControlAs<QListWidget>(this, 1451))
        for (int i = 0; i < chain->count(); ++i)
            record.chain.push_back(ToWString(chain->item(i)->text()));
    record.N = N != 0;
    record.V = V != 0;
    record.M = M != 0;
    record.dx = dx != 0;
    record.dz = dz != 0;
    record.dyy = dyy != 0;
    record.SigAs = SigAs != 0;
    record.TauAsw = TauAsw != 0;
    record.vertDist = vertDist;
    record.horDist = horDist;
    record.loadCase = loadCase;
    // The diagrams already drawn take the new scale in proportion.
    document->ScaleGraphs(diagramScale);
    if (decimalPlaces != DraftingSettings::ValuePrecision) {
        DraftingSettings::ValuePrecision = decimalPlaces;
        document->model.SetResultsValid(false);
    }
    document->pageSettings.SetContentTitle(document->GetGuiText(201) + L" - " + record.loadCase);
    document->SetModifiedFlag(true);
    document->UpdateAllViews(nullptr);
    done(1);
}
