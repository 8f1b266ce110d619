// The standard steel section dialog.
#include "dialogs/structural/StandardSectionDlg.h"

#include "document/CDravDoc.h"
#include "dialogs/structural/FormControls.h"
#include "dialogs/structural/SteelSections.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "sections/Section.h"
#include "sections/SteelSectionHollowRect.h"
#include "sections/SteelSectionI.h"
#include "ui_StandardSectionDlg.h"

#include <QListWidget>

namespace {
constexpr int SeriesList = 1315;
constexpr int LabelList = 1175;
constexpr int ColdFormedBox = 1077;
constexpr int HalfBox = 1461;
constexpr int BendBox = 1458;
constexpr int DimensionRows[] = {1372, 1180, 1275, 1182, 1183};

bool IsHollow(int type) {
    return type == Section::TypeSteelHollowSquare || type == Section::TypeSteelHollowRect;
}

bool ColdFormedOf(const Section& s) {
    const auto* hollow = dynamic_cast<const SteelSectionHollowRect*>(&s);
    return hollow && hollow->IsColdFormed();
}

} // namespace

StandardSectionDlg::StandardSectionDlg(CDravDoc* doc, QWidget* parent)
    : StructuralDialog(doc, parent), ui(std::make_unique<Ui::StandardSectionDlg>()) {
    ui->setupUi(this);
    auto* seriesList = FindControlAs<QListWidget>(this, SeriesList);
    auto* labelList = FindControlAs<QListWidget>(this, LabelList);
    connect(seriesList, &QListWidget::currentRowChanged, this, [this] {
        if (!updating)
            FillLabelList();
    });
    connect(labelList, &QListWidget::currentRowChanged, this, [this] {
        if (!updating)
            ShowSectionValues();
    });
    connect(labelList, &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });
    OnClicked(this, this, ColdFormedBox, [this] { FillLabelList(); });
    OnClicked(this, this, HalfBox, [this] {
        UpdateData(true);
        if (half)
            rotated = 0;
        UpdateData(false);
        FillLabelList();
    });
    OnClicked(this, this, BendBox, [this] {
        UpdateData(true);
        if (rotated)
            half = 0;
        UpdateData(false);
        FillLabelList();
    });
}

StandardSectionDlg::~StandardSectionDlg() = default;

void StandardSectionDlg::DoDataExchange(DataExchange& dx) {
    {
        UpdatingScope guard(updating);
        dx.ListString(SeriesList, series);
        dx.ListString(LabelList, label);
    }
    dx.Float(1179, h);
    dx.Float(1372, b);
    dx.Float(1180, tf);
    dx.Float(1275, tw);
    dx.Float(1182, r);
    dx.Float(1183, r2);
    dx.Float(1184, Ax);
    dx.Float(1177, Avy);
    dx.Float(1185, Avz);
    dx.Float(1187, Wplz);
    dx.Float(1186, Iyy);
    dx.Float(1188, Izz);
    dx.Check(ColdFormedBox, coldFormed);
    dx.Check(HalfBox, half);
    dx.Check(BendBox, rotated);
}

bool StandardSectionDlg::OnInitDialog() {
    StructuralDialog::OnInitDialog();
    auto* list = FindControlAs<QListWidget>(this, SeriesList);
    {
        UpdatingScope guard(updating);
        list->clear();
    }
    // Without a library the dialog stays open with its lists empty.
    if (!document || document->model.GetLibrarySectionCount() == 0)
        return true;
    const FrameModel& model = document->model;
    {
        UpdatingScope guard(updating);
        std::wstring previous;
        for (int i = 0; i < model.GetLibrarySectionCount(); ++i) {
            const std::wstring code = model.GetLibrarySection(i)->GetSeries();
            if (code != previous)
                list->addItem(QString::fromStdWString(code));
            previous = code;
        }
        series = list->item(0)->text().toStdWString();
        list->setCurrentRow(0);
    }
    FillLabelList();
    return true;
}

Section* StandardSectionDlg::ChosenSection() const {
    return document ? document->model.FindLibrarySection(series, label, coldFormed != 0) : nullptr;
}

void StandardSectionDlg::FillLabelList() {
    UpdateData(true);
    if (!document)
        return;
    const FrameModel& model = document->model;
    auto* list = FindControlAs<QListWidget>(this, LabelList);
    {
        UpdatingScope guard(updating);
        list->clear();
    }
    if (model.GetLibrarySectionCount() == 0)
        return;
    bool hollowSeries = false;
    {
        UpdatingScope guard(updating);
        for (int i = 0; i < model.GetLibrarySectionCount(); ++i) {
            const Section* s = model.GetLibrarySection(i);
            if (s->GetSeries() != series)
                continue;
            if (IsHollow(s->Type)) {
                hollowSeries = true;
                if (ColdFormedOf(*s) != (coldFormed != 0))
                    continue;
            }
            list->addItem(QString::fromStdWString(s->GetName()));
        }
        if (list->count() > 0) {
            label = list->item(0)->text().toStdWString();
            list->setCurrentRow(0);
        }
    }
    UpdateData(false);
    ShowSectionValues();
    for (int id : SteelPictures207)
        ShowControl(this, id, false);
    ShowControl(this, ColdFormedBox, false);
    ShowControl(this, BendBox, true);
    // A series of hollow sections offers the box even when none of its state is listed, so that the other
    // state stays reachable.
    if (hollowSeries)
        ShowControl(this, ColdFormedBox, true);
    ShowPicture(ChosenSection());
}

void StandardSectionDlg::ShowPicture(const Section* section) {
    if (!section)
        return;
    const SteelTypeLayout* layout = SteelLayoutOf(section->Type);
    if (!layout)
        return;
    const bool halfShown = layout->halfBox && half;
    ShowControl(this, halfShown ? layout->halfPicture207 : layout->picture207, true);
    ShowControl(this, BendBox, layout->bendBox);
    EnableControl(this, BendBox, !halfShown);
    ShowControl(this, ColdFormedBox, layout->coldFormedBox);
}

void StandardSectionDlg::ShowSectionValues() {
    UpdateData(true);
    Section* section = ChosenSection();
    if (!section)
        return;
    auto* i = dynamic_cast<SteelSectionI*>(section);
    const bool asHalf = section->Type == Section::TypeSteelI && i && half;
    if (asHalf)
        i->HalfSection = true;
    const SteelDimensions d = SteelDimensionsOf(*section);
    h = d.h;
    b = d.b;
    tf = d.tf;
    tw = d.tw;
    r = d.r;
    r2 = d.r2;
    Ax = static_cast<float>(section->GetA() * 1e4);
    Avy = static_cast<float>(section->GetAvy() * 1e4);
    Avz = static_cast<float>(section->GetAvz() * 1e4);
    Wplz = static_cast<float>(section->GetWplz() * 1e6);
    Iyy = static_cast<float>(section->GetIy() * 1e8);
    Izz = static_cast<float>(section->GetIz() * 1e8);
    if (asHalf)
        i->HalfSection = false;

    for (int id : DimensionRows)
        ShowControl(this, id, false);
    ShowControl(this, HalfBox, false);
    if (const SteelTypeLayout* layout = SteelLayoutOf(section->Type)) {
        ShowControl(this, 1372, layout->b);
        ShowControl(this, 1180, layout->tf);
        ShowControl(this, 1275, layout->tw);
        ShowControl(this, 1182, layout->r);
        ShowControl(this, 1183, layout->r2);
        ShowControl(this, HalfBox, layout->halfBox);
    }
    const int mode = IsHollow(section->Type) ? (ColdFormedOf(*section) ? 0 : 1) : -1;
    SetControlText(this, 1460, document->model.Report.GetSeriesName(series, mode));
    UpdateData(false);
}
