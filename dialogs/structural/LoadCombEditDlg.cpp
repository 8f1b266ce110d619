// The entry dialog of a load combination.
#include "dialogs/structural/LoadCombEditDlg.h"

#include "document/CDravDoc.h"
#include "dialogs/structural/FormControls.h"
#include "model/FrameModel.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "ui_LoadCombEditDlg.h"

#include <QListWidget>

namespace {
constexpr int FactorId = 1176;
constexpr int ListId = 1222;
} // namespace

// Both list signals need the list control, so the form is set up first. A row change runs the
// choice handler only when the user causes it, because filling the list also moves the current
// row.
LoadCombEditDlg::LoadCombEditDlg(CDravDoc* doc, QWidget* parent)
    : StructuralDialog(doc, parent), ui(std::make_unique<Ui::LoadCombEditDlg>()) {
    ui->setupUi(this);
    auto* list = FindControlAs<QListWidget>(this, ListId);
    connect(list, &QListWidget::currentRowChanged, this, [this] {
        if (!updating)
            OnLoadCaseChosen();
    });
    connect(list, &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });
}

LoadCombEditDlg::~LoadCombEditDlg() = default;

void LoadCombEditDlg::DoDataExchange(DataExchange& dx) {
    dx.Float(FactorId, factor);
    dx.ComboIndex(ListId, loadCaseIndex);
}

// Without a document, or when the model returns no load case for the index, the factor is 1.
float LoadCombEditDlg::PartialFactorAtIndex() const {
    const LoadCase* loadCase = document ? document->model.GetLoadCase(loadCaseIndex) : nullptr;
    return loadCase ? static_cast<float>(loadCase->GetPartialFactor()) : 1.0f;
}

bool LoadCombEditDlg::OnInitDialog() {
    // Held to the end of the method: a row change while the list is filled would otherwise replace
    // the factor that Edit passed in.
    const UpdatingScope scope(updating);
    auto* list = FindControlAs<QListWidget>(this, ListId);
    list->clear();
    if (document)
        for (int i = 0; i < document->model.GetLoadCaseCount(); ++i)
            list->addItem(QString::fromStdWString(document->model.GetLoadCase(i)->Name));
    if (loadCaseIndex < 0)
        loadCaseIndex = 0;
    // Only Add takes the partial factor here; in Edit the caller's factor stays.
    if (listEnabled)
        factor = PartialFactorAtIndex();
    EnableControl(this, ListId, listEnabled != 0);
    return StructuralDialog::OnInitDialog();
}

void LoadCombEditDlg::OnLoadCaseChosen() {
    // Only the choice is read: a factor being typed is replaced anyway.
    DataExchange dx(this, true);
    dx.ComboIndex(ListId, loadCaseIndex);
    factor = PartialFactorAtIndex();
    // Writes the new factor into its field, over whatever was typed there.
    UpdateData(false);
}
