// The capacity dialogs of the rectangle and the T-beam.
#include "dialogs/structural/ConcreteDesignDlg.h"

#include "document/CDravDoc.h"
#include "dialogs/structural/ConcreteCapacity.h"
#include "dialogs/drafting/DraftingLists.h"
#include "dialogs/structural/FormControls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "sections/ConcreteSectionRect.h"
#include "ui_ConcreteDesignDlg.h"

#include <QListWidget>

namespace {
constexpr int ConcreteList = 1174;
constexpr int ApplyButton = 1166;
constexpr int ResultFields[] = {1387, 1388, 1389};
} // namespace

void ConcreteCapacityDlg::ConnectApply() {
    OnClicked(this, this, ApplyButton, [this] { Compute(); });
}

void ConcreteCapacityDlg::ExchangeShared(DataExchange& dx) {
    dx.Float(1179, d1);
    dx.Float(1176, d2);
    dx.Float(1178, zs1);
    dx.Float(1177, zs2);
    dx.Float(1379, Nd);
    dx.Float(1380, Md);
    // The results are shown, never read back.
    if (!dx.Saving()) {
        dx.Float(1387, As1);
        dx.Float(1388, As2);
        dx.Float(1389, total);
    }
}

bool ConcreteCapacityDlg::OnInitDialog() {
    StructuralDialog::OnInitDialog();
    auto* list = FindControlAs<QListWidget>(this, ConcreteList);
    list->clear();
    ClearResults();
    if (!document || document->model.GetLibraryMaterialCount() == 0)
        return true;
    FillList(list, LibraryConcreteNames(document->model));
    list->setCurrentRow(DefaultConcreteEntry(list->count()));
    Compute();
    return true;
}

void ConcreteCapacityDlg::Compute() {
    auto* list = FindControlAs<QListWidget>(this, ConcreteList);
    if (!UpdateData(true))
        return;
    const int cls = list->currentRow();
    if (cls < 0 || !list->currentItem()->isSelected() || !Designs()) {
        ClearResults();
        return;
    }
    const std::unique_ptr<ConcreteSection> section = MakeSection();
    const CapacityResult r = ComputeCapacity(*section, cls, Md, Nd);
    As1 = r.As1;
    As2 = r.As2;
    total = r.total;
    UpdateData(false);
}

void ConcreteCapacityDlg::ClearResults() {
    for (int id : ResultFields)
        SetControlText(this, id, L"");
}

ConcreteDesignDlg::ConcreteDesignDlg(CDravDoc* doc, QWidget* parent)
    : ConcreteCapacityDlg(doc, parent), ui(std::make_unique<Ui::ConcreteDesignDlg>()) {
    ui->setupUi(this);
    ConnectApply();
}

ConcreteDesignDlg::~ConcreteDesignDlg() = default;

void ConcreteDesignDlg::DoDataExchange(DataExchange& dx) {
    dx.Float(1372, b);
    ExchangeShared(dx);
}

std::unique_ptr<ConcreteSection> ConcreteDesignDlg::MakeSection() const {
    auto section = std::make_unique<ConcreteSectionRect>();
    section->h = (d1 + zs1 + zs2 + d2) * 0.01;
    section->b = b * 0.01;
    section->d1 = d1 * 0.01;
    section->d2 = d2 * 0.01;
    return section;
}
