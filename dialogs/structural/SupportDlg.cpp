// The support dialog.
#include "dialogs/structural/SupportDlg.h"

#include "document/CDravDoc.h"
#include "dialogs/structural/FormControls.h"
#include "dialogs/structural/LoadSheet.h"
#include "drafting/DrawView.h"
#include "drafting/StructuralPages.h"
#include "graphics/DrawSupport.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "ui_SupportDlg.h"

#include <QListWidget>


namespace {
constexpr int NodeListControl = 1202;
constexpr int ApplyButton = 1157;
} // namespace

SupportDlg::SupportDlg(CDravDoc* doc, QWidget* parent)
    : StructuralDialog(doc, parent), ui(std::make_unique<Ui::SupportDlg>()) {
    ui->setupUi(this);
    OnClicked(this, this, ApplyButton, [this] { OnApply(); });
    OnClicked(this, this, 1328, [this] { OnPreset(SupportPreset::RollerZ); });
    OnClicked(this, this, 1332, [this] { OnPreset(SupportPreset::RollerX); });
    OnClicked(this, this, 1326, [this] { OnPreset(SupportPreset::Pinned); });
    OnClicked(this, this, 1330, [this] { OnPreset(SupportPreset::Clamped); });
}

SupportDlg::SupportDlg(DrawView* owner, QWidget* parent)
    : SupportDlg(owner ? dynamic_cast<CDravDoc*>(owner->GetDocument()) : nullptr, parent) {
    view = owner;
}

SupportDlg::~SupportDlg() = default;

QListWidget* SupportDlg::NodeList() const {
    return FindControlAs<QListWidget>(this, NodeListControl);
}

void SupportDlg::DoDataExchange(DataExchange& dx) {
    dx.Float(1007, values.stiffnessX);
    dx.Float(1134, values.stiffnessYY);
    dx.Float(1129, values.stiffnessZ);
    dx.Float(1130, values.angle);
    // The node of a support's edit is fixed: its disabled list is not read back.
    if (view || !dx.Saving())
        dx.ComboIndex(NodeListControl, nodeIndex);
}

bool SupportDlg::OnInitDialog() {
    if (view)
        document = dynamic_cast<CDravDoc*>(view->GetDocument());
    QListWidget* list = NodeList();
    list->clear();
    if (document)
        for (int i = 0; i < document->model.GetNodeCount(); ++i)
            list->addItem(QString::fromStdWString(SupportNodeEntry(*document->model.GetNode(i))));
    if (view) {
        nodeIndex = 0;
        list->setEnabled(true);
        list->setFocus();
    } else {
        // The node of an existing support's edit cannot change.
        list->setEnabled(false);
    }
    return StructuralDialog::OnInitDialog();
}

void SupportDlg::Show() {
    if (IsOpen())
        return;
    CreateModeless();
}

void SupportDlg::Focus() {
    raise();
    activateWindow();
}

void SupportDlg::OnPreset(SupportPreset preset) {
    if (!UpdateData(true))
        return;
    ApplySupportPreset(values, preset);
    UpdateData(false);
}

void SupportDlg::OnApply() {
    if (!view) {
        OnOK();
        return;
    }
    if (!UpdateData(true) || !document)
        return;
    // No node chosen, or none at all: nothing happens.
    ApplySupport(*document, nodeIndex, values);
}

void SupportDlg::OnCancel() {
    if (view)
        hide();
    else
        StructuralDialog::OnCancel();
}

void SupportDlg::SelectNodeNear(const Pt& world) {
    if (!document)
        return;
    const int nearest = NearestNodeIndex(document->model, world);
    if (nearest < 0)
        return;
    nodeIndex = nearest;
    NodeList()->setCurrentRow(nearest);
}

bool RunSupportEdit(SupportPage& page, CDravDoc* doc, QWidget* parent) {
    SupportDlg dialog(doc, parent);
    dialog.values = {page.stiffnessX, page.stiffnessZ, page.stiffnessYY, page.angle};
    dialog.nodeIndex = page.nodeIndex;
    if (dialog.DoModal() != 1)
        return false;
    page.stiffnessX = dialog.values.stiffnessX;
    page.stiffnessZ = dialog.values.stiffnessZ;
    page.stiffnessYY = dialog.values.stiffnessYY;
    page.angle = dialog.values.angle;
    page.nodeIndex = dialog.nodeIndex;
    return true;
}
