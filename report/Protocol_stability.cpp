// Protocol: the member stability checks of a steel and of a timber element for one result row, in worked
// form (formula, numbers, result, verdict), written as rows of the element's table.
#include <algorithm>
#include <cmath>

#include "core/Escape.h"
#include "model/FrameModel.h"
#include "report/HtmlFragments.h"
#include "report/Protocol.h"
#include "report/ResultTables.h"
#include "sections/SteelSectionI.h"

namespace {
const double Threshold = 1e-4;

// The compression of the checks (positive), from the design record; a member without it takes minus its
// largest tension.
double StabilityCompression(const VexaBeam& beam, int row) {
    double Nc = -beam.DesignCompression.Get(row, 0);
    if (std::fabs(Nc) < Threshold)
        Nc = -beam.ResultN.RowMax(row);
    return Nc;
}

void WriteStabilityHeading(std::wostream& out, const Protocol& p, const VexaBeam& beam, int columns) {
    out << HtmlRowBegin << HtmlNewLine << L"<th align=left colspan=" << columns << L">" << HtmlNewLine
        << p.GetText(391) << L": " << EscapeMarkup(beam.Name) << HtmlHeadCellEnd << HtmlRowEnd << HtmlNewLine;
}

void BeginCheckRow(std::wostream& out, const Protocol& p, int title, int columns) {
    out << HtmlRowBegin << HtmlNewLine << L"<td align=left colspan=" << columns << L">" << HtmlBold
        << p.GetText(title) << L":" << HtmlBoldEnd;
}

void EndCheckRow(std::wostream& out) {
    out << HtmlCellEnd << HtmlRowEnd;
}

void WriteClosingRow(std::wostream& out, const Protocol& p, int columns) {
    out << HtmlRowBegin << L"<td align=left colspan=" << columns << L">" << p.GetText(397) << HtmlCellEnd
        << HtmlRowEnd << HtmlNewLine;
}

// Whether the lateral-torsional procedure covers the section's shape: whole I sections, tapered-flange I
// sections and the hollow sections.
bool HasLateralTorsionalProcedure(const Section& section) {
    switch (section.GetType()) {
    case Section::TypeSteelI: {
        const auto* i = dynamic_cast<const SteelSectionI*>(&section);
        return !(i && i->IsHalfSection());
    }
    case Section::TypeSteelIPN:
    case Section::TypeSteelO:
    case Section::TypeSteelHollowSquare:
    case Section::TypeSteelHollowRect:
        return true;
    default:
        return false;
    }
}

double Ratio(double numerator, double denominator) {
    return std::fabs(numerator / denominator);
}
} // namespace

// The design strength printed is the one the element's checks divide by, fyk kmod / gammaM, as in the
// design-parameter row; the buckling resistances are the element's own.
void Protocol::WriteSteelStabilityCheck(std::wostream& out, int row, VexaBeam& beam, int columns) {
    Section* s = beam.GetSection();
    const Material* m = beam.GetMaterial();
    if (!beam.HasStabilityReport() || !s || !s->IsSteel() || !m)
        return;
    const int P = Settings.GetDecimals(), P3 = std::max(3, P), P4 = std::max(4, P);
    const double t = Threshold;
    const double gammaM = Model.GetGammaM(row), kmod = Model.GetKmod(row);
    const double fyd = m->fyk * kmod / gammaM;
    const double fy = m->fyk, E = m->E, G = m->GetShearModulus();
    const double Nc = StabilityCompression(beam, row);
    const double Md = beam.DesignMoment.Get(row, 0);
    const int sectionClass = static_cast<int>(beam.DesignClass.RowMax(row));
    const bool rotated = s->IsRotated();
    const bool elastic = sectionClass > 2;
    const double Wel = rotated ? s->GetWz() : s->GetWy();
    const double W = elastic ? Wel : rotated ? s->GetWplz() : s->GetWply();
    const wchar_t* const modulus = elastic ? L"el" : L"pl";
    const double A = s->GetA();
    const double L = beam.GetLength();
    const double ly = beam.GetBucklingLength(true), lz = beam.GetBucklingLength(false);
    const double iy = rotated ? s->GetRadiusZ() : s->GetRadiusY();
    const double iz = rotated ? s->GetRadiusY() : s->GetRadiusZ();
    const double NbRdY = beam.GetNbRd(row, true), NbRdZ = beam.GetNbRd(row, false);
    const double chiY = beam.GetChi(row, true, false), chiZ = beam.GetChi(row, false, false);

    WriteStabilityHeading(out, *this, beam, columns);
    if (Nc > t) {
        BeginCheckRow(out, *this, 392, columns);
        out.precision(P);
        out << L" l<sub>y</sub> = \u03B2<sub>y</sub> * L = " << beam.beta << L" * " << L << L" = " << ly
            << L" m; " << L"\u03BB<sub>y</sub> = l<sub>y</sub> / i<sub>y</sub> = " << ly * 100.0 << L" cm / "
            << iy * 100.0 << L" cm = " << beam.GetSlenderness(true);
        out.precision(P3);
        out << L"; " << L"\u03BB<sub>1</sub> = " << m->GetLambda1() << L"; " << HtmlUnderline << L"\u03BB"
            << HtmlUnderlineEnd << L"<sub>y</sub> = " << beam.GetRelativeSlenderness(true) << L"; "
            << L"\u03C7<sub>y</sub> = " << chiY << L";";
        out << HtmlBreak << HtmlNbsp
            << L"N<sub>y.b.Rd</sub> = \u03C7<sub>y</sub>*\u03B2<sub>A</sub>*A<sub>x</sub>*f<sub>yd</sub> = "
            << chiY;
        out.precision(P);
        out << L" * 1.0 * " << A * 1e4 << L"*10<sup>-4</sup> * " << fyd << L"*10<sup>3</sup>" << L" = "
            << NbRdY << L" kN; " << L"N<sub>x.Sd</sub>/N<sub>y.b.Rd</sub> = " << Nc << L"/" << NbRdY
            << L" = ";
        out.precision(P3);
        out << Ratio(Nc, NbRdY) << Verdict(Ratio(Nc, NbRdY));
        out.precision(P);
        out << HtmlBreak << HtmlNbsp << L"l<sub>z</sub> = \u03B2<sub>z</sub> * L = " << beam.betaz << L" * "
            << L << L" = " << lz << L" m; " << L"\u03BB" << L"<sub>z</sub> = l<sub>z</sub> / i<sub>z</sub> = "
            << lz * 100.0 << L" cm / " << iz * 100.0 << L" cm = " << beam.GetSlenderness(false) << L"; ";
        out.precision(P3);
        out << HtmlUnderline << L"\u03BB" << HtmlUnderlineEnd << L"<sub>z</sub> = "
            << beam.GetRelativeSlenderness(false) << L"; \u03C7<sub>z</sub> = " << chiZ << L";" << HtmlBreak
            << HtmlNbsp
            << L"N<sub>z.b.Rd</sub> = \u03C7<sub>z</sub>*\u03B2<sub>A</sub>*A<sub>x</sub>*f<sub>yd</sub> = "
            << chiZ;
        out.precision(P);
        out << L" * 1.0 * " << A * 1e4 << L"*10<sup>-4</sup> * " << fyd << L"*10<sup>3</sup>" << L" = "
            << NbRdZ << L" kN; " << L"N<sub>x.Sd</sub>/N<sub>z.b.Rd</sub> = " << Nc << L"/" << NbRdZ
            << L" = ";
        out.precision(P3);
        out << Ratio(Nc, NbRdZ) << Verdict(Ratio(Nc, NbRdZ));
        out.precision(P);
        if (std::fabs(Md) > t) {
            const double ky = beam.GetBucklingK(row, true, false);
            out << HtmlBreak << HtmlNbsp << L"N<sub>cr.y</sub> = "
                << L"\u03C0<sup>2</sup>*E*I<sub>y</sub>/l<sub>y</sub><sup>2</sup> = " << beam.GetNcr(true);
            out.precision(P4);
            out << L" kN;" << L" \u03B2<sub>M</sub> = " << beam.GetBetaM(row, true)
                << L"; \u03BC<sub>y</sub> = " << beam.GetMu(row, true, false) << L"; k<sub>y</sub> = " << ky;
            out.precision(P);
            out << HtmlBreak << HtmlNbsp
                << L"N<sub>x.Sd</sub> / "
                   L"(\u03C7<sub>y</sub>*A<sub>x</sub>*f<sub>yd</sub>)+(k<sub>y</sub>*M<sub>yy.Sd</sub>) "
                   L"/ (W<sub>"
                << modulus << L".y</sub>*f<sub>yd</sub>) = " << Nc << L"/" << NbRdY << L"+";
            out.precision(P3);
            out << ky << L"*";
            out.precision(P);
            out << Md << L"/(" << W * 1e6 << L"*10<sup>-6</sup>*" << fyd << L"*10<sup>3</sup>) = ";
            out.precision(P3);
            const double r1 = Ratio(Nc, NbRdY), r2 = Ratio(ky * Md, W * fyd * 1000.0);
            out << r1 << L"+" << r2 << L" = " << r1 + r2 << Verdict(r1 + r2);
            out.precision(P);
        }
        EndCheckRow(out);
    }

    if (!HasLateralTorsionalProcedure(*s)) {
        out << HtmlRowBegin << L"<td align=left colspan=" << columns << L">" << GetText(398) << HtmlBreak
            << GetText(394) << GetText(395) << GetText(396) << HtmlBreak << GetText(397) << HtmlCellEnd
            << HtmlRowEnd << HtmlNewLine;
        return;
    }
    if (std::fabs(Md) < t) {
        WriteClosingRow(out, *this, columns);
        return;
    }
    const double cTheta = beam.cThetak;
    const bool restrained = std::fabs(cTheta) > 1e-9;
    const double c = s->GetLtbTerm(lz, E, G, cTheta);
    const double zg = rotated ? s->GetYs() : s->GetZs();
    const double NcrZ = beam.GetNcr(false);
    const double C1 = beam.GetC1(row, true), C2 = beam.GetC2(row);
    const double Mcr = beam.GetMcr(row, true);
    const double chiLT = beam.GetChi(row, true, true);
    const double MbRd = beam.GetMbRd(row);
    BeginCheckRow(out, *this, 393, columns);
    out.precision(P);
    if (restrained)
        out << L" c<sub>\u03C5,\u03BA</sub> = " << cTheta << L" kNm/m; "
            << L" I<sub>xx.id</sub> = I<sub>xx</sub> +"
            << L"c<sub>\u03C5,\u03BA</sub>*l<sub>z</sub><sup>2</sup>/(\u03C0<sup>2</sup>*G) = "
            << s->GetIt() * 1e8 << L" + " << beam.GetRestraintTorsionTerm(true) * 1e8 << L" = "
            << beam.GetEffectiveIt(true) * 1e8 << L" cm<sup>4</sup>;" << HtmlBreak;
    out << HtmlNbsp << L"c<sup>2</sup>=" << L"I<sub>w</sub>/I<sub>z</sub>"
        << L"+l<sub>z</sub><sup>2</sup>*G*I<sub>xx" << (restrained ? L".id" : L"")
        << L"</sub>/(\u03C0<sup>2</sup>E*I<sub>z</sub>)=" << c * c * 1e4 << L" cm<sup>2</sup>; " << L"c="
        << c * 100.0 << L" cm; " << L"z<sub>g</sub>=" << zg * 100.0 << L" cm; ";
    out << L"N<sub>cr.z</sub>=\u03C0<sup>2</sup>*E*I<sub>z</sub>/l<sub>z</sub><sup>2</sup>=" << NcrZ
        << L" kN; " << L"C<sub>1</sub>=";
    out.precision(P3);
    out << C1 << L";" << L"C<sub>2</sub>=" << C2 << L";";
    out << HtmlBreak << HtmlNbsp << L"M<sub>cr</sub> = C<sub>1</sub> * N<sub>cr.z</sub> * (" << HtmlSquareRoot
        << L"(c<sup>2</sup> + (C<sub>2</sub>*z<sub>g</sub>)<sup>2</sup>)"
        << L" - C<sub>2</sub>*z<sub>g</sub>)" << L" = " << C1 << L"*";
    out.precision(P);
    out << NcrZ << L"*(" << HtmlSquareRoot << L"(" << c * c * 1e4 << L"*10<sup>-4</sup>+"
        << C2 * C2 * zg * zg * 1e4 << L"*10<sup>-4</sup>)-" << C2 << L"*" << zg * 100.0
        << L"*10<sup>-2</sup>) = " << Mcr << L" kNm;";
    out << HtmlBreak << HtmlNbsp << HtmlUnderline << HtmlLambda << HtmlUnderlineEnd << L"<sub>LT</sub>"
        << L" = " << HtmlSquareRoot << L"(\u03B2<sub>w</sub>W<sub>pl.y</sub>*f<sub>y</sub>/M<sub>cr</sub>) = "
        << HtmlSquareRoot << L"(" << W * 1e6 << L"*10<sup>-6</sup>*" << fy << L"*10<sup>3</sup>/" << Mcr
        << L")=";
    out.precision(P3);
    out << beam.GetRelativeSlendernessLT(row) << L" ; " << L" \u03C7<sub>LT</sub>=" << chiLT << L";";
    out << HtmlBreak << HtmlNbsp << L"M<sub>b.Rd</sub> = \u03C7<sub>LT</sub>*W<sub>"
        << (elastic ? L"el.y" : L"pl.y") << L"</sub>*f<sub>yd</sub> = " << chiLT << L"*";
    out.precision(P);
    out << W * 1e6 << L"*10<sup>-6</sup>*" << fyd << L"*10<sup>3</sup> = " << MbRd << L" kNm; ";
    if (Nc > -t) {
        out << L"M<sub>yy.Sd</sub> / M<sub>b.Rd</sub> = " << Md << L" / " << MbRd << L" = ";
        out.precision(P3);
        out << Ratio(Md, MbRd) << Verdict(Ratio(Md, MbRd));
    }
    if (Nc > t) {
        const double kLT = beam.GetBucklingK(row, true, true);
        out << HtmlBreak << HtmlNbsp;
        out.precision(P3);
        out << L"\u03B2<sub>M.LT</sub> = " << beam.GetBetaM(row, true) << L"; "
            << L"\u03BC<sub>LT</sub> = 0.15*" << HtmlUnderline << L"\u03BB" << HtmlUnderlineEnd
            << L"<sub>z</sub>*\u03B2<sub>M.LT</sub>-0.15 = " << beam.GetMu(row, true, true)
            << L"; k<sub>LT</sub> = " << kLT;
        out.precision(P);
        out << L"; N<sub>x.Sd</sub> / (\u03C7<sub>z</sub>*A<sub>x</sub>*f<sub>yd</sub>) + "
            << L"(k<sub>LT</sub>*M<sub>yy.Sd</sub>) / (\u03C7<sub>LT</sub>*W<sub>" << modulus
            << L".y</sub>*f<sub>yd</sub>)" << HtmlBreak << HtmlNbsp << L"= " << Nc << L"/" << NbRdZ
            << L" + (";
        out.precision(P3);
        out << kLT << L"*";
        out.precision(P);
        out << Md << L")/(";
        out.precision(P3);
        out << chiLT << L"*";
        out.precision(P);
        out << W * 1e6 << L"*10<sup>-6</sup>*" << fyd << L"*10<sup>3</sup>)=";
        out.precision(P3);
        const double r1 = Ratio(Nc, NbRdZ), r2 = Ratio(kLT * Md, MbRd);
        out << r1 << L"+" << r2 << L"=" << r1 + r2 << Verdict(r1 + r2);
    }
    if (Nc < -t) {
        const double sigmaM = std::fabs(Md * 0.001 / Wel), sigmaN = std::fabs(0.8 * Nc * 0.001 / A);
        const double sigmaCom = std::max(0.0, sigmaM - sigmaN);
        const double Meff = Wel * sigmaCom * 1000.0;
        out << HtmlBreak << HtmlNbsp << L"\u03C3<sub>com.Ed</sub> = "
            << L"M<sub>Sd</sub>/W<sub>com</sub>-\u03C8<sub>vec</sub>*N<sub>t.Sd</sub>/A<sub>xx</sub> = " << Md
            << L"*10<sup>-3</sup>/" << Wel * 1e6 << L"*10<sup>-6</sup>-" << 0.8 << L"*" << std::fabs(Nc)
            << L"*10<sup>-3</sup>/" << A * 1e4 << L"*10<sup>-4</sup> = " << sigmaM << L"-" << sigmaN << L"="
            << sigmaCom << L" MN/m<sup>2</sup>; " << HtmlBreak << HtmlNbsp
            << L"M<sub>eff.Sd</sub>=W<sub>com</sub>*" << L"\u03C3<sub>com.Ed</sub> = " << Wel * 1e6
            << L"*10<sup>-6</sup>*" << sigmaCom << L"*10<sup>3</sup>=" << Meff << L" kNm; "
            << L"M<sub>eff.Sd</sub>/M<sub>b.Rd</sub>=" << Meff << L"/" << MbRd << L"=" << Ratio(Meff, MbRd)
            << Verdict(Ratio(Meff, MbRd));
    }
    out.precision(P);
    out << HtmlCellEnd << HtmlRowEnd << HtmlNewLine;
    WriteClosingRow(out, *this, columns);
}

void Protocol::WriteTimberStabilityCheck(std::wostream& out, int row, VexaBeam& beam, int columns) {
    Section* s = beam.GetSection();
    const Material* m = beam.GetMaterial();
    if (!beam.HasStabilityReport() || !s || !s->IsTimber() || !m)
        return;
    const int P = Settings.GetDecimals(), P3 = std::max(3, P);
    const double t = Threshold;
    const double toDesign = Model.GetKmod(row) / Model.GetGammaM(row);
    const double fmd = m->fyk * toDesign, fc0d = m->fck * toDesign, fmk = m->fyk;
    const double E005 = m->E005 * 0.001, G05 = m->G005 * 0.001;
    const double Nc = StabilityCompression(beam, row);
    const double Md = beam.DesignMoment.Get(row, 0);
    const double A = s->GetA(), Wy = s->GetWy(), Iz = s->GetIz();
    const double L = beam.GetLength();
    const double ly = beam.GetBucklingLength(true), lz = beam.GetBucklingLength(false);
    const double sigmaC = Nc * 0.001 / A, sigmaM = Md * 0.001 / Wy;
    const double kcrit = beam.GetTimberBucklingFactor(true, true);

    WriteStabilityHeading(out, *this, beam, columns);
    out.precision(P);
    if (Nc > t) {
        const double kcy = beam.GetTimberBucklingFactor(true, false),
                     kcz = beam.GetTimberBucklingFactor(false, false);
        BeginCheckRow(out, *this, 392, columns);
        out << L" l<sub>y</sub> = \u03B2<sub>y</sub> * L = " << beam.beta << L"*" << L << L"=" << ly << L"m; "
            << L"\u03BB<sub>y</sub> = l<sub>y</sub> / i<sub>y</sub> = " << ly * 100.0 << L"cm/"
            << s->GetRadiusY() * 100.0 << L"cm=" << beam.GetSlenderness(true);
        out.precision(P3);
        out << L"; " << L"\u03BB" << L"<sub>y,rel</sub>=" << beam.GetRelativeSlenderness(true) << L"; "
            << L"\u03B2" << L"<sub>c</sub>=" << m->betaM << L"; " << L"k" << L"<sub>y</sub>="
            << beam.GetBucklingK(row, true, false) << L"; " << L"k" << L"<sub>c,y</sub>=" << kcy << L"; ";
        const double r1 = Ratio(sigmaC, kcy * fc0d), r2 = Ratio(sigmaM, kcrit * fmd);
        out << HtmlBreak << HtmlNbsp << L"\u03C3<sub>c,0,d</sub>/(k<sub>c,y</sub> * f<sub>c,0,d</sub>)";
        if (r2 > t)
            out << L" + \u03C3<sub>m,d</sub>/(k<sub>crit</sub> * f<sub>m,d</sub>)";
        out << L" = " << sigmaC << L"/(" << kcy << L"*" << fc0d << L")";
        if (r2 > t)
            out << L"+" << sigmaM << L"/(" << kcrit << L"*" << fmd << L")";
        out << L"=" << r1;
        if (r2 > t)
            out << L"+" << r2 << L"=" << r1 + r2;
        out << Verdict(r1 + r2);
        out.precision(P);
        out << HtmlBreak << HtmlNbsp << L"l<sub>z</sub> = \u03B2<sub>z</sub> * L = " << beam.betaz << L"*"
            << L << L"=" << lz << L"m; " << L"\u03BB<sub>z</sub> = l<sub>z</sub> / i<sub>z</sub> = "
            << lz * 100.0 << L"cm/" << s->GetRadiusZ() * 100.0 << L"cm=" << beam.GetSlenderness(false);
        out.precision(P3);
        out << L"; " << L"\u03BB" << L"<sub>z,rel</sub>=" << beam.GetRelativeSlenderness(false) << L"; "
            << L"k" << L"<sub>z</sub>=" << beam.GetBucklingK(row, false, false) << L"; " << L"k"
            << L"<sub>c,z</sub>=" << kcz << L"; " << HtmlBreak << HtmlNbsp
            << L"\u03C3<sub>c,0,d</sub>/(k<sub>c,z</sub> * f<sub>c,0,d</sub>) = " << sigmaC << L"/(" << kcz
            << L"*" << fc0d << L") = " << Ratio(sigmaC, kcz * fc0d) << Verdict(Ratio(sigmaC, kcz * fc0d));
        out.precision(P);
        EndCheckRow(out);
    }
    if (std::fabs(Md) > t) {
        const bool restrained = std::fabs(beam.cThetak) > 1e-9;
        double Ixx = s->GetIt();
        BeginCheckRow(out, *this, 393, columns);
        out << L" l<sub>ef</sub>=l<sub>z</sub>=\u03B2<sub>z</sub>*L=" << lz << L"m; ";
        if (restrained) {
            const double delta = beam.GetRestraintTorsionTerm(true);
            out << L" c<sub>\u03C5,\u03BA</sub>=" << beam.cThetak << L"kNm/m; "
                << L" I<sub>xx.id</sub>=I<sub>xx</sub>+"
                << L"c<sub>\u03C5,\u03BA</sub>*l<sub>z</sub><sup>2</sup>/(\u03C0<sup>2</sup>*G<sub>05</sub>)="
                << Ixx * 1e8 << L"+" << delta * 1e8 << L"=" << beam.GetEffectiveIt(true) * 1e8
                << L"cm<sup>4</sup>;" << HtmlBreak << HtmlNbsp;
            Ixx += delta;
        }
        const double im = std::sqrt(Iz * Ixx) / Wy;
        const double sigmaCrit = beam.GetTimberCriticalBendingStress();
        out << L"i<sub>m</sub>=" << HtmlSquareRoot << L"(I<sub>zz</sub>*I<sub>xx"
            << (restrained ? L".id" : L"") << L"</sub>)/W<sub>yy</sub> = " << HtmlSquareRoot << L"("
            << Iz * 1e8 << L"*" << Ixx * 1e8 << L")/" << Wy * 1e6 << L"=" << im * 100.0 << L"*1/cm";
        out << HtmlBreak << HtmlNbsp << L"\u03C3<sub>m,crit</sub> = \u03C0*i<sub>m</sub>*E<sub>0,05</sub>*"
            << HtmlSquareRoot << L"(G<sub>05</sub>/E<sub>0,05</sub>)/l<sub>ef</sub>=" << L"\u03C0*"
            << im * 100.0 << L"*10<sup>-2</sup>*" << E005 << L"*" << HtmlSquareRoot << L"(" << G05 << L"/"
            << E005 << L")/" << lz << L"=" << sigmaCrit << L"MN/m<sup>2</sup>";
        out.precision(P3);
        out << HtmlBreak << HtmlNbsp << L"\u03BB<sub>rel,m</sub> = " << HtmlSquareRoot
            << L"(f<sub>m,k</sub>/\u03C3<sub>m,crit</sub>)=" << HtmlSquareRoot << L"(" << fmk << L"/"
            << sigmaCrit << L")=" << beam.GetTimberRelativeSlendernessM() << L"; k<sub>crit</sub> = " << kcrit
            << L"; \u03C3<sub>m,d</sub>/(k<sub>crit</sub> * f<sub>m,d</sub>) = " << std::fabs(sigmaM) << L"/("
            << kcrit << L"*" << fmd << L") = " << Ratio(sigmaM, kcrit * fmd)
            << Verdict(Ratio(sigmaM, kcrit * fmd));
        out.precision(P);
        EndCheckRow(out);
    }
    WriteClosingRow(out, *this, columns);
}
