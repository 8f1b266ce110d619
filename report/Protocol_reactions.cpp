// Protocol: the support tables: the reactions of a result row with the equilibrium sums, the reaction
// envelope, and the tables of the elements on an elastic foundation.
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Escape.h"
#include "core/Format.h"
#include "core/Pt.h"
#include "model/FrameModel.h"
#include "report/HtmlFragments.h"
#include "report/Protocol.h"
#include "report/ReportAnchors.h"
#include "report/ReportCells.h"
#include "report/ReportStream.h"
#include "report/ResultTables.h"

namespace {
void WriteNodeNameCell(std::wostream& out, const Node& node) {
    DataCell(out, HtmlCellLeft, HtmlBold, EscapeMarkup(node.Name), HtmlBoldEnd);
}

void EndReactionTable(std::wostream& out) {
    out << HtmlNewLine << HtmlTableEnd << HtmlBreak << HtmlNewLine << HtmlNewLine;
}
} // namespace

// The reaction envelope holds the target of the envelope's reactions, so the tables of the two envelope
// rows have none.
void Protocol::WriteReactions(int row) {
    const double f = ForceFactor();
    const RowKind kind = KindOfRow(Model, row);
    const bool envelope = kind == RowKind::Minimum || kind == RowKind::Maximum;
    SetAnchor anchor(envelope ? std::wstring()
                              : RowAnchorName(Model, row, ReportAnchor::LoadCaseReactions,
                                              ReportAnchor::CombinationReactions, {}));
    ReportStream out;
    SetNumberFormat(out, Settings.GetDecimals());
    out << HtmlNewLine << L"<table cellspacing=0>" << HtmlNewLine << anchor.Caption() << HtmlRowBegin;
    HeadCell(out, HtmlHeadCellLeft, GetText(110),
             RowLabel(row, L", ", L", Min (" + GetText(321) + L"):", L", Max (" + GetText(321) + L"):"));
    for (const std::wstring& head :
         {std::wstring(L"X"), std::wstring(L"Z"), std::wstring(L"YY"), GetText(302)})
        HeadCell(out, HtmlHeadCellCenter, head);
    out << HtmlRowEnd << HtmlNewLine;
    out << HtmlRowBegin;
    HeadCell(out, HtmlHeadCellLeft, GetText(105));
    for (const std::wstring& unit :
         {ForceUnitLabel(), ForceUnitLabel(), MomentUnitLabel(), std::wstring(L"[\u00B0]")})
        HeadCell(out, HtmlHeadCellCenter, unit);
    out << HtmlRowEnd << HtmlNewLine;
    for (const Node* node : Model.Nodes) {
        const Support* support = node->GetSupport();
        if (!support)
            continue;
        out << HtmlRowBegin;
        WriteNodeNameCell(out, *node);
        for (int c = 0; c < 3; ++c)
            DataCell(out, HtmlCellCenter, support->Reactions.Get(row, c) * f);
        DataCell(out, HtmlCellCenter, RadToDeg(support->Angle));
        out << HtmlRowEnd << HtmlNewLine;
    }
    if (!envelope) {
        out << HtmlRowBegin;
        DataCell(out, HtmlCellLeft, GetText(111));
        DataCell(out, HtmlCellCenter, Model.SumReactionsX(row) * f);
        DataCell(out, HtmlCellCenter, Model.SumReactionsZ(row) * f);
        out << HtmlEmptyCell << HtmlEmptyCell << HtmlRowEnd;
        out << HtmlRowBegin;
        DataCell(out, HtmlCellLeft, GetText(112));
        DataCell(out, HtmlCellCenter, Model.SumLoadsX(row) * f);
        DataCell(out, HtmlCellCenter, Model.SumLoadsZ(row) * f);
        out << HtmlEmptyCell << HtmlEmptyCell << HtmlRowEnd;
    }
    EndReactionTable(out);
    Settings.DocumentText += out.str();
}

void Protocol::WriteReactionEnvelope(bool minimum) {
    const double f = ForceFactor();
    const std::wstring prefix = minimum ? L"min" : L"max";
    const int first = minimum ? 0 : 3;
    SetAnchor anchor(minimum ? ReportAnchor::EnvelopeReactions : std::wstring());
    ReportStream out;
    SetNumberFormat(out, Settings.GetDecimals());
    out << HtmlNewLine << L"<table cellspacing=0>" << HtmlNewLine << anchor.Caption() << HtmlRowBegin;
    HeadCell(out, HtmlHeadCellLeft, GetText(110), minimum ? L", Min:" : L", Max:");
    const wchar_t* const components[] = {L"X", L"Z", L"YY"};
    for (int g = 0; g < 3; ++g)
        for (int c = 0; c < 3; ++c)
            HeadCell(out, HtmlHeadCellCenter, g == c ? prefix + L" " + components[c] : components[c]);
    HeadCell(out, HtmlHeadCellCenter, GetText(302));
    out << HtmlRowEnd << HtmlNewLine;
    out << HtmlRowBegin;
    HeadCell(out, HtmlHeadCellLeft, GetText(105));
    for (int g = 0; g < 3; ++g)
        for (const std::wstring& unit : {ForceUnitLabel(), ForceUnitLabel(), MomentUnitLabel()})
            HeadCell(out, HtmlHeadCellCenter, unit);
    HeadCell(out, HtmlHeadCellCenter, L"[\u00B0]");
    out << HtmlRowEnd << HtmlNewLine;
    for (const Node* node : Model.Nodes) {
        const Support* support = node->GetSupport();
        if (!support)
            continue;
        out << HtmlRowBegin;
        WriteNodeNameCell(out, *node);
        for (int g = 0; g < 3; ++g)
            for (int c = 0; c < 3; ++c)
                DataCell(out, HtmlCellCenter, support->ReactionEnvelope.Get(first + g, c) * f);
        DataCell(out, HtmlCellCenter, RadToDeg(support->Angle));
        out << HtmlRowEnd << HtmlNewLine;
    }
    EndReactionTable(out);
    Settings.DocumentText += out.str();
}

void Protocol::WriteFoundations(int row) {
    if (Model.CountBeddedBeams() == 0)
        return;
    ReportStream out;
    SetNumberFormat(out, Settings.GetDecimals());
    out << HtmlNewLine;
    for (VexaBeam* beam : Model.Beams)
        if (beam->HasElasticFoundation())
            WriteFoundationTable(out, row, *beam);
    out << HtmlNewLine;
    Settings.DocumentText += out.str();
}

// The target of the row's support tables is the reaction table's; these tables keep its blank caption.
void Protocol::WriteFoundationTable(std::wostream& out, int row, VexaBeam& beam) {
    Section* section = beam.GetSection();
    const Material* material = beam.GetMaterial();
    if (!beam.Model || !beam.HasElasticFoundation() || !section || !material)
        return;
    const int tiles = beam.Tiles.GetCount();
    const int columns = std::max(12, tiles + 2);
    const int filler = tiles + 2 < 12 ? 12 - (tiles + 2) : 0;
    const double c = beam.GetFoundationModulus();
    const double b = section->GetWidth();
    const double k = c * b;
    const double E = material->E;
    const double I = section->IsRotated() ? section->GetIz() : section->GetIy();
    const double lambda = std::sqrt(std::sqrt(4.0 * E * I / k));
    const double R = beam.GetFoundationReaction(row);
    const auto fillerCell = [&] {
        if (filler > 0)
            out << L"<td colspan=" << filler << L">" << HtmlNbsp << L"</td>";
    };

    out << HtmlNewLine << L"<table cellspacing=0>" << HtmlNewLine;
    if (KindOfRow(Model, row) != RowKind::Maximum)
        out << L"<caption align=left>" << HtmlNbsp << L"</caption>" << HtmlNewLine;
    out << L"<tr>" << L"<th align=left colspan=" << columns << L">" << GetText(315) << L": "
        << EscapeMarkup(beam.Name) << RowLabel(row, L", ", L", Min:", L", Max:") << L"</th>" << L"</tr>"
        << HtmlNewLine;
    out << L"<tr>" << HtmlEmptyHeadCell;
    const std::pair<int, const wchar_t*> heads[] = {
        {308, L"<br>c [kN/m<sup>3</sup>]</th>"},
        {314, L"<br>b [m]</th>"},
        {309, L"<br>k = c*b [kN/m<sup>2</sup>]</th>"},
        {311, L"<br>(4EI/k)<sup>1/4</sup> [m]</th>"},
        {316, L"<br>[kN]</th>"},
    };
    for (const auto& [text, unit] : heads)
        out << L"<th align=center colspan=2>" << GetText(text) << unit;
    out << L"<th colspan=" << columns - 11 << L">" << GetText(319) << HtmlNbsp << GetText(320) << L"</th>"
        << L"</tr>" << HtmlNewLine << HtmlNewLine;
    out << L"<tr>" << HtmlEmptyCell;
    for (const double value : {c, b, k, lambda, R}) {
        out << L"<td align=center colspan=2>";
        if (std::isfinite(value))
            out << value;
        else
            out << L"-";
        out << L"</td>";
    }
    out << L"<td colspan=" << columns - 11 << L">" << HtmlNbsp << L"</td>" << L"</tr>";

    out << L"<tr>" << HtmlCellLeft << GetText(87) << L" <br>" << GetText(16) << L" x [m]</td>";
    double x = 0.0;
    for (const TiledVexaBeam* tile : beam.Tiles) {
        out << HtmlCellCenter << x << L"</td>";
        x += tile->Length;
    }
    out << HtmlCellCenter << x << L"</td>";
    fillerCell();
    out << L"</tr>";

    bool lifted = false;
    out << L"<tr>" << HtmlCellLeft << GetText(312) << L"<br> = -dz [mm]" << L"</td>";
    for (int j = 0; j < beam.ResultW.cols; ++j) {
        const double d = -beam.ResultW.Get(row, j) * 1000.0;
        lifted = lifted || d < 0.0;
        out << HtmlCellCenter << d << L"</td>";
    }
    fillerCell();
    out << L"</tr>";
    out << L"<tr>" << HtmlCellLeft << GetText(313) << L"<br> sig [kN/m<sup>2</sup>] = -dz*c" << L"</td>";
    for (int j = 0; j < beam.ResultBedding.cols; ++j)
        out << HtmlCellCenter << beam.ResultBedding.Get(row, j) << L"</td>";
    fillerCell();
    out << L"</tr>";
    if (lifted)
        out << L"<tr>" << L"<td align=center colspan=" << columns << L">" << GetText(317) << L"! "
            << GetText(318) << L"!" << L"</td>" << L"</tr>";
    out << HtmlNewLine << L"</table><br>" << HtmlNewLine;
}
