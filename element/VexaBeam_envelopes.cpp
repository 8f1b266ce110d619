// VexaBeam: the minimum and maximum envelope rows of the internal forces and displacements and the records of
// the forces that go with each extreme, either over the combinations or by superposing the load cases with
// the partial factors of their load types.
#include <cmath>
#include <vector>

#include "core/Globals.h"
#include "element/ElementModel.h"
#include "element/LoadCase.h"
#include "sections/Material.h"
#include "element/VexaBeam.h"
#include "sections/Section.h"

namespace {
// Fills the minimum and maximum rows of the results and the records of what acts together at each
// extreme. There are two ways: with combinations their rows are searched for extremes, otherwise
// the factored load cases are added to the side their sign belongs to. BuildEnvelopes does this
// for forces and displacements, BuildStressEnvelopes for stresses and ratios, and
// BuildCombinationEnvelope for displacements alone or for special members. The stress step reads
// the force results and the design tables, so both must be complete before it runs.
struct CaseFactors {
    std::vector<double> force;        // per load case: the load factor
    std::vector<double> displacement; // per load case: load factor x gammaM / kmod
};

// The load-case rows are computed with a material factor of 1. Displacements grow as the moduli
// fall, so they take gammaM / kmod here, while forces take the load factor alone.
CaseFactors LoadCaseFactors(const ElementModel& model, const Material& material) {
    const int nLC = model.GetLoadCaseCount();
    double gammaM = 1.0;
    if (material.Type == Material::TypeSteel)
        gammaM = Globals.Factors.gammaMs;
    else if (material.Type == Material::TypeTimber)
        gammaM = Globals.Factors.gammaMt;
    double kmod = Globals.Factors.kmod_G;
    // One kmod serves all load cases, chosen by the load types present. With kmod_G 0.6, kmod_Q
    // 0.8 and kmod_S 0.9, a permanent and an imposed case give 0.8, and a snow case added to them
    // gives 0.9.
    for (int i = 0; i < nLC; ++i) {
        const LoadCase* loadCase = model.GetLoadCase(i);
        if (!loadCase)
            continue;
        if (loadCase->LoadType == LoadCase::Imposed && Globals.Factors.kmod_Q > kmod)
            kmod = Globals.Factors.kmod_Q;
        if (loadCase->LoadType == LoadCase::Wind || loadCase->LoadType == LoadCase::Snow)
            kmod = Globals.Factors.kmod_S;
    }
    const bool timber = material.Type == Material::TypeTimber;
    CaseFactors f;
    for (int i = 0; i < nLC; ++i) {
        const LoadCase* loadCase = model.GetLoadCase(i);
        // A missing load case still gets an entry, so that the position in both lists stays the
        // load case number.
        const double g = loadCase ? PartialFactorOfLoadType(loadCase->LoadType) : 1.0;
        f.force.push_back(g);
        // Timber with g = 1.5, gammaM = 1.3 and kmod = 0.9 gets 1.5 x 1.3 / 0.9 = 2.17. A kmod of
        // 0 is left out rather than divided by.
        f.displacement.push_back(timber && kmod != 0.0 ? g * gammaM / kmod : g * gammaM);
    }
    return f;
}

bool CombinationMode(const ElementModel& model) {
    return !Globals.Factors.LCEnvelopes && model.GetLoadCombinationCount() > 0;
}

// Zeroes the six-row force records and the minimum and maximum rows of the results before the load cases are
// superposed.
void ClearSuperposedEnvelopes(VexaBeam& beam, int nLC, int places) {
    for (int j = 0; j < places; ++j) {
        // The superposition adds to what is there, so without this a second run would count the
        // load cases twice.
        for (Matrix* rec : {&beam.EnvelopeN, &beam.EnvelopeV, &beam.EnvelopeM})
            for (int i = 0; i < 6; ++i)
                (*rec)[i][j] = 0.0;
        for (Matrix* m : {&beam.ResultN, &beam.ResultV, &beam.ResultM, &beam.ResultW, &beam.ResultU,
                          &beam.ResultGlobalX, &beam.ResultGlobalZ, &beam.ResultPhi})
            (*m)[nLC][j] = (*m)[nLC + 1][j] = 0.0;
    }
}

// Widens the minimum (row nLC) and maximum (row nLC + 1) of column j by the combination result in row r.
void WidenByCombination(Matrix& m, int nLC, int r, int j) {
    // Both rows must already hold a result of this column, so that the minimum is not above the
    // maximum and one comparison excludes the other. Starting from zero would report 0 as the
    // minimum of results that are all positive.
    const double x = m[r][j];
    if (x > m[nLC + 1][j])
        m[nLC + 1][j] = x;
    else if (x < m[nLC][j])
        m[nLC][j] = x;
}

// Adds the factored load case result of row i to the minimum (negative results) and the maximum (the others)
// of column j; a permanent load case goes into both.
void SuperposeLoadCase(Matrix& m, int nLC, int i, int j, double factor, bool permanent) {
    // A permanent -10 with factor 1.35 and a variable +4 with 1.5 give a minimum of -13.5 and a
    // maximum of -13.5 + 6 = -7.5; the variable case is left out where it would lessen the
    // extreme.
    const double x = m[i][j];
    if (permanent || x < 0.0)
        m[nLC][j] += factor * x;
    if (permanent || x >= 0.0)
        m[nLC + 1][j] += factor * x;
}

// Adds the factored value x to the low (row 0) or high (row 1) entry of column j outside the dead band of
// 1e-9; a permanent load case goes into both.
void SuperposeOutsideBand(Matrix& envelope, int j, double x, double factor, bool permanent) {
    if (permanent || x < -1e-9)
        envelope[0][j] += factor * x;
    if (permanent || x > 1e-9)
        envelope[1][j] += factor * x;
}

// The shear ratio extremes go back to the design rows; a side passes when none of its ratios exceeds 100 %.
void SetRatioChecks(Matrix* const ratioEnvelopes[3], Matrix& designRatioTau, Matrix& designCheck, int nLC,
                    int j) {
    // Index 2 is the shear ratio in the arrays of both callers. The other two ratios count in the
    // check but are not written back.
    designRatioTau[nLC][j] = (*ratioEnvelopes[2])[0][j];
    designRatioTau[nLC + 1][j] = (*ratioEnvelopes[2])[1][j];
    for (int side = 0; side < 2; ++side) {
        bool passed = true;
        // The minimum side can hold negative ratios, so the magnitude is compared: -104 fails, and
        // exactly 100 passes.
        for (int q = 0; q < 3; ++q)
            if (std::fabs((*ratioEnvelopes[q])[side][j]) > 100.0)
                passed = false;
        designCheck[nLC + side][j] = passed ? 1.0 : 0.0;
    }
}
} // namespace

// Each record keeps N, V and M of one combination, forces that occur together, while the extreme
// rows of the results are searched separately for every quantity.
void VexaBeam::BuildEnvelopes() {
    if (!Model)
        return;
    if (!CombinationMode(*Model)) {
        BuildLoadCaseEnvelope();
        return;
    }
    const int nLC = Model->GetLoadCaseCount();
    const int c0 = nLC + 2;
    const int last = c0 + Model->GetLoadCombinationCount();
    const int places = ResultN.cols;
    if (ResultN.rows < last || EnvelopeN.rows < 6 || EnvelopeN.cols < places)
        return;
    // The order N, V, M ties a record to its governing force: record q is governed by row q in the
    // lower half and row q + 3 in the upper. It has to match the order in nvm.
    Matrix* records[3] = {&EnvelopeN, &EnvelopeV, &EnvelopeM};
    Matrix* values[8] = {&ResultM, &ResultN,       &ResultV,       &ResultW,
                         &ResultU, &ResultGlobalX, &ResultGlobalZ, &ResultPhi};
    for (int j = 0; j < places; ++j) {
        const double nvm[3] = {ResultN[c0][j], ResultV[c0][j], ResultM[c0][j]};
        for (Matrix* rec : records)
            for (int i = 0; i < 6; ++i)
                (*rec)[i][j] = nvm[i % 3];
        for (Matrix* m : values)
            (*m)[nLC][j] = (*m)[nLC + 1][j] = (*m)[c0][j];
    }
    for (int r = c0; r < last; ++r) {
        for (int j = 0; j < places; ++j) {
            const double nvm[3] = {ResultN[r][j], ResultV[r][j], ResultM[r][j]};
            for (int q = 0; q < 3; ++q) {
                Matrix& rec = *records[q];
                // A new extreme replaces the whole triple. With M = -20 and N = -100 stored in
                // EnvelopeM, a combination with M = -35 and N = -60 puts in -35 and -60, although
                // -100 is the smaller N. The tolerance keeps the earlier combination when two
                // differ by rounding alone.
                if (rec[q][j] - 1e-9 > nvm[q])
                    for (int i = 0; i < 3; ++i)
                        rec[i][j] = nvm[i];
                if (rec[q + 3][j] + 1e-9 < nvm[q])
                    for (int i = 0; i < 3; ++i)
                        rec[i + 3][j] = nvm[i];
            }
            for (Matrix* m : values)
                WidenByCombination(*m, nLC, r, j);
        }
    }
}

void VexaBeam::BuildLoadCaseEnvelope() {
    const Material* material = GetMaterial();
    if (!Model || !material)
        return;
    const int nLC = Model->GetLoadCaseCount();
    const int places = ResultN.cols;
    if (ResultN.rows < nLC + 2 || EnvelopeN.rows < 6 || EnvelopeN.cols < places)
        return;
    const CaseFactors factors = LoadCaseFactors(*Model, *material);
    Matrix* records[3] = {&EnvelopeN, &EnvelopeV, &EnvelopeM};
    Matrix* forces[3] = {&ResultN, &ResultV, &ResultM};
    Matrix* displacements[5] = {&ResultW, &ResultU, &ResultGlobalX, &ResultGlobalZ, &ResultPhi};
    ClearSuperposedEnvelopes(*this, nLC, places);
    for (int i = 0; i < nLC; ++i) {
        const LoadCase* loadCase = Model->GetLoadCase(i);
        if (!loadCase)
            continue;
        const double f = factors.force[i], d = factors.displacement[i];
        const bool permanent = loadCase->LoadType == LoadCase::Permanent;
        for (int j = 0; j < places; ++j) {
            const double nvm[3] = {ResultN[i][j], ResultV[i][j], ResultM[i][j]};
            for (int q = 0; q < 3; ++q) {
                Matrix& rec = *records[q];
                // The governing force alone decides for its record: a variable case with M = -5
                // and N = 2 at f = 1.5 adds -7.5 to the lower M and 3 to the N beside it. The dead
                // band keeps a rounding remainder from pulling in the other two forces.
                const bool low = permanent || nvm[q] < -1e-9;
                const bool high = permanent || nvm[q] > 1e-9;
                for (int k = 0; k < 3; ++k) {
                    if (low)
                        rec[k][j] += f * nvm[k];
                    if (high)
                        rec[k + 3][j] += f * nvm[k];
                }
            }
            // In the result rows each quantity goes by its own sign, so the minimum N and the
            // minimum M there need not come from the same load cases.
            for (Matrix* m : forces)
                SuperposeLoadCase(*m, nLC, i, j, f, permanent);
            for (Matrix* m : displacements)
                SuperposeLoadCase(*m, nLC, i, j, d, permanent);
        }
    }
}

// In combination mode this renews the displacement extremes and leaves the force records and force
// rows as they are; otherwise the superposition for special members clears and rebuilds both.
void VexaBeam::BuildCombinationEnvelope() {
    if (!Model)
        return;
    if (!CombinationMode(*Model)) {
        BuildSpecialMemberLoadCaseEnvelope();
        return;
    }
    const int nLC = Model->GetLoadCaseCount();
    const int c0 = nLC + 2;
    const int last = c0 + Model->GetLoadCombinationCount();
    const int places = ResultW.cols;
    if (ResultW.rows < last)
        return;
    for (Matrix* m : {&ResultW, &ResultU, &ResultGlobalX, &ResultGlobalZ, &ResultPhi})
        for (int j = 0; j < places; ++j) {
            (*m)[nLC][j] = (*m)[nLC + 1][j] = (*m)[c0][j];
            for (int r = c0; r < last; ++r)
                WidenByCombination(*m, nLC, r, j);
        }
}

// The normal force alone sorts the load cases into EnvelopeN. The other two records and the
// extreme rows of V, M and the displacements not listed below stay at the zeros set by
// ClearSuperposedEnvelopes.
void VexaBeam::BuildSpecialMemberLoadCaseEnvelope() {
    const Material* material = GetMaterial();
    if (!Model || !material)
        return;
    const int nLC = Model->GetLoadCaseCount();
    const int places = ResultN.cols;
    if (ResultN.rows < nLC + 2 || EnvelopeN.rows < 6 || EnvelopeN.cols < places)
        return;
    const CaseFactors factors = LoadCaseFactors(*Model, *material);
    ClearSuperposedEnvelopes(*this, nLC, places);
    for (int i = 0; i < nLC; ++i) {
        const LoadCase* loadCase = Model->GetLoadCase(i);
        if (!loadCase)
            continue;
        const double f = factors.force[i], d = factors.displacement[i];
        const bool permanent = loadCase->LoadType == LoadCase::Permanent;
        for (int j = 0; j < places; ++j) {
            const double nvm[3] = {ResultN[i][j], ResultV[i][j], ResultM[i][j]};
            // A variable case with N = -20 at f = 1.5 adds -30 to row 0 and its factored V and M
            // to rows 1 and 2. N = 0 counts as not compressed and goes to the upper half.
            const bool compressed = nvm[0] < 0.0;
            for (int k = 0; k < 3; ++k) {
                if (permanent || compressed)
                    EnvelopeN[k][j] += f * nvm[k];
                if (permanent || !compressed)
                    EnvelopeN[k + 3][j] += f * nvm[k];
            }
            SuperposeLoadCase(ResultN, nLC, i, j, f, permanent);
            for (Matrix* m : {&ResultU, &ResultGlobalZ})
                SuperposeLoadCase(*m, nLC, i, j, d, permanent);
        }
    }
}

void VexaBeam::BuildStressEnvelopes() {
    if (!Model)
        return;
    if (!CombinationMode(*Model)) {
        BuildLoadCaseStressEnvelope();
        return;
    }
    Section* section = GetSection();
    if (!section || !section->IsStressDesignType())
        return;
    // The stresses are linear in the forces: the section's values enter once, as the stresses of unit forces.
    const double A = section->GetA();
    const double unitTau = section->GetShearStressZ(1.0), unitM = section->GetCornerStress(1.0, 0.0, 0);
    const int nLC = Model->GetLoadCaseCount();
    const int c0 = nLC + 2;
    const int last = c0 + Model->GetLoadCombinationCount();
    const int places = ResultN.cols;
    // Each table is read or written up to the last combination row, so one that is too short ends
    // the step before anything is changed.
    for (const Matrix* m :
         {&DesignSigmaN, &DesignTau, &DesignSigmaM1, &DesignSigmaM2, &DesignSigmaNM1, &DesignSigmaNM2,
          &DesignUtilisation, &DesignSigmaV, &DesignRatioNM1, &DesignRatioNM2, &DesignRatioTau, &DesignClass,
          &DesignCheck, &ResultN, &ResultV, &ResultM})
        if (m->rows < last || m->cols < places)
            return;
    if (EnvelopeSigmaN.rows < 6 || EnvelopeSigmaN.cols < places || EnvelopeRatioNM1.rows < 2 ||
        EnvelopeRatioNM1.cols < places)
        return;

    // The six-row records: governing design matrix and the rows (of the governing value) of their extremes.
    struct Record {
        Matrix* envelope;
        Matrix* source;
        int slot; // the governed row within each half
        bool topFibre;
    };
    // Each half of a record holds normal, shear and bending stress in slots 0 to 2. The two fibres
    // both govern slot 2, each in its own record.
    Record records[4] = {{&EnvelopeSigmaN, &DesignSigmaN, 0, false},
                         {&EnvelopeTau, &DesignTau, 1, false},
                         {&EnvelopeSigmaM2, &DesignSigmaM2, 2, false},
                         {&EnvelopeSigmaM1, &DesignSigmaM1, 2, true}};
    struct Pair {
        Matrix* envelope;
        Matrix* source;
    };
    Pair pairs[4] = {{&EnvelopeSigmaNM2, &DesignSigmaNM2},
                     {&EnvelopeSigmaNM1, &DesignSigmaNM1},
                     {&EnvelopeUtilisation, &DesignUtilisation},
                     {&EnvelopeSigmaV, &DesignSigmaV}};
    for (int j = 0; j < places; ++j) {
        int minRow[4], maxRow[4];
        for (int q = 0; q < 4; ++q) {
            Record& rec = records[q];
            (*rec.envelope)[rec.slot][j] = (*rec.envelope)[rec.slot + 3][j] = (*rec.source)[c0][j];
            // The row of each extreme is remembered, because the accompanying stresses are formed
            // afterwards from the internal forces of that combination.
            minRow[q] = maxRow[q] = c0;
        }
        for (Pair& p : pairs)
            (*p.envelope)[0][j] = (*p.envelope)[1][j] = (*p.source)[c0][j];
        for (int r = c0 + 1; r < last; ++r) {
            for (int q = 0; q < 4; ++q) {
                Record& rec = records[q];
                const double x = (*rec.source)[r][j];
                // The strict comparison keeps the first of several equal combinations, and with it
                // that combination's accompanying stresses.
                if (x < (*rec.envelope)[rec.slot][j]) {
                    (*rec.envelope)[rec.slot][j] = x;
                    minRow[q] = r;
                }
                if (x > (*rec.envelope)[rec.slot + 3][j]) {
                    (*rec.envelope)[rec.slot + 3][j] = x;
                    maxRow[q] = r;
                }
            }
            for (Pair& p : pairs) {
                const double x = (*p.source)[r][j];
                if (x < (*p.envelope)[0][j])
                    (*p.envelope)[0][j] = x;
                if (x > (*p.envelope)[1][j])
                    (*p.envelope)[1][j] = x;
            }
        }
        // The accompanying stresses from the internal forces of the governing rows.
        for (int q = 0; q < 4; ++q) {
            Record& rec = records[q];
            for (int half = 0; half < 2; ++half) {
                const int row = half == 0 ? minRow[q] : maxRow[q];
                const double stresses[3] = {A == 0.0 ? 0.0 : 0.001 * ResultN[row][j] / A,
                                            ResultV[row][j] * unitTau, ResultM[row][j] * unitM};
                // The governing slot keeps the value from the design table; the loop fills the two
                // beside it.
                for (int k = 0; k < 3; ++k)
                    if (k != rec.slot)
                        (*rec.envelope)[3 * half + k][j] = stresses[k];
            }
        }
    }

    for (int j = 0; j < places; ++j) {
        double low[3], high[3];
        const Matrix* ratios[3] = {&DesignRatioNM1, &DesignRatioNM2, &DesignRatioTau};
        // The largest class of the combinations goes to both envelope rows, so neither shows a
        // lower class than some combination has.
        double largestClass = DesignClass[c0][j];
        for (int q = 0; q < 3; ++q)
            low[q] = high[q] = (*ratios[q])[c0][j];
        for (int r = c0 + 1; r < last; ++r) {
            for (int q = 0; q < 3; ++q) {
                const double x = (*ratios[q])[r][j];
                if (x < low[q])
                    low[q] = x;
                if (x > high[q])
                    high[q] = x;
            }
            if (DesignClass[r][j] > largestClass)
                largestClass = DesignClass[r][j];
        }
        Matrix* envelopes[3] = {&EnvelopeRatioNM1, &EnvelopeRatioNM2, &EnvelopeRatioTau};
        for (int q = 0; q < 3; ++q) {
            (*envelopes[q])[0][j] = low[q];
            (*envelopes[q])[1][j] = high[q];
        }
        SetRatioChecks(envelopes, DesignRatioTau, DesignCheck, nLC, j);
        DesignClass[nLC][j] = DesignClass[nLC + 1][j] = largestClass;
    }
}

// Stresses of the load cases are added with the factors of their load types, by the same rule as
// the forces. DesignUtilisation, DesignSigmaV and DesignClass take no part in this superposition.
void VexaBeam::BuildLoadCaseStressEnvelope() {
    Section* section = GetSection();
    const Material* material = GetMaterial();
    if (!Model || !section || !section->IsStressDesignType() || !material)
        return;
    const int nLC = Model->GetLoadCaseCount();
    const int places = ResultN.cols;
    for (const Matrix* m : {&DesignSigmaN, &DesignTau, &DesignSigmaM1, &DesignSigmaM2, &DesignSigmaNM1,
                            &DesignSigmaNM2, &DesignRatioNM1, &DesignRatioNM2, &DesignRatioTau, &DesignCheck})
        if (m->rows < nLC + 2 || m->cols < places)
            return;
    if (EnvelopeSigmaN.rows < 6 || EnvelopeSigmaN.cols < places || EnvelopeRatioNM1.rows < 2 ||
        EnvelopeRatioNM1.cols < places)
        return;
    const CaseFactors factors = LoadCaseFactors(*Model, *material);
    // Position q must mean the same quantity in an envelope array and in its source array, so the
    // two can only be reordered together.
    Matrix* records[4] = {&EnvelopeSigmaN, &EnvelopeTau, &EnvelopeSigmaM2, &EnvelopeSigmaM1};
    Matrix* pairs[2] = {&EnvelopeSigmaNM2, &EnvelopeSigmaNM1};
    Matrix* ratioEnvelopes[3] = {&EnvelopeRatioNM1, &EnvelopeRatioNM2, &EnvelopeRatioTau};
    const Matrix* ratios[3] = {&DesignRatioNM1, &DesignRatioNM2, &DesignRatioTau};
    const Matrix* pairSources[2] = {&DesignSigmaNM2, &DesignSigmaNM1};
    for (int j = 0; j < places; ++j) {
        for (Matrix* m : records)
            for (int i = 0; i < 6; ++i)
                (*m)[i][j] = 0.0;
        for (Matrix* m : pairs)
            (*m)[0][j] = (*m)[1][j] = 0.0;
        for (Matrix* m : ratioEnvelopes)
            (*m)[0][j] = (*m)[1][j] = 0.0;
    }
    for (int i = 0; i < nLC; ++i) {
        const LoadCase* loadCase = Model->GetLoadCase(i);
        if (!loadCase)
            continue;
        const double f = factors.force[i], d = factors.displacement[i];
        const bool permanent = loadCase->LoadType == LoadCase::Permanent;
        for (int j = 0; j < places; ++j) {
            const double n = DesignSigmaN[i][j], t = DesignTau[i][j];
            const double bottom[3] = {n, t, DesignSigmaM2[i][j]};
            const double top[3] = {n, t, DesignSigmaM1[i][j]};
            // Governing value of each record and whether it has a dead band.
            const double governing[4] = {n, t, bottom[2], top[2]};
            for (int q = 0; q < 4; ++q) {
                const double* values = q == 3 ? top : bottom;
                // The normal stress has no dead band, so even a tiny value sorts its load case. A
                // variable case with exactly 0 goes to neither side.
                const double band = q == 0 ? 0.0 : 1e-9;
                const bool low = permanent || governing[q] < -band;
                const bool high = permanent || governing[q] > band;
                for (int k = 0; k < 3; ++k) {
                    if (low)
                        (*records[q])[k][j] += f * values[k];
                    if (high)
                        (*records[q])[k + 3][j] += f * values[k];
                }
            }
            for (int q = 0; q < 2; ++q)
                SuperposeOutsideBand(*pairs[q], j, (*pairSources[q])[i][j], f, permanent);
            // The ratios take d because the load-case rows are checked with gammaM and kmod of 1:
            // 40 % with g = 1.5, gammaM = 1.3 and kmod = 0.9 becomes 86.7 %.
            for (int q = 0; q < 3; ++q)
                SuperposeOutsideBand(*ratioEnvelopes[q], j, (*ratios[q])[i][j], d, permanent);
        }
    }
    // The checks wait until all load cases are added, since a sum below 100 % halfway can still
    // exceed it.
    for (int j = 0; j < places; ++j)
        SetRatioChecks(ratioEnvelopes, DesignRatioTau, DesignCheck, nLC, j);
}
