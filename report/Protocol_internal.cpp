// Protocol: the internal-force tables of a result row: per element at every place, or at the places of the
// extremes of M, N and V, with the stresses and their utilisation or the reinforced-concrete design values,
// the design-parameter row, the stability checks and the model-column text; and the table of the truss,
// compression-only and tension-only members.
#include <initializer_list>
#include <string>

#include "core/DesignTables.h"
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
// A list of result matrices, some named through references.
using Matrices = std::initializer_list<const Matrix*>;

const wchar_t* const StressUnit = L"[N/mm<sup>2</sup>]";
const wchar_t* const SdRd = L"S<sub>d</sub>/R<sub>d</sub>";

// The table kinds of an element by its section.
enum class TableKind { Stress, Concrete, Forces };

TableKind KindOfTable(const Section& section) {
    if (section.IsStressDesignType())
        return TableKind::Stress;
    return section.IsConcrete() ? TableKind::Concrete : TableKind::Forces;
}

// The heads of the position and force columns, in their two heading rows; each force is named by its
// whole phrase (texts 400 to 402).
void WriteForceHeads(std::wostream& out, const Protocol& p) {
    HeadCell(out, HtmlHeadCellCenter, p.GetText(87), HtmlBreak, p.GetText(16));
    HeadCell(out, HtmlHeadCellCenter, p.GetText(400), HtmlBreak, L"N<sub>x</sub>");
    HeadCell(out, HtmlHeadCellCenter, p.GetText(401), HtmlBreak, L"V<sub>z</sub>");
    HeadCell(out, HtmlHeadCellCenter, p.GetText(402), HtmlBreak, L"M<sub>yy</sub>");
}

void WriteForceUnits(std::wostream& out) {
    for (const std::wstring& unit :
         {std::wstring(L"[m]"), ForceUnitLabel(), ForceUnitLabel(), MomentUnitLabel()})
        HeadCell(out, HtmlHeadCellCenter, unit);
}

// The nine stress heads, named by the whole phrases normal, bending and shear stress (texts 297 to 299); the
// table at all places writes its symbols with a blank after sigma and tau and the top bending stress one line
// lower.
void WriteStressHeads(std::wostream& out, const Protocol& p, bool allPlaces) {
    const std::wstring sigmaN = allPlaces ? L"\u03C3 <sub>Nx</sub>" : L"\u03C3<sub>Nx</sub>";
    const std::wstring tau = allPlaces ? L"\u03C4 <sub>Vz</sub>" : L"\u03C4<sub>Vz</sub>";
    const std::wstring sigmaM = allPlaces ? L"\u03C3 <sub>Myy</sub>" : L"\u03C3<sub>Myy</sub>";
    const std::wstring sum = L"\u03C3<sub>Nx</sub>+\u03C3<sub>Myy</sub>";
    HeadCell(out, HtmlHeadCellCenter, p.GetText(297), HtmlBreak, sigmaN);
    HeadCell(out, HtmlHeadCellCenter, p.GetText(299), HtmlBreak, tau);
    HeadCell(out, HtmlHeadCellCenter, p.GetText(126), HtmlBreak, p.GetText(127), HtmlBreak, SdRd);
    HeadCell(out, HtmlHeadCellCenter, p.GetText(298), HtmlBreak, p.GetText(102), HtmlBreak, sigmaM);
    HeadCell(out, HtmlHeadCellCenter, p.GetText(298), HtmlBreak, p.GetText(101), HtmlBreak,
             allPlaces ? L"<br>" + sigmaM : sigmaM);
    HeadCell(out, HtmlHeadCellCenter, p.GetText(297), L" +", HtmlBreak, p.GetText(298), HtmlBreak,
             p.GetText(102), HtmlBreak, sum);
    HeadCell(out, HtmlHeadCellCenter, p.GetText(126), HtmlBreak, p.GetText(127), HtmlBreak, SdRd);
    HeadCell(out, HtmlHeadCellCenter, p.GetText(297), L" +", HtmlBreak, p.GetText(298), HtmlBreak,
             p.GetText(101), HtmlBreak, sum);
    HeadCell(out, HtmlHeadCellCenter, p.GetText(126), HtmlBreak, p.GetText(127), HtmlBreak, SdRd);
}

void WriteStressUnits(std::wostream& out) {
    for (const wchar_t* unit :
         {StressUnit, StressUnit, L"[%]", StressUnit, StressUnit, StressUnit, L"[%]", StressUnit, L"[%]"})
        HeadCell(out, HtmlHeadCellCenter, unit);
}

void WriteStressValues(std::wostream& out, const VexaBeam& b, int r, int i) {
    for (const Matrix* m :
         Matrices{&b.DesignSigmaN, &b.DesignTau, &b.DesignTauRatio, &b.DesignSigmaMBottom, &b.DesignSigmaMTop,
                  &b.DesignSigmaBottom, &b.DesignRatioBottom, &b.DesignSigmaTop, &b.DesignRatioTop})
        DataCell(out, HtmlCellCenter, m->Get(r, i));
}

// The group heads of a concrete table, the reinforcements named by their whole phrases (texts 403 and 404);
// the table at all places names the reinforcement layout and has the ω column.
void WriteConcreteGroupHeads(std::wostream& out, const Protocol& p, const FrameModel& model, VexaBeam& beam,
                             ConcreteSection& section, int row, bool allPlaces) {
    out << L"<th colspan=" << (allPlaces ? 6 : 5) << L" align=center>" << p.GetText(403) << L" "
        << model.DesignCodeLabel();
    if (allPlaces) {
        std::wstring layout;
        if (!section.IsColumn())
            layout = p.GetText(section.IsSlab() ? 368 : 362);
        else
            layout =
                p.GetText(beam.DesignCompression.Get(row, 0) >= 0.0 && beam.GetMaxTension(row) > 1e-9 ? 364
                                                                                                      : 363) +
                L" A<sub>s1</sub>=A<sub>s2</sub>";
        out << HtmlBreak << layout;
    }
    out << HtmlHeadCellEnd;
    out << L"<th align=center colspan = 4>" << p.GetText(123) << HtmlHeadCellEnd;
    HeadCell(out, HtmlHeadCellCenter, p.GetText(404), HtmlBreak, L"(", p.GetText(322), L")");
}

void WriteConcreteSubHeads(std::wostream& out, const Protocol& p, bool allPlaces) {
    const bool eurocode = IsEurocode();
    HeadCell(out, HtmlHeadCellCenter, L"A<sub>sl</sub> [cm<sup>2</sup>]", HtmlBreak, L"(", p.GetText(102),
             L")");
    HeadCell(out, HtmlHeadCellCenter, L"a<sub>l</sub><br>[m]");
    HeadCell(out, HtmlHeadCellCenter, L"A<sub>sl</sub> [cm<sup>2</sup>]", HtmlBreak, L"(", p.GetText(101),
             L")");
    HeadCell(out, HtmlHeadCellCenter, L"a<sub>l</sub><br>[m]");
    if (allPlaces)
        HeadCell(out, HtmlHeadCellCenter, HtmlOmega);
    HeadCell(out, HtmlHeadCellCenter, L"x<br>[cm]");
    HeadCell(out, HtmlHeadCellCenter, L"cot<br>(", HtmlThetaSymbol, L")");
    HeadCell(out, HtmlHeadCellCenter, eurocode ? L"V<sub>Rd1</sub>" : L"V<sub>Rd,ct</sub>", HtmlBreak,
             L"[kN]");
    HeadCell(out, HtmlHeadCellCenter, eurocode ? L"V<sub>Rd2</sub>" : L"V<sub>Rd,max</sub>", HtmlBreak,
             L"<br>[kN]");
    HeadCell(out, HtmlHeadCellCenter, eurocode ? L"V<sub>Rd3</sub>" : L"V<sub>Rd,sy</sub>", HtmlBreak,
             L"[kN]");
    HeadCell(out, HtmlHeadCellCenter, L"a<sub>sw</sub>", HtmlBreak, L"[cm<sup>2</sup>/m]");
}

// A value of the specific-point table that is negative where nothing could be designed: "-".
void WriteDesignedValue(std::wostream& out, double value) {
    out << HtmlCellCenter;
    if (value < 0.0)
        out << L"-";
    else
        out << value;
    out << HtmlCellEnd;
}

void EndElementTable(std::wostream& out) {
    out << HtmlTableEnd << HtmlBreak << HtmlNewLine << HtmlNewLine;
}

SetAnchor InternalForcesAnchor(const FrameModel& model, int row) {
    return SetAnchor(RowAnchorName(model, row, ReportAnchor::LoadCaseInternal,
                                   ReportAnchor::CombinationInternal, ReportAnchor::EnvelopeInternal));
}
} // namespace

void Protocol::WriteInternalForcesCaption(std::wostream& out, int row, int span,
                                          const std::wstring& elementName, SetAnchor& anchor) {
    out << HtmlNewLine << L"<table cellspacing=0>" << HtmlNewLine;
    if (row >= 0)
        out << anchor.Caption();
    out << HtmlRowBegin << L"<th align=left colspan=" << span << L">" << GetText(113) << L", " << GetText(90)
        << L": " << EscapeMarkup(elementName);
    if (const VexaBeam* beam = Model.FindBeam(elementName))
        out << L" (" << EscapeMarkup(beam->SectionSeries) << L" " << EscapeMarkup(beam->SectionName) << L"; "
            << EscapeMarkup(beam->MaterialName) << L")";
}

void Protocol::WriteMinMaxCaption(std::wostream& out, int row) {
    out << RowLabel(row, L", ", L", Min:", L", Max:");
}

void Protocol::WriteInternalForces(int row) {
    const double f = ForceFactor();
    const int decimals = Settings.GetDecimals();
    SetAnchor anchor = InternalForcesAnchor(Model, row);
    ReportStream out;
    SetNumberFormat(out, decimals);
    out << HtmlNewLine;
    for (VexaBeam* beam : Model.Beams) {
        Section* section = beam->GetSection();
        if (beam->IsSpecialMember() || !section || !beam->GetMaterial())
            continue;
        if (!IsElasticElastic() && section->IsSteel()) {
            WriteSteelUtilisation(out, row, *beam, anchor);
            continue;
        }
        const TableKind kind = KindOfTable(*section);
        auto* concrete = dynamic_cast<ConcreteSection*>(section);
        const int columns = kind == TableKind::Stress ? 14 : kind == TableKind::Concrete ? 15 : 4;
        WriteInternalForcesCaption(out, row, columns, beam->Name, anchor);
        WriteMinMaxCaption(out, row);
        out << HtmlHeadCellEnd << HtmlRowEnd;

        out << HtmlRowBegin;
        WriteForceHeads(out, *this);
        if (kind == TableKind::Stress) {
            WriteStressHeads(out, *this, true);
            out << HtmlEmptyHeadCell;
        } else if (kind == TableKind::Concrete && concrete) {
            WriteConcreteGroupHeads(out, *this, Model, *beam, *concrete, row, true);
        }
        out << HtmlRowEnd;
        out << HtmlRowBegin;
        WriteForceUnits(out);
        if (kind == TableKind::Stress) {
            WriteStressUnits(out);
            out << HtmlEmptyCell;
        } else if (kind == TableKind::Concrete) {
            WriteConcreteSubHeads(out, *this, true);
        }
        out << HtmlRowEnd << HtmlNewLine << HtmlNewLine << HtmlNewLine;

        out.precision(decimals);
        const VexaBeam& b = *beam;
        for (int i = 0; i < b.GetResultPointCount(); ++i) {
            out << HtmlRowBegin;
            DataCell(out, HtmlCellCenter, b.Places.Get(0, i));
            DataCell(out, HtmlCellCenter, b.ResultN.Get(row, i) * f);
            DataCell(out, HtmlCellCenter, b.ResultV.Get(row, i) * f);
            DataCell(out, HtmlCellCenter, b.ResultM.Get(row, i) * f);
            if (kind == TableKind::Stress) {
                WriteStressValues(out, b, row, i);
                DataCell(out, HtmlCellCenter, CheckMark(b.DesignCheck.Get(row, i) > 1e-9));
            } else if (kind == TableKind::Concrete) {
                for (const Matrix* m :
                     Matrices{&b.DesignAslBottom, &b.DesignAlBottom, &b.DesignAslTop, &b.DesignAlTop})
                    DataCell(out, HtmlCellCenter, m->Get(row, i));
                {
                    const DecimalsScope omega(out, decimals + 1);
                    DataCell(out, HtmlCellCenter, b.DesignOmega.Get(row, i));
                }
                DataCell(out, HtmlCellCenter, b.DesignCompressionZone.Get(row, i) * 100.0);
                for (const Matrix* m :
                     Matrices{&b.DesignCotTheta, &b.DesignVRd1, &b.DesignVRd2, &b.DesignVRd3, &b.DesignAsw})
                    DataCell(out, HtmlCellCenter, m->Get(row, i));
            }
            out << HtmlRowEnd << HtmlNewLine;
        }
        if (kind == TableKind::Stress) {
            WriteDesignParameters(out, row, *beam, columns);
            if (section->IsSteel())
                WriteSteelStabilityCheck(out, row, *beam, columns);
            else if (section->IsTimber())
                WriteTimberStabilityCheck(out, row, *beam, columns);
        }
        if (beam->HasStabilityReport() && section->GetType() == Section::TypeConcreteRect && concrete &&
            beam->DesignCompression.Get(row, 0) < 0.0 && concrete->IsModelColumn())
            WriteModelColumnText(out, row, *beam, columns);
        EndElementTable(out);
    }
    if (Model.CountSpecialMembers() > 0)
        WriteSpecialMemberTable(out, row, anchor);
    anchor.Close(out);
    Settings.DocumentText += out.str();
}

void Protocol::WriteModelColumnText(std::wostream& out, int r, VexaBeam& beam, int columns) {
    auto* section = dynamic_cast<ConcreteSection*>(beam.GetSection());
    if (!section)
        return;
    const int decimals = Settings.GetDecimals();
    const double h = section->GetHeight();
    const double L = beam.GetLength();
    const double L0 = beam.GetBucklingLength(true);
    const double i = section->IsRotated() ? section->GetRadiusZ() : section->GetRadiusY();
    const double lambda = beam.GetSlenderness(true);
    const double lambdaLim = beam.GetConcreteSlendernessLimit(r);
    const int ci = ConcreteClassIndex(beam.MaterialName);
    const double e0 = beam.DesignEccentricity.Get(r, 0), ea = beam.DesignEccentricity.Get(r, 3);
    const double e2 = beam.DesignEccentricity.Get(r, 4), etot = beam.DesignEccentricity.Get(r, 5);
    const double NSd = beam.DesignCompression.Get(r, 0), MSd = beam.DesignMoment.Get(r, 0);
    const double fyd = GetReinforcementFyd(), Es = Globals.RC.Es;

    out << HtmlRowBegin << HtmlNewLine << L"<th align=center colspan=" << columns << L">" << HtmlNewLine
        << GetText(337) << HtmlHeadCellEnd << HtmlRowEnd << HtmlNewLine;
    out << HtmlRowBegin << HtmlNewLine << L"<td align=left colspan=" << columns << L">";
    out << GetText(349) << L": " << L"L<sub>0</sub> = \u03B2<sub>y</sub> * L = " << beam.GetBetaY() << L" * "
        << L << L" = " << L0 << L" m; ";
    out << GetText(338) << L": " << L"\u03BB = L<sub>0</sub> / i<sub>yy</sub> = " << L0 * 100.0 << L" cm / "
        << i * 100.0 << L" cm = " << lambda << L"; " << HtmlBreak;
    out << GetText(339) << L": \u03BB<sub>lim</sub> = " << lambdaLim << L"; " << HtmlNewLine;
    if (lambda > 140.0)
        out << GetText(350) << L" " << lambda << L" > " << 140.0;
    else if (lambda < lambdaLim)
        out << GetText(347) << L" " << lambda << L" &lt; " << lambdaLim;
    else
        out << GetText(348) << L": " << lambdaLim << L" &lt; " << lambda << L" &lt; 140";
    out << HtmlBreak << HtmlNewLine << GetText(340);
    if (section->GetReinforcementFlag() || beam.HasLoads())
        out << L": e<sub>0</sub> = " << L"M<sub>Sd</sub>/N<sub>Sd</sub> ";
    else
        out << L" (" << GetText(352) << L")" << L": e<sub>0</sub> = "
            << L"0.6 * e<sub>02</sub> + 0.4 * e<sub>01</sub> > 0.4 * e<sub>02</sub> ";
    out << L" = " << e0 * 100.0 << L" cm " << (e0 > 0.1 * h ? L" > 0.1 * h = " : L" &lt; 0.1 * h = ")
        << 0.1 * h * 100.0 << L" cm;";
    if (e0 > 0.2 * h)
        out << HtmlNewLine << HtmlBreak << L"e<sub>0</sub> > 0.2 * h = " << 0.2 * h * 100.0 << L" cm; "
            << GetText(353);
    out << HtmlBreak << HtmlNewLine << GetText(341) << L": e<sub>a</sub> = \u03BD * L<sub>0</sub> / 2 = "
        << ea * 100.0 << L" cm;";
    out << HtmlBreak << HtmlNewLine << GetText(342)
        << L": e<sub>2</sub> = K<sub>1</sub> * 0.1 * L<sub>0</sub><sup>2</sup> * (1/r) = " << e2 * 100.0
        << L" cm; " << L"K1 = " << beam.DesignK1.Get(r, 0) << L"; K2 = 1;" << HtmlBreak;
    out << L"\u03B5<sub>yd</sub> = f<sub>yd</sub> / E<sub>S</sub> = " << fyd << L" / " << Es << L" = "
        << (Es != 0.0 ? fyd / Es * 1000.0 : 0.0) << L"<sup>o</sup>/<sub>oo</sub>; "
        << L"(1/r) = 2 * K<sub>2</sub> * \u03B5<sub>yd</sub> / (0.9*d) = ";
    {
        // The curvature is stored in 1/m: a hundredth of it per cm, with the decimals it needs.
        const DecimalsScope curvature(out, decimals + 4);
        out << beam.DesignCurvature.Get(r, 0) / 100.0;
    }
    out << L" 1/cm" << HtmlNewLine << HtmlBreak;
    out << GetText(343) << L": e<sub>tot</sub> = e<sub>0</sub> + e<sub>a</sub> + e<sub>2</sub> = "
        << e0 * 100.0 << L" + " << ea * 100.0 << L" + " << e2 * 100.0 << L" = " << etot * 100.0
        << L" cm (> h/20); " << GetText(351) << L";" << HtmlNewLine << HtmlBreak;
    out << GetText(344) << L": N<sub>Sd</sub> = " << NSd << L" kN; "
        << L"M<sub>Sd</sub> = e<sub>tot</sub> * N<sub>Sd</sub> = " << etot << L" * " << -NSd << L" = " << MSd
        << L" kNm;";
    {
        const DecimalsScope finer(out, decimals + 1);
        out << L" d<sub>1</sub>/h = " << (h != 0.0 ? section->d1 / h : 0.0) << L";" << HtmlBreak
            << L"m<sub>Sd</sub> = " << section->GetRelativeMoment(ci, MSd) << L"; n<sub>Sd</sub> = "
            << section->GetRelativeAxialForce(ci, NSd) << L"; omega = " << beam.DesignColumnOmega.Get(r, 0)
            << L";" << HtmlBreak << GetText(361) << L".";
    }
    out << HtmlCellEnd << HtmlRowEnd << HtmlNewLine;
}

void Protocol::WriteSpecialMemberTable(std::wostream& out, int row, SetAnchor& anchor) {
    const double f = ForceFactor();
    out << HtmlNewLine << L"<table cellspacing=0>" << HtmlNewLine;
    if (row >= 0)
        out << anchor.Caption();
    out << HtmlRowBegin << L"<th align=left colspan=10>" << GetText(250) << L": N<sub>x.Sd</sub> "
        << ForceUnitLabel() << L", \u03C3<sub>Nx.Sd</sub> [N/mm<sup>2</sup>], "
        << (IsElasticElastic() ? L"Sd / Rd [%]" : L"N<sub>x.Sd</sub> / N<sub>pl.Rd</sub> [%]")
        << L", dx [mm], " << RowLabel(row, L"", L" Min:", L" Max:") << HtmlHeadCellEnd << HtmlRowEnd
        << HtmlNewLine << HtmlRowBegin;
    int cells = 0;
    for (const VexaBeam* beam : Model.Beams) {
        if (!beam->IsSpecialMember())
            continue;
        if (cells > 0 && cells % 10 == 0)
            out << HtmlRowEnd << HtmlRowBegin << HtmlNewLine;
        DataCell(out, HtmlCellCenter, HtmlBold, EscapeMarkup(beam->Name), HtmlBoldEnd, HtmlBreak,
                 beam->ResultN.Get(row, 0) * f, HtmlBreak, beam->DesignSigmaN.Get(row, 0), HtmlBreak,
                 beam->DesignRatioBottom.Get(row, 0), HtmlBreak, beam->ResultU.Get(row, 0) * 1000.0);
        ++cells;
    }
    // The last row is filled to the table's width.
    if (cells % 10 != 0)
        out << L"<td colspan=" << 10 - cells % 10 << L">" << HtmlNbsp << L"</td>";
    out << HtmlRowEnd << HtmlNewLine;
    for (VexaBeam* beam : Model.Beams) {
        const Section* section = beam->GetSection();
        if (!beam->IsSpecialMember() || !beam->HasStabilityReport() || !section)
            continue;
        if (section->IsSteel())
            WriteSteelStabilityCheck(out, row, *beam, 10);
        else if (section->IsTimber())
            WriteTimberStabilityCheck(out, row, *beam, 10);
    }
    out << HtmlTableEnd << HtmlNewLine;
}

void Protocol::WriteInternalForcesAtSpecificPoints(int row) {
    const double f = ForceFactor();
    SetAnchor anchor = InternalForcesAnchor(Model, row);
    ReportStream out;
    SetNumberFormat(out, Settings.GetDecimals());
    out << HtmlNewLine;
    for (VexaBeam* beam : Model.Beams) {
        Section* section = beam->GetSection();
        if (beam->IsSpecialMember() || !section || !beam->GetMaterial())
            continue;
        if (!IsElasticElastic() && section->IsSteel()) {
            WriteSteelUtilisationAtSpecificPoints(out, row, *beam, anchor);
            continue;
        }
        const TableKind kind = KindOfTable(*section);
        auto* concrete = dynamic_cast<ConcreteSection*>(section);
        const int columns = kind == TableKind::Stress ? 14 : kind == TableKind::Concrete ? 15 : 5;
        out << L"<table cellspacing=0>" << HtmlNewLine << anchor.Caption() << HtmlNewLine << HtmlRowBegin
            << L"<th align=left colspan=" << columns << L">" << GetText(113) << L", " << GetText(90) << L": "
            << EscapeMarkup(beam->Name) << L" (" << EscapeMarkup(beam->SectionSeries) << L" "
            << EscapeMarkup(beam->SectionName) << L"; " << EscapeMarkup(beam->MaterialName) << L")";
        WriteMinMaxCaption(out, row);
        out << HtmlHeadCellEnd << HtmlRowEnd << HtmlNewLine;

        out << HtmlRowBegin;
        WriteForceHeads(out, *this);
        if (kind == TableKind::Stress)
            WriteStressHeads(out, *this, false);
        else if (kind == TableKind::Concrete && concrete)
            WriteConcreteGroupHeads(out, *this, Model, *beam, *concrete, row, false);
        out << HtmlEmptyHeadCell << HtmlRowEnd;
        out << HtmlRowBegin;
        WriteForceUnits(out);
        if (kind == TableKind::Stress)
            WriteStressUnits(out);
        else if (kind == TableKind::Concrete)
            WriteConcreteSubHeads(out, *this, false);
        out << HtmlEmptyHeadCell << HtmlRowEnd << HtmlNewLine << HtmlNewLine << HtmlNewLine;

        // The searched force (1 N, 2 V, 3 M) shows the value the search found.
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
        const VexaBeam& b = *beam;
        for (const auto& extreme : extremes) {
            int k = 0;
            double x = 0.0;
            const double found = (b.*extreme.search)(row, k, x);
            const double forces[] = {b.ResultN.Get(row, k), b.ResultV.Get(row, k), b.ResultM.Get(row, k)};
            out << HtmlRowBegin;
            DataCell(out, HtmlCellCenter, x);
            for (int q = 0; q < 3; ++q)
                DataCell(out, HtmlCellCenter, (q + 1 == extreme.force ? found : forces[q]) * f);
            if (kind == TableKind::Stress) {
                WriteStressValues(out, b, row, k);
            } else if (kind == TableKind::Concrete) {
                WriteDesignedValue(out, b.DesignAslBottom.Get(row, k));
                DataCell(out, HtmlCellCenter, b.DesignAlBottom.Get(row, k));
                WriteDesignedValue(out, b.DesignAslTop.Get(row, k));
                DataCell(out, HtmlCellCenter, b.DesignAlTop.Get(row, k));
                DataCell(out, HtmlCellCenter, b.DesignCompressionZone.Get(row, k) * 100.0);
                DataCell(out, HtmlCellCenter, b.DesignCotTheta.Get(row, k));
                DataCell(out, HtmlCellCenter, b.DesignVRd1.Get(row, k));
                DataCell(out, HtmlCellCenter, b.DesignVRd2.Get(row, k));
                WriteDesignedValue(out, b.DesignVRd3.Get(row, k));
                WriteDesignedValue(out, b.DesignAsw.Get(row, k));
            }
            DataCell(out, HtmlCellCenter, extreme.label, HtmlNbsp,
                     CheckMark(b.DesignCheck.Get(row, k) > 1e-9));
            out << HtmlRowEnd;
        }
        if (kind == TableKind::Stress) {
            WriteDesignParameters(out, row, *beam, columns);
            if (section->IsSteel())
                WriteSteelStabilityCheck(out, row, *beam, columns);
            else if (section->IsTimber())
                WriteTimberStabilityCheck(out, row, *beam, columns);
        }
        EndElementTable(out);
    }
    anchor.Close(out);
    Settings.DocumentText += out.str();
}
