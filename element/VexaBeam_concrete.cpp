// VexaBeam: reinforced-concrete design of an element with a concrete section: required longitudinal
// reinforcement of both layers per place and row, the model-column design of slender columns, the envelopes
// with minimum and partial-fixity reinforcement, the shear design and the shift of the tensile force line.
// Areas in cm² (stirrups cm²/m), lengths m, forces kN, moments kNm; -1 marks a place that cannot be designed.
#include <algorithm>
#include <cmath>

#include "core/Globals.h"
#include "element/VexaBeam_design.h"
#include "element/ElementModel.h"
#include "sections/Material.h"
#include "sections/Section.h"
#include "element/VexaBeam.h"
#include "sections/ConcreteSection.h"
#include "sections/ConcreteSectionT.h"

using ElementDesign::Covers;

namespace {
// Designs the reinforcement of a concrete element: each row gets its longitudinal steel place by
// place, a slender column is then designed once more as a whole, and the envelope rows follow.
// Minimum steel, ordering, stirrups and the shift of the tensile force line come last and in that
// order, since later steps read tables that earlier ones fill. The steps share their state through
// the element's Design and Envelope matrices, whose rows are the load cases, then minimum and
// maximum, then the combinations. Each step tests the section type again and does nothing for
// other sections.
ConcreteSection* DesignedConcreteSection(Section* section) {
    if (!section ||
        (section->GetType() != Section::TypeConcreteRect && section->GetType() != Section::TypeConcreteT))
        return nullptr;
    // The type test above makes this downcast valid; a further concrete type would have to be
    // admitted there first.
    return static_cast<ConcreteSection*>(section);
}

// The strain state of one design, as the section's design operations return it.
struct StrainState {
    double As1 = 0.0, As2 = 0.0, x = 0.0, epsC1 = 0.0, epsC2 = 0.0, epsS1 = 0.0, epsS2 = 0.0;
    double Nu = 0.0, Mu = 0.0, nu = 0.0, mu = 0.0, omega = 0.0;
};

// Gathers the output arguments of the section's iteration in one value. A negative As1 tells the
// caller that no reinforcement was found.
StrainState Iterate(ConcreteSection& s, int cls, double M, double N, double l0) {
    StrainState r;
    r.As1 = s.IterateRequiredReinforcement(cls, M, N, l0, r.As2, r.x, r.epsC1, r.epsC2, r.epsS1, r.epsS2,
                                           r.Nu, r.Mu, r.nu, r.mu, r.omega);
    return r;
}

// Stores the neutral axis depth, strains and resistances of a design at row and place j.
void StoreStrainState(VexaBeam& beam, int row, int j, const StrainState& s) {
    // As1, As2 and omega are left to the callers, because the model-column design raises the two
    // layers one by one and writes omega with the first layer alone.
    beam.DesignX[row][j] = s.x;
    beam.DesignEpsC1[row][j] = s.epsC1;
    beam.DesignEpsC2[row][j] = s.epsC2;
    beam.DesignEpsS1[row][j] = s.epsS1;
    beam.DesignEpsS2[row][j] = s.epsS2;
    beam.DesignNu[row][j] = s.Nu;
    beam.DesignMu[row][j] = s.Mu;
    beam.DesignNuRelative[row][j] = s.nu;
    beam.DesignMuRelative[row][j] = s.mu;
}
} // namespace

// The envelope rows are designed from the Envelope records in load-case mode, so these must be
// built beforehand. ResultN sets the number of rows and places.
void VexaBeam::ComputeConcreteDesign() {
    ConcreteSection* section = DesignedConcreteSection(GetSection());
    if (!Model || !section)
        return;
    const int rows = ResultN.rows, places = ResultN.cols;
    for (const Matrix* m :
         {&ResultM,          &ResultV,          &DesignAs1,   &DesignAs2,   &DesignX,    &DesignEpsC1,
          &DesignEpsC2,      &DesignEpsS1,      &DesignEpsS2, &DesignOmega, &DesignNu,   &DesignMu,
          &DesignNuRelative, &DesignMuRelative, &DesignAsw,   &DesignVRd1,  &DesignVRd2, &DesignVRd3,
          &DesignCotTheta,   &DesignAl1,        &DesignAl2})
        if (!Covers(*m, rows, places))
            return;
    for (const Matrix* m :
         {&DesignMSd, &DesignNSd, &DesignColumnK1, &DesignColumnCurvature, &DesignColumnOmega})
        if (!Covers(*m, rows, 1))
            return;
    // The six columns hold e0, e01, e02, ea, e2 and the total; the six envelope rows hold N, V, M
    // at the minimum and then at the maximum.
    if (!Covers(DesignColumnEccentricity, rows, 6) || !Covers(EnvelopeN, 6, places) ||
        !Covers(EnvelopeM, 6, places) || !Covers(EnvelopeV, 6, places))
        return;
    const Material* material = GetMaterial();
    // Without its material the concrete class is unknown: no place of the element counts as designed.
    if (!material) {
        for (Matrix* m : {&DesignAs1, &DesignAs2, &DesignAsw})
            for (int i = 0; i < rows; ++i)
                for (int j = 0; j < places; ++j)
                    (*m)[i][j] = -1.0;
        return;
    }
    if (section->GetType() == Section::TypeConcreteRect)
        section->UpdateProperties();
    else
        section->UpdateBendingProperties();

    const int cls = ConcreteClassIndex(material->Name);
    const int nLC = Model->GetLoadCaseCount();
    const bool combinationMode = ElementDesign::IsCombinationEnvelopeMode(*Model);
    const bool column = section->IsColumn();
    const double L = GetLength();
    for (int row = 0; row < rows; ++row) {
        // With three load cases the minimum is row 3, the maximum row 4, and combinations start at
        // row 5. In combination mode both are skipped here, because BuildReinforcementEnvelope
        // derives them from the designed combinations.
        const bool minRow = row == nLC, maxRow = row == nLC + 1;
        if (combinationMode && (minRow || maxRow))
            continue;
        // The extreme normal force governs a column, the extreme moment a beam. N and M come from
        // the same record, so the envelope row is designed for forces that belong together.
        const Matrix& record = column ? EnvelopeN : EnvelopeM;
        for (int j = 0; j < places; ++j) {
            double N = ResultN[row][j], M = ResultM[row][j];
            if (minRow)
                N = record[0][j], M = record[2][j];
            else if (maxRow)
                N = record[3][j], M = record[5][j];
            if (column) {
                const StrainState s = Iterate(*section, cls, M, N, L);
                DesignAs1[row][j] = s.As1;
                DesignAs2[row][j] = s.As2;
                StoreStrainState(*this, row, j, s);
                DesignOmega[row][j] = s.omega;
            } else {
                DesignAs1[row][j] = section->ComputeRequiredReinforcement(
                    cls, M, N, L, DesignAs2[row][j], DesignX[row][j], DesignOmega[row][j]);
            }
        }
        if (!column || !section->IsModelColumn() || places < 1)
            continue;

        // Model column: first-order, imperfection and second-order eccentricities.
        const int last = places - 1;
        const double N = GetMaxCompression(row);
        const double M0 = std::max(std::fabs(ResultM.RowMaxInRange(row, 0, last)),
                                   std::fabs(ResultM.RowMinInRange(row, 0, last)));
        // M / -N turns N = -500 kN and M = 20 kNm into 0.04 m. An end with almost no normal force
        // counts as 0 to avoid the division.
        const double e01 = std::fabs(ResultN[row][0]) > 1e-9 ? ResultM[row][0] / -ResultN[row][0] : 0.0;
        const double e02 =
            std::fabs(ResultN[row][last]) > 1e-9 ? ResultM[row][last] / -ResultN[row][last] : 0.0;
        const double ea_ = std::fabs(e01) > std::fabs(e02) ? e01 : e02;
        const double eb_ = std::fabs(e01) > std::fabs(e02) ? e02 : e01;
        // The larger end value weighs 0.6 and the smaller 0.4, with their signs, but at least 0.4
        // of the larger counts: 0.05 m and -0.03 m give 0.018 m and 0.020 m, so e0 = 0.020 m.
        double e0 = std::max(std::fabs(0.6 * ea_ + 0.4 * eb_), std::fabs(0.4 * ea_));
        // A sway column or one with loads along its length can have its largest moment away from
        // the ends, so the row's largest moment replaces the end values.
        if ((section->IsSway() || HasLoads()) && std::fabs(N) > 1e-9)
            e0 = M0 / -N;
        const double l0 = beta * L;
        // The inclination falls with the length until it reaches 0.005 at l0 = 4 m, where ea =
        // 0.005 x 0.5 x 4 = 0.01 m.
        const double ea = l0 > 1e-9 ? std::max(1.0 / (100.0 * std::sqrt(l0)), 0.005) * 0.5 * l0 : 0.0;
        const double radius = section->GetRadiusY();
        // Without a usable radius the column counts as extremely slender, so K1 becomes 1 and the
        // second-order part enters in full.
        const double lambda = radius > 0.0 && std::isfinite(radius) ? l0 / radius : 1e9;
        // K1 brings in the second-order part linearly, from 0 at lambda 15 (Eurocode) or 25
        // (otherwise) to 1 at 35, without a jump at either end. Lambda = 30 gives 0.75 or 0.5.
        double K1;
        if (IsEurocode())
            K1 = lambda < 15.0 ? 0.0 : lambda <= 35.0 ? lambda / 20.0 - 0.75 : 1.0;
        else
            K1 = lambda < 25.0 ? 0.0 : lambda <= 35.0 ? lambda / 10.0 - 2.5 : 1.0;
        const double d = section->h - std::max(section->d1, section->d2);
        const double epsYd = Globals.RC.gammaSteel > 0.0 && Globals.RC.Es > 0.0
                                 ? Globals.RC.fyk / Globals.RC.gammaSteel / Globals.RC.Es
                                 : 0.0;
        // With epsYd = 0.00217 and d = 0.25 m the curvature is 0.00434 / 0.225 = 0.0193 1/m; for
        // l0 = 4 m and K1 = 1 this leads to e2 = 0.031 m.
        const double curvature = d > 1e-9 ? 2.0 * epsYd / (0.9 * d) : 0.0;
        const double e2 = K1 * 0.1 * l0 * l0 * curvature;
        double etot = e0 + ea + e2;
        // Even a centrally loaded column is designed for some bending: h = 0.30 m gives at least
        // 0.015 m.
        if (std::fabs(etot) < section->h / 20.0)
            etot = section->h / 20.0;
        const double e[6] = {e0, e01, e02, ea, e2, etot};
        for (int k = 0; k < 6; ++k)
            DesignColumnEccentricity[row][k] = e[k];
        DesignMSd[row][0] = -N * etot;
        DesignNSd[row][0] = N;
        DesignColumnK1[row][0] = K1;
        DesignColumnCurvature[row][0] = curvature;
        const StrainState s = Iterate(*section, cls, -N * etot, N, l0);
        DesignColumnOmega[row][0] = s.As1 >= 0.0 ? s.omega : 0.0;
        for (int j = 0; j < places; ++j) {
            // A column that fails as a whole fails at every place. The strain values are cleared
            // so that no state of the place-by-place design remains beside the mark.
            if (s.As1 < 0.0) {
                DesignAs1[row][j] = DesignAs2[row][j] = -1.0;
                for (Matrix* m : {&DesignX, &DesignEpsC1, &DesignEpsC2, &DesignEpsS1, &DesignEpsS2,
                                  &DesignOmega, &DesignNu, &DesignMu, &DesignNuRelative, &DesignMuRelative})
                    (*m)[row][j] = 0.0;
                continue;
            }
            // Both layers are compared with the same As1. A layer that already needs more keeps
            // its area, but as soon as one is raised the stored strain state is that of the whole
            // column.
            for (Matrix* layer : {&DesignAs1, &DesignAs2}) {
                if (s.As1 <= (*layer)[row][j])
                    continue;
                (*layer)[row][j] = s.As1;
                StoreStrainState(*this, row, j, s);
                if (layer == &DesignAs1)
                    DesignOmega[row][j] = s.omega;
            }
        }
    }
    if (combinationMode)
        BuildReinforcementEnvelope();
    // The order matters: the minimum steel changes the envelope, ordering puts the larger area
    // into the maximum row, the shear design reads that row, and the shift needs the cot theta
    // stored by the shear design.
    ApplyPartialFixityReinforcement();
    OrderReinforcementEnvelope();
    ComputeConcreteShearDesign();
    OrderShearEnvelope();
    ComputeTensileForceShift();
}

void VexaBeam::BuildReinforcementEnvelope() {
    if (!Model || !DesignedConcreteSection(GetSection()))
        return;
    const int nLC = Model->GetLoadCaseCount();
    const int c0 = nLC + 2;
    const int last = c0 + Model->GetLoadCombinationCount();
    for (Matrix* m : {&DesignAs1, &DesignAs2, &DesignAsw}) {
        if (m->rows < last || last <= c0)
            continue;
        for (int j = 0; j < m->cols; ++j) {
            double& lo = (*m)[nLC][j];
            double& hi = (*m)[nLC + 1][j];
            lo = hi = (*m)[c0][j];
            for (int r = c0; r < last; ++r) {
                const double v = (*m)[r][j];
                // One failed combination marks both rows, and testing hi and lo keeps the mark
                // through later rows: 3.2, -1, 5.0 ends as -1 and -1, while 3.2, 1.4, 5.0 ends as
                // 1.4 and 5.0.
                if (v < 0.0 || hi < 0.0 || lo < 0.0)
                    lo = hi = -1.0;
                else if (v > hi)
                    hi = v;
                else if (v < lo)
                    lo = v;
            }
        }
    }
}

// Raises the two envelope rows to the section's minimum and, with RCFixity set, to a share of the
// span reinforcement. The load-case and combination rows keep their calculated areas.
void VexaBeam::ApplyPartialFixityReinforcement() {
    ConcreteSection* section = DesignedConcreteSection(GetSection());
    const Material* material = GetMaterial();
    if (!Model || !section)
        return;
    const int nLC = Model->GetLoadCaseCount();
    const int places = std::min(DesignAs1.cols, DesignAs2.cols);
    if (DesignAs1.rows < nLC + 2 || DesignAs2.rows < nLC + 2 || ResultN.rows < nLC + 2 ||
        ResultN.cols < places || places < 1)
        return;
    const double L = GetLength();
    // The middle part lies between the tile that passes 0.2 L and the tile that reaches beyond 0.8 L.
    int middleFirst = places, middleLast = -1;
    // Ten tiles of 0.5 m: the sum passes 1.0 m with tile 2 and reaches 4.0 m with tile 7, so
    // places 3 to 7 are the middle. The tolerance keeps rounding from moving a limit by one tile.
    double running = 0.0;
    for (int i = 0; i < Tiles.GetCount(); ++i) {
        running += GetTileLength(i);
        if (middleFirst == places && running > 0.2 * L + 1e-9)
            middleFirst = i + 1;
        if (middleLast < 0 && running > 0.8 * L - 1e-9)
            middleLast = i;
    }
    // Eleven places give the range 3 to 7. The maxima must be read before the loop below raises
    // the same row.
    const int a = static_cast<int>(0.301 * places),
              b = std::min(static_cast<int>(0.699 * places), places - 1);
    const int maxRow = nLC + 1;
    const double F1 = DesignAs1.RowMaxInRange(maxRow, a, b);
    const double F2 = DesignAs2.RowMaxInRange(maxRow, a, b);
    const double v = std::max(F1, F2);
    const bool mainIsTop = F2 > F1;
    // A largest span value of 8 cm² gives shares of 2 cm² and, for the main layer of a slab, 4
    // cm². Without RCFixity the section's minimum alone decides.
    const double share = Globals.RC.RCFixity ? 0.25 * v : 0.0;
    const double slabShare = Globals.RC.RCFixity ? 0.5 * v : 0.0;
    const bool slab = section->IsSlab();
    const int cls = material ? ConcreteClassIndex(material->Name) : 0;
    for (int row : {nLC, nLC + 1}) {
        for (int j = 0; j < places; ++j) {
            const bool endZone = j < middleFirst || j > middleLast;
            double minOther = 0.0;
            double minMain = section->GetMinReinforcement(ResultN[row][j], cls, minOther);
            minMain = std::max(minMain, slab ? slabShare : share);
            if (endZone)
                minOther = std::max(minOther, share);
            double& main = mainIsTop ? DesignAs2[row][j] : DesignAs1[row][j];
            double& other = mainIsTop ? DesignAs1[row][j] : DesignAs2[row][j];
            if (main >= -1e-9)
                main = std::max(main, minMain);
            // In the middle of a slab the second layer stays empty where no steel is needed.
            if (other >= -1e-9 && (endZone || !slab || other > 1e-9))
                other = std::max(other, minOther);
        }
    }
}

// The minimum force can need more steel than the maximum force, so rows designed from the records
// may be the wrong way round: 6.1 and 2.3 become 2.3 and 6.1.
void VexaBeam::OrderReinforcementEnvelope() {
    if (!Model || !DesignedConcreteSection(GetSection()))
        return;
    const int nLC = Model->GetLoadCaseCount();
    for (Matrix* m : {&DesignAs1, &DesignAs2}) {
        if (m->rows < nLC + 2)
            continue;
        for (int j = 0; j < m->cols; ++j) {
            double& lo = (*m)[nLC][j];
            double& hi = (*m)[nLC + 1][j];
            if (lo < 0.0 || hi < 0.0) {
                lo = hi = -1.0;
                continue;
            }
            const double smaller = std::min(lo, hi), larger = std::max(lo, hi);
            lo = smaller;
            hi = larger;
        }
    }
}

void VexaBeam::ComputeConcreteShearDesign() {
    ConcreteSection* section = DesignedConcreteSection(GetSection());
    if (!Model || !section)
        return;
    const int rows = ResultN.rows, places = ResultN.cols;
    for (const Matrix* m : {&ResultV, &ResultM, &DesignAs1, &DesignAs2, &DesignAsw, &DesignVRd1, &DesignVRd2,
                            &DesignVRd3, &DesignCotTheta})
        if (!Covers(*m, rows, places))
            return;
    const int nLC = Model->GetLoadCaseCount();
    if (rows < nLC + 2 || !Covers(EnvelopeV, 6, places))
        return;
    const Material* material = GetMaterial();
    const int cls = material ? ConcreteClassIndex(material->Name) : 0;
    // Every row takes its longitudinal steel from the maximum envelope row, so that row must be
    // complete and ordered before this loop.
    for (int row = 0; row < rows; ++row)
        for (int j = 0; j < places; ++j) {
            double V = ResultV[row][j], N = ResultN[row][j];
            if (row == nLC)
                V = EnvelopeV[1][j], N = EnvelopeV[0][j];
            else if (row == nLC + 1)
                V = EnvelopeV[4][j], N = EnvelopeV[3][j];
            // A moment that is not negative makes As1 the first area passed on; a negative one
            // swaps the layers.
            const bool sagging = ResultM[row][j] >= 0.0;
            // A layer that could not be designed (-1) adds nothing to the shear resistance.
            const double As1 = std::max(0.0, DesignAs1[nLC + 1][j]),
                         As2 = std::max(0.0, DesignAs2[nLC + 1][j]);
            DesignAsw[row][j] = section->ComputeShearReinforcement(
                cls, V, N, sagging ? As1 : As2, sagging ? As2 : As1, DesignVRd1[row][j], DesignVRd2[row][j],
                DesignVRd3[row][j], DesignCotTheta[row][j]);
        }
    ApplyMinimumShearReinforcement();
}

void VexaBeam::ApplyMinimumShearReinforcement() {
    ConcreteSection* section = DesignedConcreteSection(GetSection());
    if (!Model || !section)
        return;
    const int nLC = Model->GetLoadCaseCount();
    if (DesignAsw.rows < nLC + 2)
        return;
    const Material* material = GetMaterial();
    const double minimum =
        section->GetMinShearReinforcement(material ? ConcreteClassIndex(material->Name) : 0);
    for (int row : {nLC, nLC + 1})
        for (int j = 0; j < DesignAsw.cols; ++j) {
            double& asw = DesignAsw[row][j];
            // A calculated 0 is raised to the minimum, while a -1 mark stays.
            if (asw > -1e-9 && asw < minimum)
                asw = minimum;
        }
}

void VexaBeam::OrderShearEnvelope() {
    if (!Model || !DesignedConcreteSection(GetSection()))
        return;
    const int nLC = Model->GetLoadCaseCount();
    if (DesignAsw.rows < nLC + 2)
        return;
    for (int j = 0; j < DesignAsw.cols; ++j) {
        double& lo = DesignAsw[nLC][j];
        double& hi = DesignAsw[nLC + 1][j];
        // Sorting moves a mark into lo: -1 and 4.2 keep their order, and the test below then marks
        // both rows.
        const double smaller = std::min(lo, hi), larger = std::max(lo, hi);
        lo = smaller;
        hi = larger;
        if (lo < 0.0 || hi < 0.0)
            lo = hi = -1.0;
    }
}

void VexaBeam::ComputeTensileForceShift() {
    ConcreteSection* section = DesignedConcreteSection(GetSection());
    if (!section)
        return;
    const int rows = std::min({DesignAl1.rows, DesignAl2.rows, DesignCotTheta.rows});
    const int places = std::min({DesignAl1.cols, DesignAl2.cols, DesignCotTheta.cols});
    const bool slab = section->IsSlab();
    const auto* tBeam =
        section->GetType() == Section::TypeConcreteT ? static_cast<ConcreteSectionT*>(section) : nullptr;
    const double h = section->h, d1 = section->d1, d2 = section->d2;
    for (int row = 0; row < rows; ++row)
        for (int j = 0; j < places; ++j) {
            // A slab takes the full effective depth, whatever the strut inclination.
            if (slab) {
                DesignAl1[row][j] = h - d1;
                DesignAl2[row][j] = h - d2;
                continue;
            }
            const double cot = DesignCotTheta[row][j];
            // With h - d1 = 0.45 m and cot = 1.2 the shift is 0.9 x 0.45 x 0.5 x 1.2 = 0.243 m.
            DesignAl1[row][j] = 0.9 * (h - d1) * 0.5 * cot;
            DesignAl2[row][j] = 0.9 * (h - d2) * 0.5 * cot;
            if (tBeam)
                DesignAl2[row][j] +=
                    IsEurocode() ? tBeam->bw / 2.0 : std::max(0.0, (tBeam->beff / 2.0 - tBeam->bw) / 2.0);
        }
}
