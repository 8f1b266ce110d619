// Protocol: the summary chapter: the files of the report, the size of the model, its degree of static
// indeterminacy, the calculation time and the analysis options that change results.
#include "core/Escape.h"
#include "core/ProgramPaths.h"
#include "model/FrameModel.h"
#include "report/HtmlFragments.h"
#include "report/Protocol.h"
#include "report/ReportStream.h"

void Protocol::WriteSummary() {
    const ProgramPaths& paths = GetProgramPaths();
    ReportStream out;
    out << L"<table cellspacing=0>" << HtmlNewLine;
    out << HtmlRowBegin << HtmlCellLeft << GetText(2) << L": " << EscapeMarkup(paths.GetDocumentPath())
        << HtmlCellEnd << HtmlCellLeft << GetText(4) << L": " << EscapeMarkup(paths.GetMaterialFile())
        << HtmlCellEnd << HtmlRowEnd;
    out << HtmlRowBegin << HtmlCellLeft << GetText(3) << L": " << EscapeMarkup(paths.GetReportFile())
        << HtmlCellEnd << HtmlCellLeft << GetText(5) << L": " << EscapeMarkup(paths.GetSectionFile())
        << HtmlCellEnd << HtmlRowEnd;
    out << HtmlRowBegin << L"<td colspan=2 align=left>";
    out << GetText(7) << HtmlSpace << GetText(8) << HtmlSpace << HtmlNewLine;
    const int nodes = Model.GetNodeCount();
    out << nodes << HtmlSpace << GetText(nodes < 2 ? 105 : 227) << L", " << HtmlNewLine;
    out << Model.GetBeamCount() << HtmlSpace << GetText(228) << HtmlNewLine << L", ";
    out << Model.CountFixedDofs() << HtmlSpace << GetText(229) << L", " << HtmlNewLine;
    out << Model.CountFreeDofs() << HtmlSpace << GetText(230) << L", " << HtmlNewLine;
    out << Model.GetLoadCaseCount() << HtmlSpace << GetText(231) << L", " << Model.GetLoadCombinationCount()
        << HtmlSpace << GetText(232) << L". " << HtmlNewLine;
    out << GetText(233) << L": " << Model.CheckDeterminacy() << L". " << HtmlNewLine;
    const double seconds = Model.ElapsedSeconds;
    out << GetText(234) << L": ";
    if (seconds < 0.001)
        out << seconds * 1000.0 << L" millisec.";
    else
        out << seconds << L" sec.";
    out << HtmlBreak << HtmlNewLine;
    // A pass count below 2 runs one first-order pass.
    out << GetText(Model.NumIt > 1 ? 236 : 235) << L". " << HtmlNewLine;
    if (!Model.CalcWithShearDisp)
        out << GetText(237) << L". ";
    out << HtmlNewLine;
    if (Model.AutoSelfWeight)
        out << GetText(238) << L". " << HtmlNewLine;
    out << HtmlCellEnd << HtmlRowEnd << HtmlTableEnd << HtmlBreak;
    Settings.DocumentText += out.str();
}
