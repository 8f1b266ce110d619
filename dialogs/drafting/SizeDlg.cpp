// The sizes dialog.
#include "dialogs/drafting/SizeDlg.h"

#include "document/CDravDoc.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SpinButton.h"
#include "ui_SizeDlg.h"

#include <QAbstractButton>
#include <QLineEdit>

SizeDlg::SizeDlg(double* programPointSize, QWidget* parent)
    : Dialog(parent), programPointSize(programPointSize) {
    Ui::SizeDlg().setupUi(this);
    if (auto* spin = FindControlAs<SpinButton>(this, 1158))
        spin->SetBuddy(FindControlAs<QLineEdit>(this, 1066), 1, 100);
    if (auto* defaults = FindControlAs<QAbstractButton>(this, 1028))
        connect(defaults, &QAbstractButton::clicked, this, [this] { OnDefault(); });
}

void SizeDlg::DoDataExchange(DataExchange& dx) {
    dx.Int(1066, pointSize);
    dx.MinMax(1066, pointSize, 1, 100);
    dx.Float(1176, factor);
    dx.MinMax(1176, factor, 0.0001, 10000.0);
}

void SizeDlg::OnDefault() {
    constexpr double defaultPointSize = 0.002; // metres
    if (programPointSize)
        *programPointSize = defaultPointSize;
    pointSize = static_cast<int>(defaultPointSize * 1000);
    factor = 1.0f;
    UpdateData(false);
}

bool RunSizesCommand(CDravDoc& doc, double& pointSize, QWidget* parent) {
    SizeDlg dialog(&pointSize, parent);
    dialog.pointSize = static_cast<int>(pointSize * 1000);
    dialog.factor = static_cast<float>(doc.LTScale);
    if (dialog.DoModal() != 1)
        return false;
    pointSize = dialog.pointSize / 1000.0;
    doc.LTScale = dialog.factor;
    doc.UpdateAllViews(nullptr);
    return true;
}
