// FrameModel: the analysis by the displacement method of every load case and combination, first or second
// order: assembly of the element and spring stiffness, node loads and prescribed displacements, the solve,
// and the steps after all rows (envelopes, design, clean-up).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <vector>

#include "core/MessageDlg.h"
#include "core/WorkerPool.h"
#include "model/FrameModel.h"
#include "model/FrameModel_analysis.h"

namespace {
// The factor of a node load in a row, or false when the load does not count there.
bool NodeLoadFactor(const FrameModel& model, const NodeLoad& load, int row, double& f) {
    const int nLC = model.GetLoadCaseCount();
    f = 0.0;
    if (row >= 0 && row < nLC) {
        const LoadCase* loadCase = model.GetLoadCase(row);
        if (!loadCase || model.GetLoadCaseIndex(load.LoadCaseName) != row)
            return false;
        f = 1.0;
        return true;
    }
    const LoadCombination* combination = model.GetLoadCombination(row - nLC - 2);
    if (row < nLC + 2 || !combination)
        return false;
    f = combination->GetFactor(load.LoadCaseName);
    return true;
}

// Replaces the equation of every prescribed degree of freedom of the row by 1 x displacement = u and moves
// the coupling terms into the loads of the other degrees of freedom. (The diagonal stays positive, so the
// diagonal test of the inverse accepts the eliminated equations.) The node loads of several load cases that
// prescribe the same degree of freedom in a combination add up to one displacement, eliminated once.
void ApplyPrescribedDisplacements(FrameModel& model, int row) {
    Matrix& K = model.SystemStiffness;
    const int nodes = model.GetNodeCount();
    for (int v = 0; v < nodes; ++v) {
        Node* node = model.GetNode(v);
        for (int c = 0; c < 3; ++c) {
            double u = 0.0;
            if (!PrescribedDisplacementInRow(model, *node, row, c, u))
                continue;
            const int C = 3 * v + c;
            for (int w = 0; w < nodes; ++w) {
                Node* other = model.GetNode(w);
                for (int j = 0; j < 3; ++j) {
                    const int D = 3 * w + j;
                    if (w == v && j == c)
                        node->LoadTotals[static_cast<std::size_t>(row)][j] = u;
                    else
                        other->LoadTotals[static_cast<std::size_t>(row)][j] -= u * K[D][C];
                    K[D][C] = 0.0;
                    K[C][D] = 0.0;
                }
            }
            K[C][C] = 1.0;
        }
    }
}

// The columns that a row of the system stiffness may hold other than +0 during one analysis: the diagonal,
// the blocks of the elements and the couplings of the springs. Every other entry of the stiffness and of its
// free and constrained parts stays +0 (the prescribed displacements write zeros and the diagonal only), so
// clearing, partitioning and checking need only these columns.
struct StiffnessProfile {
    std::vector<int> first, last;         // per row of SystemStiffness
    std::vector<int> freeFirst, freeLast; // per row of FreeStiffness, in free numbering; first > last: none
};

StiffnessProfile MakeStiffnessProfile(const FrameModel& model) {
    const int dofs = model.DofCount;
    StiffnessProfile profile;
    profile.first.resize(static_cast<std::size_t>(dofs));
    profile.last.resize(static_cast<std::size_t>(dofs));
    for (int d = 0; d < dofs; ++d)
        profile.first[d] = profile.last[d] = d;
    auto cover = [&](int row, int from, int to) {
        if (row < 0 || row >= dofs)
            return;
        profile.first[row] = std::min(profile.first[row], std::max(from, 0));
        profile.last[row] = std::max(profile.last[row], std::min(to, dofs - 1));
    };
    for (int i = 0; i < model.GetNodeCount(); ++i)
        if (model.GetNode(i)->GetSupport())
            for (int c = 0; c < 2; ++c)
                cover(3 * i + c, 3 * i, 3 * i + 1);
    for (const VexaBeam* beam : model.Beams) {
        const Node* start = beam->GetStartNode();
        const Node* end = beam->GetEndNode();
        if (!start || !end)
            continue;
        const int s = model.GetNodeIndex(*start), e = model.GetNodeIndex(*end);
        for (const int node : {s, e})
            for (int c = 0; c < 3; ++c)
                cover(3 * node + c, 3 * std::min(s, e), 3 * std::max(s, e) + 2);
    }
    const int free = model.FreeStiffness.rows;
    profile.freeFirst.assign(static_cast<std::size_t>(free), free);
    profile.freeLast.assign(static_cast<std::size_t>(free), -1);
    const int* freeIndex = model.FreeIndex.get();
    for (int p = 0; p < dofs && freeIndex; ++p) {
        const int fp = freeIndex[p];
        if (fp < 0 || fp >= free)
            continue;
        for (int q = profile.first[p]; q <= profile.last[p]; ++q)
            if (const int fq = freeIndex[q]; fq >= 0 && fq < model.FreeStiffness.cols) {
                profile.freeFirst[fp] = std::min(profile.freeFirst[fp], fq);
                profile.freeLast[fp] = std::max(profile.freeLast[fp], fq);
            }
    }
    return profile;
}

// SystemStiffness := 0, as far as an assembly may have made it other than +0.
void ClearStiffness(Matrix& K, const StiffnessProfile& profile) {
    for (int d = 0; d < K.rows && d < static_cast<int>(profile.first.size()); ++d)
        std::fill(K[d] + profile.first[d], K[d] + profile.last[d] + 1, 0.0);
}

// Rows are tested on the worker threads when the matrix is large (the inverse of a large frame).
bool AllFinite(const Matrix& m) {
    std::atomic<bool> finite{true};
    ForRanges(m.rows, 64, static_cast<long long>(m.rows) * m.cols, [&](int i0, int i1) {
        for (int i = i0; i < i1 && finite; ++i)
            if (!std::all_of(m[i], m[i] + m.cols, [](double v) { return std::isfinite(v); }))
                finite = false;
    });
    return finite;
}

// r := b - K u in every column, each sum in extended precision: the residual of a system of a large stiffness
// contrast is the small difference of large terms. False when a column does not solve the system: its
// residual is not small beside the terms that make it up and the loads (a singular system gives values that
// do not). The terms outside the profile are +0 times a finite value and change no sum.
bool Residual(const Matrix& K, const Matrix& u, const Matrix& b, const StiffnessProfile& profile, Matrix& r) {
    const int n = K.rows;
    r.Resize(n, b.cols);
    for (int c = 0; c < b.cols; ++c) {
        double scale = 0.0, worst = 0.0;
        for (int i = 0; i < n; ++i)
            scale = std::fmax(scale, std::fabs(b[i][c]));
        for (int i = 0; i < n; ++i) {
            long double sum = b[i][c];
            double size = 0.0;
            for (int j = profile.freeFirst[i]; j <= profile.freeLast[i]; ++j) {
                const long double t = static_cast<long double>(K[i][j]) * u[j][c];
                sum -= t;
                size = std::fmax(size, std::fabs(static_cast<double>(t)));
            }
            r[i][c] = static_cast<double>(sum);
            worst = std::fmax(worst, std::fabs(r[i][c]) / std::fmax(std::fmax(size, scale), 1e-300));
        }
        if (!(worst < 1e-6))
            return false;
    }
    return true;
}

// A correction from the residual of more than this part of the solution: the system does not determine its
// solution, being singular (a mechanism whose stiffness kept a rounding remainder for a zero pivot). A
// regular system of a stiffness contrast f corrects about f x 1e-15 of it.
constexpr double UndeterminedCorrection = 1e-2;
// A correction below this part of the solution changes no figure of the results: the solution of a
// well-conditioned system stays that of its factors.
constexpr double NegligibleCorrection = 1e-10;

// u += d in every column whose correction d counts; false when a correction is too large for u to be the
// solution of the system.
bool Refine(Matrix& u, const Matrix& d) {
    for (int c = 0; c < u.cols; ++c) {
        double size = 0.0, correction = 0.0;
        for (int i = 0; i < u.rows; ++i) {
            size = std::fmax(size, std::fabs(u[i][c]));
            if (const double a = std::fabs(d[i][c]); !(a <= correction))
                correction = a; // NaN included
        }
        if (!(correction <= UndeterminedCorrection * size))
            return false;
        if (correction > NegligibleCorrection * size)
            for (int i = 0; i < u.rows; ++i)
                u[i][c] += d[i][c];
    }
    return true;
}

// copy := K over the profile (every other entry of both stays +0); true when copy came out other than it was.
bool CopyStiffness(const Matrix& K, Matrix& copy, const StiffnessProfile& profile) {
    bool changed = false;
    for (int d = 0; d < K.rows && d < copy.rows && d < static_cast<int>(profile.first.size()); ++d)
        for (int q = profile.first[d]; q <= profile.last[d]; ++q) {
            changed = changed || !SameBits(copy[d][q], K[d][q]);
            copy[d][q] = K[d][q];
        }
    return changed;
}

// The half-bandwidth of the free stiffness: the largest distance of an entry of the profile from the diagonal.
int FreeHalfBand(const StiffnessProfile& profile) {
    int band = 0;
    for (int i = 0; i < static_cast<int>(profile.freeFirst.size()); ++i)
        if (profile.freeFirst[i] <= profile.freeLast[i])
            band = std::max({band, i - profile.freeFirst[i], profile.freeLast[i] - i});
    return band;
}

// The rows of one analysis from the assembly to their results. The free stiffness is factored (with the
// diagonal check: inverted and checked) once for as long as it stays the same bit for bit; rows assembled one
// after the other with the same system are solved together.
class RowSolver {
public:
    RowSolver(FrameModel& model, const StiffnessProfile& profile)
        : m(model), profile(profile), halfBand(FreeHalfBand(profile)),
          prescribed(model.HasPrescribedDisplacements()) {}

    // Row r from the undeformed geometry: the nodes at their undeformed positions, the tiles' stiffness.
    void StartRow(int r) {
        for (Node* node : m.Nodes)
            node->ResetPosition();
        for (VexaBeam* beam : m.Beams)
            beam->InitTiles(r);
    }

    // Stiffness, loads and prescribed displacements of row r, partitioned; true when the system (free and
    // constrained stiffness, and the copy that the reactions of prescribed displacements read) came out other
    // than that of the row assembled before. When every element finds its matrices as they were, and nothing
    // else has changed them since the last assembly, the system stands as it is and only the loads are new.
    bool Assemble(int r) {
        for (int d = 0; d < m.DofCount; ++d)
            m.SystemLoads[r][d] = 0.0;
        for (Node* node : m.Nodes) {
            node->SetDisplacedPosition(r);
            node->ComputeLoadTotals(r);
        }
        bool reused = systemStands && !prescribed;
        for (VexaBeam* beam : m.Beams) {
            beam->ComputeGlobalStiffness(r);
            beam->ComputeLoadVector(r);
            reused = reused && beam->StiffnessReused();
        }
        lastReused = reused;
        m.StoreNodeResults(r);
        bool changed = false;
        if (!reused) {
            // FreeStiffness and ConstrainedStiffness are written whole over the profile by the partition.
            ClearStiffness(m.SystemStiffness, profile);
            m.AddSpringSupports();
            for (VexaBeam* beam : m.Beams)
                m.Assemble(*beam);
            bool copyChanged = false;
            if (prescribed) {
                copyChanged = CopyStiffness(m.SystemStiffness, m.StiffnessCopy, profile);
                ApplyPrescribedDisplacements(m, r);
            }
            m.NumberDofs();
            const FrameModel::PartitionChanges changes =
                m.PartitionStiffnessColumns(&profile.first, &profile.last);
            if (changes.free)
                factorsCurrent = false;
            changed = changes.free || changes.constrained || copyChanged;
        }
        systemStands = true;
        m.AssembleNodeLoads(r);
        m.PartitionLoads(r);
        return changed;
    }

    // Whether the last Assemble left the system as it stood: every element kept its matrices.
    bool SystemReused() const { return lastReused; }

    // FreeDisplacements and ConstrainedForces of the rows, all assembled with the system that stands; false
    // when the diagonal check fails or a solution is not that of the system (a mechanism that the count
    // misses, or nodes that coincide, leave the free stiffness singular; the caller tells the user, as for a
    // kinematic frame). One step of iterative refinement gives back the digits that the factors of a large
    // stiffness contrast lose.
    bool Solve(const std::vector<int>& rows) {
        if (!factorsCurrent) {
            if (m.CheckDiagonal) {
                m.InvertReducedStiffness(halfBand, &factors);
                if (m.CheckDiagonalFails() || !AllFinite(m.FreeStiffnessInverse))
                    return false;
            } else {
                factors = MatrixFactors(m.FreeStiffness, MatrixFactors::Symmetric, halfBand);
            }
            factorsCurrent = true;
        }
        const int P = m.FreeStiffness.rows, count = static_cast<int>(rows.size());
        b.Resize(P, count);
        for (int k = 0; k < count; ++k)
            for (int i = 0; i < P; ++i)
                b[i][k] = m.FreeLoads[rows[k]][i];
        SolveColumns(b, u, m.CheckDiagonal);
        if (!AllFinite(u) || !Residual(m.FreeStiffness, u, b, profile, residual))
            return false;
        // With the diagonal check, the factors that a banded inverse was worked out from give the correction
        // at a small part of the cost of another product with the inverse.
        SolveColumns(residual, correction, m.CheckDiagonal && factors.IsEmpty());
        if (!Refine(u, correction))
            return false;
        m.ConstrainedStiffness.MultiplyInto(u, forces);
        for (int k = 0; k < count; ++k) {
            for (int i = 0; i < P; ++i)
                m.FreeDisplacements[rows[k]][i] = u[i][k];
            for (int e = 0; e < forces.rows; ++e)
                m.ConstrainedForces[rows[k]][e] = forces[e][k];
        }
        return true;
    }

    // The results of the solved row r: node displacements, reactions, the elements' end displacements and
    // internal forces. restore: the elements take the stiffness of row r again, since other rows were
    // assembled after it.
    void StoreResults(int r, bool restore) {
        if (restore) {
            for (VexaBeam* beam : m.Beams) {
                beam->InitTiles(r);
                beam->ComputeGlobalStiffness(r);
            }
            // The elements may now hold matrices other than those the system was assembled from.
            systemStands = false;
        }
        m.StoreRowResults(r);
        for (VexaBeam* beam : m.Beams) {
            beam->ComputeSecondOrderParameters(r);
            beam->ComputeInternalForces(r);
        }
    }

private:
    // x := the solution for every column of rhs, by the inverse or by the factors.
    void SolveColumns(const Matrix& rhs, Matrix& x, bool byInverse) const {
        if (byInverse)
            m.FreeStiffnessInverse.MultiplyInto(rhs, x);
        else
            factors.Solve(rhs, x);
    }

    FrameModel& m;
    const StiffnessProfile& profile;
    const int halfBand;
    const bool prescribed;
    bool factorsCurrent = false; // the factors or FreeStiffnessInverse belong to FreeStiffness as it stands
    bool systemStands = false;   // SystemStiffness and its parts are those of the elements' matrices
    bool lastReused = false;
    MatrixFactors factors;
    Matrix b, u, residual, correction, forces;
};
} // namespace

bool PrescribedDisplacementInRow(const FrameModel& model, const Node& node, int row, int c, double& u) {
    u = 0.0;
    bool found = false;
    for (const NodeLoad& load : node.NodeLoads) {
        double f = 0.0;
        if (!NodeLoadFactor(model, load, row, f))
            continue;
        const double value = f * load.GetPrescribed(c);
        if (std::fabs(value) > 1e-9) {
            u += value;
            found = true;
        }
    }
    return found;
}

void FrameModel::AddSpringSupports() {
    for (int i = 0; i < GetNodeCount(); ++i) {
        Support* support = Nodes.GetAt(i)->GetSupport();
        if (!support)
            continue;
        const int n = 3 * i;
        support->UpdateRotation();
        if (support->StiffnessX > 0.0 || support->StiffnessZ > 0.0) {
            // A rigid component (-1) is a constraint, not a spring: it must not enter the spring directions.
            thread_local Matrix D, turned, Q;
            D.Resize(3, 3);
            D[0][0] = std::fmax(support->StiffnessX, 0.0);
            D[1][1] = std::fmax(support->StiffnessZ, 0.0);
            D[2][2] = std::fmax(support->StiffnessYY, 0.0);
            support->RotationTransposed.MultiplyInto(D, turned);
            turned.MultiplyInto(support->Rotation, Q);
            SystemStiffness[n][n] += Q[0][0];
            SystemStiffness[n][n + 1] += Q[1][0];
            SystemStiffness[n + 1][n] += Q[0][1];
            SystemStiffness[n + 1][n + 1] += Q[1][1];
        }
        if (support->StiffnessYY > 0.0)
            SystemStiffness[n + 2][n + 2] += support->StiffnessYY;
    }
}

void FrameModel::Assemble(const VexaBeam& beam) {
    const Node* start = beam.GetStartNode();
    const Node* end = beam.GetEndNode();
    const Matrix& k = beam.GlobalStiffness;
    if (!start || !end || k.rows != 6 || k.cols != 6)
        return;
    const int s = GetNodeIndex(*start);
    const int e = GetNodeIndex(*end);
    const int list[6] = {3 * s, 3 * s + 1, 3 * s + 2, 3 * e, 3 * e + 1, 3 * e + 2};
    for (int a = 0; a < 6; ++a)
        for (int b = 0; b < 6; ++b)
            SystemStiffness[list[a]][list[b]] += k[a][b];
}

void FrameModel::AssembleNodeLoads(int row) {
    for (int i = 0; i < GetNodeCount(); ++i) {
        const Node* node = Nodes.GetAt(i);
        for (int c = 0; c < 3; ++c)
            SystemLoads[row][3 * i + c] += node->GetLoadTotal(row, c);
    }
}

void FrameModel::InvertReducedStiffness(int halfBand, MatrixFactors* factors) {
    FreeStiffness.SymmetricInverseInto(FreeStiffnessInverse, halfBand, factors);
}

bool FrameModel::CheckDiagonalFails() const {
    if (!CheckDiagonal)
        return false;
    if (FreeStiffnessInverse.rows != FreeStiffnessInverse.cols)
        return true;
    for (int i = 0; i < FreeStiffnessInverse.rows; ++i)
        if (FreeStiffnessInverse[i][i] <= 0.0)
            return true;
    return false;
}

std::wstring FrameModel::ListUnresolvedBeams() const {
    std::wstring names;
    for (const VexaBeam* beam : Beams)
        if (!beam->HasResolvedProperties())
            names += (names.empty() ? L"" : L", ") + beam->Name;
    return names;
}

bool FrameModel::Analyse(bool useGraficsPlaces) {
    const ResolvedScope scope(*this);
    if (CheckDeterminacy() < 0)
        return false;
    // Wall time: the solver's threads would add their own time to a process clock.
    const auto started = std::chrono::steady_clock::now();
    // Results of an analysis that stops part-way must not pass for valid ones.
    ResultsValid = false;
    if (const std::wstring unresolved = ListUnresolvedBeams(); !unresolved.empty())
        ShowMessage(L"Frame elements without section or material are left out of the analysis: " +
                    unresolved);

    ClearNodeResults();
    const int F = CountFixedDofs();
    DofCount = 3 * GetNodeCount();
    const int P = CountFreeDofs();
    const int R = GetResultRowCount();
    const int nLC = GetLoadCaseCount();
    const bool prescribed = HasPrescribedDisplacements();
    SystemStiffness.Resize(DofCount, DofCount);
    // The copy of the stiffness serves every reaction of a prescribed degree of freedom, settlement or not.
    if (prescribed)
        StiffnessCopy.Resize(DofCount, DofCount);
    else
        StiffnessCopy.Resize(0, 0);
    FreeStiffness.Resize(P, P);
    ConstrainedStiffness.Resize(F, P);
    FreeLoads.Resize(R, P);
    SystemLoads.Resize(R, DofCount);
    ConstrainedForces.Resize(R, DofCount - P);
    SystemDisplacements.Resize(R, DofCount);
    FreeDisplacements.Resize(R, P);
    FreeIndex = std::make_unique<int[]>(static_cast<std::size_t>(DofCount));
    ConstrainedIndex = std::make_unique<int[]>(static_cast<std::size_t>(DofCount));

    ClampAllLoads();
    for (VexaBeam* beam : Beams) {
        beam->SnapLoadPositions();
        beam->BuildTiles(0, useGraficsPlaces);
    }
    SizeResultTables();

    NumberDofs();
    const StiffnessProfile profile = MakeStiffnessProfile(*this);
    RowSolver solver(*this, profile);
    std::vector<int> rows;
    for (int r = 0; r < R; ++r)
        if (r != nLC && r != nLC + 1)
            rows.push_back(r);
    if (NumIt <= 1) {
        // First order: every row is assembled, and the rows that come out with the same system as the row
        // before form a batch, factored once and solved together. Only the system of the last row stands
        // afterwards: with more than one batch each is assembled again.
        // A batch whose later rows all found every element's matrices as they were (uniform) leaves the
        // elements as every row of it needs them; the others restore each row's element matrices.
        struct Batch {
            std::vector<int> rows;
            bool uniform = true;
        };
        std::vector<Batch> batches;
        for (const int r : rows) {
            solver.StartRow(r);
            if (solver.Assemble(r) || batches.empty())
                batches.emplace_back();
            else
                batches.back().uniform = batches.back().uniform && solver.SystemReused();
            batches.back().rows.push_back(r);
        }
        for (const Batch& batch : batches) {
            if (batches.size() > 1) {
                solver.StartRow(batch.rows.front());
                solver.Assemble(batch.rows.front());
            }
            if (!solver.Solve(batch.rows))
                return false;
            for (const int r : batch.rows)
                solver.StoreResults(r, !batch.uniform);
        }
    } else {
        // Second order: each pass of a row on the geometry and the compression of the pass before.
        for (const int r : rows) {
            solver.StartRow(r);
            int pass = 0;
            do {
                solver.Assemble(r);
                if (!solver.Solve({r}))
                    return false;
                solver.StoreResults(r, false);
            } while (++pass < NumIt);
        }
    }

    // The envelopes of nodes and supports read no element, and an element's envelopes and design read no other
    // element: each element takes all of its steps at once, while its tables are at hand.
    for (Node* node : Nodes) {
        if (Support* support = node->GetSupport())
            support->UpdateEnvelope();
        node->UpdateDisplacementEnvelope();
    }
    for (VexaBeam* beam : Beams) {
        beam->BuildEnvelopes();
        beam->ComputeSteelTimberDesign();
        if (beam->IsSpecialMember())
            beam->BuildCombinationEnvelope();
        beam->ComputeConcreteDesign();
        beam->ComputeStabilityChecks();
        beam->CleanResults();
    }
    ResultsValid = true;
    ElapsedSeconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count() /
        1000.0;
    return true;
}
