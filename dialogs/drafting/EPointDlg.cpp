// The two-number entry dialog and the node check of node edits.
#include "dialogs/drafting/EPointDlg.h"

#include "app/CDravDoc.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "ui_EPointDlg.h"

#include <QLabel>
#include <cmath>

EPointDlg::EPointDlg(QWidget* parent) : Dialog(parent), ui(std::make_unique<Ui::EPointDlg>()) {
    ui->setupUi(this);
}

EPointDlg::~EPointDlg() = default;

void EPointDlg::DoDataExchange(DataExchange& dx) {
    dx.Float(1004, x);
    dx.Float(1005, z);
}

bool EPointDlg::OnInitDialog() {
    if (!Dialog::OnInitDialog())
        return false;
    setWindowTitle(QString::fromStdWString(caption));
    if (auto* prompt = FindControlAs<QLabel>(this, 1220))
        prompt->setText(QString::fromStdWString(label));
    return true;
}

void EPointDlg::OnOK() {
    if (!UpdateData(true))
        return;
    if (accept && !accept(x, z))
        return;
    Dialog::OnOK();
}

PointCheck RefuseOtherNodes(CDravDoc& doc, std::wstring editedNode) {
    return [&doc, editedNode = std::move(editedNode)](float x, float z) {
        const FrameModel& model = doc.model;
        const double snap = model.GetSnapDistance();
        for (int i = 0; i < model.GetNodeCount(); ++i) {
            const Node* node = model.GetNode(i);
            if (node->Name == editedNode)
                continue;
            if (std::fabs(node->OrgX - x) <= snap && std::fabs(node->OrgZ - z) <= snap) {
                ShowNodeCollision(&doc, Pt(x, z, 0));
                return false;
            }
        }
        return true;
    };
}
