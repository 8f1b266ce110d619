// Protocol: the steel utilisation tables of a plastically checked steel element (per row at all places or
// at the places of the extreme forces, and over the envelope) and the design-parameter row that closes the
// element tables.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/Escape.h"
#include "core/Format.h"
#include "model/FrameModel.h"
#include "report/HtmlFragments.h"
#include "report/Protocol.h"
#include "report/ReportCells.h"
#include "report/ResultTables.h"

namespace {
// Upper lines of the ratio headings. Each ends in the slash, and the table that uses it adds a
// line break and the resistance below. Both the per-row tables and the envelope table build on
// them.
const wchar_t* const AxialRatioHead = L"N<sub>x.Sd</sub> /";
const wchar_t* const ShearRatioHead = L"V<sub>z.Sd</sub> /";
const wchar_t* const BendingRatioHead = L"M<sub>yy.Sd</sub> /";

// The table of one row, at all places or at the six places of the extreme forces.
void WriteSteelUtilisationTable(Protocol& p, std::wostream& out, int row, VexaBeam& beam, SetAnchor& anchor,
                                bool specificPoints) {
    // Without a section, a steel section type or a material nothing at all is written, not even
    // the caption, so the caller gets no empty table.
    const Section* section = beam.GetSection();
    if (!section || !section->IsSteel() || !beam.GetMaterial())
        return;
    const double f = ForceFactor();
    const int decimals = p.Settings.GetDecimals();
    // The table at the extreme places has one more column, for the label that names the extreme.
    // This count feeds the caption and the two closing rows, so it must equal the cells written in
    // each heading and data row.
    const int columns = specificPoints ? 17 : 16;
    // The two caption calls leave a heading cell and its row open, and both are closed right after
    // them. The order matters: the second call continues the cell that the first began.
    p.WriteInternalForcesCaption(out, row, columns, beam.Name, anchor);
    p.WriteMinMaxCaption(out, row);
    out << HtmlHeadCellEnd << HtmlRowEnd;

    out << HtmlRowBegin;
    HeadCell(out, HtmlHeadCellCenter, p.GetText(87), HtmlBreak, p.GetText(16));
    HeadCell(out, HtmlHeadCellCenter, p.GetText(400), HtmlBreak, L"N<sub>x.Sd</sub>");
    HeadCell(out, HtmlHeadCellCenter, L"N<sub>V.Rd</sub>");
    HeadCell(out, HtmlHeadCellCenter, AxialRatioHead, HtmlBreak, L" N<sub>x.Rd</sub>");
    HeadCell(out, HtmlHeadCellCenter, L"(1-n) /<br> (1-0.5*a)");
    HeadCell(out, HtmlHeadCellCenter, p.GetText(401), HtmlBreak, L"V<sub>z.Sd</sub>");
    HeadCell(out, HtmlHeadCellCenter, ShearRatioHead, HtmlBreak, L" V<sub>pl.Rd</sub>");
    HeadCell(out, HtmlHeadCellCenter, HtmlRho);
    HeadCell(out, HtmlHeadCellCenter, p.GetText(402), HtmlBreak, L"M<sub>yy.Sd</sub>");
    HeadCell(out, HtmlHeadCellCenter, L"M<sub>V.Rd</sub>");
    HeadCell(out, HtmlHeadCellCenter, L"M<sub>NV.Rd</sub>");
    HeadCell(out, HtmlHeadCellCenter, BendingRatioHead, HtmlBreak, L" M<sub>yy.Rd</sub>");
    HeadCell(out, HtmlHeadCellCenter, BendingRatioHead, HtmlBreak, L" M<sub>el.Rd</sub>");
    HeadCell(out, HtmlHeadCellCenter,
             L"(N<sub>x.Sd</sub>/A<sub>x</sub>+ M<sub>yy.Sd</sub>/W<sub>el</sub>) / f<sub>yd</sub>");
    HeadCell(out, HtmlHeadCellCenter, p.GetText(378));
    // The check mark has no heading of its own, and neither has the label column that follows in
    // the table of extremes.
    out << HtmlEmptyCell;
    if (specificPoints)
        out << HtmlEmptyCell;
    out << HtmlRowEnd;

    const std::wstring F = ForceUnitLabel(), M = MomentUnitLabel();
    out << HtmlRowBegin;
    HeadCell(out, HtmlHeadCellCenter, L"[m]");
    HeadCell(out, HtmlHeadCellCenter, F);
    HeadCell(out, HtmlHeadCellCenter, F);
    HeadCell(out, HtmlHeadCellCenter, L"[%]");
    out << HtmlEmptyCell;
    HeadCell(out, HtmlHeadCellCenter, F);
    HeadCell(out, HtmlHeadCellCenter, L"[%]");
    HeadCell(out, HtmlHeadCellCenter, L"[%]");
    // Three moment columns in a row: the acting moment and the resistances M V.Rd and M NV.Rd.
    for (const std::wstring& unit : {M, M, M})
        HeadCell(out, HtmlHeadCellCenter, unit);
    for (int i = 0; i < 3; ++i)
        HeadCell(out, HtmlHeadCellCenter, L"[%]");
    // Class and check mark carry no unit.
    out << HtmlEmptyCell << HtmlEmptyCell;
    if (specificPoints)
        out << HtmlEmptyCell;
    out << HtmlRowEnd << HtmlNewLine << HtmlNewLine << HtmlNewLine;

    // Set after the headings so that the data rows start from the chosen number of decimals,
    // whatever precision the stream had before.
    out.precision(decimals);
    const VexaBeam& b = beam;
    // One data row at place k; column 1 shows x and the searched force (0 none, 1 N, 2 V, 3 M) the value
    // the search found.
    const auto dataRow = [&](int k, double x, int force, double found, const wchar_t* label) {
        // The column of the searched force shows the value returned by the search, the two others
        // show the results stored at place k. For the row of the largest moment, force is 3: M is
        // the found value, N and V are read from their matrices. Force 0 matches no column, so all
        // three come from the matrices.
        const auto forceValue = [&](int which, const Matrix& m) {
            return (force == which ? found : m.Get(row, k)) * f;
        };
        out << HtmlRowBegin;
        DataCell(out, HtmlCellCenter, x);
        DataCell(out, HtmlCellCenter, forceValue(1, b.ResultN));
        // Resistances are scaled by f like the forces, so they can be compared within the row. The
        // percentages are printed as stored.
        DataCell(out, HtmlCellCenter, b.DesignNplV.Get(row, k) * f);
        // DesignRatioBottom fills the axial ratio column, and DesignRatioTop further down fills
        // the bending ratio column.
        DataCell(out, HtmlCellCenter, b.DesignRatioBottom.Get(row, k));
        {
            // At least four decimals for this one cell, or more if the setting asks for more; the
            // braces limit the finer precision to it. With n = 0.5 and a = 0.4 the value is 0.5 /
            // 0.8 = 0.6250.
            const DecimalsScope finer(out, std::max(decimals, 4));
            DataCell(out, HtmlCellCenter,
                     (1.0 - b.DesignN.Get(row, k)) / (1.0 - 0.5 * b.DesignA.Get(row, k)));
        }
        DataCell(out, HtmlCellCenter, forceValue(2, b.ResultV));
        DataCell(out, HtmlCellCenter, b.DesignTauRatio.Get(row, k));
        {
            // At least three decimals here. Rho is stored as a fraction and turned into percent,
            // 0.04 giving 4.000, unlike the ratios around it, which need no factor.
            const DecimalsScope finer(out, std::max(decimals, 3));
            DataCell(out, HtmlCellCenter, b.DesignRho.Get(row, k) * 100.0);
        }
        DataCell(out, HtmlCellCenter, forceValue(3, b.ResultM));
        DataCell(out, HtmlCellCenter, b.DesignMplV.Get(row, k) * f);
        DataCell(out, HtmlCellCenter, b.DesignMNVRd.Get(row, k) * f);
        DataCell(out, HtmlCellCenter, b.DesignRatioTop.Get(row, k));
        DataCell(out, HtmlCellCenter, b.DesignUtilisation.Get(row, k));
        // At the extreme places the value is the sum of the magnitudes of two ratios already in
        // this row: 60 and -20 give 80. At all places the stored DesignEquivalentTop is shown
        // instead.
        DataCell(out, HtmlCellCenter,
                 specificPoints
                     ? std::fabs(b.DesignUtilisation.Get(row, k)) + std::fabs(b.DesignRatioBottom.Get(row, k))
                     : b.DesignEquivalentTop.Get(row, k));
        // The class is held in a matrix of doubles. The cast makes it print without decimals,
        // while the check mark gets the stored number.
        const double sectionClass = b.DesignClass.Get(row, k);
        DataCell(out, HtmlCellCenter, static_cast<int>(sectionClass));
        DataCell(out, HtmlCellCenter, SteelCheckMark(sectionClass, b.DesignCheck.Get(row, k)));
        // Only the rows of extremes pass a label. A null pointer adds no cell, which keeps the row
        // at 16 columns instead of 17.
        if (label)
            DataCell(out, HtmlCellCenter, label);
        out << HtmlRowEnd << HtmlNewLine;
    };
    if (!specificPoints) {
        // One row for each result place, with x taken from the first row of Places. The found
        // value is a dummy, as force 0 never shows it.
        for (int k = 0; k < b.GetResultPointCount(); ++k)
            dataRow(k, b.Places.Get(0, k), 0, 0.0, nullptr);
    } else {
        // Each entry ties a search method to the column its result belongs in and to its label.
        // The force number must fit the method: with 1 next to a moment search, a moment would
        // appear in the axial column. The order of entries is the order of rows.
        const struct {
            double (VexaBeam::*search)(int, int&, double&) const;
            int force;
            const wchar_t* label;
        } extremes[] = {{&VexaBeam::GetMaxMoment, 3, L"max M<sub>yy</sub>"},
                        {&VexaBeam::GetMinMoment, 3, L"min M<sub>yy</sub>"},
                        {&VexaBeam::GetMaxNormalForce, 1, L"max N<sub>x</sub>"},
                        {&VexaBeam::GetMinNormalForce, 1, L"min N<sub>x</sub>"},
                        {&VexaBeam::GetMaxShear, 2, L"max V<sub>z</sub>"},
                        {&VexaBeam::GetMinShear, 2, L"min V<sub>z</sub>"}};
        for (const auto& extreme : extremes) {
            // The search returns the extreme value and reports its place index and its x through
            // these two references. Rows are not merged, so a place that holds two extremes
            // appears twice, with different labels.
            int k = 0;
            double x = 0.0;
            const double found = (b.*extreme.search)(row, k, x);
            dataRow(k, x, extreme.force, found, extreme.label);
        }
    }
    // Both closing rows go inside the still open table and span its full width, which is why they
    // get the column count.
    p.WriteDesignParameters(out, row, beam, columns);
    p.WriteSteelStabilityCheck(out, row, beam, columns);
    out << HtmlTableEnd << HtmlNewLine;
}
} // namespace

// Full table with one row per result place, 16 columns wide.
void Protocol::WriteSteelUtilisation(std::wostream& out, int row, VexaBeam& beam, SetAnchor& anchor) {
    WriteSteelUtilisationTable(*this, out, row, beam, anchor, false);
}

// Short table with six rows, one per extreme, 17 columns wide.
void Protocol::WriteSteelUtilisationAtSpecificPoints(std::wostream& out, int row, VexaBeam& beam,
                                                     SetAnchor& anchor) {
    WriteSteelUtilisationTable(*this, out, row, beam, anchor, true);
}

// Writes one row per result place with the minimum and maximum side by side. It does not set a
// precision, so the numbers follow the one the caller left on the stream, and it adds no
// design-parameter row.
void Protocol::WriteSteelUtilisationEnvelope(std::wostream& out, VexaBeam& beam, SetAnchor& anchor) {
    if (!beam.GetSection() || !beam.GetMaterial())
        return;
    // Envelope results follow the rows of the load cases: with 4 load cases, row 4 holds the
    // minimum and row 5 the maximum.
    const int L = Model.GetLoadCaseCount();
    // The span of 15 covers the place, six columns for each of the two bounds, the class and the
    // check mark.
    out << L"<table cellspacing=0>" << HtmlNewLine << anchor.Caption() << HtmlNewLine << HtmlRowBegin
        << L"<th align=left colspan=15>" << GetText(137) << L", " << GetText(90) << L": "
        << EscapeMarkup(beam.Name) << HtmlHeadCellEnd << HtmlRowEnd << HtmlNewLine;
    out << HtmlRowBegin;
    HeadCell(out, HtmlHeadCellCenter, GetText(87), HtmlBreak, GetText(16));
    // The joined headings are built once because each is used under both min and max.
    const std::wstring axial = AxialRatioHead + HtmlBreak + L" N<sub>x.Rd</sub>";
    const std::wstring shear = ShearRatioHead + HtmlBreak + L" V<sub>pl.Rd</sub>";
    const std::wstring bending = BendingRatioHead + HtmlBreak + L" M<sub>yy.Rd</sub>";
    for (const wchar_t* bound : {L"min", L"max"})
        for (const std::wstring& head :
             {std::wstring(bound) + L" N<sub>x.Sd</sub>", axial, std::wstring(bound) + L" V<sub>z.Sd</sub>",
              shear, std::wstring(bound) + L" M<sub>yy.Sd</sub>", bending}) {
            HeadCell(out, HtmlHeadCellCenter, head);
            out << HtmlNewLine;
        }
    HeadCell(out, HtmlHeadCellCenter, GetText(378));
    out << HtmlEmptyCell << HtmlRowEnd << HtmlNewLine;
    out << HtmlRowBegin;
    HeadCell(out, HtmlHeadCellCenter, L"[m]");
    out << HtmlNewLine;
    // The units are fixed to kN and kNm because the values below are printed without the force
    // factor, unlike in the tables for a single row.
    for (int bound = 0; bound < 2; ++bound)
        for (const wchar_t* unit : {L"[kN]", L"[%]", L"[kN]", L"[%]", L"[kNm]", L"[%]"}) {
            HeadCell(out, HtmlHeadCellCenter, unit);
            out << HtmlNewLine;
        }
    out << HtmlEmptyCell << HtmlEmptyCell << HtmlRowEnd;
    for (int k = 0; k < beam.GetResultPointCount(); ++k) {
        out << HtmlRowBegin;
        DataCell(out, HtmlCellCenter, beam.Places.Get(0, k));
        for (int bound = 0; bound < 2; ++bound) {
            // Result matrices are addressed by this row, but the EnvelopeRatio matrices have only
            // the bound as their row index, 0 for min and 1 for max. Mixing up the two indexes
            // would read the wrong row.
            const int row = L + bound;
            DataCell(out, HtmlCellCenter, beam.ResultN.Get(row, k));
            DataCell(out, HtmlCellCenter, beam.EnvelopeRatioBottom.Get(bound, k));
            DataCell(out, HtmlCellCenter, beam.ResultV.Get(row, k));
            DataCell(out, HtmlCellCenter, beam.DesignTauRatio.Get(row, k));
            DataCell(out, HtmlCellCenter, beam.ResultM.Get(row, k));
            DataCell(out, HtmlCellCenter, beam.EnvelopeRatioTop.Get(bound, k));
        }
        // One class and one check mark stand for both bounds, and both are read from the row of
        // the maximum.
        const double sectionClass = beam.DesignClass.Get(L + 1, k);
        // Formatted to text beforehand, so the stream precision does not add decimals to the
        // class.
        DataCell(out, HtmlCellCenter, FormatNumber(sectionClass, 0));
        DataCell(out, HtmlCellCenter, SteelCheckMark(sectionClass, beam.DesignCheck.Get(L + 1, k)));
        out << HtmlRowEnd;
    }
    out << HtmlTableEnd << HtmlNewLine;
}

// Adds one row across the table that is open on the stream, with the partial factors, the design
// strengths and, depending on the material, resistances or the form of the check. The caller
// passes the number of columns to span and closes the table itself.
void Protocol::WriteDesignParameters(std::wostream& out, int row, VexaBeam& beam, int columns) {
    const Material* material = beam.GetMaterial();
    Section* section = beam.GetSection();
    if (!material || !section)
        return;
    // The sign is turned so that compression counts as positive: a stored -30 gives 30. If the
    // stored value is practically zero, the largest normal force of the row is used, so a tension
    // of 12 gives -12 and selects the tension formula below.
    double Nc = -beam.DesignCompression.Get(row, 0);
    if (std::fabs(Nc) < 1e-9)
        Nc = -beam.ResultN.RowMax(row);
    // Like DesignCompression, a single value per row, kept in column 0.
    const double Md = beam.DesignMoment.Get(row, 0);
    const double gammaM = Model.GetGammaM(row), kmod = Model.GetKmod(row);
    // Equal to fk * kmod / gammaM: 24 with kmod 0.8 and gammaM 1.3 gives 24 / 1.625 = 14.77.
    const auto design = [&](double fk) { return fk / (gammaM / kmod); };
    // The same fyk serves as yield strength for steel and as bending strength for timber; only the
    // symbol printed with it changes below.
    const double fd = design(material->fyk), fvd = design(material->fvk);
    const double ft0d = design(material->ftk), fc0d = design(material->fck);
    const bool timber = section->IsTimber();

    out << HtmlRowBegin << L"<td colspan=" << columns << L">" << HtmlNbsp << L"\u03B3<sub>M</sub> = "
        << gammaM << L"; " << L"k<sub>mod</sub> = " << kmod << L"; ";
    if (!timber)
        out << L"f<sub>yd</sub> = " << fd << L" MN/m<sup>2</sup>; " << L"f<sub>vd</sub> = " << fvd
            << L" MN/m<sup>2</sup>; ";
    else
        out << L"f<sub>m,d</sub> = " << fd << L" MN/m<sup>2</sup>; " << L"f<sub>v,d</sub> = " << fvd
            << L" MN/m<sup>2</sup>; ";
    if (section->IsSteel()) {
        // An elastic check prints just the two stress ratios. Otherwise the full resistances
        // follow, for which the strengths are multiplied by 1000, from MN/m² to kN/m², so that the
        // results come out in kN and kNm. These stay in kN whatever force unit the table uses.
        if (IsElasticElastic())
            out << L"S<sub>d</sub> / R<sub>d</sub> = " << L"\u03C4<sub>d</sub> / f<sub>vd</sub>; "
                << L"S<sub>d</sub> / R<sub>d</sub> = " << L"\u03C3<sub>d</sub> / f<sub>yd</sub>; ";
        else
            out << HtmlBreak << HtmlNbsp << L"N<sub>pl.Rd</sub> = " << section->GetNpl(fd * 1000.0)
                << L" kN; " << L"V<sub>pl.Rd</sub> = " << section->GetVplz(fvd * 1000.0) << L" kN; "
                << L"M<sub>pl.Rd</sub> = " << section->GetMply(fd * 1000.0) << L" kNm; "
                << L"M<sub>el.Rd</sub> = " << section->GetMely(fd * 1000.0) << L" kNm";
    } else if (timber) {
        // Normal forces and moments up to this size count as zero when the terms of the formula
        // are chosen.
        const double t = 1e-4;
        out << L"f<sub>c,0,d</sub> = " << fc0d << L" MN/m<sup>2</sup>; " << L"f<sub>t,0,d</sub> = " << ft0d
            << L" MN/m<sup>2</sup>; " << HtmlBreak << HtmlNbsp << L"S<sub>d</sub> / R<sub>d</sub> = "
            << L"\u03C4<sub>d</sub> / f<sub>v,d</sub>; " << L"S<sub>d</sub> / R<sub>d</sub> = ";
        // Compression together with bending enters squared, compression alone enters linearly, and
        // tension is linear in both cases. Nc = 10 and Md = 5 give the squared compression ratio
        // plus the bending ratio; Nc = -10 and Md = 0 give the tension ratio alone.
        if (Nc > t)
            out << (std::fabs(Md) > t ? L"(\u03C3<sub>c,0,d</sub> / f<sub>c,0,d</sub>)<sup>2</sup>"
                                      : L"\u03C3<sub>c,0,d</sub> / f<sub>c,0,d</sub>");
        else if (Nc < -t)
            out << L"\u03C3<sub>t,0,d</sub> / f<sub>t,0,d</sub>";
        // The plus sign appears only if there is a term on each side of it.
        if (std::fabs(Nc) > t && std::fabs(Md) > t)
            out << L" + ";
        if (std::fabs(Md) > t)
            out << L"\u03C3<sub>m,d</sub> / f<sub>m,d</sub>; ";
    }
    out << HtmlCellEnd << HtmlRowEnd;
}
