// Protocol: the displacement tables of a result row: per element at every place or at the places of its
// extreme displacements, and the node displacements. Displacements in mm and rotations in mrad.
#include "core/Escape.h"
#include "model/FrameModel.h"
#include "report/HtmlFragments.h"
#include "report/Protocol.h"
#include "report/ReportAnchors.h"
#include "report/ReportCells.h"
#include "report/ReportStream.h"
#include "report/ResultTables.h"

namespace {
// The six columns of the element tables at place j of the row.
struct BeamDisplacementRow {
    double values[6];
};

BeamDisplacementRow DisplacementsAt(const VexaBeam& beam, int row, int j) {
    return {{beam.Places.Get(0, j), beam.ResultGlobalX.Get(row, j) * 1000.0,
             beam.ResultGlobalZ.Get(row, j) * 1000.0, beam.ResultU.Get(row, j) * 1000.0,
             beam.ResultW.Get(row, j) * 1000.0, beam.ResultPhi.Get(row, j) * 1000.0}};
}

void WriteBeamDisplacementHeads(std::wostream& out, const Protocol& report, bool labelColumn) {
    out << HtmlRowBegin;
    HeadCell(out, HtmlHeadCellCenter, report.GetText(87), HtmlBreak, report.GetText(16));
    HeadCell(out, HtmlHeadCellCenter, report.GetText(133), HtmlBreak, L"dx");
    HeadCell(out, HtmlHeadCellCenter, report.GetText(133), HtmlBreak, L"dz");
    HeadCell(out, HtmlHeadCellCenter, report.GetText(132), HtmlBreak, L"dx");
    HeadCell(out, HtmlHeadCellCenter, report.GetText(132), HtmlBreak, L"dz");
    HeadCell(out, HtmlHeadCellCenter, L"\u03C6 yy");
    if (labelColumn)
        out << HtmlEmptyHeadCell;
    out << HtmlRowEnd;
    if (labelColumn)
        out << HtmlNewLine;
    out << HtmlRowBegin;
    for (const wchar_t* unit : {L"[m]", L"[mm]", L"[mm]", L"[mm]", L"[mm]", L"[mrad]"})
        HeadCell(out, HtmlHeadCellCenter, unit);
    if (labelColumn)
        out << HtmlEmptyHeadCell;
    out << HtmlRowEnd << HtmlNewLine << HtmlNewLine;
}

void BeginBeamDisplacementTable(std::wostream& out, SetAnchor& anchor, int columns,
                                const std::wstring& title) {
    out << HtmlNewLine << L"<table cellspacing=0>" << HtmlNewLine << anchor.Caption() << HtmlRowBegin
        << L"<th align=left colspan=" << columns << L">" << title << HtmlHeadCellEnd << HtmlRowEnd
        << HtmlNewLine;
}

void EndBeamDisplacementTable(std::wostream& out) {
    out << HtmlTableEnd << HtmlBreak << HtmlNewLine;
}

} // namespace

std::wstring Protocol::BeamDisplacementTitle(int row, const VexaBeam& beam) const {
    return GetText(131) + L", " + GetText(90) + L": " + EscapeMarkup(beam.Name) + L" (" +
           EscapeMarkup(beam.SectionSeries) + L" " + EscapeMarkup(beam.SectionName) + L"; " +
           EscapeMarkup(beam.MaterialName) + L")" + RowLabel(row, L", ", L", Min: ", L", Max: ");
}

void Protocol::WriteBeamDisplacements(int row) {
    SetAnchor anchor(RowAnchorName(Model, row, ReportAnchor::LoadCaseBeamDisplacements,
                                   ReportAnchor::CombinationBeamDisplacements,
                                   ReportAnchor::EnvelopeBeamDisplacements));
    ReportStream out;
    SetNumberFormat(out, Settings.GetDecimals());
    for (const VexaBeam* beam : Model.Beams) {
        if (beam->IsSpecialMember())
            continue;
        BeginBeamDisplacementTable(out, anchor, 6, BeamDisplacementTitle(row, *beam));
        WriteBeamDisplacementHeads(out, *this, false);
        for (int j = 0; j < beam->GetResultPointCount(); ++j) {
            out << HtmlRowBegin;
            for (const double value : DisplacementsAt(*beam, row, j).values)
                DataCell(out, HtmlCellCenter, value);
            out << HtmlRowEnd << HtmlNewLine;
        }
        EndBeamDisplacementTable(out);
    }
    anchor.Close(out);
    Settings.DocumentText += out.str();
}

void Protocol::WriteBeamDisplacementsAtSpecificPoints(int row) {
    SetAnchor anchor(RowAnchorName(Model, row, ReportAnchor::LoadCaseBeamDisplacements,
                                   ReportAnchor::CombinationBeamDisplacements,
                                   ReportAnchor::EnvelopeBeamDisplacements));
    ReportStream out;
    SetNumberFormat(out, Settings.GetDecimals());
    for (const VexaBeam* beam : Model.Beams) {
        BeginBeamDisplacementTable(out, anchor, 7, BeamDisplacementTitle(row, *beam));
        const double lengthening =
            beam->GetDeformedLength(row) - beam->GetImposedAxialDisplacement(row) - beam->GetLength();
        if ((beam->IsCompressionOnly() && lengthening > 0.0) ||
            (beam->IsTensionOnly() && lengthening < 0.0)) {
            out << L"<tr>" << L"<td colspan=7 align=left>" << GetText(beam->IsCompressionOnly() ? 23 : 22)
                << L" " << GetText(115) << HtmlCellEnd << L"</tr>";
            out << HtmlTableEnd << HtmlBreak << HtmlNewLine << HtmlNewLine;
            continue;
        }
        WriteBeamDisplacementHeads(out, *this, true);
        // The searched column (4 for u, 5 for w) shows the value the search found.
        const struct {
            double (VexaBeam::*search)(int, int&, double&) const;
            int column;
            const wchar_t* label;
        } extremes[] = {{&VexaBeam::GetMaxAxialDisplacement, 3, L"max dx"},
                        {&VexaBeam::GetMinAxialDisplacement, 3, L"min dx"},
                        {&VexaBeam::GetMaxDeflection, 4, L"max dz"},
                        {&VexaBeam::GetMinDeflection, 4, L"min dz"}};
        for (const auto& extreme : extremes) {
            int place = 0;
            double x = 0.0;
            const double found = (beam->*extreme.search)(row, place, x);
            BeamDisplacementRow values = DisplacementsAt(*beam, row, place);
            values.values[extreme.column] = found * 1000.0;
            out << HtmlRowBegin;
            for (const double value : values.values)
                DataCell(out, HtmlCellCenter, value);
            DataCell(out, HtmlCellCenter, extreme.label);
            out << HtmlRowEnd << HtmlNewLine;
        }
        EndBeamDisplacementTable(out);
    }
    anchor.Close(out);
    Settings.DocumentText += out.str();
}

void Protocol::WriteNodeDisplacements(int row) {
    SetAnchor anchor(RowAnchorName(Model, row, ReportAnchor::LoadCaseNodeDisplacements,
                                   ReportAnchor::CombinationNodeDisplacements,
                                   ReportAnchor::EnvelopeNodeDisplacements));
    ReportStream out;
    SetNumberFormat(out, Settings.GetDecimals());
    out << HtmlNewLine << HtmlNewLine << L"<table cellspacing=0>" << HtmlNewLine << anchor.Caption()
        << HtmlRowBegin << HtmlNewLine << L"<th colspan=4 align=left>" << GetText(134) << L", "
        << RowLabel(row, L"", L"Min:", L"Max:") << HtmlHeadCellEnd << HtmlRowEnd << HtmlNewLine;
    out << HtmlNewLine << HtmlRowBegin << HtmlNewLine;
    HeadCell(out, HtmlHeadCellLeft, GetText(105));
    for (const wchar_t* head : {L"dx[mm]", L"dz[mm]", L"\u03C6 yy[mrad]"})
        HeadCell(out, HtmlHeadCellCenter, head);
    out << HtmlRowEnd;
    for (const Node* node : Model.Nodes) {
        out << HtmlNewLine << HtmlRowBegin;
        DataCell(out, HtmlCellLeft, EscapeMarkup(node->Name));
        for (int c = 0; c < 3; ++c)
            DataCell(out, HtmlCellCenter, node->GetDisplacement(row, c) * 1000.0);
        out << HtmlRowEnd;
    }
    out << HtmlNewLine << HtmlTableEnd << HtmlBreak << HtmlNewLine;
    Settings.DocumentText += out.str();
}
