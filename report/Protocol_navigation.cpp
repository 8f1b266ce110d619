// Protocol: the navigation page, the left frame of the frameset: a tree of the report's chapters and their
// entries, written as script arrays that fixed script functions draw, open and follow in the browser.
#include <iterator>
#include <vector>

#include "core/Escape.h"
#include "core/Globals.h"
#include "core/ProgramPaths.h"
#include "model/FrameModel.h"
#include "report/HtmlFragments.h"
#include "report/Protocol.h"
#include "report/ReportAnchors.h"
#include "report/ReportStream.h"

namespace {
// One entry of the tree: its link text (HTML) and its anchor on the report page.
struct Entry {
    std::wstring text;
    std::wstring anchor;
};

// A paragraph (top-level entry) and its sub-entries. sameLine: its secondcol assignment shares a line with
// those of the paragraphs around it (load cases, combinations, envelopes).
struct Paragraph {
    Entry head;
    std::vector<Entry> entries;
    bool sameLine = false;
};

// The tree images in the order of the script's imagesource array.
const wchar_t* const TreeImages[] = {L"treeclo.jpg", L"treeopen.jpg", L"treelast.jpg", L"vert.jpg",
                                     L"dirclo.jpg",  L"diropen.jpg",  L"empty.jpg",    L"tree.jpg"};

// The fixed functions. Rows hold two images and one link each: images 2r and 2r + 1, link r. A paragraph is
// closed (firstcol 0) or opened (1); an opened paragraph shows one row per sub-entry below it.
const wchar_t* const TreeScript = LR"(function GetFirstCol(index) {
  return index >= 0 && index < firstcol.length ? firstcol[index] : 0;
}
function GetSecondCol(index) {
  return index >= 0 && index < secondcol.length ? secondcol[index] : 0;
}
function GetText(index) {
  return index >= 0 && index < textsource.length ? textsource[index] : "";
}
function GetLink(index) {
  return index >= 0 && index < linksource.length ? linksource[index] : "";
}
// The entry number of paragraph p: the sub-entries of the paragraphs before it come first.
function ParagraphEntry(p) {
  var entry = p;
  for (var i = 0; i < p; i++)
    entry += GetSecondCol(i);
  return entry;
}
function SetRow(row, first, second, text) {
  document.images[2 * row].src = imagesource[first].src;
  document.images[2 * row + 1].src = imagesource[second].src;
  document.links[row].innerHTML = text;
}
function Init() {
  NumParagraph = firstcol.length;
  NumAllLines = NumParagraph;
  for (var p = 0; p < NumParagraph; p++)
    NumAllLines += GetSecondCol(p);
  for (var row = 0; row < NumAllLines; row++) {
    if (row < NumParagraph)
      SetRow(row, 0, 4, GetText(ParagraphEntry(row)));
    else
      SetRow(row, 6, 6, "");
  }
}
function RebuildTree() {
  var row = 0;
  for (var p = 0; p < NumParagraph; p++) {
    var entry = ParagraphEntry(p);
    if (GetFirstCol(p) != 1) {
      SetRow(row++, 0, 4, GetText(entry));
      continue;
    }
    SetRow(row++, 1, 5, GetText(entry));
    var count = GetSecondCol(p);
    for (var s = 0; s < count; s++)
      SetRow(row++, p < NumParagraph - 1 ? 3 : 6, s == count - 1 ? 2 : 7, GetText(entry + 1 + s));
  }
  while (row < NumAllLines)
    SetRow(row++, 6, 6, "");
}
// What a row shows: the entry number (-1 below the last paragraph) and, for a paragraph row, the paragraph.
function FindRow(row) {
  var r = 0;
  for (var p = 0; p < NumParagraph; p++) {
    var entry = ParagraphEntry(p);
    if (r == row)
      return { entry: entry, paragraph: p };
    r++;
    if (GetFirstCol(p) == 1) {
      var count = GetSecondCol(p);
      if (row < r + count)
        return { entry: entry + 1 + row - r, paragraph: -1 };
      r += count;
    }
  }
  return { entry: -1, paragraph: -1 };
}
function OnFirstColumnClicked(row) {
  var found = FindRow(row);
  if (found.paragraph < 0)
    return;
  firstcol[found.paragraph] = GetFirstCol(found.paragraph) == 1 ? 0 : 1;
  RebuildTree();
}
// Shows the entry's place in the report frame; a page opened on its own follows the link itself.
function LinkingTo(row) {
  var found = FindRow(row);
  if (found.entry < 0)
    return;
  var target = parent.frames["doc"];
  (target ? target : window).location.href = GetLink(found.entry);
}
)";

// text with every line feed made a CR LF, as every line of the page ends.
std::wstring WithCrLf(const wchar_t* text) {
    std::wstring out;
    for (; *text; ++text) {
        if (*text == L'\n')
            out += L'\r';
        out += *text;
    }
    return out;
}

Entry TextEntry(const ReportSettings& settings, int text, const std::wstring& anchor) {
    return {settings.GetText(text), anchor};
}

// A paragraph of the response chapters, with the entries of the tables that are switched on.
Paragraph ResponseParagraph(Entry head, std::initializer_list<std::pair<bool, Entry>> tables) {
    Paragraph paragraph{std::move(head), {}, true};
    for (const auto& [on, entry] : tables)
        if (on)
            paragraph.entries.push_back(entry);
    return paragraph;
}
} // namespace

void Protocol::BuildNavigationPage() {
    Settings.NavigationText.clear();
    const ReportLanguageScope language;
    const ReportSettings& s = Settings;

    // The tree in page order.
    std::vector<Paragraph> tree;
    if (s.System)
        tree.push_back(
            {TextEntry(s, 9, ReportAnchor::System),
             {TextEntry(s, 10, ReportAnchor::Nodes), TextEntry(s, 15, ReportAnchor::Elements),
              TextEntry(s, 58, ReportAnchor::Sections), TextEntry(s, 59, ReportAnchor::Materials)}});
    if (s.StaticLoads) {
        Paragraph loads{{s.GetText(70) + L"<sub> k</sub>", ReportAnchor::Loads},
                        {TextEntry(s, 71, ReportAnchor::LoadCases)}};
        // Only the tables the chapter writes: the combination table is left out with envelopes over the
        // load cases.
        if (Model.GetLoadCombinationCount() > 0 && !Globals.Factors.LCEnvelopes)
            loads.entries.push_back(TextEntry(s, 83, ReportAnchor::LoadCombinations));
        if (Model.CountNodeLoads() > 0)
            loads.entries.push_back(TextEntry(s, 104, ReportAnchor::NodeLoads));
        if (Model.CountPointLoads() > 0)
            loads.entries.push_back(TextEntry(s, 95, ReportAnchor::ConcentratedLoads));
        if (Model.CountDistributedLoads() > 0)
            loads.entries.push_back(TextEntry(s, 84, ReportAnchor::DistributedLoads));
        if (Model.CountTemperatureLoads() > 0)
            loads.entries.push_back(TextEntry(s, 100, ReportAnchor::TemperatureLoads));
        if (Model.CountImperfections() > 0)
            loads.entries.push_back(TextEntry(s, 92, ReportAnchor::Imperfections));
        tree.push_back(loads);
    }
    if (s.LCase)
        for (int i = 0; i < Model.GetLoadCaseCount(); ++i) {
            const LoadCase* loadCase = Model.GetLoadCase(i);
            const std::wstring& name = loadCase->Name;
            tree.push_back(ResponseParagraph(
                {s.GetText(81) + L": " + loadCase->GetTypeLabel(), ReportAnchor::LoadCaseResponse + name},
                {{s.LCaseReac, TextEntry(s, 110, ReportAnchor::LoadCaseReactions + name)},
                 {s.LCaseMom, TextEntry(s, 113, ReportAnchor::LoadCaseInternal + name)},
                 {s.LCaseBdisp, TextEntry(s, 131, ReportAnchor::LoadCaseBeamDisplacements + name)},
                 {s.LCaseNdisp, TextEntry(s, 134, ReportAnchor::LoadCaseNodeDisplacements + name)}}));
        }
    if (s.LComb)
        for (int i = 0; i < Model.GetLoadCombinationCount(); ++i) {
            const std::wstring& name = Model.GetLoadCombination(i)->Name;
            tree.push_back(ResponseParagraph(
                {s.GetText(114) + L": " + EscapeMarkup(name) + L"<sub> d</sub>",
                 ReportAnchor::CombinationResponse + name},
                {{s.LCombReac, TextEntry(s, 110, ReportAnchor::CombinationReactions + name)},
                 {s.LCombMom, TextEntry(s, 113, ReportAnchor::CombinationInternal + name)},
                 {s.LCombBdisp, TextEntry(s, 131, ReportAnchor::CombinationBeamDisplacements + name)},
                 {s.LCombNdisp, TextEntry(s, 134, ReportAnchor::CombinationNodeDisplacements + name)}}));
        }
    if (s.MinMax)
        tree.push_back(
            ResponseParagraph({s.GetText(135) + L":<sub> d</sub>", ReportAnchor::EnvelopeResponse},
                              {{s.MinMaxReac, TextEntry(s, 110, ReportAnchor::EnvelopeReactions)},
                               {s.MinMaxMom, TextEntry(s, 113, ReportAnchor::EnvelopeInternal)},
                               {s.MinMaxBdisp, TextEntry(s, 131, ReportAnchor::EnvelopeBeamDisplacements)},
                               {s.MinMaxNdisp, TextEntry(s, 134, ReportAnchor::EnvelopeNodeDisplacements)},
                               {s.MinMaxAs, TextEntry(s, 136, ReportAnchor::EnvelopeReinforcement)},
                               {s.MinMaxStress, TextEntry(s, 137, ReportAnchor::EnvelopeStress)}}));
    if (s.MDMmat)
        tree.push_back({TextEntry(s, 170, ReportAnchor::MatrixMethod),
                        {TextEntry(s, 223, ReportAnchor::MatrixMethodElement),
                         TextEntry(s, 224, ReportAnchor::MatrixMethodGlobal),
                         TextEntry(s, 225, ReportAnchor::MatrixMethodSupports),
                         TextEntry(s, 226, ReportAnchor::MatrixMethodElementForces)}});
    if (s.BeamMatrices) {
        Paragraph p{{L"Beam Matrices", ReportAnchor::BeamMatrices}, {}};
        for (int i = 0; i < Model.GetBeamCount(); ++i) {
            const std::wstring& name = Model.GetBeam(i)->Name;
            p.entries.push_back({EscapeMarkup(name), ReportAnchor::BeamMatrices + name});
        }
        tree.push_back(p);
    }
    // The bill of materials, always last, has no sub-entries and no secondcol assignment.
    const bool billOfMaterials = s.BillOfMaterials;
    if (billOfMaterials)
        tree.push_back({TextEntry(s, 248, ReportAnchor::BillOfMaterials), {}});
    const std::size_t treeParagraphs = tree.size() - (billOfMaterials ? 1 : 0);

    const std::wstring report = GetProgramPaths().GetReportFile();
    const std::wstring pictures = GetProgramPaths().GetPictureFolder();
    ReportStream out;
    out << L"\uFEFF<html>" << HtmlNewLine << L"<head>" << HtmlNewLine
        << L"<meta http-equiv=\"content-type\" content=\"text/html; charset=UNICODE-1-1\">" << HtmlNewLine
        << L"<title>Velmora Menu</title>" << HtmlNewLine << L"<script language=\"JavaScript\">"
        << HtmlNewLine;

    out << L"// tree images" << HtmlNewLine << L"var imagesource = new Array();" << HtmlNewLine;
    for (std::size_t i = 0; i < std::size(TreeImages); ++i)
        out << L"imagesource[" << i << L"] = new Image(); imagesource[" << i << L"].src = "
            << ScriptString(FileUrl(pictures + TreeImages[i])) << L";" << HtmlNewLine;
    out << HtmlNewLine << L"var NumParagraph = 0; // paragraphs, set by Init" << HtmlNewLine
        << L"var NumAllLines = 0; // rows: paragraphs and their sub-entries, set by Init" << HtmlNewLine;

    out << HtmlNewLine << L"// per paragraph: 0 closed, 1 opened" << HtmlNewLine
        << L"var firstcol = new Array();" << HtmlNewLine;
    for (std::size_t p = 0; p < tree.size(); ++p)
        out << L"firstcol[" << p << L"] = 0;" << HtmlNewLine;

    out << HtmlNewLine << L"// per paragraph: its number of sub-entries" << HtmlNewLine
        << L"var secondcol = new Array();" << HtmlNewLine;
    for (std::size_t p = 0; p < treeParagraphs; ++p) {
        out << L"secondcol[" << p << L"] = " << tree[p].entries.size() << L";";
        const bool joined = tree[p].sameLine && p + 1 < treeParagraphs && tree[p + 1].sameLine;
        if (!joined)
            out << HtmlNewLine;
    }

    // Entries in page order; an empty line stands before the bill of materials.
    const auto writeEntries = [&](const wchar_t* array, const wchar_t* comment, auto value) {
        out << HtmlNewLine << L"// " << comment << HtmlNewLine << L"var " << array << L" = new Array();"
            << HtmlNewLine;
        int k = 0;
        for (std::size_t p = 0; p < tree.size(); ++p) {
            if (p == treeParagraphs)
                out << HtmlNewLine;
            out << array << L"[" << k++ << L"] = " << value(tree[p].head) << L";" << HtmlNewLine;
            for (const Entry& entry : tree[p].entries)
                out << array << L"[" << k++ << L"] = " << value(entry) << L";" << HtmlNewLine;
        }
        if (!billOfMaterials)
            out << HtmlNewLine;
    };
    writeEntries(L"textsource", L"per entry: the text of its link",
                 [](const Entry& entry) { return ScriptString(entry.text); });
    writeEntries(L"linksource", L"per entry: the place its link shows",
                 [&](const Entry& entry) { return ScriptString(FileUrl(report, entry.anchor)); });

    out << HtmlNewLine << WithCrLf(TreeScript) << L"</script>" << HtmlNewLine;
    out << L"<style type=\"text/css\">" << HtmlNewLine << L"p { font-size:" << s.Text
        << L"pt; font:Microsoft Sans Serif; font-family:Microsoft Sans Serif; margin-bottom:0pt; }"
        << HtmlNewLine << L"a { font-size:" << s.Text
        << L"pt; font:Microsoft Sans Serif; font-family:Microsoft Sans Serif; margin-bottom:0pt; "
           L"text-decoration:none; }"
        << HtmlNewLine << L"a:hover {color: #000080; background-color: #f0f0f0}" << HtmlNewLine << L"</style>"
        << HtmlNewLine << L"</head>" << HtmlNewLine;

    out << L"<body link=#000000 vlink=#000000 alink=#000000 onLoad=\"Init()\">" << HtmlNewLine << L"<nobr>"
        << HtmlNewLine << L"<p>" << HtmlNewLine << L"<b>" << EscapeMarkup(Model.GetProjectElement())
        << L"</b><br>" << HtmlNewLine << HtmlNewLine;
    std::size_t rows = 0;
    for (const Paragraph& p : tree)
        rows += 1 + p.entries.size();
    for (std::size_t r = 0; r < rows; ++r)
        out << L"<IMG WIDTH=19 HEIGHT=16 ALIGN=TOP BORDER=0 onClick=OnFirstColumnClicked(" << r << L")>"
            << HtmlNewLine << L"<IMG WIDTH=19 HEIGHT=16 ALIGN=TOP BORDER=0>"
            << L"<a href=\"javascript:LinkingTo(" << r << L")\"></a>" << HtmlNewLine << L"<br>"
            << HtmlNewLine;
    out << L"</p>" << HtmlNewLine << L"</nobr>" << HtmlNewLine << L"</body>" << HtmlNewLine << L"</html>"
        << HtmlNewLine;
    Settings.NavigationText = out.str();
}
