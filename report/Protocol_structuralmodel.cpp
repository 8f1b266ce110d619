// Protocol: the structural model chapter: its heading, the node table with the supports, the element table
// with end connections and member options, then the section tables and the material table.
#include <ios>

#include "core/Escape.h"
#include "core/Pt.h"
#include "model/FrameModel.h"
#include "report/HtmlFragments.h"
#include "report/Protocol.h"
#include "report/ReportAnchors.h"
#include "report/ReportCells.h"
#include "report/ReportStream.h"

void Protocol::WriteStructuralModel() {
    ReportStream out;
    out << std::fixed;
    out << L"<a name=\"" << ReportAnchor::System << L"\"><h5>" << GetText(9) << L":</h5></a>" << HtmlNewLine;
    WriteNodeTable(out);
    WriteElementTable(out);
    // One target for all section tables, so the navigation link finds exactly one.
    out << L"<a name=\"" << ReportAnchor::Sections << L"\"></a>" << HtmlNewLine;
    if (Model.CountGenericSections() > 0)
        WriteGenericSectionTable(out);
    if (Model.CountSteelSections() > 0)
        WriteSteelSectionTable(out);
    if (Model.CountTimberSections() > 0)
        WriteTimberSectionTable(out);
    if (Model.CountConcreteRectSections() > 0)
        WriteConcreteRectTable(out);
    if (Model.CountConcreteTSections() > 0)
        WriteConcreteTTable(out);
    WriteMaterialTable(out);
    out.precision(Settings.Precision);
    Settings.DocumentText += out.str();
}

void Protocol::WriteNodeTable(std::wostream& out) {
    out << L"<a name=\"" << ReportAnchor::Nodes << L"\"></a>" << HtmlNewLine << L"<table cellspacing=0>"
        << HtmlNewLine;
    out << HtmlRowBegin;
    HeadCell(out, HtmlHeadCellLeft, GetText(10), L":");
    HeadCell(out, HtmlHeadCellCenter, L"x");
    HeadCell(out, HtmlHeadCellCenter, L"z");
    HeadCell(out, L"<th align=center colspan=4>", GetText(11), L": -1 = ", GetText(12), L", 0 = ",
             GetText(13), L", >0 = ", GetText(14));
    out << HtmlRowEnd;
    out << HtmlRowBegin << HtmlEmptyCell;
    for (const wchar_t* heading : {L"[m]", L"[m]", L"X [kN/m]", L"Z [kN/m]", L"YY [kNm]"})
        HeadCell(out, HtmlHeadCellCenter, heading);
    HeadCell(out, HtmlHeadCellCenter, GetText(302), L" [\u00B0]");
    out << HtmlRowEnd << HtmlNewLine;
    out.precision(3);
    for (const Node* node : Model.Nodes) {
        out << HtmlRowBegin << HtmlNewLine;
        DataCell(out, HtmlCellLeft, EscapeMarkup(node->Name));
        DataCell(out, HtmlCellCenter, node->OrgX);
        DataCell(out, HtmlCellCenter, node->OrgZ);
        for (int c = 0; c < 3; ++c)
            DataCell(out, HtmlCellCenter, node->GetSupportValue(c));
        if (const Support* support = node->GetSupport())
            DataCell(out, HtmlCellCenter, RadToDeg(support->GetAngle()));
        else
            DataCell(out, HtmlCellCenter, HtmlNbsp);
        out << HtmlRowEnd << HtmlNewLine;
    }
    out << HtmlTableEnd << HtmlBreak << HtmlNewLine;
}

void Protocol::WriteElementTable(std::wostream& out) {
    out << L"<a name=\"" << ReportAnchor::Elements << L"\"></a>" << HtmlNewLine << L"<table cellspacing=0>"
        << HtmlNewLine;
    out << HtmlRowBegin;
    HeadCell(out, HtmlHeadCellLeft, GetText(15));
    HeadCell(out, HtmlHeadCellCenter, GetText(16));
    HeadCell(out, HtmlHeadCellCenter, GetText(17));
    HeadCell(out, L"<th colspan=2 align=center>", GetText(18));
    HeadCell(out, HtmlHeadCellCenter, GetText(19));
    out << L"<th align=center colspan=6>" << GetText(20) << L" = 0, " << GetText(21)
        << L" = 1.00 = 100%</th>";
    HeadCell(out, HtmlHeadCell, HtmlNbsp);
    out << HtmlRowEnd;
    out << HtmlRowBegin;
    HeadCell(out, HtmlHeadCell, HtmlNbsp);
    HeadCell(out, HtmlHeadCellCenter, HtmlNbsp);
    HeadCell(out, HtmlHeadCellCenter, HtmlNbsp);
    for (int i = 0; i < 3; ++i)
        HeadCell(out, HtmlHeadCell, HtmlNbsp);
    for (const wchar_t* heading : {L"M<sub>1</sub>", L"M<sub>2</sub>", L"V<sub>1</sub>", L"V<sub>2</sub>",
                                   L"N<sub>1</sub>", L"N<sub>2</sub>"})
        HeadCell(out, HtmlHeadCellCenter, heading);
    HeadCell(out, HtmlHeadCell, HtmlNbsp);
    out << HtmlRowEnd;
    out.precision(2);
    for (const VexaBeam* beam : Model.Beams) {
        // An element whose section is not found shows the names it holds.
        const Section* section = beam->GetSection();
        out << HtmlNewLine << HtmlRowBegin;
        DataCell(out, HtmlCellLeft, EscapeMarkup(beam->Name));
        DataCell(out, HtmlCellCenter, EscapeMarkup(beam->StartNodeName));
        DataCell(out, HtmlCellCenter, EscapeMarkup(beam->EndNodeName));
        DataCell(out, HtmlCellCenter, EscapeMarkup(section ? section->GetSeries() : beam->SectionSeries));
        DataCell(out, HtmlCellCenter, EscapeMarkup(section ? section->GetName() : beam->SectionName));
        DataCell(out, HtmlCellCenter, EscapeMarkup(beam->MaterialName));
        for (const double connection : {beam->M1, beam->M2, beam->Q1, beam->Q2, beam->N1, beam->N2})
            DataCell(out, HtmlCellCenter, connection);
        if (beam->IsTensionOnly())
            DataCell(out, HtmlCellCenter, GetText(22));
        else if (beam->IsCompressionOnly())
            DataCell(out, HtmlCellCenter, GetText(23));
        else if (beam->IsSpecialMember())
            DataCell(out, HtmlCellCenter, GetText(249));
        else if (beam->HasElasticFoundation())
            DataCell(out, HtmlCellCenter, GetText(308), L":", HtmlBreak, beam->GetFoundationModulus(),
                     L" [kN/m<sup>3</sup>]");
        else
            out << HtmlEmptyCell;
        out << HtmlRowEnd;
    }
    out << HtmlTableEnd << HtmlBreak << HtmlNewLine;
}
