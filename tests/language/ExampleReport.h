// The report of the bundled example examples/portal.vmd as the Report command writes it: read into a
// document, analysed, built in a report language and written beside a given document path. The program
// folder (GetProgramPaths) must hold the shipped language files.
#pragma once

#include <string>

#include "document/CDravDoc.h"
#include "core/ProgramPaths.h"
#include "model/ReportSettings.h"
#include "platform/sys/Utf8.h"
#include "report/Protocol.h"

// Every chapter and table the example's model has results for.
inline void SwitchEveryChapterOn(ReportSettings& s) {
    s.SetLoadCaseResponses(true);
    s.SetCombinationResponses(true);
    s.SetEnvelopes(true);
    s.LCaseReac = s.LCaseMom = s.LCaseBdisp = s.LCaseNdisp = true;
    s.LCombReac = s.LCombMom = s.LCombBdisp = s.LCombNdisp = true;
    s.MinMaxReac = s.MinMaxMom = s.MinMaxBdisp = s.MinMaxNdisp = s.MinMaxAs = s.MinMaxStress = true;
    s.MDMmat = s.BeamMatrices = s.BillOfMaterials = true;
}

// Reads the example into doc, writes its report in language (0 to 5) for the document path document (in a
// folder that exists), with the example's own report settings or with every chapter on. False when the
// example cannot be read, the analysis fails or a file cannot be written.
inline bool WriteExampleReport(CDravDoc& doc, const std::wstring& document, int language, bool everyChapter) {
    if (!doc.OnNewDocument() ||
        doc.ReadDocument(FromUtf8(std::string(VELMORA_SOURCE_DIR) + "/examples/portal.vmd")) !=
            CDravDoc::ReadResult::Read)
        return false;
    FrameModel& model = doc.model;
    if (everyChapter)
        SwitchEveryChapterOn(model.Report);
    OutputLanguage = language;
    GetProgramPaths().SetDocumentPath(document);
    const bool analysed = model.Analyse(false);
    model.SetResultsValid(false);
    Protocol report(model);
    report.BuildReport(analysed);
    return analysed && report.WriteReport();
}
