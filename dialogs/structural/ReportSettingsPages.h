// The report settings sheet of "&Report..." (32878) and of every "&Report" (32880): the pages
// ProtocolSettings (template 226 "Components": the chapters and result tables of the report and its
// language) and TextFormat (template 225 "Text Format": sizes, borders, alignments, decimals, page breaks,
// navigation tree, picture width). The pages hold copies; the report settings change only on OK.
#pragma once

#include "platform/ui/PropertySheet.h"

class CDravDoc;
class ReportSettings;

class ProtocolSettings : public PropertyPage {
    Q_OBJECT
public:
    explicit ProtocolSettings(QWidget* parent = nullptr);

    void OnInitDialog() override;
    // Grays (true) or enables the sub-ticks of the load cases, the combinations and the envelopes.
    void DisableLoadCaseItems(bool gray);
    void DisableCombinationItems(bool gray);
    void DisableEnvelopeItems(bool gray);
    // A click on a main tick: its sub-ticks enabled when it is set, else cleared and grayed.
    void OnLoadCases();
    void OnLoadCombinations();
    void OnEnvelopes();
    // The presets of "&Default" and "&Students".
    void OnDefault();
    void OnStudents();

    CDravDoc* document = nullptr; // not owned: the report texts of the language list

    int Summary = 1, Image = 0, System = 0, StaticLoads = 0;
    int LCase = 0, LCaseReac = 0, LCaseMom = 0, LCaseBdisp = 0, LCaseNdisp = 0;
    int LComb = 0, LCombReac = 0, LCombMom = 0, LCombBdisp = 0, LCombNdisp = 0;
    int points = -1; // 0 all element points, 1 specific points
    int MinMax = 0, MinMaxReac = 0, MinMaxMom = 0, MinMaxStress = 0, MinMaxAs = 0, MinMaxBdisp = 0,
        MinMaxNdisp = 0;
    int MDMmat = 0, BeamMatrices = 0, German = 0, BillOfMaterials = 0;
    int language = 0; // the selected entry of the language list, -1 for none

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    void Preset(bool students);
    void UpdateGraying();
};

class TextFormat : public PropertyPage {
    Q_OBJECT
public:
    explicit TextFormat(QWidget* parent = nullptr);

    void OnInitDialog() override;
    void OnDefault();

    int H4 = 0, H5 = 0, Text = 0, Caption = 0, TableHeader = 0, TableData = 0;
    int BorderSize = 0, CellSpacing = 0, Precision = 0;
    int ImageWidth = 500;
    int THPos = -1, TDPos = -1;
    int PageBreak = 1, Tree = 1;

protected:
    void DoDataExchange(DataExchange& dx) override;
};

// The pages from the report settings, and the report settings from the pages after OK. OutputLanguage
// follows the language list only when an entry is selected.
void FillReportPages(const ReportSettings& report, CDravDoc* document, ProtocolSettings& components,
                     TextFormat& format);
void StoreReportPages(const ProtocolSettings& components, const TextFormat& format, ReportSettings& report);

// Runs the sheet modally over the document's report settings; true after OK.
bool RunReportSettingsSheet(CDravDoc& document, QWidget* parent);
