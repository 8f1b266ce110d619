// VexaBeam: cross-section design of generic, steel and timber elements: stresses, the elastic, plastic and
// timber checks in percent of the design strengths (N/mm², kN, kNm) and the check flag of every place and
// row.
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/Globals.h"
#include "element/VexaBeam_design.h"
#include "element/ElementModel.h"
#include "sections/Material.h"
#include "element/VexaBeam.h"
#include "sections/Section.h"

using ElementDesign::Covers;
using ElementDesign::Percent;

namespace {
// The ratios carry a sign, so -120 counts the same as +120. Exactly 100 still passes.
bool AnyRatioExceeds(double r1, double r2, double rt) {
    return std::fabs(r1) > 100.0 || std::fabs(r2) > 100.0 || std::fabs(rt) > 100.0;
}

// A strength stored as zero, or smaller than the caller's threshold, gives way to the fallback, so
// that no later ratio rests on an empty material value.
double OrFallback(double value, double fallback, double below) {
    return std::fabs(value) < below ? fallback : value;
}

// The bounds are clipped to the matrix because the caller sets the flags before any matrix size
// has been compared.
void FillCheck(Matrix& check, int rows, int cols, double value) {
    for (int i = 0; i < std::min(rows, check.rows); ++i)
        for (int j = 0; j < std::min(cols, check.cols); ++j)
            check[i][j] = value;
}
} // namespace

// Compares the forces at each place with plastic resistances that are reduced first for shear and
// then for axial force. ComputeSteelTimberDesign reads DesignMRd, DesignNRd and DesignClass
// afterwards, so this has to run before its stress loop. If a matrix does not cover the result
// rows and places, nothing is written at all.
void VexaBeam::CheckSteelCrossSection() {
    Material* material = GetMaterial();
    Section* section = GetSection();
    if (!Model || !material || !section || !section->IsSteel())
        return;
    const int rows = ResultN.rows, places = ResultN.cols;
    for (const Matrix* m :
         {&ResultV, &ResultM, &DesignCheck, &DesignClass, &DesignMNRd, &DesignMplV, &DesignMNVRd, &DesignMRd,
          &DesignNplV, &DesignNRd, &DesignA, &DesignN, &DesignRho, &DesignFyReduced})
        if (!Covers(*m, rows, places))
            return;
    const double fy = material->fyk < 0.1 ? 235.0 : material->fyk;
    // 135.68 is 235 / √3, the shear strength that goes with the fallback yield strength of 235.
    const double fv = material->fvk < 0.1 ? 135.68 : material->fvk;
    const double eps = material->GetEpsilon();
    const double a = section->GetWebAreaRatio();
    const double rw = section->GetWebPlasticRatio();
    const double rA = section->IsRotated() ? section->GetAvyRatio() : section->GetAvzRatio();
    // The class rule at every place reads the section's area and second moments: a copy holds them.
    const std::unique_ptr<Section> classSection(section->Clone());
    classSection->HoldValues();
    for (int row = 0; row < rows; ++row) {
        const ElementDesign::RowFactors f = ElementDesign::GetRowFactors(*Model, *material, row, false);
        const double fyd = f.Design(fy), fvd = f.Design(fv);
        // The factor 1000 turns N/mm² into kN/m², so the resistances come out in kNm and kN like
        // the forces they are compared with.
        const double MelRd = section->GetMely(fyd * 1000.0);
        const double MplRd = section->GetMply(fyd * 1000.0);
        const double NplRd = section->GetNpl(fyd * 1000.0);
        const double VplRd = section->GetVplz(fvd * 1000.0);
        for (int j = 0; j < places; ++j) {
            const double N = ResultN[row][j], V = ResultV[row][j], M = ResultM[row][j];
            // The flag starts as passed and the tests below can only clear it, so their order does
            // not affect the result.
            DesignCheck[row][j] = 1.0;
            // In a rotated section the same moment bends about the other axis, so it moves to the
            // other moment argument.
            const int cls = section->IsRotated() ? classSection->GetSectionClass(eps, N, 0.0, M, fyd)
                                                 : classSection->GetSectionClass(eps, N, M, 0.0, fyd);
            DesignClass[row][j] = cls;
            // Full plastic values are the starting point. The branches below overwrite just what
            // shear or axial force reduces, so the rest still holds valid numbers.
            DesignMNRd[row][j] = DesignMplV[row][j] = DesignMNVRd[row][j] = DesignMRd[row][j] = MplRd;
            DesignNplV[row][j] = DesignNRd[row][j] = NplRd;
            DesignA[row][j] = a;
            DesignN[row][j] = Percent(std::fabs(N), NplRd) / 100.0;
            DesignRho[row][j] = 0.0;
            // Cross-section classes 3 and 4 are limited to the elastic interaction.
            const bool elasticInteractionFails =
                cls > 2 && std::fabs(Percent(M, MelRd)) / 100.0 + std::fabs(Percent(N, NplRd)) / 100.0 > 1.0;
            // Shear up to exactly half of VplRd leaves the bending and axial resistances
            // unreduced.
            if (std::fabs(V) > VplRd / 2.0) {
                // Without a shear resistance the whole section counts as taken by shear (and fails below).
                const double rho =
                    VplRd > 0.0 ? std::pow(std::max(0.0, 2.0 * std::fabs(V) / VplRd - 1.0), 2.0) : 1.0;
                // Example: V = 0.75 VplRd gives (1.5 - 1)² = 0.25. Beyond VplRd the value passes
                // 1, as with 1.96 at 1.2 VplRd, but such a place fails the shear test at the end
                // anyway.
                DesignRho[row][j] = rho;
                // Shear takes its share from the web part of the resistance alone: rw is the web's
                // part for bending and rA the one for axial force.
                const double MplV = (1.0 - rho * rw) * MplRd;
                const double NplV = (1.0 - rho * rA) * NplRd;
                DesignMplV[row][j] = MplV;
                DesignNplV[row][j] = NplV;
                DesignNRd[row][j] = std::min(NplV, NplRd);
                DesignA[row][j] = (1.0 - rho) * a;
                const double n = Percent(std::fabs(N), NplV) / 100.0;
                DesignN[row][j] = n;
                // The axial ratio n here refers to the shear-reduced NplV, and the web share is
                // the reduced one. With a = 0.4 and rho = 0.25 the share is 0.3, so n = 0.2 leaves
                // 0.8 / 0.85 = 0.94 of MplV.
                const double MNVRd = MplV * (1.0 - n) / (1.0 - 0.5 * DesignA[row][j]);
                DesignMNVRd[row][j] = MNVRd;
                // A small n makes the formula exceed MplV, hence the cap. With n above 1 the
                // result turns negative, and the place then fails even without a moment.
                DesignMRd[row][j] = std::min(MplV, MNVRd);
                if (cls > 2) {
                    // The lower bound keeps the reduced strength positive when shear uses up the
                    // whole section, that is for rho of 1 or more.
                    DesignFyReduced[row][j] = std::max((1.0 - rho) * fyd, 1e-9);
                    if (elasticInteractionFails)
                        DesignCheck[row][j] = 0.0;
                }
            } else {
                const double n = DesignN[row][j];
                // With a = 0.4, n = 0.5 leaves 0.5 / 0.8 = 0.625 of MplRd, while n = 0.1 gives
                // 1.125 and is capped at MplRd below.
                const double MNRd = MplRd * (1.0 - n) / (1.0 - 0.5 * a);
                DesignMNRd[row][j] = DesignMNVRd[row][j] = MNRd;
                DesignMRd[row][j] = std::min(MNRd, MplRd);
                // A class 3 place with M at 70 % of MelRd and N at 40 % of NplRd adds up to 1.1
                // and fails here, even where the plastic resistances would suffice.
                if (elasticInteractionFails)
                    DesignCheck[row][j] = 0.0;
            }
            if (std::fabs(V) > VplRd || std::fabs(N) > DesignNRd[row][j] || std::fabs(M) > DesignMRd[row][j])
                DesignCheck[row][j] = 0.0;
        }
    }
}

// Fills the stress and ratio matrices row by row, along one of two paths: special members carry
// axial force alone, while all others get stresses from N, V and M. Both paths end by building the
// stress envelopes from the finished rows.
void VexaBeam::ComputeSteelTimberDesign() {
    if (!Model)
        return;
    Material* material = GetMaterial();
    Section* section = GetSection();
    const int rows = ResultN.rows, places = ResultN.cols;
    // Without its section or material an element cannot be designed: it must not show as passing.
    if (!section || (!material && !section->IsConcrete())) {
        FillCheck(DesignCheck, rows, places, 0.0);
        return;
    }
    if (!section->IsStressDesignType())
        return;
    for (const Matrix* m :
         {&ResultV, &ResultM, &ResultU, &ResultW, &DesignSigmaN, &DesignSigmaM1, &DesignSigmaM2,
          &DesignSigmaNM1, &DesignSigmaNM2, &DesignTau, &DesignRatioNM1, &DesignRatioNM2, &DesignRatioTau,
          &DesignSigmaV, &DesignUtilisation, &DesignCheck, &DesignMRd, &DesignNRd, &DesignClass})
        if (!Covers(*m, rows, places))
            return;
    const bool steel = section->IsSteel();
    const bool timber = section->IsTimber();
    // The plastic results must exist before the loops below, which divide by DesignMRd and
    // DesignNRd and branch on DesignClass.
    if (steel)
        CheckSteelCrossSection();

    const double fy = OrFallback(material->fyk, 240.0, 1e-9);
    const double fv = OrFallback(material->fvk, 138.56, 1e-9);
    const double ft = OrFallback(material->ftk, 240.0, 1e-9);
    const double fc = OrFallback(material->fck, 240.0, 1e-9);
    const int nLC = Model->GetLoadCaseCount();

    if (IsSpecialMember()) {
        const int two = std::min(places, 2);
        const double L = GetLength();
        const double A = section->GetA();
        for (int row = 0; row < rows && two > 0; ++row) {
            // Rows hold the load cases first, then two envelopes, then the combinations. With
            // three load cases, rows 3 and 4 are envelopes and row 5 is combination 0. A row
            // without its combination is left untouched.
            if (row > nLC + 1 && !Model->GetLoadCombination(row - nLC - 2))
                continue;
            const bool envelopeRow = row == nLC || row == nLC + 1;
            const ElementDesign::RowFactors f = ElementDesign::GetRowFactors(*Model, *material, row, timber);
            // The axial force of the first place stands for the whole member, so both ends receive
            // the same values.
            const double N = ResultN[row][0];
            const double sigmaN = section->GetAxialStress(N);
            // The ratio keeps the sign of the stress. Timber has separate tension and compression
            // strengths, and the small tolerance lets rounding noise around zero count as tension.
            double ratio;
            if (timber)
                ratio = Percent(sigmaN, f.Design(sigmaN >= -1e-9 ? ft : fc));
            else
                ratio = Percent(sigmaN, f.Design(fy));
            const double EA = material->E * f.kmod * A;
            // Dividing E by gammaM / kmod lengthens the member accordingly: kmod = 0.8 and gammaM
            // = 1.3 give 1.625 times the elongation. Envelope rows and members without axial
            // stiffness get zero.
            const double elongation = envelopeRow || std::fabs(EA) < 1e-12 ? 0.0 : N * L * f.gammaM / EA;
            for (int j = 0; j < two; ++j) {
                DesignSigmaN[row][j] = DesignSigmaNM1[row][j] = DesignSigmaNM2[row][j] = sigmaN;
                ResultW[row][j] = 0.0;
                DesignRatioNM2[row][j] = ratio;
                // A steel member checked plastically keeps the flag of the plastic check; every other member
                // is judged by its stress ratio.
                if (Globals.EE || !steel) {
                    DesignRatioNM1[row][j] = ratio;
                    DesignCheck[row][j] = std::fabs(ratio) <= 100.0 ? 1.0 : 0.0;
                }
                ResultU[row][j] = elongation;
            }
        }
        BuildStressEnvelopes();
        return;
    }

    // The corner numbers of the two extreme fibres depend on the section type, so they are chosen
    // once here.
    const bool circular = section->GetType() == Section::TypeSteelO;
    const int topCorner = circular ? 2 : 3;
    const int bottomCorner = circular ? 0 : 1;
    const bool elastic = (steel && Globals.EE) || section->GetType() == Section::TypeGeneric;
    // The stresses are linear in the forces: the section's values enter once, as the stresses of unit forces.
    const double A = section->GetA();
    const double unitM1 = section->GetCornerStress(1.0, 0.0, topCorner);
    const double unitM2 = section->GetCornerStress(1.0, 0.0, bottomCorner);
    const double unitTau = section->GetShearStressZ(1.0);
    for (int row = 0; row < rows; ++row) {
        const ElementDesign::RowFactors f = ElementDesign::GetRowFactors(*Model, *material, row, false);
        const double fyd = f.Design(fy), fvd = f.Design(fv), ftd = f.Design(ft), fcd = f.Design(fc);
        // Only the plastic steel branch reads these two resistances; the other branches leave them
        // at zero.
        const double MelRd = steel && !elastic ? section->GetMely(fyd * 1000.0) : 0.0;
        const double VplRd = steel && !elastic ? section->GetVplz(fvd * 1000.0) : 0.0;
        for (int j = 0; j < places; ++j) {
            const double N = ResultN[row][j], V = ResultV[row][j], M = ResultM[row][j];
            // N in kN over A in m² is kN/m², and 0.001 brings it to N/mm²: 100 kN on 0.005 m² is
            // 20 N/mm².
            const double sigmaN = A == 0.0 ? 0.0 : 0.001 * N / A;
            const double sigmaM1 = M * unitM1;
            const double sigmaM2 = M * unitM2;
            const double sigmaNM1 = sigmaN + sigmaM1, sigmaNM2 = sigmaN + sigmaM2;
            const double tau = V * unitTau;
            DesignSigmaN[row][j] = sigmaN;
            DesignSigmaM1[row][j] = sigmaM1;
            DesignSigmaM2[row][j] = sigmaM2;
            DesignSigmaNM1[row][j] = sigmaNM1;
            DesignSigmaNM2[row][j] = sigmaNM2;
            DesignTau[row][j] = tau;
            // These are references into the matrices, so each assignment below stores its ratio
            // directly.
            double& r1 = DesignRatioNM1[row][j];
            double& r2 = DesignRatioNM2[row][j];
            double& rt = DesignRatioTau[row][j];
            if (elastic) {
                r1 = Percent(sigmaNM1, fyd);
                r2 = Percent(sigmaNM2, fyd);
                rt = Percent(tau, fvd);
                // The equivalent stress at the two fibres is stored for output, while the flag
                // judges the normal and shear ratios separately. Normal stress 100 with shear 50
                // gives √(10000 + 7500) = 132.3.
                DesignSigmaV[row][j] = std::sqrt(sigmaNM1 * sigmaNM1 + 3.0 * tau * tau);
                DesignUtilisation[row][j] = std::sqrt(sigmaNM2 * sigmaNM2 + 3.0 * tau * tau);
                DesignCheck[row][j] = AnyRatioExceeds(r1, r2, rt) ? 0.0 : 1.0;
            } else if (steel) {
                // In this branch several matrices change meaning: DesignUtilisation and
                // DesignSigmaV hold percentages instead of stresses, and the two NM ratios hold
                // the moment and axial utilisation instead of those of the two fibres.
                DesignUtilisation[row][j] = Percent(M, MelRd);
                r1 = Percent(M, DesignMRd[row][j]);
                r2 = Percent(N, DesignNRd[row][j]);
                rt = Percent(V, VplRd);
                DesignSigmaV[row][j] = Percent(std::max(std::fabs(sigmaNM1), std::fabs(sigmaNM2)), fyd);
                if (DesignClass[row][j] > 2)
                    DesignCheck[row][j] = std::fabs(DesignSigmaV[row][j]) <= 100.0 ? 1.0 : 0.0;
            } else if (timber) {
                const double fmd = fyd; // the bending strength fm,k is stored as fyk
                // In tension the axial and bending ratios add linearly with their signs: 50 %
                // axial with bending of 30 % and -30 % gives 80 and 20.
                if (sigmaN >= 0.0) {
                    r1 = (Percent(sigmaN, ftd) + Percent(sigmaM1, fmd));
                    r2 = (Percent(sigmaN, ftd) + Percent(sigmaM2, fmd));
                } else if (std::fabs(sigmaM1) >= 1e-9) {
                    // In compression the axial share enters squared. Squaring loses the sign, so
                    // the term is subtracted to act on the compressed side: c = -0.5 with bending
                    // of 60 % and -60 % gives 35 and -85.
                    const double c = Percent(sigmaN, fcd) / 100.0;
                    r1 = Percent(sigmaM1, fmd) - c * c * 100.0;
                    r2 = Percent(sigmaM2, fmd) - c * c * 100.0;
                } else {
                    // Without bending the axial ratio counts linearly and is stored as a positive
                    // number.
                    r1 = r2 = -Percent(sigmaN, fcd);
                }
                rt = Percent(tau, fvd);
                DesignCheck[row][j] = AnyRatioExceeds(r1, r2, rt) ? 0.0 : 1.0;
            }
        }
    }
    BuildStressEnvelopes();
}
