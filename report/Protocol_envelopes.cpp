// Protocol: the envelope tables of the internal forces, the stresses and the required reinforcement, each
// set with one link target however many tables it holds.
#include <algorithm>
#include <cmath>

#include "core/Escape.h"
#include "core/Format.h"
#include "model/FrameModel.h"
#include "report/HtmlFragments.h"
#include "report/Protocol.h"
#include "report/ReportAnchors.h"
#include "report/ReportCells.h"
#include "report/ReportStream.h"
#include "report/ResultTables.h"
#include "sections/ConcreteSection.h"

namespace {
void EndEnvelopeTable(std::wostream& out) {
    out << HtmlTableEnd << HtmlBreak << HtmlNewLine << HtmlNewLine;
}

// The largest value of column j over all rows; 0 for a matrix without rows.
double ColumnLargest(const Matrix& m, int j) {
    if (m.rows < 1 || j < 0 || j >= m.cols)
        return 0.0;
    double largest = m[0][j];
    for (int i = 1; i < m.rows; ++i)
        largest = std::max(largest, m[i][j]);
    return largest;
}

// The cells of the special-member tables, ten to a row; the last row is filled to the table's width.
class TenPerRow {
public:
    explicit TenPerRow(std::wostream& out) : out(out) { out << HtmlRowBegin; }
    void Next() {
        if (cells > 0 && cells % 10 == 0)
            out << HtmlRowEnd << HtmlRowBegin;
        ++cells;
    }
    void End() {
        if (cells % 10 != 0)
            out << L"<td colspan=" << 10 - cells % 10 << L">" << HtmlNbsp << L"</td>";
        out << HtmlRowEnd;
    }

private:
    std::wostream& out;
    int cells = 0;
};
} // namespace

// The minimum pass holds the target of the internal-force envelope: its first table, or the place of the
// tables when every element is left out; the maximum pass and the special-member table have none.
void Protocol::WriteInternalForceEnvelope(bool minimum) {
    const double f = ForceFactor();
    const int offset = minimum ? 0 : 3;
    const std::wstring label = minimum ? L"Min" : L"Max";
    SetAnchor anchor(minimum ? ReportAnchor::EnvelopeInternal : std::wstring());
    ReportStream out;
    SetNumberFormat(out, Settings.GetDecimals());
    out << HtmlNewLine;
    for (const VexaBeam* beam : Model.Beams) {
        if (beam->IsSpecialMember() || !beam->GetSection())
            continue;
        const Matrix* records[] = {&beam->EnvelopeN, &beam->EnvelopeV, &beam->EnvelopeM};
        for (int q = 0; q < 3; ++q) {
            const Matrix& record = *records[q];
            out << HtmlNewLine << L"<table cellspacing=0>" << HtmlNewLine << anchor.Caption() << HtmlRowBegin
                << L"<th align=left colspan=4>" << GetText(113) << L", " << GetText(90) << L": "
                << EscapeMarkup(beam->Name) << HtmlHeadCellEnd << HtmlRowEnd;
            out << HtmlRowBegin;
            HeadCell(out, HtmlHeadCellCenter, GetText(87), HtmlBreak, GetText(16));
            const std::wstring lead = label + HtmlBreak;
            HeadCell(out, HtmlHeadCellCenter, q == 0 ? lead : L"", GetText(400), HtmlBreak, L"N<sub>x</sub>");
            HeadCell(out, HtmlHeadCellCenter, q == 1 ? lead : L"", GetText(401), HtmlBreak, L"V<sub>z</sub>");
            HeadCell(out, HtmlHeadCellCenter, q == 2 ? lead : L"", GetText(402), HtmlBreak,
                     L"M<sub>yy</sub>");
            out << HtmlRowEnd << HtmlRowBegin;
            for (const std::wstring& unit :
                 {std::wstring(L"[m]"), ForceUnitLabel(), ForceUnitLabel(), MomentUnitLabel()})
                HeadCell(out, HtmlHeadCellCenter, unit);
            out << HtmlRowEnd;
            for (int j = 0; j < beam->GetResultPointCount(); ++j) {
                out << HtmlRowBegin;
                DataCell(out, HtmlCellCenter, beam->Places.Get(0, j));
                for (int c = 0; c < 3; ++c)
                    DataCell(out, HtmlCellCenter, record.Get(offset + c, j) * f);
                out << HtmlRowEnd;
            }
            EndEnvelopeTable(out);
        }
    }
    anchor.Close(out);
    if (!minimum && Model.CountSpecialMembers() > 0) {
        out << L"<table cellspacing=0>" << HtmlNewLine << L"<caption align=left>" << HtmlNbsp << L"</caption>"
            << HtmlNewLine << HtmlRowBegin << L"<th align=left colspan=10>" << GetText(250)
            << L": min N<sub>x.Sd</sub> " << ForceUnitLabel() << L", max N<sub>x.Sd</sub> "
            << ForceUnitLabel() << L", " << HtmlHeadCellEnd << HtmlRowEnd;
        TenPerRow cells(out);
        for (const VexaBeam* beam : Model.Beams) {
            if (!beam->IsSpecialMember())
                continue;
            cells.Next();
            DataCell(out, HtmlCellCenter, HtmlBold, EscapeMarkup(beam->Name), HtmlBreak, HtmlBoldEnd,
                     beam->EnvelopeN.Get(0, 0) * f, HtmlBreak, beam->EnvelopeN.Get(3, 0) * f);
        }
        cells.End();
        out << HtmlTableEnd;
    }
    Settings.DocumentText += out.str();
}

void Protocol::WriteStressEnvelope() {
    SetAnchor anchor(ReportAnchor::EnvelopeStress);
    ReportStream out;
    SetNumberFormat(out, Settings.GetDecimals());
    if (Model.CountGenericSections() + Model.CountSteelSections() + Model.CountTimberSections() < 1) {
        anchor.Close(out);
        Settings.DocumentText += out.str();
        return;
    }
    const int nLC = Model.GetLoadCaseCount();
    out << HtmlNewLine;
    for (VexaBeam* beam : Model.Beams) {
        const Section* section = beam->GetSection();
        if (beam->IsSpecialMember() || !section || !section->IsStressDesignType())
            continue;
        if (!IsElasticElastic() && section->IsSteel()) {
            WriteSteelUtilisationEnvelope(out, *beam, anchor);
            continue;
        }
        out << HtmlNewLine << L"<table cellspacing=0>" << HtmlNewLine << anchor.Caption() << HtmlRowBegin
            << L"<th align=left colspan=14>" << GetText(137) << L", " << GetText(90) << L": "
            << EscapeMarkup(beam->Name) << L" (" << EscapeMarkup(beam->SectionSeries) << L" "
            << EscapeMarkup(beam->SectionName) << L"; " << EscapeMarkup(beam->MaterialName) << L")"
            << HtmlHeadCellEnd << HtmlRowEnd;
        const std::wstring ratio =
            GetText(126) + HtmlBreak + GetText(127) + HtmlBreak + L"S<sub>d</sub>/R<sub>d</sub>";
        const std::wstring sum = L"\u03C3<sub>Nx</sub>+\u03C3<sub>Myy</sub>";
        out << HtmlRowBegin;
        HeadCell(out, HtmlHeadCellCenter, GetText(87), HtmlBreak, GetText(16));
        HeadCell(out, HtmlHeadCellCenter, L"Min ", GetText(299), HtmlBreak, L"\u03C4<sub>Vz</sub>");
        HeadCell(out, HtmlHeadCellCenter, ratio);
        HeadCell(out, HtmlHeadCellCenter, L"Min ", GetText(297), L" +", HtmlBreak, GetText(298), HtmlBreak,
                 sum);
        HeadCell(out, HtmlHeadCellCenter, ratio);
        HeadCell(out, HtmlHeadCellCenter, L"Min ", GetText(297), L" +", HtmlBreak, GetText(298), HtmlBreak,
                 sum);
        HeadCell(out, HtmlHeadCellCenter, ratio);
        HeadCell(out, HtmlHeadCellCenter, L"Max ", GetText(299), HtmlBreak, L"\u03C4<sub>Vz</sub>");
        HeadCell(out, HtmlHeadCellCenter, ratio);
        HeadCell(out, HtmlHeadCellCenter, L"Max ", GetText(297), L" +", HtmlBreak, GetText(298), HtmlBreak,
                 sum);
        HeadCell(out, HtmlHeadCellCenter, ratio);
        HeadCell(out, HtmlHeadCellCenter, L"Max ", GetText(297), L" +", HtmlBreak, GetText(298), L"<br>",
                 sum);
        HeadCell(out, HtmlHeadCellCenter, ratio);
        out << HtmlEmptyHeadCell << HtmlRowEnd;
        const std::wstring bottom = GetText(102) + L" [N/mm<sup>2</sup>]",
                           top = GetText(101) + L" [N/mm<sup>2</sup>]";
        out << HtmlRowBegin;
        for (const std::wstring& unit :
             {std::wstring(L"[m]"), std::wstring(L"[N/mm<sup>2</sup>]"), std::wstring(L"[%]"), bottom,
              std::wstring(L"[%]"), top, std::wstring(L"[%]"), std::wstring(L"[N/mm<sup>2</sup>]"),
              std::wstring(L"[%]"), bottom, std::wstring(L"[%]"), top, std::wstring(L"[%]")})
            HeadCell(out, HtmlHeadCellCenter, unit);
        out << HtmlEmptyHeadCell << HtmlRowEnd;
        const VexaBeam& b = *beam;
        for (int j = 0; j < b.GetResultPointCount(); ++j) {
            out << HtmlRowBegin;
            DataCell(out, HtmlCellCenter, b.Places.Get(0, j));
            for (int bound = 0; bound < 2; ++bound) {
                DataCell(out, HtmlCellCenter, b.EnvelopeTau.Get(bound == 0 ? 1 : 4, j));
                DataCell(out, HtmlCellCenter, b.EnvelopeTauRatio.Get(bound, j));
                DataCell(out, HtmlCellCenter, b.EnvelopeSigmaBottom.Get(bound, j));
                DataCell(out, HtmlCellCenter, b.EnvelopeRatioBottom.Get(bound, j));
                DataCell(out, HtmlCellCenter, b.EnvelopeSigmaTop.Get(bound, j));
                DataCell(out, HtmlCellCenter, b.EnvelopeRatioTop.Get(bound, j));
            }
            // Not a number fails the test as well.
            const bool holds = b.DesignCheck.Get(nLC, j) > 1e-9 && b.DesignCheck.Get(nLC + 1, j) > 1e-9;
            DataCell(out, HtmlCellCenter, CheckMark(holds));
            out << HtmlRowEnd;
        }
        EndEnvelopeTable(out);
    }
    if (Model.CountSpecialMembers() > 0) {
        const bool ee = IsElasticElastic();
        out << L"<table cellspacing=0>" << HtmlNewLine << anchor.Caption() << HtmlNewLine << HtmlRowBegin
            << L"<th align=left colspan=10>" << GetText(250);
        if (ee)
            out << L": min \u03C3<sub>Nx.Sd</sub> [N/mm<sup>2</sup>], max \u03C3<sub>Nx.Sd</sub> "
                   L"[N/mm<sup>2</sup>], "
                << L"min Sd / Rd [%], max Sd / Rd [%] ";
        else
            out << L": min N<sub>x.Sd</sub> [kN], max N<sub>x.Sd</sub> [kN], "
                << L"min N<sub>x.Sd</sub> / N<sub>pl.Rd</sub> [%], max N<sub>x.Sd</sub> / N<sub>pl.Rd</sub> "
                   L"[%] ";
        out << HtmlHeadCellEnd << HtmlRowEnd;
        TenPerRow cells(out);
        for (const VexaBeam* beam : Model.Beams) {
            if (!beam->IsSpecialMember())
                continue;
            cells.Next();
            const Matrix& normal = ee ? beam->EnvelopeSigmaN : beam->EnvelopeN;
            DataCell(out, HtmlCellCenter, HtmlBold, EscapeMarkup(beam->Name), HtmlBreak, HtmlBoldEnd,
                     normal.Get(0, 0), HtmlBreak, normal.Get(3, 0), HtmlBreak,
                     beam->EnvelopeRatioBottom.Get(0, 0), HtmlBreak, beam->EnvelopeRatioBottom.Get(1, 0),
                     HtmlBreak);
        }
        cells.End();
        out << HtmlTableEnd;
    }
    anchor.Close(out);
    Settings.DocumentText += out.str();
}

void Protocol::WriteReinforcementEnvelope() {
    SetAnchor anchor(ReportAnchor::EnvelopeReinforcement);
    ReportStream out;
    SetNumberFormat(out, Settings.GetDecimals());
    if (Model.CountConcreteSections() < 1) {
        anchor.Close(out);
        Settings.DocumentText += out.str();
        return;
    }
    const int maxRow = Model.GetLoadCaseCount() + 1;
    const bool minimumOn = Globals.RC.MinAs;
    out << HtmlNewLine;
    for (VexaBeam* beam : Model.Beams) {
        auto* section = dynamic_cast<ConcreteSection*>(beam->GetSection());
        if (!section || !section->IsConcrete())
            continue;
        const int cls = ConcreteClassIndex(beam->MaterialName);
        out << HtmlNewLine << L"<table cellspacing=0>" << HtmlNewLine << anchor.Caption() << HtmlRowBegin
            << L"<th align=left colspan=6>" << GetText(136) << L", " << GetText(90) << L": "
            << EscapeMarkup(beam->Name) << HtmlHeadCellEnd << HtmlRowEnd;
        out << HtmlRowBegin;
        HeadCell(out, HtmlHeadCellCenter, GetText(87), HtmlBreak, GetText(16));
        HeadCell(out, L"<th align=center colspan=4>", GetText(403), L" ", Model.DesignCodeLabel());
        HeadCell(out, HtmlHeadCellCenter, GetText(404), HtmlBreak, L"(", GetText(322), L")");
        out << HtmlRowEnd << HtmlRowBegin;
        HeadCell(out, HtmlHeadCellCenter, L"[m]");
        HeadCell(out, HtmlHeadCellCenter, L"A<sub>sl</sub> [cm<sup>2</sup>] (", GetText(102), L")");
        HeadCell(out, HtmlHeadCellCenter, L"a<sub>l</sub> [m]");
        HeadCell(out, HtmlHeadCellCenter, L"A<sub>sl</sub> [cm<sup>2</sup>] (", GetText(101), L")");
        HeadCell(out, HtmlHeadCellCenter, L"a<sub>l</sub> [m]");
        HeadCell(out, HtmlHeadCellCenter, L"a<sub>sw</sub> [cm<sup>2</sup>/m]");
        out << HtmlRowEnd;
        const VexaBeam& b = *beam;
        for (int j = 0; j < b.GetResultPointCount(); ++j) {
            out << HtmlRowBegin;
            DataCell(out, HtmlCellCenter, b.Places.Get(0, j));
            DataCell(out, HtmlCellCenter, b.DesignAslBottom.Get(maxRow, j));
            DataCell(out, HtmlCellCenter, ColumnLargest(b.DesignAlBottom, j));
            DataCell(out, HtmlCellCenter, b.DesignAslTop.Get(maxRow, j));
            DataCell(out, HtmlCellCenter, ColumnLargest(b.DesignAlTop, j));
            DataCell(out, HtmlCellCenter, b.DesignAsw.Get(maxRow, j));
            out << HtmlRowEnd;
        }
        const double Ac = section->GetA();
        out << HtmlRowBegin << HtmlNewLine << L"<td colspan=6>" << GetText(324);
        if (section->IsColumn() && !IsEurocode())
            out << L": A<sub>sl,max</sub> = A<sub>c</sub>*0.045 = " << Ac * 0.045 * 10000.0;
        else
            out << L": A<sub>sl,max</sub> = A<sub>c</sub>*0.04 = " << Ac * 0.04 * 10000.0;
        out << L" cm<sup>2</sup>; " << HtmlNewLine;
        double top = 0.0;
        const double bottomMin = section->GetMinReinforcement(0.0, cls, top);
        const auto minimum = [&](double value, const wchar_t* unit) {
            if (minimumOn)
                out << value << unit;
            else
                out << GetText(360) << L"; ";
        };
        out << GetText(323) << L": A<sub>sl,min,u" << L"</sub> = ";
        minimum(bottomMin, L" cm<sup>2</sup>; ");
        out << HtmlNewLine << L"A<sub>sl,min,o</sub> = ";
        minimum(top, L" cm<sup>2</sup>; ");
        out << HtmlNewLine << GetText(325) << L": a<sub>sw,min</sub> = ";
        minimum(minimumOn ? section->GetMinShearReinforcement(cls) : 0.0, L" cm<sup>2</sup>/m; ");
        out << HtmlNewLine << HtmlCellEnd << HtmlRowEnd;
        const double li = beam->GetBucklingLength(true), d = section->GetEffectiveDepth();
        const double slender = li / d, squared = li * li / d;
        out << HtmlRowBegin << L"<td colspan=6>" << GetText(366) << L": " << HtmlNewLine
            << L"l<sub>i</sub> / d = " << li << L" / " << d << L" = " << slender
            << (slender < 35.0 ? L" &lt; 35" : L" > 35!") << HtmlNewLine
            << L"; l<sub>i</sub><sup>2</sup> / d = " << li * li << L" / " << d << L" = " << squared
            << (squared < 150.0 ? L" &lt; 150" : L" > 150!") << HtmlCellEnd << HtmlRowEnd;
        EndEnvelopeTable(out);
    }
    anchor.Close(out);
    Settings.DocumentText += out.str();
}
