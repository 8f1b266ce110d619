// Protocol: the global part of the matrix displacement method chapter: the numbering of the degrees of
// freedom, K D = F, the reduced system and its inverse, the support forces and the element end forces.
#include <algorithm>

#include "core/Escape.h"
#include "model/FrameModel.h"
#include "report/HtmlFragments.h"
#include "report/MatrixChapter.h"
#include "report/Protocol.h"
#include "report/ReportAnchors.h"

namespace {
const wchar_t* const FreeCell = L"<td bgcolor=#C8C8C8 align=right>";
const wchar_t* const CouplingCell = L"<td bgcolor=#F0F0F0 align=right>";
const wchar_t* const PlainCell = L"<td align=right>";

void BeginLegend(std::wostream& out) {
    out << L"<table border=0 cellspacing=0>";
}

void LegendRow(std::wostream& out, const std::wstring& symbol, const std::wstring& text) {
    out << L"<tr>" << L"<td><b>" << symbol << L"</b></td>" << L"<td>" << text << L"</td>" << L"</tr>";
}

void EndLegend(std::wostream& out) {
    out << L"</table>" << L"<br><br>" << HtmlNewLine;
}

// Whether the degree of freedom is free: it has no number among the rigid ones.
bool IsFree(const FrameModel& model, int dof) {
    return model.ConstrainedIndex[dof] < 0;
}

// The system tables need the numbering of the analysis for every node.
bool HasNumbering(const FrameModel& model) {
    return model.FreeIndex && model.ConstrainedIndex && model.GetDofCount() == 3 * model.GetNodeCount();
}
} // namespace

void Protocol::WriteMdmGlobalSystem(MatrixChapter& c) {
    std::wostream& out = c.out;
    const int m = static_cast<int>(c.rows.size());
    out << L"<a name=\"" << ReportAnchor::MatrixMethodGlobal << L"\"></a>" << L"<h5>" << GetText(197)
        << L"</h5>";
    BeginLegend(out);
    LegendRow(out, L"K", GetText(198) + L" " + GetText(199));
    LegendRow(out, L"F", GetText(200) + L" " + GetText(199));
    LegendRow(out, L"D", GetText(201));
    EndLegend(out);
    if (!HasNumbering(Model))
        return;
    const int ndof = Model.GetDofCount();
    const int* freeIndex = Model.GetFreeIndex();

    out << L"<table cellspacing=0>" << HtmlNewLine << L"<tr>" << L"<th colspan=4 align=left>" << GetText(202)
        << L"</th>" << L"</tr>" << L"<tr>";
    for (const int text : {105, 86, 203, 204})
        out << L"<th align=center>" << GetText(text) << L"</th>";
    out << L"</tr>";
    for (int i = 0; i < Model.GetNodeCount(); ++i)
        for (int j = 0; j < 3; ++j) {
            const int g = 3 * i + j;
            const wchar_t* const directions[] = {L"x", L"z", L"yy"};
            out << L"<tr>" << L"<td align=center>" << EscapeMarkup(Model.GetNode(i)->Name) << L"</td>"
                << L"<td align=center>" << directions[j] << L"</td>" << L"<td align=center>" << g << L"</td>"
                << L"<td align=center>" << freeIndex[g] << L"</td>" << L"</tr>";
        }
    out << L"</table>" << HtmlNewLine << HtmlNewLine;

    // K D = F.
    out << L"<table cellspacing=0>" << HtmlNewLine << L"<caption align=left>" << HtmlNbsp << L"</caption>"
        << HtmlNewLine;
    out << L"<tr>" << L"<th align=center colspan=" << ndof << L" rowspan=" << ndof + 1 << L">" << GetText(205)
        << L" <br><br>" << L"K * D<sub>n</sub> = F<sub>n</sub>" << L"</th>" << HtmlEmptyCell;
    for (int k = 0; k < m; ++k)
        out << L"<th align=center>" << L"D<sub>" << k << L"</sub><br>[mm],[mrad]" << L"</th>";
    out << L"</tr>";
    out.precision(std::max(c.P, 5));
    for (int r = 0; r < ndof; ++r) {
        out << HtmlRowBegin << L"<td align=center>" << r << HtmlCellEnd;
        for (const int row : c.rows)
            out << (IsFree(Model, r) ? FreeCell : PlainCell) << Model.Displacements.Get(row, r) * 1000.0
                << HtmlCellEnd;
        out << HtmlRowEnd;
    }
    out.precision(c.P);
    out << HtmlRowBegin << L"<th align=center colspan=" << ndof << L">K " << L"<br>[kN/m], ...</th>"
        << HtmlEmptyCell;
    for (int k = 0; k < m; ++k)
        out << L"<th align=center>F<sub>" << k << L"</sub><br>" << c.unitLabel << L"</th>";
    out << HtmlRowEnd;
    out << HtmlRowBegin << HtmlEmptyCell;
    for (int col = 0; col < ndof; ++col)
        out << L"<td align=center>" << col << L"</td>";
    for (int k = 0; k < m; ++k)
        out << HtmlEmptyCell;
    out << L"</tr>";
    for (int r = 0; r < ndof; ++r) {
        out << L"<tr>" << HtmlNewLine << L"<td align=center>" << r << HtmlCellEnd;
        for (int col = 0; col < ndof; ++col)
            out << (!IsFree(Model, col) ? PlainCell
                    : IsFree(Model, r)  ? FreeCell
                                        : CouplingCell)
                << Model.SystemStiffness.Get(r, col) << L"</td>";
        for (const int row : c.rows)
            out << (IsFree(Model, r) ? FreeCell : PlainCell) << Model.LoadVectors.Get(row, r) * c.f
                << L"</td>";
        out << L"</tr>" << HtmlNewLine;
    }
    out << L"</table><br>" << HtmlNewLine << HtmlNewLine;

    // The reduced system.
    const int nFree = Model.CountFreeDofs();
    out << L"<h5>" << GetText(206) << L" " << GetText(207) << L"</h5>";
    BeginLegend(out);
    LegendRow(out, L"K<sub>red</sub>", GetText(208));
    LegendRow(out, L"F<sub>red</sub>", GetText(209));
    LegendRow(out, L"D<sub>red</sub>", GetText(201));
    EndLegend(out);
    out << L"<table cellspacing=0>" << HtmlNewLine << L"<tr>" << L"<th colspan=" << nFree << L" rowspan="
        << nFree + 1 << L">" << L"K<sub>red</sub> * D<sub>n,red</sub> = F<sub>n,red</sub>" << L"</th>"
        << HtmlEmptyCell;
    for (int k = 0; k < m; ++k)
        out << L"<th align=center>" << L"D<sub>" << k << L",red</sub><br>[mm]" << L"</th>";
    out << L"</tr>";
    out.precision(std::max(c.P, 5));
    for (int r = 0; r < nFree; ++r) {
        out << L"<tr>" << HtmlNewLine << L"<td align=center>" << r << HtmlCellEnd;
        for (const int row : c.rows)
            out << FreeCell << Model.ReducedDisplacements.Get(row, r) * 1000.0 << L"</td>";
        out << L"</tr>" << HtmlNewLine;
    }
    out.precision(c.P);
    out << L"<tr>" << L"<th align=center colspan=" << nFree << L">K<sub>red</sub>" << L"<br>[kN/m], ...</th>"
        << HtmlEmptyCell;
    for (int k = 0; k < m; ++k)
        out << L"<th align=center>F<sub>" << k << L",red</sub><br>" << c.unitLabel << L"</th>";
    out << L"</tr>";
    out << L"<tr>" << HtmlEmptyCell;
    for (int col = 0; col < nFree; ++col)
        out << L"<td align=center>" << col << L"</td>";
    for (int k = 0; k < m; ++k)
        out << HtmlEmptyCell;
    out << L"</tr>";
    for (int r = 0; r < nFree; ++r) {
        out << L"<tr>" << HtmlNewLine << L"<td align=center>" << r << HtmlCellEnd;
        for (int col = 0; col < nFree; ++col)
            out << FreeCell << Model.ReducedStiffness.Get(r, col) << L"</td>";
        for (const int row : c.rows)
            out << FreeCell << Model.ReducedLoadVectors.Get(row, r) * c.f << L"</td>";
        out << L"</tr>" << HtmlNewLine;
    }
    out << L"</table><br>" << HtmlNewLine << HtmlNewLine << HtmlNewLine;

    // The inverse, in millionths.
    out.precision(5);
    const Matrix& inverse = Model.ReducedStiffnessInverse;
    const int n = inverse.GetRowCount();
    out << L"<table cellspacing=0>" << HtmlNewLine << L"<tr>" << L"<th colspan=" << n + 1 << L">"
        << GetText(210) << L" (" << GetText(211) << L"): " << L"K<sub>red</sub><sup>-1</sup> [1.0E-6]"
        << L"</th>" << L"</tr>";
    out << HtmlRowBegin << HtmlEmptyCell;
    for (int col = 0; col < n; ++col)
        out << L"<td align=center>" << col << HtmlCellEnd;
    out << HtmlRowEnd;
    for (int r = 0; r < n; ++r) {
        out << L"<tr>" << HtmlNewLine << L"<td align=center>" << r << HtmlCellEnd;
        for (int col = 0; col < n; ++col)
            out << PlainCell << inverse.Get(r, col) * 1000000.0 << L"</td>";
        out << L"</tr>" << HtmlNewLine;
    }
    out << L"</table><br>" << HtmlNewLine << HtmlNewLine << HtmlNewLine;
    out.precision(c.P);
}

void Protocol::WriteMdmSupportForces(MatrixChapter& c) {
    std::wostream& out = c.out;
    const int m = static_cast<int>(c.rows.size());
    out.precision(c.P);
    out << L"<a name=\"" << ReportAnchor::MatrixMethodSupports << L"\"><h5>" << GetText(212) << L"</h5></a>";
    BeginLegend(out);
    LegendRow(out, L"K<sub>sup</sub>", GetText(213));
    LegendRow(out, L"F'<sub>sup</sub>", GetText(214));
    if (!c.axialOnly) {
        LegendRow(out, L"F<sub>fixed</sub>", GetText(192));
        LegendRow(out, L"F<sub>node</sub>", GetText(215));
        LegendRow(out, L"F<sub>sup</sub>", GetText(216));
    }
    LegendRow(out, L"D<sub>red</sub>", GetText(201));
    EndLegend(out);
    if (!HasNumbering(Model))
        return;
    const int nFree = Model.CountFreeDofs(), nFixed = Model.CountFixedDofs();

    out << L"<table cellspacing=0>" << HtmlNewLine << L"<tr>" << L"<th colspan=" << nFree << L" rowspan="
        << nFree + 1 << L">" << L"F'<sub>n,sup</sub> = K<sub>sup</sub> * D<sub>n,red</sub>" << L"</th>";
    for (int k = 0; k < m; ++k)
        out << L"<th align=center>" << L"D<sub>" << k << L",red</sub><br>[mm]"
            << (c.axialOnly ? L"" : L",[mrad]") << L"</th>";
    out << L"</tr>";
    out.precision(std::max(c.P, 5));
    for (int r = 0; r < nFree; ++r) {
        out << L"<tr>" << HtmlNewLine;
        for (const int row : c.rows)
            out << FreeCell << Model.ReducedDisplacements.Get(row, r) * 1000.0 << L"</td>";
        out << L"</tr>" << HtmlNewLine;
    }
    out.precision(c.P);
    const bool kN = c.f == 1.0;
    out << L"<tr>" << L"<th align=center colspan=" << nFree << L">K<sub>sup</sub></th>";
    for (int k = 0; k < m; ++k)
        out << L"<th align=center>F'<sub>" << k << L",sup</sub><br>" << (kN ? L"[kN]" : L"[N]")
            << (c.axialOnly ? L""
                : kN        ? L",[kNm]"
                            : L",[Nm]")
            << L"</th>";
    out << L"</tr>";
    for (int r = 0; r < nFixed; ++r) {
        out << L"<tr>" << HtmlNewLine;
        for (int col = 0; col < nFree; ++col)
            out << CouplingCell << Model.CouplingStiffness.Get(r, col) << L"</td>";
        for (const int row : c.rows)
            out << CouplingCell << Model.ConstrainedForces.Get(row, r) * c.f << L"</td>";
        out << L"</tr>" << HtmlNewLine;
    }
    out << L"</table><br>" << HtmlNewLine << HtmlNewLine << HtmlNewLine;

    if (c.axialOnly || m == 0)
        return;
    out << L"<table cellspacing=0>" << HtmlNewLine << L"<tr>" << L"<th align=center colspan=" << 3 * m << L">"
        << L"F<sub>n,sup</sub> = F'<sub>n,sup</sub> - (F<sub>n,node</sub> + F<sub>n,fixed</sub>)" << L"</th>"
        << L"</tr>" << L"<tr>";
    for (int k = 0; k < m; ++k)
        out << L"<th align=center>F'<sub>" << k << L",sup</sub></th>" << L"<th align=center>F<sub>" << k
            << L",node</sub> + F<sub>" << k << L",fixed</sub>" << L"</th>"
            << L"<th align=center bgcolor=#F0F0F0>F<sub>" << k << L",sup</sub>" << L"</th>";
    out << L"</tr>";
    for (int r = 0; r < Model.GetDofCount(); ++r) {
        const int fixed = Model.ConstrainedIndex[r];
        if (fixed < 0)
            continue;
        out << L"<tr>";
        for (const int row : c.rows) {
            const double p = Model.ConstrainedForces.Get(row, fixed) * c.f;
            const double q = Model.LoadVectors.Get(row, r) * c.f;
            out << PlainCell << p << L"</td>" << PlainCell << q << L"</td>"
                << L"<td align=right bgcolor=#F0F0F0>" << p - q << L"</td>";
        }
        out << L"</tr>";
    }
    out << L"</table><br>" << HtmlNewLine << HtmlNewLine << HtmlNewLine;
}

void Protocol::WriteMdmElementForces(MatrixChapter& c) {
    std::wostream& out = c.out;
    const int m = static_cast<int>(c.rows.size());
    const int shown = static_cast<int>(c.dofs.size());
    out << L"<a name=\"" << ReportAnchor::MatrixMethodElementForces << L"\"><h5>" << GetText(217)
        << L"</h5></a>";
    BeginLegend(out);
    LegendRow(out, L"k<sub>i,loc</sub>", GetText(171) + L", " + GetText(174));
    LegendRow(out, L"f'", GetText(218));
    if (!c.axialOnly) {
        LegendRow(out, L"f<sub>fixed</sub>", GetText(192));
        LegendRow(out, L"f", GetText(219));
    }
    LegendRow(out, L"d<sub>loc</sub>", GetText(220) + L", " + GetText(174));
    EndLegend(out);

    for (int b = 0; b < Model.GetBeamCount(); ++b) {
        const VexaBeam& beam = *Model.GetBeam(b);
        const MatrixChapter::Element& e = c.elements[b];
        const Node* start = beam.GetStartNode();
        const Node* end = beam.GetEndNode();
        // The end displacements of every printed row, one column each.
        Matrix global(6, m);
        for (int k = 0; k < m; ++k)
            for (int d = 0; d < 3; ++d) {
                global[d][k] = start ? start->GetDisplacement(c.rows[k], d) : 0.0;
                global[d + 3][k] = end ? end->GetDisplacement(c.rows[k], d) : 0.0;
            }
        const Matrix local = e.transformation * global;
        const Matrix forces = e.local * local;

        out << L"<table cellspacing=0>" << HtmlNewLine << L"<tr>" << L"<th colspan=" << shown << L" rowspan="
            << shown + 1 << L">" << GetText(90) << L": " << EscapeMarkup(beam.Name) << L"<br><br>"
            << L"f'<sub>n</sub> = k<sub>i,loc</sub> * d<sub>" << L"n,loc</sub>" << L"</th>";
        for (int k = 0; k < m; ++k)
            out << L"<th align=center>" << L"d<sub>" << k << L",loc</sub><br>[mm],[mrad]" << L"</th>";
        out << L"</tr>";
        out.precision(std::max(c.P, 5));
        for (const int i : c.dofs) {
            out << L"<tr>" << HtmlNewLine;
            for (int k = 0; k < m; ++k)
                out << PlainCell << local.Get(i, k) * 1000.0 << L"</td>";
            out << L"</tr>" << HtmlNewLine;
        }
        out.precision(c.P);
        out << L"<tr>" << L"<th align=center colspan=" << shown << L">k<sub>" << b << L",loc</sub></th>";
        for (int k = 0; k < m; ++k)
            out << L"<th align=center>f'<sub>" << k << L"</sub><br>" << c.unitLabel << L"</th>";
        out << L"</tr>";
        for (const int i : c.dofs) {
            out << L"<tr>" << HtmlNewLine;
            for (const int j : c.dofs)
                out << PlainCell << e.local.Get(i, j) << L"</td>";
            for (int k = 0; k < m; ++k)
                out << PlainCell << forces.Get(i, k) * c.f << L"</td>";
            out << L"</tr>" << HtmlNewLine;
        }
        out << L"</table><br>" << HtmlNewLine << HtmlNewLine << HtmlNewLine;

        if (c.axialOnly || m == 0)
            continue;
        out << L"<table cellspacing=0>" << HtmlNewLine << L"<tr>" << L"<th align=center colspan=" << 4 * m
            << L">" << L"f<sub>n</sub> = f'<sub>n</sub> + f<sub>n,fixed</sub>" << L"</th>" << L"</tr>"
            << L"<tr>";
        for (int k = 0; k < m; ++k)
            out << L"<th align=center>f'<sub>" << k << L"</sub><br>" << c.unitLabel << L"</th>"
                << L"<th align=center>f<sub>" << k << L",fixed</sub></th>"
                << L"<th align=center bgcolor=#F0F0F0>f<sub>" << k << L"</sub></th>" << L"<th align=center>"
                << GetText(221) << L"<br>" << GetText(222) << L"</th>";
        out << L"</tr>";
        // End forces into internal forces: the label and the sign of each element DOF.
        const struct {
            const wchar_t* label;
            double sign;
        } internal[] = {{L"N<sub>x,l</sub> = ", -1.0},  {L"V<sub>z,l</sub> = ", 1.0},
                        {L"M<sub>yy,l</sub> = ", -1.0}, {L"N<sub>x,r</sub> = ", 1.0},
                        {L"V<sub>z,r</sub> = ", -1.0},  {L"M<sub>yy,r</sub> = ", 1.0}};
        for (int i = 0; i < 6; ++i) {
            out << L"<tr>";
            for (int k = 0; k < m; ++k) {
                const int row = c.rows[k];
                const double fixed =
                    i < 3 ? beam.FixedEndForcesStart.Get(row, i) : beam.FixedEndForcesEnd.Get(row, i - 3);
                const double own = forces.Get(i, k);
                out << PlainCell << own * c.f << L"</td>" << PlainCell << fixed * c.f << L"</td>" << PlainCell
                    << (own + fixed) * c.f << L"</td>" << L"<td align=center>" << internal[i].label
                    << internal[i].sign * (own + fixed) * c.f << L"</td>";
            }
            out << L"</tr>";
        }
        out << L"</table><br>" << HtmlNewLine << HtmlNewLine << HtmlNewLine;
    }
}
