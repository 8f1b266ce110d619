// VexaBeam: member stability of steel and timber elements by the equivalent-member method (Eurocode or DIN):
// flexural buckling with bending interaction and lateral-torsional buckling (timber: buckling and tipping),
// stored as fractions per result row; also the slenderness limit of reinforced-concrete columns. Lengths m,
// forces kN, moments kNm, moduli kN/m², strengths N/mm².
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Format.h"
#include "core/Globals.h"
#include "element/ElementModel.h"
#include "element/LoadCase.h"
#include "element/LoadCombination.h"
#include "sections/Material.h"
#include "sections/Section.h"
#include "element/VexaBeam.h"
#include "sections/ConcreteSection.h"
#include "sections/SteelSectionI.h"

namespace {
// The fraction reported for a force or moment that meets no resistance at all (a zero critical moment, a zero
// buckling resistance): a finite value that fails every check.
constexpr double NoResistance = 1000.0;

// |action / resistance|, NoResistance for an action that meets a resistance of (about) zero.
double Fraction(double action, double resistance) {
    if (std::fabs(resistance) > 1e-9 && std::isfinite(resistance))
        return std::fabs(action / resistance);
    return std::fabs(action) < 1e-9 ? 0.0 : NoResistance;
}

bool HasCell(const Matrix& m, int row, int col) {
    return row >= 0 && row < m.rows && col >= 0 && col < m.cols;
}

// The compressive force (compression positive) of a stability check: the design compression of the row, or
// without one the largest axial force of the row with its sign turned.
double StabilityCompression(const VexaBeam& beam, int row) {
    const double Nc = HasCell(beam.DesignNSd, row, 0) ? -beam.DesignNSd[row][0] : 0.0;
    if (std::fabs(Nc) < 1e-9)
        return -beam.ResultN.RowMax(row);
    return Nc;
}
} // namespace

// Section properties about the strong (bending) and the weak axis; a rotated section bends about its z axis.
namespace {
double AxisI(Section& s, bool strongAxis) {
    return strongAxis != s.IsRotated() ? s.GetIy() : s.GetIz();
}
double AxisWel(Section& s, bool strongAxis) {
    return strongAxis != s.IsRotated() ? s.GetWy() : s.GetWz();
}
double AxisWpl(Section& s, bool strongAxis) {
    return strongAxis != s.IsRotated() ? s.GetWply() : s.GetWplz();
}
double AxisRadius(Section& s, bool strongAxis) {
    const double A = s.GetA();
    const double I = AxisI(s, strongAxis);
    return A > 0.0 && I > 0.0 ? std::sqrt(I / A) : 0.0;
}
// Shear modulus for torsion: timber uses its 5 % value.
double TorsionModulus(const Section& s, const Material& m) {
    return s.IsTimber() ? m.G005 : m.GetShearModulus();
}
// The element's bending modulus for a row: plastic up to class 2, elastic otherwise.
double RowBendingModulus(Section& s, const Matrix& classes, int row) {
    return classes.RowMax(row) <= 2.0 ? AxisWpl(s, true) : AxisWel(s, true);
}
} // namespace

double VexaBeam::GetBucklingLength(bool strongAxis) const {
    return GetLength() * (strongAxis ? beta : betaz);
}

double VexaBeam::GetSlenderness(bool strongAxis) const {
    Section* section = GetSection();
    if (!section)
        return 1000.0;
    const double i = AxisRadius(*section, strongAxis);
    return i > 0.0 ? GetBucklingLength(strongAxis) / i : 1000.0;
}

double VexaBeam::GetNcr(bool strongAxis) const {
    Section* section = GetSection();
    const Material* material = GetMaterial();
    const double Lcr = GetBucklingLength(strongAxis);
    if (!Model || !section || !material || Lcr < 1e-9)
        return 0.0;
    return std::numbers::pi * std::numbers::pi * material->E * AxisI(*section, strongAxis) / (Lcr * Lcr);
}

double VexaBeam::GetRelativeSlenderness(bool strongAxis) const {
    Section* section = GetSection();
    const Material* material = GetMaterial();
    if (!Model || !section || !material)
        return 0.0;
    if (section->IsTimber()) {
        // Without a 5 % modulus the member has no stiffness to resist buckling.
        if (material->E005 * 0.001 < 1e-9)
            return 1000.0;
        return GetSlenderness(strongAxis) / std::numbers::pi *
               std::sqrt(material->fck / (material->E005 * 0.001));
    }
    const double Ncr = GetNcr(strongAxis) * 0.001;
    if (std::fabs(Ncr) < 1e-9)
        return 0.0;
    return std::sqrt(std::max(0.0, section->GetA() * material->fyk / Ncr));
}

double VexaBeam::GetRelativeSlendernessLT(int row) const {
    Section* section = GetSection();
    const Material* material = GetMaterial();
    if (!section || !material)
        return 0.0;
    const double Mcr = GetMcr(row, true);
    // A zero critical moment has no slenderness: GetChi gives such a member no resistance.
    if (Mcr < 1e-9 || !std::isfinite(Mcr))
        return 0.0;
    return std::sqrt(
        std::max(0.0, RowBendingModulus(*section, DesignClass, row) * material->fyk * 1000.0 / Mcr));
}

double VexaBeam::GetImperfectionFactor(bool strongAxis) const {
    Section* section = GetSection();
    if (!section)
        return 0.76;
    switch (section->GetBucklingCurve(strongAxis != section->IsRotated())) {
    case 1:
        return 0.21;
    case 2:
        return 0.34;
    case 3:
        return 0.49;
    default:
        return 0.76;
    }
}

double VexaBeam::GetPhi(int row, bool strongAxis, bool lateral) const {
    if (!GetSection())
        return 0.0;
    const double alpha = lateral ? 0.21 : GetImperfectionFactor(strongAxis);
    const double lambda = lateral ? GetRelativeSlendernessLT(row) : GetRelativeSlenderness(strongAxis);
    return 0.5 * (1.0 + alpha * (lambda - 0.2) + lambda * lambda);
}

double VexaBeam::GetChi(int row, bool strongAxis, bool lateral) const {
    if (lateral) {
        const double Mcr = GetMcr(row, true);
        if (Mcr < 1e-9 || !std::isfinite(Mcr))
            return 0.0;
    }
    const double phi = GetPhi(row, strongAxis, lateral);
    const double lambda = lateral ? GetRelativeSlendernessLT(row) : GetRelativeSlenderness(strongAxis);
    if (lambda < 0.2 + 1e-9)
        return 1.0;
    if (std::fabs(phi) < 1e-9 || lambda > phi)
        return 0.0;
    const double denominator = phi + std::sqrt(phi * phi - lambda * lambda);
    if (std::fabs(denominator) < 1e-9)
        return 0.0;
    return std::min(1.0, 1.0 / denominator);
}

double VexaBeam::GetNbRd(int row, bool strongAxis) const {
    Section* section = GetSection();
    const Material* material = GetMaterial();
    if (!Model || !section || !material)
        return 0.0;
    const double gammaM = Model->GetGammaM(row);
    if (gammaM < 1e-9)
        return 0.0;
    return GetChi(row, strongAxis, false) * section->GetA() * material->fyk * 1000.0 / gammaM;
}

double VexaBeam::GetMbRd(int row) const {
    Section* section = GetSection();
    const Material* material = GetMaterial();
    if (!Model || !section || !material)
        return 0.0;
    const double gammaM = Model->GetGammaM(row);
    if (gammaM < 1e-9)
        return 0.0;
    return GetChi(row, true, true) * RowBendingModulus(*section, DesignClass, row) * material->fyk / gammaM *
           1000.0;
}

double VexaBeam::GetEffectiveIt(bool strongAxis) const {
    Section* section = GetSection();
    if (!section)
        return 0.0;
    const double It = section->GetIt();
    return std::fabs(cThetak) >= 1e-9 ? It + GetRestraintTorsionTerm(strongAxis) : It;
}

double VexaBeam::GetRestraintTorsionTerm(bool strongAxis) const {
    Section* section = GetSection();
    const Material* material = GetMaterial();
    if (std::fabs(cThetak) < 1e-9 || !section || !material)
        return 0.0;
    const double G = TorsionModulus(*section, *material);
    if (G < 1e-9)
        return 0.0;
    const double Lcr = GetBucklingLength(!strongAxis);
    return cThetak * Lcr * Lcr / (std::numbers::pi * std::numbers::pi * G);
}

double VexaBeam::GetMcr(int row, bool strongAxis) const {
    Section* section = GetSection();
    const Material* material = GetMaterial();
    if (!section || !material)
        return 0.0;
    const double Lcr = GetBucklingLength(!strongAxis);
    const double Ncr = GetNcr(!strongAxis);
    const double G = TorsionModulus(*section, *material);
    // The radius term needs a stiffness about the weak axis, a modulus and, with a restraint, a shear
    // modulus.
    if (material->E <= 0.0 || AxisI(*section, false) <= 0.0 || (std::fabs(cThetak) > 1e-9 && G <= 0.0))
        return 0.0;
    const double c = section->GetLtbTerm(Lcr, material->E, G, cThetak);
    const double zp = section->IsRotated() ? section->GetYs() : section->GetZs();
    const double C2 = GetC2(row);
    const double Mcr = GetC1(row, strongAxis) * Ncr * (std::sqrt(c * c + C2 * C2 * zp * zp) - C2 * zp);
    return std::isfinite(Mcr) ? Mcr : 0.0;
}

namespace {
// End moments of a row: M at the first and at the last place.
void EndMoments(const Matrix& M, int row, int places, double& M1, double& M2) {
    M1 = HasCell(M, row, 0) ? M[row][0] : 0.0;
    M2 = HasCell(M, row, places - 1) ? M[row][places - 1] : 0.0;
}
double Inverted(double psi) {
    return std::fabs(psi) > 1.0 ? 1.0 / psi : psi;
}
} // namespace

double VexaBeam::GetMidspanMoment(int row) const {
    const int places = std::min(GetResultPointCount(), std::min(ResultM.cols, Places.cols));
    const int n = places - 1;
    const double L = GetLength();
    if (n < 4 || row < 0 || row >= ResultM.rows || Places.rows < 1 || L < 1e-9)
        return 0.0;
    int k = n / 2;
    for (int i = 0; i < n; ++i)
        if (Places[0][i] > L / 2.0 - 1e-9) {
            k = i;
            break;
        }
    const double M1 = ResultM[row][0], M2 = ResultM[row][n];
    return M1 + (M2 - M1) * Places[0][k] / L - ResultM[row][k];
}

double VexaBeam::GetC1(int row, bool) const {
    const Node* start = GetStartNode();
    const Node* end = GetEndNode();
    if (!Model || !start || !end || Model->IsSupported(*start) != Model->IsSupported(*end))
        return 1.0;
    if (std::fabs(betaz - 1.0) > 1e-4)
        return 1.0;
    double M1, M2;
    EndMoments(ResultM, row, std::min(GetResultPointCount(), ResultM.cols), M1, M2);
    double psi;
    if (std::fabs(M1) > 1e-4)
        psi = M2 / M1;
    else
        psi = std::fabs(M2) >= 1e-4 ? 0.0 : 1.0;
    psi = Inverted(psi);
    const bool ec = IsEurocode();
    double C1 = ec ? std::min(2.7, 1.88 - 1.40 * psi + 0.52 * psi * psi) : 1.77 - 0.77 * psi;
    if (std::fabs(GetMidspanMoment(row)) > 1e-4) {
        if (HasPointLoadInRow(row))
            C1 = 1.0;
        if (HasDistributedLoadInRow(row)) {
            const double uniform = ec ? 1.132 : 1.12;
            if (std::fabs(M1) < 1e-4 && std::fabs(M2) < 1e-4)
                C1 = uniform;
            else
                C1 = std::min(C1, uniform);
        }
    }
    return C1;
}

double VexaBeam::GetC2(int row) const {
    if (!Model || std::fabs(GetMidspanMoment(row)) < 1e-4)
        return 0.0;
    const bool point = HasPointLoadInRow(row), distributed = HasDistributedLoadInRow(row);
    if (!IsEurocode())
        return point || distributed ? 0.5 : 0.0;
    double M1, M2;
    EndMoments(ResultM, row, std::min(GetResultPointCount(), ResultM.cols), M1, M2);
    if (std::fabs(M1) >= 1e-4 || std::fabs(M2) >= 1e-4)
        return distributed ? 1.562 : point ? 1.267 : 0.0;
    return point ? 0.553 : distributed ? 0.459 : 0.0;
}

double VexaBeam::GetBetaM(int row, bool) const {
    double M1, M2;
    EndMoments(ResultM, row, std::min(GetResultPointCount(), ResultM.cols), M1, M2);
    const bool big1 = std::fabs(M1) > 1e-9, big2 = std::fabs(M2) > 1e-9;
    double psi = big1 && big2 ? M2 / M1 : (big1 || big2 ? 0.0 : 1.0);
    psi = Inverted(psi);
    const double MQ = std::fabs(GetMidspanMoment(row));
    const double base = 1.8 - 0.7 * psi;
    if (MQ < 1e-4)
        return base;
    const double dM = std::fabs(std::max(0.0, ResultM.RowMax(row)) - std::min(0.0, ResultM.RowMin(row)));
    const double q = HasPointLoadInRow(row) && !HasDistributedLoadInRow(row) ? 0.4 : 0.5;
    return dM > 1e-9 ? base + (0.7 * psi - q) * MQ / dM : base;
}

double VexaBeam::GetMu(int row, bool strongAxis, bool lateral) const {
    Section* section = GetSection();
    if (!section)
        return 0.0;
    const double lambda = GetRelativeSlenderness(lateral ? !strongAxis : strongAxis);
    const double betaM = GetBetaM(row, strongAxis);
    double mu;
    if (lateral) {
        mu = 0.15 * lambda * betaM - 0.15;
    } else {
        mu = lambda * (2.0 * betaM - 4.0);
        const double Wel = AxisWel(*section, strongAxis);
        if (DesignClass.RowMax(row) <= 2.0 && std::fabs(Wel) > 1e-12)
            mu += (AxisWpl(*section, strongAxis) - Wel) / Wel;
    }
    return std::min(mu, 0.9);
}

double VexaBeam::GetBucklingK(int row, bool strongAxis, bool lateral) const {
    Section* section = GetSection();
    const Material* material = GetMaterial();
    if (!Model || !section || !material)
        return 0.0;
    if (section->IsTimber()) {
        const double lambda = GetRelativeSlenderness(strongAxis);
        return 0.5 * (1.0 + material->betaM * (lambda - 0.5) + lambda * lambda);
    }
    const double limit = lateral ? 1.0 : 1.5;
    const double chi = GetChi(row, lateral ? !strongAxis : strongAxis, false);
    const double N = HasCell(ResultN, row, 0) ? ResultN[row][0] : 0.0;
    const double action = GetMu(row, strongAxis, lateral) * -N * 0.001;
    const double resistance = chi * section->GetA() * material->fyk;
    double k;
    if (std::fabs(resistance) > 1e-12)
        k = 1.0 - action / resistance;
    else
        k = action > 0.0 ? -limit : action < 0.0 ? limit : 1.0;
    return std::clamp(k, -limit, limit);
}

double VexaBeam::GetTimberBucklingFactor(bool strongAxis, bool tipping) const {
    Section* section = GetSection();
    if (!Model || !section || !section->IsTimber())
        return 1.0;
    const double k = GetBucklingK(0, strongAxis, false);
    const double lambda = GetRelativeSlenderness(strongAxis);
    if (lambda > k)
        return 1.0;
    if (!tipping) {
        const double denominator = k + std::sqrt(std::max(0.0, k * k - lambda * lambda));
        // A stocky member keeps the full strength: kc never exceeds 1.
        return denominator < 1e-9 ? 1.0 : std::min(1.0, 1.0 / denominator);
    }
    const double lambdaM = GetTimberRelativeSlendernessM();
    if (lambdaM <= 0.75)
        return 1.0;
    if (lambdaM <= 1.4)
        return 1.56 - 0.75 * lambdaM;
    return 1.0 / (lambdaM * lambdaM);
}

double VexaBeam::GetTimberRelativeSlendernessM() const {
    const Material* material = GetMaterial();
    if (!material)
        return 1.0;
    const double sigmaCrit = GetTimberCriticalBendingStress();
    if (sigmaCrit < 1e-9)
        return NoResistance;
    return std::sqrt(std::max(0.0, material->fyk) / sigmaCrit);
}

double VexaBeam::GetTimberCriticalBendingStress() const {
    Section* section = GetSection();
    const Material* material = GetMaterial();
    if (!material || !section || !section->IsTimber())
        return 1.0;
    const double Lef = GetBucklingLength(false);
    const double W = AxisWel(*section, true);
    if (material->E005 <= 0.0 || W <= 0.0 || material->G005 < 0.0)
        return 0.0;
    // A member braced along its whole length cannot tip.
    if (Lef < 1e-9)
        return 1e9;
    const double I = AxisI(*section, false) * (section->GetIt() + GetRestraintTorsionTerm(true));
    return std::numbers::pi * std::sqrt(std::max(0.0, I)) / W * material->E005 * 0.001 / Lef *
           std::sqrt(material->G005 / material->E005);
}

namespace {
template <class LoadList> bool ListHasLoadInRow(const ElementModel* model, const LoadList& loads, int row) {
    if (!model || row < 0)
        return false;
    const int nLC = model->GetLoadCaseCount();
    if (row < nLC) {
        const std::wstring name = model->GetLoadCase(row)->Name;
        for (const auto* load : loads)
            if (load->GetLoadCaseName() == name)
                return true;
        return false;
    }
    const LoadCombination* combination = model->GetLoadCombination(row - nLC - 2);
    if (row < nLC + 2 || !combination)
        return false;
    for (const auto* load : loads)
        if (combination->IndexOf(load->GetLoadCaseName()) >= 0)
            return true;
    return false;
}
} // namespace

bool VexaBeam::HasDistributedLoadInRow(int row) const {
    return ListHasLoadInRow(Model, DistributedLoads, row);
}

bool VexaBeam::HasPointLoadInRow(int row) const {
    return ListHasLoadInRow(Model, PointLoads, row);
}

double VexaBeam::GetConcreteSlendernessLimit(int row) const {
    Section* section = GetSection();
    const double N = GetMaxCompression(row);
    if (std::fabs(N) < 1e-9 || !section || section->GetType() != Section::TypeConcreteRect)
        return 140.0;
    const Material* material = GetMaterial();
    const int cls = material ? ConcreteClassIndex(material->Name) : 0;
    const double nu = static_cast<ConcreteSection*>(section)->GetRelativeAxialForce(cls, -N);
    if (std::fabs(nu) < 1e-12)
        return 140.0;
    return std::max(25.0, std::min(140.0, 15.0 / std::sqrt(std::fabs(nu))));
}

void VexaBeam::ComputeSteelStability(int row) {
    if (!HasCell(DesignBuckling, row, 0) || !HasCell(DesignLateralBuckling, row, 0))
        return;
    DesignBuckling[row][0] = DesignLateralBuckling[row][0] = 0.0;
    Section* section = GetSection();
    const Material* material = GetMaterial();
    if (!StabilityReport || !Model || !section || !section->IsSteel() || !material)
        return;
    const int type = section->GetType();
    const auto* i = dynamic_cast<const SteelSectionI*>(section);
    const bool lateral =
        !(type == Section::TypeSteelU || type == Section::TypeSteelUPE || type == Section::TypeSteelT ||
          (type == Section::TypeSteelI && i && i->IsHalfSection()));
    const double gammaM = Model->GetGammaM(row);
    const double fyd = gammaM > 1e-9 ? material->fyk * Model->GetKmod(row) / gammaM : 0.0;
    const double Nc = StabilityCompression(*this, row);
    const double M = HasCell(DesignMSd, row, 0) ? DesignMSd[row][0] : 0.0;
    const double W = DesignClass.RowMax(row) < 3.0 ? AxisWpl(*section, true) : AxisWel(*section, true);
    const double Wel = AxisWel(*section, true);
    if (Nc > 1e-4) {
        const double ky = GetBucklingK(row, true, false);
        const double value = Fraction(Nc, GetNbRd(row, true)) + Fraction(M * ky, W * fyd * 1000.0);
        DesignBuckling[row][0] = std::max(value, Fraction(Nc, GetNbRd(row, false)));
    }
    if (lateral && std::fabs(M) >= 1e-4) {
        if (Nc <= -1e-4) {
            const double t1 = Fraction(0.8 * Nc * 0.001, section->GetA());
            const double t2 = Fraction(M * 0.001, Wel);
            if (t2 - t1 > 1e-9)
                DesignLateralBuckling[row][0] = Fraction(Wel * (t2 - t1) * 1000.0, GetMbRd(row));
        } else {
            // Without a lateral-torsional resistance (a zero critical moment) the moment alone fails the
            // check.
            const double MbRd = GetMbRd(row);
            const double bending =
                MbRd > 1e-9 ? Fraction(GetBucklingK(row, true, true) * M, MbRd) : NoResistance;
            DesignLateralBuckling[row][0] = Fraction(Nc, GetNbRd(row, false)) + bending;
        }
    }
}

void VexaBeam::ComputeTimberStability(int row) {
    if (!HasCell(DesignBuckling, row, 0) || !HasCell(DesignLateralBuckling, row, 0))
        return;
    DesignBuckling[row][0] = DesignLateralBuckling[row][0] = 0.0;
    Section* section = GetSection();
    const Material* material = GetMaterial();
    if (!StabilityReport || !Model || !section || !section->IsTimber() || !material)
        return;
    const double gammaM = Model->GetGammaM(row);
    // Design strength f / r with r = gammaM / kmod.
    const double toDesign = gammaM > 1e-9 ? Model->GetKmod(row) / gammaM : 0.0;
    const double fmd = material->fyk * toDesign, fcd = material->fck * toDesign;
    const double Nc = StabilityCompression(*this, row);
    const double M = HasCell(DesignMSd, row, 0) ? DesignMSd[row][0] : 0.0;
    const double W = AxisWel(*section, true);
    const double sigmaC = Fraction(Nc * 0.001, section->GetA());
    const double sigmaM = Fraction(M * 0.001, W);
    const double kcrit = GetTimberBucklingFactor(true, true);
    if (Nc > 1e-4) {
        const double kcy = GetTimberBucklingFactor(true, false);
        const double kcz = GetTimberBucklingFactor(false, false);
        const double bending = IsEurocode() ? Fraction(sigmaM, fmd) : Fraction(sigmaM, fmd * kcrit);
        const double value = Fraction(sigmaC, fcd * kcy) + bending;
        DesignBuckling[row][0] = std::max(value, Fraction(sigmaC, fcd * kcz));
    }
    if (std::fabs(M) > 1e-4)
        DesignLateralBuckling[row][0] = Fraction(sigmaM, kcrit * fmd);
}

void VexaBeam::ComputeStabilityChecks() {
    Section* section = GetSection();
    if (!Model || !section || !(section->IsSteel() || section->IsTimber()))
        return;
    const int nLC = Model->GetLoadCaseCount();
    const int rows = std::min(DesignBuckling.rows, DesignLateralBuckling.rows);
    for (int row = 0; row < rows; ++row) {
        if (row == nLC || row == nLC + 1)
            continue;
        if (section->IsSteel())
            ComputeSteelStability(row);
        else
            ComputeTimberStability(row);
    }
    const int nComb = Model->GetLoadCombinationCount();
    if (nComb < 1 || rows < nLC + 2 || DesignBuckling.cols < 1 || DesignLateralBuckling.cols < 1)
        return;
    for (Matrix* m : {&DesignBuckling, &DesignLateralBuckling}) {
        double largest = 0.0;
        bool any = false;
        for (int row = nLC + 2; row < std::min(rows, nLC + 2 + nComb); ++row) {
            largest = any ? std::max(largest, (*m)[row][0]) : (*m)[row][0];
            any = true;
        }
        (*m)[nLC][0] = (*m)[nLC + 1][0] = largest;
    }
}

std::wstring VexaBeam::GetUtilisationText(int row) const {
    if (!Model || !StabilityReport)
        return {};
    std::wstring text;
    if (HasCell(DesignBuckling, row, 0) && DesignBuckling[row][0] > 1.0)
        text = Model->GetReportText(392) + L" " + FormatNumber(DesignBuckling[row][0] * 100.0, 0) + L"%";
    if (HasCell(DesignLateralBuckling, row, 0) && DesignLateralBuckling[row][0] > 1.0) {
        if (!text.empty())
            text += L"; ";
        text +=
            Model->GetReportText(393) + L" " + FormatNumber(DesignLateralBuckling[row][0] * 100.0, 0) + L"%";
    }
    return text;
}
