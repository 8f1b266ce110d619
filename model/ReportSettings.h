// ReportSettings: the model's record of its report: the report settings (chapters and text formats, the
// [PROTOCOL] line of the document file), the report texts by number in six languages, the three page texts of
// the report last built for this model, and a back pointer to the model. The report writer (report/Protocol)
// builds the pages over the model; the model reads and writes the settings and looks texts up here.
// Split by concern: ReportSettings.cpp (defaults, switches, texts), ReportSettings_file.cpp (the line).
#pragma once

#include <iosfwd>
#include <string>

#include "core/LanguageText.h"

class FrameModel;

// The report language, 0 to 5 like the text languages; the document set-up sets it to the GUI language.
inline int OutputLanguage = 0;

// The ranges of the report's decimals, text sizes (pt), border thicknesses (pt) and picture width (pixels),
// as the report settings sheet takes them and the [PROTOCOL] line is read.
inline constexpr int MinPrecision = 0, MaxPrecision = 9;
inline constexpr int MinTextSize = 6, MaxTextSize = 36;
inline constexpr int MinBorderSize = 0, MaxBorderSize = 10;
inline constexpr int MinImageWidth = 100, MaxImageWidth = 2000;

class ReportSettings {
public:
    ReportSettings();
    ~ReportSettings();
    ReportSettings(const ReportSettings&) = delete;
    ReportSettings& operator=(const ReportSettings&) = delete;

    // The default settings; leaves Model, the page texts, ReportTexts and OutputLanguage alone.
    void SetDefaults();

    // Each switches a response chapter; off also clears its sub-options.
    void SetEnvelopes(bool on);
    void SetLoadCaseResponses(bool on);
    void SetCombinationResponses(bool on);
    // Tree, except while the configured report viewer is a word processor, which shows no frames.
    bool HasNavigationTree() const;
    // The top-level entries of the navigation tree: one per chapter that has one, one per load case and
    // combination of the response chapters; 0 without a model.
    int CountNavigationEntries() const;
    // The decimals of the report's numbers.
    int GetDecimals() const { return Precision; }

    // Report text n in the current text language; empty when n, compared unsigned, is beyond the table.
    std::wstring GetText(int n) const;
    // The report-text name of a section series by its exact code (empty for an unknown code), followed for
    // mode 0 by ", " and the cold-formed text, for mode 1 by ", " and the hot-finished text.
    std::wstring GetSeriesName(const std::wstring& code, int mode) const;

    // Reads the stream's remaining lines. Language 0 replaces the table, one text per line; a language above
    // 0 sets that language's text of the existing texts, line i into text i, and ignores surplus lines.
    void LoadLanguageFile(std::wistream& in, int language);

    // The value line of the [PROTOCOL] section: 46 values, each followed by two blanks, the last by CR LF.
    std::wostream& WriteSettings(std::wostream& out) const;
    // Reads that line back, to its end, only the values the file version holds; nothing without a model. A
    // value that is missing or cannot be read takes its default and the others are read on; what was damaged
    // (empty for an intact line) is given back. A file of the current layout whose line holds more values is
    // damaged too.
    std::wstring ReadSettings(std::wistream& in);

    int GetReportTextCount() const { return static_cast<int>(ReportTexts.size()); }

    // Whether a report was built for this model since its last reset: only such a report is written out.
    bool HasReport() const { return !DocumentText.empty(); }
    // Forgets the pages of the last report; the model's reset calls it, so no document writes another's.
    void ClearPages();

    FrameModel* Model = nullptr;
    std::wstring FramesetText;
    std::wstring NavigationText;
    std::wstring DocumentText;

    bool Summary = false;
    bool System = false;
    bool StaticLoads = false;
    bool MinMax = false;
    bool MinMaxReac = false;
    bool MinMaxMom = false;
    bool MinMaxBdisp = false;
    bool MinMaxNdisp = false;
    bool MinMaxAs = false;
    bool MinMaxStress = false;
    bool LCase = false;
    bool LCaseReac = false;
    bool LCaseMom = false;
    bool LCaseBdisp = false;
    bool LCaseNdisp = false;
    bool LComb = false;
    bool LCombReac = false;
    bool LCombMom = false;
    bool LCombBdisp = false;
    bool LCombNdisp = false;
    bool Reserved1 = false;
    bool MDMmat = false;
    bool CarOverMat = false;
    bool BeamMatrices = false;
    bool Reserved2 = false;
    bool SpecificPoints = false;
    bool BillOfMaterials = false;
    bool PageBreak = false;
    bool Tree = false;
    bool Image = false;
    bool Sections = false;
    bool Debug = false;
    int Precision = 0;
    int TableHeader = 0; // text sizes in pt
    int TableData = 0;
    int Caption = 0;
    int H4 = 0;
    int H5 = 0;
    int Text = 0;
    int BorderSize = 0;  // pt
    int CellSpacing = 0; // pt
    int ImageWidth = 0;  // pixels
    LanguageTable ReportTexts;
    int THPos = 0; // cell alignment: 0 left, 1 center, 2 right, 3 default
    int TDPos = 0;
};
