// Protocol: the static loads chapter: load cases, load combinations, distributed loads, self-weight,
// imperfections, concentrated loads, temperature loads and node loads as entered, each table after the first
// only when the model has something to show in it.
#include <ios>

#include "core/Escape.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "model/FrameModel.h"
#include "report/HtmlFragments.h"
#include "report/Protocol.h"
#include "report/ReportAnchors.h"
#include "report/ReportCells.h"
#include "report/ReportStream.h"

namespace {
// The text of a load type: permanent, imposed, accidental, wind, snow, temperature, settlement, other.
int LoadTypeText(int loadType) {
    // Entry n - 1 holds the text number of load type n. The numbers do not run on, so they cannot
    // be computed from the type: type 4 gives 77, type 5 jumps to 373 and type 8 comes back to 78.
    static const int texts[] = {74, 75, 76, 77, 373, 374, 375, 78};
    // The range test keeps the index inside the eight entries. Type 0 or 9 yields -1, which is no
    // text number; the load case table tests for a negative result and prints a blank cell.
    return loadType >= 1 && loadType <= 8 ? texts[loadType - 1] : -1;
}

// The anchor line and the table start of a table after the first.
void BeginTable(std::wostream& out, const std::wstring& anchor) {
    // Leaves the table open and without a row: the caller writes complete rows and then calls
    // EndTable. The anchor goes into the attribute unescaped, so it has to be free of quotes and
    // markup, as the ReportAnchor names passed here are expected to be.
    out << L"<a name=\"" << anchor << L"\"></a>" << HtmlNewLine << HtmlNewLine << L"<table cellspacing=0>"
        << HtmlNewLine;
}

// Closes a table whichever way it was started, by BeginTable or by the hand-written starts of the
// load case and self-weight tables.
void EndTable(std::wostream& out) {
    out << HtmlTableEnd << HtmlBreak << HtmlNewLine;
}

// The result is finished markup: the text is escaped here, the space is not. Callers hand it
// straight to a cell and must not escape it a second time.
std::wstring TextOrSpace(const std::wstring& text) {
    return text.empty() ? HtmlNbsp : EscapeMarkup(text);
}
} // namespace

// Collects the whole chapter in a local stream and appends it to the document in one step at the
// end. All tables share this stream, so number format and precision carry over from one table to
// the next unless a table restores them.
void Protocol::WriteStaticLoads() {
    // Turns values kept in kN into the unit shown: 2.5 kN stays 2.5 or becomes 2500 N. It applies
    // to forces, moments and line loads alike, but not to distances, displacements, rotations,
    // temperatures or partial factors, which are printed with their own scaling.
    const double f = Globals.kN ? 1.0 : 1000.0;
    // Three labels that go with f. A column headed by one of them needs its values multiplied by
    // f, otherwise heading and number disagree as soon as the unit is switched to N.
    const std::wstring F = ForceUnitLabel(), M = MomentUnitLabel(), L = LineLoadUnitLabel();
    ReportStream out;
    out << L"<a name=\"" << ReportAnchor::Loads << L"\"><h4>" << GetText(70) << L" <sub>k</sub>:</h4></a>"
        << HtmlNewLine << HtmlNewLine;
    // With fixed notation the precision counts decimals instead of significant digits, so 12.5 is
    // shown with three decimals. The imperfection table is the one place below that changes this
    // precision.
    out << std::fixed << std::showpoint;
    out.precision(3);

    // Load cases, also without any.
    out << L"<a name=\"" << ReportAnchor::LoadCases << L"\"></a>" << HtmlNewLine << L"<table cellspacing=0>"
        << HtmlNewLine;
    out << HtmlRowBegin;
    HeadCell(out, HtmlHeadCellLeft, GetText(71), L":");
    HeadCell(out, HtmlHeadCellCenter, GetText(72));
    HeadCell(out, HtmlHeadCellLeft, GetText(73));
    out << HtmlRowEnd << HtmlNewLine;
    for (int i = 0; i < Model.GetLoadCaseCount(); ++i) {
        // The pointer is used without a test, which relies on the model returning a load case for
        // each index below its count.
        const LoadCase* loadCase = Model.GetLoadCase(i);
        const int type = LoadTypeText(loadCase->LoadType);
        out << HtmlNewLine << HtmlRowBegin;
        DataCell(out, HtmlCellLeft, EscapeMarkup(loadCase->Name));
        // An unknown type leaves a blank cell, so the row keeps its three cells and the comment
        // stays in its column.
        DataCell(out, HtmlCellCenter, type < 0 ? HtmlNbsp : GetText(type));
        DataCell(out, HtmlCellLeft, TextOrSpace(loadCase->Comments));
        out << HtmlRowEnd << HtmlNewLine;
    }
    out << HtmlNewLine;
    EndTable(out);

    // The table needs at least one combination and is also left out when LCEnvelopes is set, even
    // if the model has combinations.
    if (Model.GetLoadCombinationCount() > 0 && !Globals.Factors.LCEnvelopes) {
        BeginTable(out, ReportAnchor::LoadCombinations);
        out << HtmlRowBegin;
        HeadCell(out, HtmlHeadCellLeft, GetText(79), HtmlBreak, GetText(80), L":");
        HeadCell(out, HtmlHeadCellCenter, L"\u03B3<sub>M</sub>");
        HeadCell(out, HtmlHeadCellCenter, L"k<sub>mod</sub>");
        // The heading has the same form as the cell below it, a load case name, an asterisk and a
        // factor.
        HeadCell(out, HtmlHeadCellCenter, GetText(81), L" * ", GetText(82));
        HeadCell(out, HtmlHeadCellLeft, GetText(73));
        out << HtmlRowEnd;
        for (int i = 0; i < Model.GetLoadCombinationCount(); ++i) {
            const LoadCombination* combination = Model.GetLoadCombination(i);
            out << HtmlNewLine << HtmlRowBegin;
            DataCell(out, HtmlCellLeft, EscapeMarkup(combination->Name));
            // A plain ratio without a unit, hence no f, and the same holds for kmod in the next
            // cell.
            DataCell(out, HtmlCellCenter, combination->gammaM);
            DataCell(out, HtmlCellCenter, combination->kmod);
            // A term without a factor of its own repeats the one before it.
            out << HtmlCellRight;
            // Declared outside the loop so that a factor survives into the next term. If the first
            // term has none of its own, 0 is printed until a later term brings one.
            double factor = 0.0;
            // LoadCaseNames and Factors are read by the same index k, and the names decide how
            // many terms there are. Surplus factors would be ignored.
            for (int k = 0; k < combination->LoadCaseNames.GetCount(); ++k) {
                // A null pointer means that term k has no factor. For names A, B, C with factors
                // 1.35, none, 1.5 the cell reads A * 1.35, + B * 1.35, + C * 1.5, with three
                // decimals each.
                if (const double* own = combination->Factors.GetAt(k))
                    factor = *own;
                // The break and the plus sign go in front of each term but the first, so the stack
                // neither starts nor ends with a sign.
                if (k > 0)
                    out << HtmlBreak << L"+ ";
                // The name is dereferenced at once, so each index below the count must have one.
                out << EscapeMarkup(*combination->LoadCaseNames.GetAt(k)) << L" * " << factor;
            }
            out << HtmlCellEnd;
            DataCell(out, HtmlCellLeft, TextOrSpace(combination->Comments));
            out << HtmlRowEnd;
        }
        EndTable(out);
    }

    if (Model.CountDistributedLoads() > 0) {
        BeginTable(out, ReportAnchor::DistributedLoads);
        out << HtmlRowBegin;
        // The spans 4 + 2 + 2 + 1 make nine columns. The two heading rows below and the data rows
        // each fill the same nine, so a new column has to be added in all four places.
        HeadCell(out, L"<th colspan=4 align=left>", GetText(84), L":");
        HeadCell(out, L"<th colspan=2 align=center>", GetText(407), L":");
        HeadCell(out, L"<th colspan=2 align=center>", GetText(408), L":");
        HeadCell(out, L"<th colspan=1 align=center>", HtmlNbsp);
        out << HtmlRowEnd << HtmlNewLine;
        out << HtmlRowBegin << HtmlEmptyHeadCell << HtmlEmptyHeadCell;
        HeadCell(out, HtmlHeadCellCenter, GetText(87));
        HeadCell(out, HtmlHeadCellCenter, GetText(88));
        // The labels run 1, 2, 1, 2 because the four load columns are two pairs, one pair under
        // each of the two-column headings above.
        for (const wchar_t* end : {L"1", L"2", L"1", L"2"})
            HeadCell(out, HtmlHeadCellCenter, GetText(89), end);
        HeadCell(out, HtmlHeadCellCenter, HtmlNbsp);
        out << HtmlRowEnd << HtmlNewLine;
        out << HtmlRowBegin;
        HeadCell(out, HtmlHeadCellLeft, GetText(90));
        HeadCell(out, HtmlHeadCellCenter, GetText(81));
        HeadCell(out, HtmlHeadCellCenter, GetText(16), L" [m]");
        HeadCell(out, HtmlHeadCellCenter, GetText(91), L" [m]");
        for (int i = 0; i < 4; ++i)
            HeadCell(out, HtmlHeadCellCenter, L);
        HeadCell(out, HtmlHeadCellCenter, HtmlNbsp);
        out << HtmlRowEnd << HtmlNewLine;
        // Rows follow the beams of the model and, within a beam, its own list of loads. A beam
        // without distributed loads adds no row.
        for (const VexaBeam* beam : Model.Beams)
            for (const DistributedLoad* load : beam->DistributedLoads) {
                // The values as entered, whatever the direction.
                static const int directionTexts[] = {132, 139, 138};
                out << HtmlNewLine << HtmlRowBegin;
                DataCell(out, HtmlCellLeft, EscapeMarkup(beam->Name));
                DataCell(out, HtmlCellCenter, EscapeMarkup(load->LoadCaseName));
                // Distances in metres, printed without f.
                for (const double value : {load->distleft, load->distl})
                    DataCell(out, HtmlCellCenter, value);
                // The order must match the headings: lleft and lright under the first pair,
                // xldleft and xldright under the second.
                for (const double value : {load->lleft, load->lright, load->xldleft, load->xldright})
                    DataCell(out, HtmlCellCenter, value * f);
                // Direction indexes directiontexts directly, so 0, 1 and 2 give texts 132, 139 and
                // 138. Other values leave the cell empty instead of reading outside the array.
                const bool known = load->Direction >= 0 && load->Direction <= 2;
                DataCell(out, HtmlCellCenter,
                         known ? GetText(directionTexts[load->Direction]) : std::wstring());
                out << HtmlRowEnd;
            }
        EndTable(out);
    }

    if (Model.AutoSelfWeight) {
        // The self-weight belongs to the first load case.
        const LoadCase* first = Model.GetLoadCase(0);
        // Started by hand because this table gets no anchor, which BeginTable would write.
        // EndTable closes it all the same.
        out << HtmlNewLine << L"<table cellspacing=0>" << HtmlNewLine;
        out << HtmlRowBegin;
        HeadCell(out, L"<th colspan=4 align=left>", GetText(238), L":");
        out << HtmlRowEnd;
        out << HtmlRowBegin;
        HeadCell(out, HtmlHeadCellLeft, GetText(90));
        HeadCell(out, HtmlHeadCellCenter, GetText(81));
        HeadCell(out, HtmlHeadCellCenter, L"Z ", L);
        HeadCell(out, HtmlHeadCellCenter, L"Z ", F);
        out << HtmlRowEnd << HtmlNewLine;
        // Each beam gets a row here, whatever its weight, unlike the load tables, which list
        // entered loads only.
        for (const VexaBeam* beam : Model.Beams) {
            const double weight = beam->GetSelfWeight(); // kN/m
            out << HtmlNewLine << HtmlRowBegin;
            DataCell(out, HtmlCellLeft, EscapeMarkup(beam->Name));
            // A model without load cases gives a null pointer, and the cell then stays blank.
            DataCell(out, HtmlCellCenter, first ? EscapeMarkup(first->Name) : HtmlNbsp);
            DataCell(out, HtmlCellCenter, weight * f);
            // The resultant over the beam: 1.2 kN/m on 5 m gives 6 kN, shown as 6.000, or as
            // 6000.000 when the unit is N.
            DataCell(out, HtmlCellCenter, weight * beam->GetLength() * f);
            out << HtmlRowEnd;
        }
        EndTable(out);
    }

    if (Model.CountImperfections() > 0) {
        BeginTable(out, ReportAnchor::Imperfections);
        // Sets one decimal for this table and keeps the previous precision, which is put back
        // before the table is closed.
        const std::streamsize precision = out.precision(1);
        out << HtmlRowBegin;
        HeadCell(out, L"<th colspan=6 align=left>", GetText(92), L":");
        out << HtmlRowEnd;
        out << HtmlRowBegin;
        HeadCell(out, HtmlHeadCellLeft, GetText(90));
        HeadCell(out, HtmlHeadCellCenter, GetText(81));
        HeadCell(out, HtmlHeadCellCenter, GetText(93));
        HeadCell(out, HtmlHeadCellCenter, L"1/", GetText(93));
        // This heading spans two data columns, the ratio of length to eccentricity and the
        // eccentricity itself. That makes six columns, as the title row's span and the unit row
        // have too.
        HeadCell(out, L"<th colspan=2 align=center>", GetText(94));
        out << HtmlRowEnd << HtmlNewLine;
        out << HtmlRowBegin << HtmlEmptyHeadCell << HtmlEmptyHeadCell;
        HeadCell(out, HtmlHeadCellCenter, L"[mrad]");
        HeadCell(out, HtmlHeadCellRight, L"[1/rad]");
        out << HtmlEmptyHeadCell;
        HeadCell(out, HtmlHeadCellCenter, L"[mm]");
        out << HtmlRowEnd;
        for (const VexaBeam* beam : Model.Beams)
            for (const Imperfection* load : beam->Imperfections) {
                const double length = beam->GetLength();
                out << HtmlNewLine << HtmlRowBegin;
                DataCell(out, HtmlCellLeft, EscapeMarkup(beam->Name));
                DataCell(out, HtmlCellCenter, EscapeMarkup(load->LoadCaseName));
                // From rad to mrad: an inclination of 0.005 is shown as 5.0, and the next cell
                // shows its reciprocal, 200.0.
                DataCell(out, HtmlCellRight, load->Inclination * 1000.0);
                // The reciprocal exists only for an inclination other than zero. A blank cell
                // takes its place at zero, so no division by zero reaches the report and the later
                // columns do not shift.
                if (load->Inclination != 0.0)
                    DataCell(out, HtmlCellRight, 1.0 / load->Inclination);
                else
                    DataCell(out, HtmlCellRight, HtmlNbsp);
                // Shown as length and ratio: 6 m with an eccentricity of 0.02 m reads 6.0 / 300.0.
                // The same guard against zero applies, while the next cell still prints the zero
                // eccentricity as 0.0.
                if (load->Eccentricity != 0.0)
                    DataCell(out, HtmlCellRight, length, L" / ", length / load->Eccentricity);
                else
                    DataCell(out, HtmlCellRight, HtmlNbsp);
                DataCell(out, HtmlCellRight, load->Eccentricity * 1000.0);
                out << HtmlRowEnd;
            }
        out << HtmlNewLine;
        // Without this the concentrated, temperature and node load tables would also be printed
        // with one decimal.
        out.precision(precision);
        EndTable(out);
    }

    if (Model.CountPointLoads() > 0) {
        BeginTable(out, ReportAnchor::ConcentratedLoads);
        out << HtmlRowBegin;
        HeadCell(out, L"<th colspan=10 align=left>", GetText(95), L":");
        out << HtmlRowEnd;
        out << HtmlRowBegin;
        HeadCell(out, HtmlHeadCellLeft, GetText(90));
        // Texts 96 and 98 occur twice because each heads two columns, told apart only by the X, Z
        // and x, z in the unit row. With the beam before and the axes column after, these eight
        // make the ten columns of the title row.
        for (const int text : {81, 87, 96, 96, 97, 98, 98, 99})
            HeadCell(out, HtmlHeadCellCenter, GetText(text));
        HeadCell(out, HtmlHeadCell, HtmlNbsp);
        out << HtmlRowEnd << HtmlNewLine;
        out << HtmlRowBegin << HtmlEmptyHeadCell << HtmlEmptyHeadCell;
        HeadCell(out, HtmlHeadCellCenter, GetText(16), L" [m]");
        HeadCell(out, HtmlHeadCellCenter, L"X ", F);
        HeadCell(out, HtmlHeadCellCenter, L"Z ", F);
        HeadCell(out, HtmlHeadCellCenter, L"YY ", M);
        for (const wchar_t* label : {L"x[m]", L"z[m]", L"yy[rad]"})
            HeadCell(out, HtmlHeadCellCenter, label);
        out << HtmlEmptyCell << HtmlRowEnd;
        for (const VexaBeam* beam : Model.Beams)
            for (const PointLoad* load : beam->PointLoads) {
                // The stored components, in the axes the load names.
                out << HtmlNewLine << HtmlRowBegin;
                DataCell(out, HtmlCellLeft, EscapeMarkup(beam->Name));
                DataCell(out, HtmlCellCenter, EscapeMarkup(load->LoadCaseName));
                DataCell(out, HtmlCellRight, load->dist);
                // Forces and moment in the unit chosen by f.
                for (const double value : {load->X, load->Z, load->YY})
                    DataCell(out, HtmlCellRight, value * f);
                // Displacements and rotation go out unscaled, in m and rad as headed here. The
                // node load table shows the same kind of values in mm and mrad, so the two loops
                // are not interchangeable.
                for (const double value : {load->x, load->z, load->yy})
                    DataCell(out, HtmlCellRight, value);
                // A local load gets text 132, which is also the text of direction 0 in the
                // distributed load table.
                DataCell(out, HtmlCellRight, GetText(load->local ? 132 : 133));
                out << HtmlRowEnd;
            }
        EndTable(out);
    }

    if (Model.CountTemperatureLoads() > 0) {
        BeginTable(out, ReportAnchor::TemperatureLoads);
        out << HtmlRowBegin;
        // The title spans the beam and load case columns; with the three value columns this makes
        // five.
        HeadCell(out, L"<th colspan=2 align=left>", GetText(100), L":");
        HeadCell(out, HtmlHeadCellCenter, L"T ", GetText(101));
        HeadCell(out, HtmlHeadCellCenter, L"T ", GetText(102));
        HeadCell(out, HtmlHeadCellCenter, GetText(103));
        out << HtmlRowEnd << HtmlNewLine;
        out << HtmlRowBegin;
        HeadCell(out, HtmlHeadCellLeft, GetText(90));
        HeadCell(out, HtmlHeadCellCenter, GetText(81));
        for (const wchar_t* unit : {L"[K]", L"[K]", L"[cm]"})
            HeadCell(out, HtmlHeadCellCenter, unit);
        out << HtmlRowEnd;
        for (const VexaBeam* beam : Model.Beams)
            for (const TemperatureLoad* load : beam->TemperatureLoads) {
                out << HtmlNewLine << HtmlRowBegin;
                DataCell(out, HtmlCellLeft, EscapeMarkup(beam->Name));
                DataCell(out, HtmlCellCenter, EscapeMarkup(load->LoadCaseName));
                DataCell(out, HtmlCellRight, load->T_top);
                DataCell(out, HtmlCellRight, load->T_bottom);
                // From m to cm, so a height of 0.3 is shown as 30.000. It is asked of the load,
                // not of the beam.
                DataCell(out, HtmlCellRight, load->GetSectionHeight() * 100.0);
                out << HtmlRowEnd;
            }
        EndTable(out);
    }

    if (Model.CountNodeLoads() > 0) {
        BeginTable(out, ReportAnchor::NodeLoads);
        out << HtmlRowBegin;
        HeadCell(out, L"<th colspan=2 align=left>", GetText(104), L":");
        HeadCell(out, HtmlHeadCellCenter, GetText(96), L" X");
        HeadCell(out, HtmlHeadCellCenter, GetText(96), L" Z");
        HeadCell(out, HtmlHeadCellCenter, GetText(97), L" YY");
        HeadCell(out, HtmlHeadCellCenter, GetText(98), L" x");
        HeadCell(out, HtmlHeadCellCenter, GetText(98), L" z");
        HeadCell(out, HtmlHeadCellCenter, GetText(99), L" yy");
        out << HtmlRowEnd << HtmlNewLine;
        out << HtmlRowBegin;
        HeadCell(out, HtmlHeadCellLeft, GetText(105));
        HeadCell(out, HtmlHeadCellCenter, GetText(81));
        // A braced list in a range loop needs a single element type, which is why the literals are
        // wrapped to match F and M.
        for (const std::wstring& unit :
             {F, F, M, std::wstring(L"[mm]"), std::wstring(L"[mm]"), std::wstring(L"[mrad]")})
            HeadCell(out, HtmlHeadCellCenter, unit);
        out << HtmlRowEnd << HtmlNewLine;
        // Node loads are held by value and reached by reference, whereas the loads of a beam are
        // pointers.
        for (const Node* node : Model.Nodes)
            for (const NodeLoad& load : node->NodeLoads) {
                out << HtmlNewLine << HtmlRowBegin;
                DataCell(out, HtmlCellLeft, EscapeMarkup(node->Name));
                DataCell(out, HtmlCellCenter, EscapeMarkup(load.LoadCaseName));
                for (const double value : {load.X, load.Z, load.YY})
                    DataCell(out, HtmlCellCenter, value * f);
                // One factor serves both units: 0.002 m becomes 2.000 mm and 0.002 rad becomes
                // 2.000 mrad.
                for (const double value : {load.x, load.z, load.yy})
                    DataCell(out, HtmlCellCenter, value * 1000.0);
                out << HtmlRowEnd;
            }
        EndTable(out);
    }
    // The document is touched only here, after all tables are complete, and the chapter is added
    // behind the text already there.
    Settings.DocumentText += out.str();
}
