// The steel section edit dialog.
#include "dialogs/structural/SteelSectionDlg.h"

#include "document/CDravDoc.h"
#include "dialogs/structural/FormControls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "sections/SteelSectionHollowRect.h"
#include "sections/SteelSectionI.h"
#include "ui_SteelSectionDlg.h"

namespace {
constexpr int LabelEdit = 1075;
constexpr int ColdFormedBox = 1077;
constexpr int BendBox = 1462;
constexpr int CaptionText = 335;
} // namespace

SteelSectionDlg::SteelSectionDlg(CDravDoc* doc, QWidget* parent)
    : StructuralDialog(doc, parent), ui(std::make_unique<Ui::SteelSectionDlg>()) {
    ui->setupUi(this);
}

SteelSectionDlg::~SteelSectionDlg() = default;

void SteelSectionDlg::DoDataExchange(DataExchange& dx) {
    dx.Text(1074, series);
    dx.Text(LabelEdit, label);
    dx.Float(1179, dimensions.h);
    dx.Float(1372, dimensions.b);
    dx.Float(1180, dimensions.tf);
    dx.Float(1275, dimensions.tw);
    dx.Float(1182, dimensions.r);
    dx.Float(1183, dimensions.r2);
    dx.Float(1184, dimensions.r3);
    dx.Check(ColdFormedBox, coldFormed);
    dx.Check(BendBox, bend);
}

bool SteelSectionDlg::OnInitDialog() {
    if (!section)
        return false;
    StructuralDialog::OnInitDialog();
    for (int id : {1372, 1180, 1275, 1182, 1183, 1184})
        ShowControl(this, id, false);
    ShowControl(this, BendBox, false);
    for (int id : SteelPictures301)
        ShowControl(this, id, false);
    ShowControl(this, ColdFormedBox, false);
    series = section->GetSeries();
    label = section->GetName();
    if (document)
        setWindowTitle(QString::fromStdWString(document->model.Report.GetText(CaptionText)));
    dimensions = SteelDimensionsOf(*section);
    if (const SteelTypeLayout* layout = SteelLayoutOf(section->Type)) {
        ShowControl(this, 1372, layout->b);
        ShowControl(this, 1180, layout->tf);
        ShowControl(this, 1275, layout->tw);
        ShowControl(this, 1182, layout->r);
        ShowControl(this, 1183, layout->r2);
        ShowControl(this, 1184, layout->r3);
        ShowControl(this, ColdFormedBox, layout->coldFormedBox);
        const auto* i = dynamic_cast<const SteelSectionI*>(section);
        const bool halfSection = section->Type == Section::TypeSteelI && i && i->IsHalfSection();
        ShowControl(this, halfSection ? layout->halfPicture301 : layout->picture301, true);
        ShowControl(this, BendBox, layout->bendBox && !halfSection);
    }
    if (const auto* hollow = dynamic_cast<const SteelSectionHollowRect*>(section))
        coldFormed = hollow->IsColdFormed();
    bend = section->IsRotated();
    UpdateData(false);
    return true;
}

void SteelSectionDlg::OnOK() {
    if (!UpdateData(true) || !document || !section)
        return;
    const SteelSectionEdit edit{series, label, dimensions, bend != 0};
    if (ApplySteelSectionEdit(*document, *section, edit) != 0) {
        if (QWidget* labelEdit = FindControl(this, LabelEdit))
            labelEdit->setFocus();
        return;
    }
    done(1);
}
