// The concrete section chooser.
#include "dialogs/structural/ConcreteSectionDlg.h"

#include "dialogs/structural/ConcreteSectionRectDlg.h"
#include "dialogs/structural/ConcreteSectionTBeam.h"
#include "dialogs/structural/FormControls.h"
#include "ui_ConcreteSectionDlg.h"

ConcreteSectionDlg::ConcreteSectionDlg(CDravDoc* doc, QWidget* parent)
    : StructuralDialog(doc, parent), ui(std::make_unique<Ui::ConcreteSectionDlg>()) {
    ui->setupUi(this);
    OnClicked(this, this, 1302, [this] { OnRectangle(); });
    OnClicked(this, this, 1303, [this] { OnTBeam(); });
}

ConcreteSectionDlg::~ConcreteSectionDlg() = default;

void ConcreteSectionDlg::OnRectangle() {
    ConcreteSectionRectDlg dialog(document, this);
    if (dialog.DoModal() != 1 || !document || !AddConcreteRectSection(*document, dialog.values))
        return;
    added = true;
    done(1);
}

void ConcreteSectionDlg::OnTBeam() {
    ConcreteSectionTBeam dialog(document, this);
    if (dialog.DoModal() != 1 || !document || !AddConcreteTSection(*document, dialog.values))
        return;
    added = true;
    done(1);
}
