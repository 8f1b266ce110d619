// The report settings pages and their sheet.
#include "dialogs/structural/ReportSettingsPages.h"

#include "app/CDravDoc.h"
#include "app/CPropSheet.h"
#include "core/LanguageText.h"
#include "dialogs/structural/FormControls.h"
#include "model/ReportSettings.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SpinButton.h"
#include "platform/ui/UiStrings.h"
#include "ui_ProtocolSettings.h"
#include "ui_TextFormat.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QListWidget>

namespace {

constexpr int LoadCaseItems[] = {1260, 1261, 1262, 1244};
constexpr int CombinationItems[] = {1266, 1267, 1268, 1248};
constexpr int EnvelopeItems[] = {1263, 1264, 1265, 1247, 1269, 1270};
// The report languages 0 to 4 by their report texts.
constexpr int LanguageTexts[] = {329, 330, 331, 369, 370};

template <std::size_t N> void EnableAll(const QWidget* form, const int (&ids)[N], bool enable) {
    for (int id : ids)
        EnableControl(form, id, enable);
}

// A size edit of TextFormat with its up-down control, within the range of its exchange.
struct SizeField {
    int edit, spin;
    int TextFormat::*member;
    int minimum, maximum;
};
constexpr SizeField SizeFields[] = {
    {1179, 1275, &TextFormat::Caption, 6, 36},    {1177, 1273, &TextFormat::H4, 6, 36},
    {1178, 1274, &TextFormat::H5, 6, 36},         {1181, 1277, &TextFormat::TableData, 6, 36},
    {1112, 1278, &TextFormat::Text, 6, 36},       {1180, 1276, &TextFormat::TableHeader, 6, 36},
    {1176, 1272, &TextFormat::Precision, 0, 9},   {1183, 1280, &TextFormat::CellSpacing, 0, 10},
    {1182, 1279, &TextFormat::BorderSize, 0, 10},
};

} // namespace

ProtocolSettings::ProtocolSettings(QWidget* parent) : PropertyPage(parent) {
    Ui::ProtocolSettings().setupUi(this);
    for (int id : {1245, 1416})
        ShowControl(this, id, false);
    OnClicked(this, this, 1241, [this] { OnLoadCases(); });
    OnClicked(this, this, 1242, [this] { OnLoadCombinations(); });
    OnClicked(this, this, 1243, [this] { OnEnvelopes(); });
    OnClicked(this, this, 1028, [this] { OnDefault(); });
    OnClicked(this, this, 1271, [this] { OnStudents(); });
}

void ProtocolSettings::DoDataExchange(DataExchange& dx) {
    dx.Check(1250, Summary);
    dx.Check(1252, Image);
    dx.Check(1240, System);
    dx.Check(1249, StaticLoads);
    dx.Check(1241, LCase);
    dx.Check(1260, LCaseReac);
    dx.Check(1261, LCaseMom);
    dx.Check(1262, LCaseBdisp);
    dx.Check(1244, LCaseNdisp);
    dx.Check(1242, LComb);
    dx.Check(1266, LCombReac);
    dx.Check(1267, LCombMom);
    dx.Check(1268, LCombBdisp);
    dx.Check(1248, LCombNdisp);
    dx.Radio(1359, points);
    dx.Check(1243, MinMax);
    dx.Check(1263, MinMaxReac);
    dx.Check(1264, MinMaxMom);
    dx.Check(1269, MinMaxStress);
    dx.Check(1270, MinMaxAs);
    dx.Check(1265, MinMaxBdisp);
    dx.Check(1247, MinMaxNdisp);
    dx.Check(1246, MDMmat);
    dx.Check(1245, BeamMatrices);
    dx.Check(1416, German);
    dx.Check(1251, BillOfMaterials);
    dx.ComboIndex(1479, language);
}

void ProtocolSettings::OnInitDialog() {
    PropertyPage::OnInitDialog();
    UpdateGraying();
    auto* list = FindControlAs<QListWidget>(this, 1479);
    if (!list)
        return;
    list->clear();
    if (!document)
        return;
    for (int n : LanguageTexts)
        list->addItem(ToQString(document->model.Report.GetText(n)));
    language = OutputLanguage >= 0 && OutputLanguage < list->count() ? OutputLanguage : -1;
    list->setCurrentRow(language);
}

void ProtocolSettings::DisableLoadCaseItems(bool gray) {
    EnableAll(this, LoadCaseItems, !gray);
}

void ProtocolSettings::DisableCombinationItems(bool gray) {
    EnableAll(this, CombinationItems, !gray);
}

void ProtocolSettings::DisableEnvelopeItems(bool gray) {
    EnableAll(this, EnvelopeItems, !gray);
}

void ProtocolSettings::UpdateGraying() {
    DisableLoadCaseItems(LCase == 0);
    DisableCombinationItems(LComb == 0);
    DisableEnvelopeItems(MinMax == 0);
}

void ProtocolSettings::OnLoadCases() {
    UpdateData(true);
    if (LCase == 0)
        LCaseReac = LCaseMom = LCaseBdisp = LCaseNdisp = 0;
    DisableLoadCaseItems(LCase == 0);
    UpdateData(false);
}

void ProtocolSettings::OnLoadCombinations() {
    UpdateData(true);
    if (LComb == 0)
        LCombReac = LCombMom = LCombBdisp = LCombNdisp = 0;
    DisableCombinationItems(LComb == 0);
    UpdateData(false);
}

void ProtocolSettings::OnEnvelopes() {
    UpdateData(true);
    if (MinMax == 0)
        MinMaxReac = MinMaxMom = MinMaxBdisp = MinMaxNdisp = MinMaxStress = MinMaxAs = 0;
    DisableEnvelopeItems(MinMax == 0);
    UpdateData(false);
}

void ProtocolSettings::Preset(bool students) {
    // The list's choice and the other unchanged ticks are kept as they stand.
    UpdateData(true);
    Summary = System = StaticLoads = 1;
    LCase = LCaseReac = LCaseMom = 1;
    LCaseBdisp = LCaseNdisp = students ? 1 : 0;
    LComb = LCombReac = LCombMom = LCombBdisp = LCombNdisp = 0;
    MinMax = MinMaxReac = MinMaxMom = MinMaxBdisp = MinMaxNdisp = 0;
    MDMmat = students ? 1 : 0;
    BeamMatrices = BillOfMaterials = Image = 0;
    if (!students) {
        auto* list = FindControlAs<QListWidget>(this, 1479);
        language = list && TextLanguage >= 0 && TextLanguage < list->count() ? TextLanguage : -1;
    }
    UpdateGraying();
    UpdateData(false);
}

void ProtocolSettings::OnDefault() {
    Preset(false);
}

void ProtocolSettings::OnStudents() {
    Preset(true);
}

TextFormat::TextFormat(QWidget* parent) : PropertyPage(parent) {
    Ui::TextFormat().setupUi(this);
    for (const SizeField& f : SizeFields)
        if (auto* edit = FindControlAs<QLineEdit>(this, f.edit)) {
            edit->setValidator(new QIntValidator(0, 9999, edit));
            if (auto* spin = FindControlAs<SpinButton>(this, f.spin))
                spin->SetBuddy(edit, f.minimum, f.maximum);
        }
    OnClicked(this, this, 1028, [this] { OnDefault(); });
}

void TextFormat::DoDataExchange(DataExchange& dx) {
    for (const SizeField& f : SizeFields) {
        dx.Int(f.edit, this->*f.member);
        dx.MinMax(f.edit, this->*f.member, f.minimum, f.maximum);
    }
    dx.Int(1486, ImageWidth);
    dx.MinMax(1486, ImageWidth, 100, 2000);
    dx.Radio(1329, THPos);
    dx.Radio(1330, TDPos);
    dx.Check(1453, PageBreak);
    dx.Check(1454, Tree);
}

void TextFormat::OnInitDialog() {
    PropertyPage::OnInitDialog();
    EnableControl(this, 1486, false);
}

void TextFormat::OnDefault() {
    Precision = 2;
    H4 = H5 = Text = Caption = TableHeader = TableData = 8;
    THPos = TDPos = 3;
    BorderSize = CellSpacing = 1;
    PageBreak = Tree = 1;
    ImageWidth = 500;
    UpdateData(false);
}

void FillReportPages(const ReportSettings& r, CDravDoc* document, ProtocolSettings& c, TextFormat& f) {
    c.Summary = r.Summary;
    c.Image = r.Image;
    c.System = r.System;
    c.StaticLoads = r.StaticLoads;
    c.LCase = r.LCase;
    c.LCaseReac = r.LCaseReac;
    c.LCaseMom = r.LCaseMom;
    c.LCaseBdisp = r.LCaseBdisp;
    c.LCaseNdisp = r.LCaseNdisp;
    c.LComb = r.LComb;
    c.LCombReac = r.LCombReac;
    c.LCombMom = r.LCombMom;
    c.LCombBdisp = r.LCombBdisp;
    c.LCombNdisp = r.LCombNdisp;
    c.points = r.SpecificPoints ? 1 : 0;
    c.MinMax = r.MinMax;
    c.MinMaxReac = r.MinMaxReac;
    c.MinMaxMom = r.MinMaxMom;
    c.MinMaxStress = r.MinMaxStress;
    c.MinMaxAs = r.MinMaxAs;
    c.MinMaxBdisp = r.MinMaxBdisp;
    c.MinMaxNdisp = r.MinMaxNdisp;
    c.MDMmat = r.MDMmat;
    c.BeamMatrices = r.BeamMatrices;
    c.BillOfMaterials = r.BillOfMaterials;
    c.document = document;
    f.Tree = r.HasNavigationTree();
    f.PageBreak = r.PageBreak;
    f.Precision = r.Precision;
    f.Caption = r.Caption;
    f.H4 = r.H4;
    f.H5 = r.H5;
    f.TableData = r.TableData;
    f.TableHeader = r.TableHeader;
    f.Text = r.Text;
    f.BorderSize = r.BorderSize;
    f.CellSpacing = r.CellSpacing;
    f.ImageWidth = r.ImageWidth;
    f.THPos = r.THPos;
    f.TDPos = r.TDPos;
}

void StoreReportPages(const ProtocolSettings& c, const TextFormat& f, ReportSettings& r) {
    r.Summary = c.Summary != 0;
    r.Image = c.Image != 0;
    r.System = c.System != 0;
    r.StaticLoads = c.StaticLoads != 0;
    // A chapter switched off clears its sub-flags (Set...), whatever the grayed ticks showed.
    r.SetLoadCaseResponses(c.LCase != 0);
    if (r.LCase) {
        r.LCaseReac = c.LCaseReac != 0;
        r.LCaseMom = c.LCaseMom != 0;
        r.LCaseBdisp = c.LCaseBdisp != 0;
        r.LCaseNdisp = c.LCaseNdisp != 0;
    }
    r.SetCombinationResponses(c.LComb != 0);
    if (r.LComb) {
        r.LCombReac = c.LCombReac != 0;
        r.LCombMom = c.LCombMom != 0;
        r.LCombBdisp = c.LCombBdisp != 0;
        r.LCombNdisp = c.LCombNdisp != 0;
    }
    r.SetEnvelopes(c.MinMax != 0);
    if (r.MinMax) {
        r.MinMaxReac = c.MinMaxReac != 0;
        r.MinMaxMom = c.MinMaxMom != 0;
        r.MinMaxBdisp = c.MinMaxBdisp != 0;
        r.MinMaxNdisp = c.MinMaxNdisp != 0;
        r.MinMaxStress = c.MinMaxStress != 0;
        r.MinMaxAs = c.MinMaxAs != 0;
    }
    r.MDMmat = c.MDMmat != 0;
    r.BeamMatrices = c.BeamMatrices != 0;
    r.SpecificPoints = c.points != 0;
    r.BillOfMaterials = c.BillOfMaterials != 0;
    // No entry selected (a GUI language without a report language): the report language stays.
    if (c.language >= 0)
        OutputLanguage = c.language;
    r.Precision = f.Precision;
    r.Caption = f.Caption;
    r.H4 = f.H4;
    r.H5 = f.H5;
    r.TableData = f.TableData;
    r.TableHeader = f.TableHeader;
    r.Text = f.Text;
    r.BorderSize = f.BorderSize;
    r.CellSpacing = f.CellSpacing;
    r.ImageWidth = f.ImageWidth;
    if (f.THPos >= 0 && f.THPos <= 3)
        r.THPos = f.THPos;
    if (f.TDPos >= 0 && f.TDPos <= 3)
        r.TDPos = f.TDPos;
    r.PageBreak = f.PageBreak != 0;
    r.Tree = f.Tree != 0;
}

bool RunReportSettingsSheet(CDravDoc& document, QWidget* parent) {
    CPropSheet sheet(ToQString(document.GetGuiText(68)), &document, parent);
    auto* components = new ProtocolSettings;
    auto* format = new TextFormat;
    sheet.AddPage(components);
    sheet.AddPage(format);
    ReportSettings& report = document.model.Report;
    FillReportPages(report, &document, *components, *format);
    if (sheet.DoModal() != 1)
        return false;
    StoreReportPages(*components, *format, report);
    document.SetModifiedFlag(true);
    return true;
}
