// Protocol: the matrix displacement method chapter: its heading and calculation notice, the explanatory
// part with the symbolic matrices, and the element matrices of every element with its fixed-end forces.
#include <cmath>

#include "core/Escape.h"
#include "core/Format.h"
#include "core/Pi.h"
#include "model/FrameModel.h"
#include "report/HtmlFragments.h"
#include "report/MatrixChapter.h"
#include "report/Protocol.h"
#include "report/ReportAnchors.h"
#include "report/ResultTables.h"

MatrixChapter::MatrixChapter(FrameModel& m, int decimals)
    : model(m), P(decimals), f(ForceFactor()), axialOnly(m.AllBeamsSpecial()),
      unitLabel(ForcesInKN() ? L"[kN],[kNm]" : L"[N],[Nm]") {
    SetNumberFormat(out, P);
    const int nLC = m.GetLoadCaseCount(), nLCB = m.GetLoadCombinationCount();
    for (int row = 0; row < nLC; ++row)
        rows.push_back(row);
    for (int k = 0; k < nLCB; ++k)
        rows.push_back(nLC + 2 + k);
    dofs = axialOnly ? std::vector<int>{0, 1, 3, 4} : std::vector<int>{0, 1, 2, 3, 4, 5};
    for (const VexaBeam* beam : m.Beams)
        elements.push_back(ComputeElementMatrices(*beam, 0));
}

std::wstring MatrixChapter::RowName(int row) const {
    return ::RowName(model, row);
}

MatrixChapter::Element ComputeElementMatrices(const VexaBeam& beam, int row) {
    // The copy has the element's properties and loads; the normal forces and the tiles give it the
    // compression of the second-order terms.
    VexaBeam copy(beam);
    copy.ResultN = beam.ResultN;
    for (const TiledVexaBeam* tile : beam.Tiles) {
        auto* own = new TiledVexaBeam(*tile);
        if (!copy.Tiles.Add(own))
            delete own;
    }
    copy.ComputeGlobalStiffness(row);
    return {copy.LocalStiffness, copy.Transformation, copy.TransformationTransposed, copy.GlobalStiffness};
}

namespace {
// A symbolic stiffness or transformation matrix of six rows.
void WriteSymbolMatrix(std::wostream& out, const wchar_t* symbol, const wchar_t* const (&cells)[6][6],
                       bool labels) {
    out << L"<table cellspacing=0>" << HtmlNewLine << L"<tr><th colspan=6 align=left>" << symbol
        << HtmlNewLine << L"</th></tr>" << HtmlNewLine;
    if (labels) {
        out << L"<tr>";
        for (int i = 0; i < 2; ++i)
            out << L"<td align=center>x</td>" << L"<td align=center>z</td>" << L"<td align=center>yy</td>";
        out << L"</tr>" << HtmlNewLine;
    }
    for (const auto& row : cells) {
        out << L"<tr>";
        for (const wchar_t* cell : row)
            out << L"<td align=center>" << cell << L"</td>";
        out << L"</tr>" << HtmlNewLine;
    }
    out << L"</table><br>";
}

void WriteLegendRow(std::wostream& out, bool bold, const std::wstring& symbol, const std::wstring& text) {
    out << L"<tr>" << (bold ? L"<td><b>" : L"<td>") << symbol << (bold ? L"</b></td>" : L"</td>") << L"<td>"
        << text << L"</td>" << L"</tr>";
}

const wchar_t* const K0 = L"k<sub>0</sub>";
const wchar_t* const K1 = L"k<sub>1</sub>";
const wchar_t* const K2 = L"k<sub>2</sub>";
const wchar_t* const K3 = L"k<sub>3</sub>";
const wchar_t* const K4 = L"k<sub>4</sub>";
const wchar_t* const M0 = L"-k<sub>0</sub>";
const wchar_t* const M1 = L"-k<sub>1</sub>";
const wchar_t* const M2 = L"-k<sub>2</sub>";
const wchar_t* const Z = L"0";

const wchar_t* const ConnectedMatrix[6][6] = {{K0, Z, Z, M0, Z, Z},   {Z, K1, K2, Z, M1, K2},
                                              {Z, K2, K3, Z, M2, K4}, {M0, Z, Z, K0, Z, Z},
                                              {Z, M1, M2, Z, K1, M2}, {Z, K2, K4, Z, M2, K3}};
const wchar_t* const StartHingeMatrix[6][6] = {{K0, Z, Z, M0, Z, Z},  {Z, K1, Z, Z, M1, K2},
                                               {Z, Z, Z, Z, Z, Z},    {M0, Z, Z, K0, Z, Z},
                                               {Z, M1, Z, Z, K1, M2}, {Z, K2, Z, Z, M2, K3}};
const wchar_t* const EndHingeMatrix[6][6] = {{K0, Z, Z, M0, Z, Z},  {Z, K1, K2, Z, M1, Z},
                                             {Z, K2, K3, Z, M2, Z}, {M0, Z, Z, K0, Z, Z},
                                             {Z, M1, M2, Z, K1, Z}, {Z, Z, Z, Z, Z, Z}};
const wchar_t* const BothHingesMatrix[6][6] = {{K0, Z, Z, M0, Z, Z}, {Z, Z, Z, Z, Z, Z}, {Z, Z, K1, Z, Z, Z},
                                               {M0, Z, Z, K0, Z, Z}, {Z, Z, Z, Z, Z, Z}, {Z, Z, Z, Z, Z, Z}};
const wchar_t* const TransformationMatrix[6][6] = {{L"c", L"s", Z, Z, Z, Z},  {L"-s", L"c", Z, Z, Z, Z},
                                                   {Z, Z, L"1", Z, Z, Z},     {Z, Z, Z, L"c", L"s", Z},
                                                   {Z, Z, Z, L"-s", L"c", Z}, {Z, Z, Z, Z, Z, L"1"}};
} // namespace

void Protocol::WriteMatrixDisplacementMethod() {
    MatrixChapter chapter(Model, Settings.GetDecimals());
    std::wostream& out = chapter.out;
    out << HtmlNewLine << HtmlNewLine << L"<a name=\"" << ReportAnchor::MatrixMethod << L"\"><h4>"
        << GetText(170) << L":</h4></a>" << HtmlNewLine << L"<a name=\"" << ReportAnchor::MatrixMethodUsed
        << L"\">" << L"</a>";
    // The system matrices are those of the last row analysed, which the partial factor, shear deformation
    // and second order make differ from row to row.
    const int nLCB = Model.GetLoadCombinationCount();
    const LoadCombination* last = nLCB > 0 ? Model.GetLoadCombination(nLCB - 1) : nullptr;
    if ((last && std::fabs(last->gammaM - 1.0) > 1e-9) || Model.CalcWithShearDisp || Model.NumIt > 1)
        out << L"<br><b>" << GetText(178) << L"! </b>";
    if (Settings.CarOverMat)
        WriteMdmExplanation(chapter);
    WriteMdmElements(chapter);
    WriteMdmGlobalSystem(chapter);
    WriteMdmSupportForces(chapter);
    WriteMdmElementForces(chapter);
    Settings.DocumentText += chapter.out.str();
}

void Protocol::WriteMdmExplanation(MatrixChapter& chapter) {
    std::wostream& out = chapter.out;
    out << L"<h5>" << GetText(173) << L"</h5>";
    out << L"<table border=0 cellspacing=0>";
    WriteLegendRow(out, true, L"k<sub>i,loc</sub>", GetText(171) + L", " + GetText(174));
    WriteLegendRow(out, true, L"t<sub>i</sub>", GetText(172));
    WriteLegendRow(out, false, L"k<sub>j</sub>", GetText(176) + L" (" + GetText(177) + L")");
    WriteLegendRow(out, false, L"E", GetText(179));
    WriteLegendRow(out, false, L"A", GetText(180));
    WriteLegendRow(out, false, L"I", GetText(181));
    WriteLegendRow(out, false, L"L", GetText(182));
    out << L"</table>" << L"<br><br>" << HtmlNewLine;
    out << L"<p>" << HtmlNewLine;
    const std::pair<int, const wchar_t*> sets[] = {
        {183, L"k<sub>0</sub> = E*Ax/L, k<sub>1</sub> = 12*E*Iyy/L<sup>3</sup>, k<sub>2</sub> = "
              L"6*E*Iyy/L<sup>2</sup>, "
              L"k<sub>3</sub> = 4*E*Iyy/L, k<sub>4</sub> = 2*E*Iyy/L.<br>"},
        {184,
         L"k<sub>0</sub> = 0, k<sub>1</sub> = 12*E*Iyy/L<sup>3</sup>, k<sub>2</sub> = 6*E*Iyy/L<sup>2</sup>, "
         L"k<sub>3</sub> = 4*E*Iyy/L, k<sub>4</sub> = 2*E*Iyy/L.<br>"},
        {185, L"k<sub>0</sub> = E*Ax/L, k<sub>1</sub> = 0, k<sub>2</sub> = 0, k<sub>3</sub> = E*Iyy/L, "
              L"k<sub>4</sub> = -E*Iyy/L<br>"},
        {186, L"k<sub>0</sub> = E*Ax/L, k<sub>1</sub> = 0, k<sub>2</sub> = 0, k<sub>3</sub> = 0, "
              L"k<sub>4</sub> = 0<br>"},
    };
    for (const auto& [label, definitions] : sets)
        out << GetText(label) << L":<br>" << definitions << L"<br>" << HtmlNewLine;
    out << L"</p>" << HtmlNewLine;
    WriteSymbolMatrix(out, L"k<sub>i,loc</sub>", ConnectedMatrix, true);
    const auto hinged = [&](int text, const wchar_t* const(&cells)[6][6]) {
        out << L"<p>" << HtmlNewLine << GetText(187) << L" " << GetText(text) << L":<br>"
            << L"k<sub>0</sub> = E*Ax/L, " << HtmlNewLine << L"k<sub>1</sub> = 3*E*Iyy/L<sup>3</sup>, "
            << L"k<sub>2</sub> = 3*E*Iyy/L<sup>2</sup>, " << L"k<sub>3</sub> = 3*E*Iyy/L<br>" << HtmlNewLine
            << L"</p>" << HtmlNewLine;
        WriteSymbolMatrix(out, L"k<sub>i,loc</sub>", cells, true);
    };
    hinged(188, StartHingeMatrix);
    hinged(189, EndHingeMatrix);
    out << L"<p>" << HtmlNewLine << GetText(190) << L":<br>" << L"k<sub>0</sub> = E*Ax/L, " << HtmlNewLine
        << L"k<sub>1</sub> = -1<br>" << HtmlNewLine << L"</p>" << HtmlNewLine;
    WriteSymbolMatrix(out, L"k<sub>i,loc</sub>", BothHingesMatrix, true);
    out << L"<p>" << HtmlNewLine << L"s = sin(phi), c = cos(phi)<br><br>" << L"</p>" << HtmlNewLine;
    WriteSymbolMatrix(out, L"t<sub>i</sub>", TransformationMatrix, false);
    out << HtmlNewLine;
    out << L"<h5>" << GetText(191) << L"</h5>";
    out << L"<table border=0 cellspacing=0>";
    WriteLegendRow(out, true, L"k<sub>i,loc</sub>", GetText(171) + L", " + GetText(174));
    WriteLegendRow(out, true, L"t<sub>i</sub>", GetText(172));
    WriteLegendRow(out, true, L"k<sub>i,glob</sub>",
                   GetText(171) + L", " + GetText(175) + L" <b>k<sub>i,glob</sub> = " +
                       L"t<sub>i</sub><sup>T</sup> * k<sub>i,loc</sub> * t<sub>i</sub></b>");
    WriteLegendRow(out, true, L"f<sub>i,n,loc,fixed</sub>", GetText(192) + L", " + GetText(174));
    WriteLegendRow(out, true, L"f<sub>i,n,glob,fixed</sub>",
                   GetText(192) + L", " + GetText(175) + L" <b>f<sub>i,n,glob,fixed</sub> = " +
                       L"t<sub>i</sub><sup>T</sup> * f<sub>i,n,loc,fixed</sub></b>");
    WriteLegendRow(out, false, GetText(193) + L" i", GetText(194));
    WriteLegendRow(out, false, L"subscript n", GetText(195));
    out << L"</table>" << L"<br><br>" << HtmlNewLine;
}

namespace {
// One element matrix over the shown DOFs: the header after the element's name, a label per DOF.
void WriteElementMatrix(MatrixChapter& c, const Protocol& p, const VexaBeam& beam, const std::wstring& header,
                        const std::wstring (&labels)[6], const Matrix& m) {
    std::wostream& out = c.out;
    out << L"<table cellspacing=0>" << HtmlNewLine << L"<tr><th colspan=" << c.dofs.size() << L" align=left>"
        << p.GetText(90) << L": " << EscapeMarkup(beam.Name) << header << HtmlNewLine << L"</th></tr>"
        << HtmlNewLine;
    out << L"<tr>";
    for (const int j : c.dofs)
        out << L"<td align=center>" << labels[j] << L"</td>";
    out << L"</tr>" << HtmlNewLine;
    for (const int i : c.dofs) {
        out << L"<tr>" << HtmlNewLine;
        for (const int j : c.dofs)
            out << L"<td align=right>" << m.Get(i, j) << L"</td>";
        out << L"</tr>" << HtmlNewLine;
    }
    out << L"</table><br>" << HtmlNewLine;
}

// The fixed-end forces of every printed row, in local axes or turned into global axes.
void WriteFixedEndForces(MatrixChapter& c, const Protocol& p, const VexaBeam& beam, int b,
                         const MatrixChapter::Element& e, bool global) {
    std::wostream& out = c.out;
    const std::wstring start = EscapeMarkup(beam.StartNodeName) + L", ",
                       end = EscapeMarkup(beam.EndNodeName) + L", ";
    out << L"<table cellspacing=0>" << HtmlNewLine << L"<tr><th colspan=8 align=left>" << p.GetText(90)
        << L": " << EscapeMarkup(beam.Name) << L", f" << L"<sub>" << b
        << (global ? L",n,glob,fixed</sub>" : L",n,loc,fixed</sub>")
        << (ForcesInKN() ? L" [kN], [kNm]" : L" [N], [Nm]") << HtmlNewLine << L"</th></tr>" << HtmlNewLine;
    out << L"<tr>" << L"<td align=left>" << p.GetText(81) << L"/<br>" << p.GetText(114) << L"</td>"
        << L"<td align=center>n</td>";
    for (int node = 0; node < 2; ++node)
        for (const wchar_t* component : {L"X", L"Z", L"YY"}) {
            out << L"<td align=center>";
            if (global)
                out << (node == 0 ? start : end) << component << L"<sub>glob</sub>";
            else
                out << component << L"<sub>loc</sub>";
            out << L"</td>";
        }
    out << L"</tr>" << HtmlNewLine;
    int n = 0;
    for (const int row : c.rows) {
        Matrix v(6, 1);
        for (int i = 0; i < 3; ++i) {
            v[i][0] = beam.FixedEndForcesStart.Get(row, i) * c.f;
            v[i + 3][0] = beam.FixedEndForcesEnd.Get(row, i) * c.f;
        }
        const Matrix values = global ? e.transformationTransposed * v : v;
        out << L"<tr>" << HtmlNewLine << L"<td align=left>" << EscapeMarkup(c.RowName(row)) << L"</td>"
            << L"<td align=center>" << n++ << L"</td>";
        for (int i = 0; i < 6; ++i)
            out << L"<td align=right>" << values.Get(i, 0) << L"</td>";
        out << L"</tr>" << HtmlNewLine;
    }
    out << L"</table><br>" << HtmlNewLine;
}
} // namespace

void Protocol::WriteMdmElements(MatrixChapter& c) {
    std::wostream& out = c.out;
    out << L"<a name=\"" << ReportAnchor::MatrixMethodElement << L"\"></a>" << L"<h5>" << GetText(223)
        << L"</h5>";
    for (int b = 0; b < Model.GetBeamCount(); ++b) {
        const VexaBeam& beam = *Model.GetBeam(b);
        const MatrixChapter::Element& e = c.elements[b];
        out.precision(c.P);
        const Material* material = beam.GetMaterial();
        Section* section = beam.GetSection();
        const auto value = [&](bool known, double v) {
            if (known)
                out << v;
            else
                out << L"-";
        };
        out << L"<p>" << HtmlNewLine << L"E: ";
        value(material, material ? material->GetE() : 0.0);
        out << L" kN/m<sup>2</sup>, ";
        if (!c.axialOnly) {
            out << L"Iyy: ";
            value(section, section ? section->GetIy() * 1e8 : 0.0);
            out << L" cm<sup>4</sup>, ";
        }
        out << L"Ax: ";
        value(section, section ? section->GetA() * 1e4 : 0.0);
        out << L" cm<sup>2</sup>, " << GetText(182) << L": " << beam.GetLength() << L" m, " << GetText(196)
            << L": [kN],[kN/m],etc." << L"</p>" << HtmlNewLine;
        const std::wstring index = std::to_wstring(b);
        const std::wstring localLabels[6] = {L"x<sub>loc</sub>", L"z<sub>loc</sub>", L"yy<sub>loc</sub>",
                                             L"x<sub>loc</sub>", L"z<sub>loc</sub>", L"yy<sub>loc</sub>"};
        WriteElementMatrix(c, *this, beam, L", k<sub>" + index + L",loc</sub> ", localLabels, e.local);

        out.precision(c.P + 3);
        const double phi = beam.GetAngle();
        out << L"<p>" << HtmlNewLine << L"phi: " << phi * 180.0 / Pi13 << L"<sup>o</sup>, " << L"sin(phi): "
            << std::sin(phi) << L" ," << L"cos(phi): " << std::cos(phi) << L"</p>" << HtmlNewLine;
        const std::wstring axisLabels[6] = {L"x", L"z", L"yy", L"x", L"z", L"yy"};
        WriteElementMatrix(c, *this, beam, L", t<sub>" + index + L"</sub>", axisLabels, e.transformation);

        out.precision(c.P);
        const std::wstring start = EscapeMarkup(beam.StartNodeName), end = EscapeMarkup(beam.EndNodeName);
        const std::wstring globalLabels[6] = {start + L", x<sub>glob</sub>",  start + L", z<sub>glob</sub>",
                                              start + L", yy<sub>glob</sub>", end + L", x<sub>glob</sub>",
                                              end + L", z<sub>glob</sub>",    end + L", yy<sub>glob</sub>"};
        WriteElementMatrix(c, *this, beam,
                           L", k<sub>" + index + L",glob</sub> = t<sub>" + index +
                               L"</sub><sup>T</sup> * k<sub>" + index + L",loc</sub> * t<sub>" + index +
                               L"</sub>",
                           globalLabels, e.global);
        if (!c.axialOnly) {
            WriteFixedEndForces(c, *this, beam, b, e, false);
            WriteFixedEndForces(c, *this, beam, b, e, true);
        }
    }
}
