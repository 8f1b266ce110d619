// Protocol: the bill of materials, the plastic section table of the section library and the diagnostic
// table of the reinforced-concrete section design.
#include <cmath>

#include "core/DesignTables.h"
#include "core/Escape.h"
#include "model/FrameModel.h"
#include "report/HtmlFragments.h"
#include "report/Protocol.h"
#include "report/ReportAnchors.h"
#include "report/ReportCells.h"
#include "report/ReportStream.h"
#include "report/ResultTables.h"
#include "sections/ConcreteSection.h"

// An element whose section or material is not found keeps its row, with "-" for what cannot be known, and
// adds nothing to the totals.
void Protocol::WriteBillOfMaterials() {
    ReportStream out;
    SetNumberFormat(out, Settings.GetDecimals());
    out << HtmlNewLine << HtmlNewLine << L"<a name=\"" << ReportAnchor::BillOfMaterials << L"\"><h4>"
        << GetText(248) << L":</h4></a>" << HtmlNewLine << HtmlNewLine << L"<table cellspacing=0>"
        << HtmlNewLine << L"<tr>" << HtmlNewLine;
    out << L"<th align=left>" << GetText(15) << L":</th>" << L"<th align=center>" << GetText(88) << L"</th>"
        << L"<th colspan=2 align=center>" << GetText(18) << L"</th>" << L"<th align=center>" << GetText(26)
        << L"<br>" << GetText(27) << L"</th>" << L"<th align=center>" << GetText(19) << L"</th>"
        << L"<th align=center>" << GetText(68) << L"</th>" << L"<th>" << GetText(246) << L"<br>"
        << GetText(247) << HtmlHeadCellEnd;
    HeadCell(out, HtmlHeadCellCenter, GetText(245), HtmlBreak, L"A<sub>L</sub>");
    HeadCell(out, HtmlHeadCellCenter, GetText(389), HtmlBreak, GetText(390));
    out << HtmlRowEnd << HtmlNewLine;
    out << HtmlRowBegin << HtmlEmptyHeadCell << L"<th align=center>[m]</th>"
        << L"<th align=center>&#160;</th>" << L"<th align=center>&#160;</th>"
        << L"<th align=center>[cm<sup>2</sup>]</th>" << L"<th align=center>&#160;</th>"
        << L"<th align=center>[kg/m<sup>3</sup>]</th>" << L"<th align=center>[kg]</th>"
        << L"<th align=center>[m<sup>2</sup>/m]</th>" << L"<th align=center>[m<sup>2</sup>]</th>" << L"</tr>"
        << HtmlNewLine;
    out.precision(2);
    double totalWeight = 0.0, totalSurface = 0.0;
    const auto value = [&](const wchar_t* start, bool known, double v, const wchar_t* end) {
        out << start;
        if (known)
            out << v;
        else
            out << L"-";
        out << end;
    };
    for (const VexaBeam* beam : Model.Beams) {
        Section* section = beam->GetSection();
        const Material* material = beam->GetMaterial();
        const double L = beam->GetLength();
        const double A = section ? section->GetA() : 0.0;
        const double U = section ? section->GetPerimeter() : 0.0;
        const double rho = material ? material->Rho : 0.0;
        const double weight = L * A * rho, surface = L * U;
        out << HtmlNewLine << L"<tr>" << HtmlCellLeft << EscapeMarkup(beam->Name) << L"</td>";
        value(L"<td align=center>", true, L, L"</td>");
        out << HtmlCellCenter << EscapeMarkup(section ? section->GetSeries() : beam->SectionSeries)
            << L"</td>" << HtmlCellCenter << EscapeMarkup(section ? section->GetName() : beam->SectionName)
            << L"</td>";
        value(L"<td align=center>", section, A * 10000.0, L"</td>");
        out << HtmlCellCenter << EscapeMarkup(beam->MaterialName) << HtmlCellEnd;
        value(L"<td align=right>", material, rho, L"</td>\r\n");
        value(L"<td align=right>", section && material, weight, L"</td>\r\n");
        value(L"<td align=right>", section, U, L"</td>\r\n");
        value(L"<td align=right>", section, surface, L"</td>\r\n");
        out << HtmlRowEnd;
        if (section && material)
            totalWeight += weight;
        if (section)
            totalSurface += surface;
    }
    out << HtmlRowBegin;
    for (int i = 0; i < 7; ++i)
        out << HtmlEmptyCell;
    DataCell(out, HtmlCellRight, HtmlBold, totalWeight, HtmlBoldEnd);
    out << HtmlEmptyCell;
    DataCell(out, HtmlCellRight, HtmlBold, totalSurface, HtmlBoldEnd);
    out << HtmlRowEnd << HtmlTableEnd << HtmlBreak << HtmlNewLine;
    Settings.DocumentText += out.str();
}

void Protocol::WritePlasticSectionTable() {
    const double fd = 240000.0 / 1.1;
    const double fv = fd / std::sqrt(3.0);
    ReportStream out;
    out << std::fixed;
    out << L"<table cellspacing=0>" << HtmlNewLine << HtmlRowBegin;
    for (const wchar_t* label :
         {L"Name", L"N<sub>pl,d</sub><br>[kN]", L"\u03B1<sub>pl,y</sub>", L"M<sub>pl,y,d</sub><br>[kNm]",
          L"V<sub>pl,z,d</sub><br>[kN]", L"\u03B1<sub>pl,z</sub>", L"M<sub>pl,z,d</sub><br>[kNm]",
          L"V<sub>pl,y,d</sub><br>[kN]", L"W<sub>pl,y</sub><br>[cm<sup>3</sup>]",
          L"A<sub>vz</sub><br>[cm<sup>2</sup>]", L"W<sub>pl,z</sub><br>[cm<sup>3</sup>]",
          L"A<sub>vy</sub><br>[cm<sup>2</sup>]"})
        HeadCell(out, HtmlHeadCell, label);
    out << HtmlRowEnd;
    for (int i = 0; i < Model.GetLibrarySectionCount(); ++i) {
        Section* s = Model.GetLibrarySection(i);
        out << HtmlRowBegin;
        HeadCell(out, HtmlHeadCell, EscapeMarkup(s->GetSeries()), L" ", EscapeMarkup(s->GetName()));
        const double Mply = s->GetMply(fd), Mplz = s->GetMplz(fd);
        const std::pair<double, int> values[] = {
            {s->GetNpl(fd), 1},   {Mply / s->GetMely(fd), 3}, {Mply, 2},
            {s->GetVplz(fv), 2},  {Mplz / s->GetMelz(fd), 3}, {Mplz, 2},
            {s->GetVply(fv), 2},  {Mply / fd * 1e6, 2},       {s->GetAvz() * 1e4, 2},
            {Mplz / fd * 1e6, 2}, {s->GetAvy() * 1e4, 2},
        };
        for (const auto& [v, decimals] : values) {
            out.precision(decimals);
            DataCell(out, HtmlCell, v);
        }
        out << HtmlRowEnd;
    }
    out << HtmlTableEnd << HtmlNewLine;
    Settings.DocumentText += out.str();
}

void Protocol::WriteConcreteSectionDesign() {
    auto* section = dynamic_cast<ConcreteSection*>(Model.GetSection(0));
    const VexaBeam* beam = Model.GetBeam(0);
    if (!section || !beam || section->GetType() != Section::TypeConcreteRect)
        return;
    const int cls = 2;
    const double h = section->GetHeight(), b = section->GetWidth(), d1 = section->d1;
    const double fck = DesignTables.ConcreteClasses.Get(0, cls);
    const double fcd = fck * Globals.RC.Alpha / Globals.RC.gammaConcrete;
    const double fyd = Globals.RC.fyk / Globals.RC.gammaSteel;
    const double Md = beam->ResultM.rows > 0 ? beam->ResultM.RowMax(0) : 0.0;
    const double Nd = beam->ResultN.rows > 0 ? beam->ResultN.RowMin(0) : 0.0;
    const double md = Md * 0.001 / (b * h * h * fcd), nd = Nd * 0.001 / (b * h * fcd);
    const double mdnd = std::fabs(nd) < 1e-9 ? md : md / nd;
    const double As = 2.0 * b * h * fcd / fyd;
    const bool eurocode = IsEurocode();
    const double limit = eurocode ? 0.02 : 0.025;
    const double lower = eurocode ? -0.002 : -0.0022;
    const double step = 0.0001;

    ReportStream out;
    SetNumberFormat(out, Settings.GetDecimals());
    out << L"<table cellspacing=0>" << HtmlNewLine << HtmlRowBegin << L"<th colspan=13>" << L"h = " << h
        << L", d1 = " << d1 << L", b = " << b << L", Md = " << Md << L" kNm, Nd = " << Nd << L" kN, fcd = "
        << fcd << L" MN/m<sup>2</sup>, " << L"md = " << md << L", nd = " << nd << L", md/nd = " << mdnd
        << HtmlHeadCellEnd << HtmlRowEnd << HtmlNewLine;
    out << HtmlRowBegin;
    for (const wchar_t* head : {L"Num", L"As<br>[cm<sup>2</sup>]", L"epsc2<br>[1/1000]", L"epss1<br>[1/1000]",
                                L"epss2<br>[1/1000]", L"epsc1<br>[1/1000]", L"x<br>[cm]", L"Strain Area",
                                L"Mu<br>[kNm]", L"mu", L"Nu<br>[kN]", L"nu", L"mu/nu"})
        HeadCell(out, HtmlHeadCellCenter, head);
    out << HtmlRowEnd << HtmlNewLine;

    static const wchar_t* const areas[] = {L"error", L"1", L"2", L"3", L"4", L"4A", L"5"};
    int num = 1;
    const auto writeRow = [&](double epsS1, double epsC2, bool steelAtLimit) {
        double epsS = epsS1, x = 0.0, eps2 = 0.0, epsC1 = 0.0;
        const int area = section->ClassifyStrainState(epsS, x, epsC2, eps2, epsC1, steelAtLimit);
        double mu = 0.0, nu = 0.0, Nu = 0.0;
        const double Mu =
            section->ComputeStrainStateResistance(cls, As, epsS1, epsC2, steelAtLimit, mu, nu, Nu);
        out << HtmlRowBegin;
        DataCell(out, HtmlCellCenter, num++);
        for (const double v :
             {As * 10000.0, epsC2 * 1000.0, epsS1 * 1000.0, eps2 * 1000.0, epsC1 * 1000.0, x * 100.0})
            DataCell(out, HtmlCellCenter, v);
        DataCell(out, HtmlCellCenter, area >= 0 && area <= 6 ? areas[area] : areas[0]);
        for (const double v : {Mu, mu, Nu, nu})
            DataCell(out, HtmlCellCenter, v);
        // A state without normal force has no ratio.
        if (nu == 0.0)
            DataCell(out, HtmlCellCenter, L"-");
        else
            DataCell(out, HtmlCellCenter, mu / nu);
        out << HtmlRowEnd;
    };
    for (int i = 0; i <= 35; ++i)
        writeRow(limit, -i * step, true);
    out << L"<tr><td colspan=13>" << HtmlNbsp << L"</td></tr>";
    const int rows = static_cast<int>(std::lround((limit - lower) / step)) + 1;
    for (int i = 0; i < rows; ++i)
        writeRow(limit - i * step, 0.0, false);
    out << HtmlTableEnd << HtmlNewLine;
    Settings.DocumentText += out.str();
}
