// Protocol: the report language around a build, the report driver and the three report files.
#include "report/Protocol.h"

#include <fstream>

#include "core/FileAccessError.h"
#include "core/LanguageText.h"
#include "core/ProgramPaths.h"
#include "core/TextStream.h"
#include "model/FrameModel.h"
#include "report/HtmlFragments.h"

ReportLanguageScope::ReportLanguageScope() : saved(GetTextLanguage()) {
    if (OutputLanguage >= 0 && OutputLanguage < TextLanguageCount)
        SetTextLanguage(OutputLanguage);
}

ReportLanguageScope::~ReportLanguageScope() {
    SetTextLanguage(saved);
}

Protocol::Protocol(FrameModel& model) : Model(model), Settings(model.Report) {}

void Protocol::BuildReport(bool resultsValid) {
    Settings.DocumentText.clear();
    const ReportLanguageScope language;
    WriteHead();
    const auto chapter = [this](bool on, void (Protocol::*write)()) {
        if (!on)
            return;
        (this->*write)();
        Settings.DocumentText += HtmlRule;
    };
    chapter(Settings.Image, &Protocol::WriteImage);
    chapter(Settings.Summary, &Protocol::WriteSummary);
    chapter(Settings.System, &Protocol::WriteStructuralModel);
    chapter(Settings.StaticLoads, &Protocol::WriteStaticLoads);
    if (resultsValid) {
        // The response sections end with their own rules.
        if (Settings.LCase)
            WriteLoadCaseResponses();
        if (Settings.LComb)
            WriteCombinationResponses();
        chapter(Settings.MinMax, &Protocol::WriteEnvelopeResponses);
        chapter(Settings.MDMmat, &Protocol::WriteMatrixDisplacementMethod);
        chapter(Settings.BeamMatrices, &Protocol::WriteBeamMatrices);
        chapter(Settings.BillOfMaterials, &Protocol::WriteBillOfMaterials);
    }
    if (Settings.Sections)
        WritePlasticSectionTable();
    if (Settings.Debug)
        WriteConcreteSectionDesign();
    WriteTail();
}

namespace {
// Opens path, lets build make the page's text, and writes text, its UTF-16LE code units unchanged. False,
// after the file-access message for that path, when the file cannot be created or written; a page whose file
// cannot be opened is not built.
template <class Build> bool WritePage(const std::wstring& path, const std::wstring& text, Build build) {
    std::wofstream out;
    if (path.empty() || !OpenUtf16File(out, path)) {
        ReportFileAccessError(path);
        return false;
    }
    build();
    out << text;
    out.close();
    if (out.fail()) {
        ReportFileAccessError(path);
        return false;
    }
    return true;
}
} // namespace

bool Protocol::WriteReport() {
    const ProgramPaths& paths = GetProgramPaths();
    return WritePage(paths.GetReportFile(), Settings.DocumentText, [] {}) &&
           WritePage(paths.GetReportFramesetFile(), Settings.FramesetText, [this] { BuildFramesetPage(); }) &&
           WritePage(paths.GetReportNavigationFile(), Settings.NavigationText,
                     [this] { BuildNavigationPage(); });
}
