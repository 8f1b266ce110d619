// The report settings pages and their sheet.
#include "dialogs/structural/ReportSettingsPages.h"

#include "document/CDravDoc.h"
#include "dialogs/drafting/CPropSheet.h"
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

// The sub-ticks of each main tick, enabled and grayed as a group. A new sub-tick belongs in its
// group here, in DoDataExchange, in the click handler that clears the group and in TickFields.
constexpr int LoadCaseItems[] = {1260, 1261, 1262, 1244};
constexpr int CombinationItems[] = {1266, 1267, 1268, 1248};
constexpr int EnvelopeItems[] = {1263, 1264, 1265, 1247, 1269, 1270};
// The report languages 0 to 4 by their report texts.
constexpr int LanguageTexts[] = {329, 330, 331, 369, 370};

// Takes the array by reference so that its length is deduced and no count has to be kept beside
// the list of ids.
template <std::size_t N> void EnableAll(const QWidget* form, const int (&ids)[N], bool enable) {
    for (int id : ids)
        EnableControl(form, id, enable);
}

// A size edit of TextFormat with its up-down control, within the range of its exchange.
struct SizeField {
    // The numbers of the edit and of its up-down control.
    int edit, spin;
    // A member pointer lets one loop exchange the fields of whichever page it runs on.
    int TextFormat::*member;
    int minimum, maximum;
};
// The constructor gives these limits to the up-down control and DoDataExchange gives them to the
// range check, so one row keeps the two in step. ImageWidth has no up-down control and is
// exchanged separately.
constexpr SizeField SizeFields[] = {
    {1179, 1275, &TextFormat::Caption, MinTextSize, MaxTextSize},
    {1177, 1273, &TextFormat::H4, MinTextSize, MaxTextSize},
    {1178, 1274, &TextFormat::H5, MinTextSize, MaxTextSize},
    {1181, 1277, &TextFormat::TableData, MinTextSize, MaxTextSize},
    {1112, 1278, &TextFormat::Text, MinTextSize, MaxTextSize},
    {1180, 1276, &TextFormat::TableHeader, MinTextSize, MaxTextSize},
    {1176, 1272, &TextFormat::Precision, MinPrecision, MaxPrecision},
    {1183, 1280, &TextFormat::CellSpacing, MinBorderSize, MaxBorderSize},
    {1182, 1279, &TextFormat::BorderSize, MinBorderSize, MaxBorderSize},
};

} // namespace

ProtocolSettings::ProtocolSettings(QWidget* parent) : PropertyPage(parent) {
    Ui::ProtocolSettings().setupUi(this);
    // These two ticks, BeamMatrices and German, are hidden but still take part in DoDataExchange,
    // so their values pass through the page.
    for (int id : {1245, 1416})
        ShowControl(this, id, false);
    // Each main tick has a handler, because its sub-ticks follow it at once and not only on OK.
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
    // A radio group is exchanged as the position of the set button, 0 or 1 here.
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
    // The ticks filled in before the sheet opened decide which groups start out grayed.
    UpdateGraying();
    auto* list = FindControlAs<QListWidget>(this, 1479);
    if (!list)
        return;
    list->clear();
    // The language names come from the document's report texts, so without a document the list
    // stays empty.
    if (!document)
        return;
    // The order of the texts matters: the row number is the language number that StoreReportPages
    // puts into OutputLanguage.
    for (int n : LanguageTexts)
        list->addItem(ToQString(document->model.Report.GetText(n)));
    // Row and member are set together after the filling. With five entries, an OutputLanguage of 3
    // selects the fourth, while 5 or a negative number selects none and gives -1.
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
    // Fetches the new state of the main tick and the other entries; the UpdateData(false) at the
    // end then shows the cleared sub-ticks without losing them. The other two handlers follow the
    // same order.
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

// Both presets switch on the load cases with reactions and moments and switch off the
// combinations. Students adds LCaseBdisp, LCaseNdisp and MDMmat; Default leaves these three off
// and also resets the report language.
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
        // The default language is the row numbered TextLanguage. When the list has no such row,
        // nothing is selected, and storing the pages then leaves OutputLanguage alone.
        auto* list = FindControlAs<QListWidget>(this, 1479);
        language = list && TextLanguage >= 0 && TextLanguage < list->count() ? TextLanguage : -1;
    }
    // With these settings the load-case ticks become available and the combination and envelope
    // ticks are grayed.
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
            // The validator only limits typing to whole numbers of up to four digits. The field's
            // real range is checked in DoDataExchange. The edit is the validator's parent and
            // deletes it.
            edit->setValidator(new QIntValidator(0, 9999, edit));
            if (auto* spin = FindControlAs<SpinButton>(this, f.spin))
                spin->SetBuddy(edit, f.minimum, f.maximum);
        }
    OnClicked(this, this, 1028, [this] { OnDefault(); });
}

void TextFormat::DoDataExchange(DataExchange& dx) {
    for (const SizeField& f : SizeFields) {
        // The number is transferred before its range is checked, so that on reading the check sees
        // the new entry.
        dx.Int(f.edit, this->*f.member);
        dx.MinMax(f.edit, this->*f.member, f.minimum, f.maximum);
    }
    dx.Int(1486, ImageWidth);
    dx.MinMax(1486, ImageWidth, MinImageWidth, MaxImageWidth);
    dx.Radio(1329, THPos);
    dx.Radio(1330, TDPos);
    dx.Check(1453, PageBreak);
    dx.Check(1454, Tree);
}

void TextFormat::OnInitDialog() {
    PropertyPage::OnInitDialog();
    // The picture width is shown but cannot be edited. It is still exchanged and stored, so its
    // value has to stay within the limits above.
    EnableControl(this, 1486, false);
}

// Unlike ProtocolSettings::Preset this does not read the page first, since it sets every member
// that DoDataExchange exchanges. A field added there needs its default here, or the button would
// put back the value from the last reading.
void TextFormat::OnDefault() {
    Precision = 2;
    H4 = H5 = Text = Caption = TableHeader = TableData = 8;
    // 3 is the last of the positions 0 to 3 that StoreReportPages accepts.
    THPos = TDPos = 3;
    BorderSize = CellSpacing = 1;
    PageBreak = Tree = 1;
    ImageWidth = 500;
    UpdateData(false);
}

namespace {

// A tick of the Components page and its flag; the sub-ticks of a chapter name its main flag.
struct TickField {
    // The page holds ints because ticks are exchanged as ints; the report side is bool, so storing
    // compares with 0.
    int ProtocolSettings::*page;
    bool ReportSettings::*report;
    // Null means that the flag depends on no chapter and is stored unconditionally.
    bool ReportSettings::*chapter = nullptr;
};
// The main flags LCase, LComb and MinMax have no row of their own: StoreReportPages sets them
// through the report's functions, before this table is used.
constexpr TickField TickFields[] = {
    {&ProtocolSettings::Summary, &ReportSettings::Summary},
    {&ProtocolSettings::Image, &ReportSettings::Image},
    {&ProtocolSettings::System, &ReportSettings::System},
    {&ProtocolSettings::StaticLoads, &ReportSettings::StaticLoads},
    {&ProtocolSettings::LCaseReac, &ReportSettings::LCaseReac, &ReportSettings::LCase},
    {&ProtocolSettings::LCaseMom, &ReportSettings::LCaseMom, &ReportSettings::LCase},
    {&ProtocolSettings::LCaseBdisp, &ReportSettings::LCaseBdisp, &ReportSettings::LCase},
    {&ProtocolSettings::LCaseNdisp, &ReportSettings::LCaseNdisp, &ReportSettings::LCase},
    {&ProtocolSettings::LCombReac, &ReportSettings::LCombReac, &ReportSettings::LComb},
    {&ProtocolSettings::LCombMom, &ReportSettings::LCombMom, &ReportSettings::LComb},
    {&ProtocolSettings::LCombBdisp, &ReportSettings::LCombBdisp, &ReportSettings::LComb},
    {&ProtocolSettings::LCombNdisp, &ReportSettings::LCombNdisp, &ReportSettings::LComb},
    {&ProtocolSettings::MinMaxReac, &ReportSettings::MinMaxReac, &ReportSettings::MinMax},
    {&ProtocolSettings::MinMaxMom, &ReportSettings::MinMaxMom, &ReportSettings::MinMax},
    {&ProtocolSettings::MinMaxStress, &ReportSettings::MinMaxStress, &ReportSettings::MinMax},
    {&ProtocolSettings::MinMaxAs, &ReportSettings::MinMaxAs, &ReportSettings::MinMax},
    {&ProtocolSettings::MinMaxBdisp, &ReportSettings::MinMaxBdisp, &ReportSettings::MinMax},
    {&ProtocolSettings::MinMaxNdisp, &ReportSettings::MinMaxNdisp, &ReportSettings::MinMax},
    {&ProtocolSettings::MDMmat, &ReportSettings::MDMmat},
    {&ProtocolSettings::BeamMatrices, &ReportSettings::BeamMatrices},
    {&ProtocolSettings::BillOfMaterials, &ReportSettings::BillOfMaterials},
};

// A number of the Text Format page and its field.
struct NumberField {
    int TextFormat::*page;
    int ReportSettings::*report;
};
// The two alignments are not in the table because StoreReportPages checks their range before it
// takes them over.
constexpr NumberField NumberFields[] = {
    {&TextFormat::Precision, &ReportSettings::Precision},
    {&TextFormat::Caption, &ReportSettings::Caption},
    {&TextFormat::H4, &ReportSettings::H4},
    {&TextFormat::H5, &ReportSettings::H5},
    {&TextFormat::TableData, &ReportSettings::TableData},
    {&TextFormat::TableHeader, &ReportSettings::TableHeader},
    {&TextFormat::Text, &ReportSettings::Text},
    {&TextFormat::BorderSize, &ReportSettings::BorderSize},
    {&TextFormat::CellSpacing, &ReportSettings::CellSpacing},
    {&TextFormat::ImageWidth, &ReportSettings::ImageWidth},
};

} // namespace

// Must run before the sheet is shown, because the pages display these members and
// ProtocolSettings::OnInitDialog needs the document for its language list. The language itself is
// not filled here; that function takes it from OutputLanguage.
void FillReportPages(const ReportSettings& r, CDravDoc* document, ProtocolSettings& c, TextFormat& f) {
    for (const TickField& t : TickFields)
        c.*t.page = r.*t.report;
    c.LCase = r.LCase;
    c.LComb = r.LComb;
    c.MinMax = r.MinMax;
    // Turned into the button position that the radio group expects.
    c.points = r.SpecificPoints ? 1 : 0;
    c.document = document;
    for (const NumberField& n : NumberFields)
        f.*n.page = r.*n.report;
    f.THPos = r.THPos;
    f.TDPos = r.TDPos;
    f.PageBreak = r.PageBreak;
    // Asked through a function, while the way back writes the Tree field directly.
    f.Tree = r.HasNavigationTree();
}

void StoreReportPages(const ProtocolSettings& c, const TextFormat& f, ReportSettings& r) {
    // A chapter switched off clears its sub-flags, whatever the grayed ticks showed.
    r.SetLoadCaseResponses(c.LCase != 0);
    r.SetCombinationResponses(c.LComb != 0);
    r.SetEnvelopes(c.MinMax != 0);
    // Relies on the three chapter calls above having run. With LCase at 0 and LCaseReac still at
    // 1, r.LCase is false here, so the tick is skipped and the flag is not set again.
    for (const TickField& t : TickFields)
        if (!t.chapter || r.*t.chapter)
            r.*t.report = c.*t.page != 0;
    r.SpecificPoints = c.points != 0;
    // No entry selected (a GUI language without a report language): the report language stays.
    if (c.language >= 0)
        OutputLanguage = c.language;
    for (const NumberField& n : NumberFields)
        r.*n.report = f.*n.page;
    // A radio group without a set button gives -1; the report then keeps its alignment.
    if (f.THPos >= 0 && f.THPos <= 3)
        r.THPos = f.THPos;
    if (f.TDPos >= 0 && f.TDPos <= 3)
        r.TDPos = f.TDPos;
    r.PageBreak = f.PageBreak != 0;
    r.Tree = f.Tree != 0;
}

bool RunReportSettingsSheet(CDravDoc& document, QWidget* parent) {
    CPropSheet sheet(ToQString(document.GetGuiText(68)), &document, parent);
    // Both pages are read again after DoModal has returned, so they must live beyond the modal
    // run.
    auto* components = new ProtocolSettings;
    auto* format = new TextFormat;
    sheet.AddPage(components);
    sheet.AddPage(format);
    ReportSettings& report = document.model.Report;
    FillReportPages(report, &document, *components, *format);
    // The result 1 is OK. With another result the function returns before storing, and neither the
    // report nor the document's modified flag is touched.
    if (sheet.DoModal() != 1)
        return false;
    StoreReportPages(*components, *format, report);
    // Set after each OK, even when no setting differs from before.
    document.SetModifiedFlag(true);
    return true;
}
