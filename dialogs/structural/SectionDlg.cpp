// The section page.
#include "dialogs/structural/SectionDlg.h"

#include "document/CDravDoc.h"
#include "core/MessageDlg.h"
#include "dialogs/structural/ConcreteSectionDlg.h"
#include "dialogs/structural/ConcreteSectionRectDlg.h"
#include "dialogs/structural/ConcreteSectionTBeam.h"
#include "dialogs/structural/FormControls.h"
#include "dialogs/structural/SectionEditDlg.h"
#include "dialogs/structural/SectionRules.h"
#include "dialogs/structural/StandardSectionDlg.h"
#include "dialogs/structural/SteelSectionDlg.h"
#include "dialogs/structural/TimberSectionDlg.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "sections/ConcreteSectionRect.h"
#include "sections/ConcreteSectionT.h"
#include "ui_SectionDlg.h"

#include <QListWidget>

namespace {
constexpr int SectionList = 1175;
constexpr int EditButton = 1050;
constexpr int DeleteButton = 1033;
constexpr int SeriesLine = 1460;
constexpr int HiddenRows[] = {1300, 1276, 1278, 1287, 1289};
} // namespace

SectionDlg::SectionDlg() : ui(std::make_unique<Ui::SectionDlg>()) {
    ui->setupUi(this);
    connect(List(), &QListWidget::currentRowChanged, this, [this](int row) {
        if (updating)
            return;
        index = row;
        FillList();
    });
    connect(List(), &QListWidget::itemDoubleClicked, this, [this] { OnEditSection(); });
    OnClicked(this, this, 1032, [this] { OnNew(); });
    OnClicked(this, this, EditButton, [this] { OnEditSection(); });
    OnClicked(this, this, DeleteButton, [this] { OnDelete(); });
    OnClicked(this, this, 1197, [this] { OnStandard(); });
    OnClicked(this, this, 1277, [this] { OnTimber(); });
    OnClicked(this, this, 1279, [this] { OnConcrete(); });
}

SectionDlg::~SectionDlg() = default;

QListWidget* SectionDlg::List() const {
    return FindControlAs<QListWidget>(this, SectionList);
}

void SectionDlg::DoDataExchange(DataExchange& dx) {
    {
        UpdatingScope guard(updating);
        dx.ComboIndex(SectionList, index);
    }
    dx.Float(1179, h);
    dx.Float(1300, b);
    dx.Float(1182, Ax);
    dx.Float(1177, Avz);
    dx.Float(1178, Iyy);
    dx.Float(1276, Syy);
    dx.Float(1278, webWidth);
    dx.Float(1287, flangeWidth);
    dx.Float(1289, flangeHeight);
}

void SectionDlg::OnInitDialog() {
    StructuralPage::OnInitDialog();
    FillList();
}

bool SectionDlg::CheckChosen(const FrameModel& model) {
    const bool chosen = model.GetSectionCount() > 0 && index >= 0;
    EnableControl(this, EditButton, chosen);
    EnableControl(this, DeleteButton, chosen);
    return chosen;
}

void SectionDlg::FillList() {
    CDravDoc* doc = GetDocument();
    if (!doc)
        return;
    FrameModel& model = doc->model;
    UpdatingScope guard(updating);
    List()->clear();
    for (int id : HiddenRows)
        ShowControl(this, id, false);
    if (!CheckChosen(model)) {
        SetControlText(this, SeriesLine, L"");
        return;
    }
    if (index >= model.GetSectionCount())
        index = 0;
    for (int i = 0; i < model.GetSectionCount(); ++i)
        List()->addItem(QString::fromStdWString(SectionListEntry(*model.GetSection(i))));
    Section* section = model.GetSection(index);
    if (model.IsSectionUsed(section->Series, section->Name))
        EnableControl(this, DeleteButton, false);
    const SectionDisplay shown = DisplayOfSection(*section, model.Report);
    h = shown.h;
    b = shown.b;
    Ax = shown.Ax;
    Avz = shown.Avz;
    Iyy = shown.Iyy;
    Syy = shown.Syy;
    ShowControl(this, 1300, shown.showWidth);
    ShowControl(this, 1276, shown.showWidth);
    SetControlText(this, SeriesLine, shown.seriesLine);
    UpdateData(false);
}

void SectionDlg::Changed() {
    if (CDravDoc* doc = GetDocument()) {
        doc->SetModifiedFlag(true);
        doc->model.SetResultsValid(false);
    }
    FillList();
}

void SectionDlg::OnNew() {
    CDravDoc* doc = GetDocument();
    if (!doc)
        return;
    SectionEditDlg dialog(doc, this);
    dialog.series = L"SE";
    dialog.name = doc->model.MakeSectionName();
    if (dialog.DoModal() != 1)
        return;
    if (const int added = AddGeneralSection(*doc, dialog.values); added >= 0)
        index = added;
    FillList();
}

void SectionDlg::OnStandard() {
    CDravDoc* doc = GetDocument();
    if (!doc)
        return;
    StandardSectionDlg dialog(doc, this);
    if (dialog.DoModal() == 1 && AddStandardSection(*doc, dialog.GetChoice()) == StandardSectionResult::Added)
        index = doc->model.GetSectionCount() - 1;
    FillList();
}

void SectionDlg::OnTimber() {
    CDravDoc* doc = GetDocument();
    if (!doc)
        return;
    TimberSectionDlg dialog(doc, this);
    dialog.values.h = 12;
    dialog.values.b = 10;
    if (dialog.DoModal() != 1)
        return;
    if (const int added = AddTimberSection(*doc, dialog.values.h, dialog.values.b); added >= 0)
        index = added;
    FillList();
}

void SectionDlg::OnConcrete() {
    CDravDoc* doc = GetDocument();
    if (!doc)
        return;
    ConcreteSectionDlg dialog(doc, this);
    dialog.DoModal();
    if (dialog.added) {
        index = doc->model.GetSectionCount() - 1;
        FillList();
    }
}

void SectionDlg::OnEditSection() {
    CDravDoc* doc = GetDocument();
    if (!doc)
        return;
    FrameModel& model = doc->model;
    if (!CheckChosen(model))
        return;
    Section* section = model.GetSection(index);
    if (!section)
        return;
    bool ok = false;
    switch (section->Type) {
    case Section::TypeGeneric: {
        SectionEditDlg dialog(doc, this);
        dialog.series = section->Series;
        dialog.name = section->Name;
        dialog.values = GeneralValuesOfSection(*section);
        ok = dialog.DoModal() == 1;
        if (ok)
            WriteGeneralSection(dialog.values, *section);
        break;
    }
    case Section::TypeConcreteRect: {
        auto& rect = static_cast<ConcreteSectionRect&>(*section);
        ConcreteSectionRectDlg dialog(doc, this);
        ConcreteRectValues& v = dialog.values;
        v.b = static_cast<float>(rect.b * 100);
        v.h = static_cast<float>(rect.h * 100);
        v.d1 = static_cast<float>(rect.d1 * 100);
        v.d2 = static_cast<float>(rect.d2 * 100);
        // The sway flag is the third design flag, which a beam-design section keeps set in the dialog.
        v.design = rect.IsColumn() ? 1 : 0;
        v.modelColumn = rect.IsColumn() && rect.IsModelColumn();
        v.sway = rect.IsColumn() ? rect.IsSway() : 1;
        ok = dialog.DoModal() == 1;
        if (ok) {
            rect.b = v.b / 100.0;
            rect.h = v.h / 100.0;
            rect.d1 = v.d1 / 100.0;
            rect.d2 = v.d2 / 100.0;
            if (v.design == 1) {
                rect.SetColumn(true);
                rect.SetModelColumn(v.modelColumn != 0);
                rect.SetSway(v.sway != 0);
            } else {
                rect.SetColumn(false);
                rect.SetModelColumn(false);
            }
            rect.UpdateProperties();
        }
        break;
    }
    case Section::TypeConcreteT: {
        auto& t = static_cast<ConcreteSectionT&>(*section);
        ConcreteSectionTBeam dialog(doc, this);
        ConcreteTValues& v = dialog.values;
        v.beff = static_cast<float>(t.beff * 100);
        v.h = static_cast<float>(t.h * 100);
        v.bw = static_cast<float>(t.bw * 100);
        v.hf = static_cast<float>(t.hf * 100);
        v.d1 = static_cast<float>(t.d1 * 100);
        v.d2 = static_cast<float>(t.d2 * 100);
        ok = dialog.DoModal() == 1;
        if (ok) {
            t.beff = v.beff / 100.0;
            t.h = v.h / 100.0;
            t.bw = v.bw / 100.0;
            t.hf = v.hf / 100.0;
            t.d1 = v.d1 / 100.0;
            t.d2 = v.d2 / 100.0;
            t.UpdateBendingProperties();
        }
        break;
    }
    case Section::TypeTimberRect: {
        TimberSectionDlg dialog(doc, this);
        dialog.values.b = static_cast<float>(section->b * 100);
        dialog.values.h = static_cast<float>(section->h * 100);
        ok = dialog.DoModal() == 1;
        if (ok) {
            section->b = dialog.values.b / 100.0;
            section->h = dialog.values.h / 100.0;
        }
        break;
    }
    default:
        if (section->IsSteel()) {
            SteelSectionDlg dialog(doc, this);
            dialog.section = section;
            ok = dialog.DoModal() == 1;
        } else {
            ShowMessage(doc->GetGuiText(96));
        }
        break;
    }
    if (ok)
        Changed();
}

void SectionDlg::OnDelete() {
    CDravDoc* doc = GetDocument();
    if (!doc)
        return;
    FrameModel& model = doc->model;
    if (!CheckChosen(model))
        return;
    const int before = model.GetSectionCount();
    if (!DeleteSectionAt(*doc, index))
        return;
    if (before > 2 && index > 0)
        --index;
    FillList();
}

void SectionDlg::Edit(SectionChoicePage& values) {
    edited = &values;
    index = values.selected;
}

void SectionDlg::OnOK() {
    if (edited)
        edited->selected = index;
}
