// The UCS tool window.
#include "dialogs/drafting/OriginDlg.h"

#include "document/CDravDoc.h"
#include "core/MessageDlg.h"
#include "core/Pi.h"
#include "dialogs/drafting/EditCommands.h"
#include "platform/ui/DataExchange.h"
#include "ui_OriginDlg.h"

OriginDlg::OriginDlg(DrawView& view, QWidget* parent, UcsAccess ucs)
    : ToolDialog(view, parent), ucs(std::move(ucs)) {}

void OriginDlg::SetupForm(QDialog& window) {
    Ui::OriginDlg().setupUi(&window);
}

void OriginDlg::DoDataExchange(DataExchange& dx) {
    dx.Float(1006, angle);
    dx.Float(1007, originX);
    dx.Float(1008, originZ);
}

bool OriginDlg::OnInitDialog() {
    OnClicked(1020, [this] { OnResetToGcs(); });
    if (ucs.origin && ucs.angle) {
        const Pt origin = ucs.origin();
        originX = static_cast<float>(origin.x);
        originZ = static_cast<float>(origin.y);
        angle = static_cast<float>(ucs.angle() * 180.0 / Pi13);
    }
    return InitControls();
}

void OriginDlg::OnApply() {
    if (!UpdateData(true))
        return;
    CDravDoc* doc = GetDocument();
    if (!IsAcceptedUcsOrigin(originX, originZ)) {
        ShowMessage(doc ? doc->GetGuiText(78) : std::wstring());
        return;
    }
    if (ucs.set)
        ucs.set(originX, originZ, angle * Pi13 / 180.0);
    if (doc)
        doc->UpdateAllViews(nullptr);
}

void OriginDlg::OnResetToGcs() {
    angle = originX = originZ = 0;
    UpdateData(false);
    OnApply();
}
