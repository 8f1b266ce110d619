// Protocol: the head of the report page with its style sheet, the tail, the picture chapter and the frameset
// page.
#include "core/Escape.h"
#include "core/ProgramPaths.h"
#include "model/FrameModel.h"
#include "report/HtmlFragments.h"
#include "report/Protocol.h"
#include "report/ReportStream.h"

namespace {
const wchar_t* const ByteOrderMark = L"\uFEFF";
const wchar_t* const MetaLine =
    L"<meta http-equiv=\"content-type\" content=\"text/html; charset=UNICODE-1-1\">";

// The rule's alignment property for a cell alignment code; nothing for the default (3).
std::wstring TextAlign(int position) {
    if (position == 3)
        return {};
    const wchar_t* const names[] = {L"left", L"center", L"right"};
    return L"; text-align:" + std::wstring(position >= 0 && position <= 2 ? names[position] : L"");
}
} // namespace

void Protocol::WriteHead() {
    const bool wordViewer = GetProgramPaths().IsBrowserWord();
    const wchar_t* const borderColor = Settings.BorderSize != 0 ? L"#646464" : L"#FFFFFF";
    ReportStream out;
    out << ByteOrderMark << L"<html>" << HtmlNewLine << L"<head>" << HtmlNewLine << MetaLine << HtmlNewLine;
    out << L"<title>" << HtmlNbsp << L"</title>" << HtmlNewLine;
    out << L"<style type=\"text/css\">" << HtmlNewLine;
    out << L"table { width:100%; border-style:solid; border-width:" << (wordViewer ? 0 : Settings.BorderSize)
        << L"; padding:1; border-color:" << borderColor << L"; }" << HtmlNewLine;
    out << L"th { border-style:solid; border-width:" << (wordViewer ? 0 : Settings.CellSpacing)
        << L"; padding:1; border-color:" << borderColor << TextAlign(Settings.THPos) << L"; }" << HtmlNewLine;
    out << L"td { border-style:solid; border-width:" << (wordViewer ? 0 : Settings.CellSpacing)
        << L"; padding:1; border-color:" << borderColor << TextAlign(Settings.TDPos) << L"; }" << HtmlNewLine;
    out << L"h4 {" << (Settings.PageBreak ? L"page-break-before:always; " : L"") << L"font-size:"
        << Settings.H4 << L"pt; font-weight:bold; font:Microsoft Sans Serif; }" << HtmlNewLine;
    out << L"h5 { font-size:" << Settings.H5 << L"pt; font-weight:bold; font:Microsoft Sans Serif; }"
        << HtmlNewLine;
    out << L"p { font-size:" << Settings.Text << L"pt; font:Microsoft Sans Serif; }" << HtmlNewLine;
    out << L"th { font-size:" << Settings.TableHeader << L"pt; font:Microsoft Sans Serif; }" << HtmlNewLine;
    out << L"td { font-size:" << Settings.TableData << L"pt; font:Microsoft Sans Serif; }" << HtmlNewLine;
    out << L"caption { font-size:" << Settings.Caption
        << L"pt; font-weight:bold; font:Microsoft Sans Serif; }" << HtmlNewLine;
    out << L"sym {font:symbol}" << HtmlNewLine;
    out << L"</style>" << HtmlNewLine << L"</head>" << HtmlNewLine << L"<body>" << HtmlNewLine
        << L"<basefont size=\"1\" face=\"Microsoft Sans Serif\">" << HtmlNewLine;

    out << L"<table cellspacing=0>" << HtmlNewLine << HtmlRowBegin << HtmlHeadCellCenter
        << EscapeMarkup(Model.HeaderText.str()) << HtmlHeadCellEnd << HtmlRowEnd << HtmlTableEnd << HtmlBreak;
    out << L"<h5>" << GetText(1) << L": " << EscapeMarkup(Model.GetProjectElement()) << L"</h5>";
    if (Model.Description != L"DEFAULT")
        out << L"<p>" << HtmlNewLine << EscapeMarkup(Model.Description) << L"</p>" << HtmlNewLine;
    Settings.DocumentText += out.str();
}

void Protocol::WriteTail() {
    Settings.DocumentText +=
        L"<a name=\"bottom\"></a>" + HtmlNewLine + L"</body>" + HtmlNewLine + L"</html>" + HtmlNewLine;
}

// The office suite's writer takes the plain path; every other viewer gets the file URL.
void Protocol::WriteImage() {
    const ProgramPaths& paths = GetProgramPaths();
    const std::wstring picture = paths.GetReportPictureFile();
    ReportStream out;
    out << HtmlNewLine << L"<table cellspacing=0>" << HtmlRowBegin << HtmlCellCenter << L"<img SRC=\""
        << (paths.IsBrowserOpenOfficeWriter() ? EscapeMarkup(picture) : FileUrl(picture)) << L"\" width=\""
        << Settings.ImageWidth << L"\">" << HtmlCellEnd << HtmlRowEnd << HtmlTableEnd;
    Settings.DocumentText += out.str();
}

void Protocol::BuildFramesetPage() {
    Settings.FramesetText.clear();
    const ProgramPaths& paths = GetProgramPaths();
    const std::wstring report = FileUrl(paths.GetReportFile());
    ReportStream out;
    out << ByteOrderMark << L"<html>" << HtmlNewLine << L"<head>" << HtmlNewLine << MetaLine << HtmlNewLine;
    out << L"<title>Velmora</title>" << HtmlNewLine << L"</head>" << HtmlNewLine;
    out << L"<frameset cols=\"25%,75%\">" << HtmlNewLine;
    out << L"<frame src=\"" << FileUrl(paths.GetReportNavigationFile()) << L"\" name=\"menu\" scrolling=yes>"
        << HtmlNewLine;
    out << L"<frame src=\"" << report << L"\" name=\"doc\">" << HtmlNewLine;
    // What a browser without frames shows instead.
    out << L"<noframes><body>Your browser does not know 'frames'.Try this:<a href=\"" << report << L"\">"
        << EscapeMarkup(paths.GetReportFile()) << L"</a></body></noframes>" << HtmlNewLine;
    out << L"</frameset></html>" << HtmlNewLine;
    Settings.FramesetText += out.str();
}
