// Frames with one member far stiffer than the rest: a regular free stiffness of a large condition number,
// solved with and without the diagonal check, against solutions derived outside the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "AnalysisTestSupport.h"

namespace {

static_assert(std::numeric_limits<long double>::digits >= 64, "the reference solve needs extended precision");

// Per free node: the displacements along x and z and the rotation.
using Displacements = std::vector<std::array<long double, 3>>;

// The stiff member: a material of E x f (G as the other material) and a section of its own.
void AddStiffMember(TestFrame& frame, double f, double A, double I, const std::wstring& start,
                    const std::wstring& end) {
    auto material = std::make_unique<Material>();
    material->Name = L"Stiff";
    material->E = kE * f;
    material->G = kG;
    frame.model.AddMaterial(std::move(material));
    auto section = std::make_unique<Section>();
    section->Series = L"SE";
    section->Name = L"02";
    section->A = A;
    section->Iy = section->Iz = I;
    section->Avz = section->Avy = kAv;
    section->h = kH;
    section->b = 0.5;
    section->zs = kH / 2;
    section->ys = 0.25;
    frame.model.AddSection(std::move(section));
    VexaBeam* beam = frame.AddBeam(L"Stiff", start, end);
    beam->MaterialName = L"Stiff";
    beam->SetSection(L"SE", L"02");
}

// A plane frame by the displacement method in extended precision, apart from the program: the
// Euler-Bernoulli stiffness of every member in closed form, turned into global axes and added into the
// degrees of freedom of its nodes (x, z, and the rotation from x towards z), the held nodes struck out, the
// rest solved by elimination with pivot search. An exact rational solve of the same equations agrees within
// 1e-9 relative for contrasts up to 1e12, far inside the tolerances below.
struct ReferenceFrame {
    struct Member {
        int start, end;
        long double EA, EI;
    };
    std::vector<std::array<long double, 2>> nodes;
    std::vector<bool> held; // all three components
    std::vector<Member> members;
    std::vector<long double> loads; // three per node

    Displacements Solve() const {
        const int n = 3 * static_cast<int>(nodes.size());
        std::vector<std::vector<long double>> K(n, std::vector<long double>(n, 0.0L));
        for (const Member& m : members) {
            const long double dx = nodes[m.end][0] - nodes[m.start][0],
                              dz = nodes[m.end][1] - nodes[m.start][1];
            const long double L = std::sqrt(dx * dx + dz * dz), c = dx / L, s = dz / L;
            const long double a = m.EA / L, b = 12 * m.EI / (L * L * L), d = 6 * m.EI / (L * L),
                              e = 4 * m.EI / L, g = 2 * m.EI / L;
            const long double k[6][6] = {{a, 0, 0, -a, 0, 0}, {0, b, d, 0, -b, d},   {0, d, e, 0, -d, g},
                                         {-a, 0, 0, a, 0, 0}, {0, -b, -d, 0, b, -d}, {0, d, g, 0, -d, e}};
            // Local components (along the member, across it, rotation) of the global ones.
            long double T[6][6] = {};
            for (const int o : {0, 3}) {
                T[o][o] = T[o + 1][o + 1] = c;
                T[o][o + 1] = s;
                T[o + 1][o] = -s;
                T[o + 2][o + 2] = 1;
            }
            const int dof[6] = {3 * m.start, 3 * m.start + 1, 3 * m.start + 2,
                                3 * m.end,   3 * m.end + 1,   3 * m.end + 2};
            for (int i = 0; i < 6; ++i)
                for (int j = 0; j < 6; ++j) {
                    long double sum = 0;
                    for (int p = 0; p < 6; ++p)
                        for (int q = 0; q < 6; ++q)
                            sum += T[p][i] * k[p][q] * T[q][j];
                    K[dof[i]][dof[j]] += sum;
                }
        }
        std::vector<int> free;
        for (int i = 0; i < n; ++i)
            if (!held[i / 3])
                free.push_back(i);
        const int m = static_cast<int>(free.size());
        std::vector<std::vector<long double>> A(m, std::vector<long double>(m + 1));
        for (int i = 0; i < m; ++i) {
            for (int j = 0; j < m; ++j)
                A[i][j] = K[free[i]][free[j]];
            A[i][m] = loads[free[i]];
        }
        for (int col = 0; col < m; ++col) {
            int pivot = col;
            for (int i = col + 1; i < m; ++i)
                if (std::fabs(A[i][col]) > std::fabs(A[pivot][col]))
                    pivot = i;
            std::swap(A[col], A[pivot]);
            for (int i = col + 1; i < m; ++i) {
                const long double factor = A[i][col] / A[col][col];
                for (int j = col; j <= m; ++j)
                    A[i][j] -= factor * A[col][j];
            }
        }
        std::vector<long double> x(m);
        for (int i = m - 1; i >= 0; --i) {
            long double sum = A[i][m];
            for (int j = i + 1; j < m; ++j)
                sum -= A[i][j] * x[j];
            x[i] = sum / A[i][i];
        }
        Displacements result;
        for (int i = 0; i < m; i += 3)
            result.push_back({x[i], x[i + 1], x[i + 2]});
        return result;
    }
};

// A portal of steel (E = 210000 N/mm², as S235): columns 4 m high of A 149.1 cm², I 25,170 cm⁴, fixed at
// bases 6 m apart; a girder of A 84.46 cm², I 23,130 cm⁴ whose E is f times that of steel; 20 kN sideways and
// 30 kN down at the top left node B, 30 kN down at the top right node C.
constexpr double Ac = 149.1e-4, Ic = 25170e-8, Ab = 84.46e-4, Ib = 23130e-8, h = 4.0, span = 6.0;

struct Portal : TestFrame {
    explicit Portal(double f) : TestFrame(Ac, Ic) {
        AddNode(L"A", 0, 0);
        AddNode(L"B", 0, h);
        AddNode(L"C", span, h);
        AddNode(L"D", span, 0);
        Hold(L"A", -1, -1, -1);
        Hold(L"D", -1, -1, -1);
        AddBeam(L"FE01", L"A", L"B");
        AddStiffMember(*this, f, Ab, Ib, L"B", L"C");
        AddBeam(L"FE03", L"D", L"C");
        AddLoadCase(L"LC01");
        AddNodeLoad(L"B", L"LC01", 20, -30, 0);
        AddNodeLoad(L"C", L"LC01", 0, -30, 0);
    }

    // B and C.
    static Displacements Exact(double f) {
        const long double E = kE;
        ReferenceFrame r;
        r.nodes = {{0, 0}, {0, h}, {span, h}, {span, 0}};
        r.held = {true, false, false, true};
        r.members = {{0, 1, E * Ac, E * Ic}, {1, 2, E * f * Ab, E * f * Ib}, {3, 2, E * Ac, E * Ic}};
        r.loads = {0, 0, 0, 20, -30, 0, 0, -30, 0, 0, 0, 0};
        return r.Solve();
    }
};

// A cantilever of 2 m (A 1e-2 m², I 1e-4 m⁴, E 2.1e8 kN/m²) fixed at A, in pieces of equal length, 10 kN
// down at its end B, extended to C by a 1 m member whose E is f times as large. In one piece the free
// stiffness is factored whole, in eight in band storage.
constexpr double P = 10.0, Lc = 2.0;

struct ExtendedCantilever : TestFrame {
    ExtendedCantilever(double f, int pieces) {
        AddNode(L"A", 0, 0);
        Hold(L"A", -1, -1, -1);
        std::wstring last = L"A";
        for (int k = 1; k <= pieces; ++k) {
            const std::wstring name = k == pieces ? L"B" : L"M" + std::to_wstring(k);
            AddNode(name, Lc * k / pieces, 0);
            AddBeam(L"FE" + std::to_wstring(k), last, name);
            last = name;
        }
        AddNode(L"C", Lc + 1, 0);
        AddStiffMember(*this, f, kA, kI, L"B", L"C");
        AddLoadCase(L"LC01");
        AddNodeLoad(L"B", L"LC01", 0, -P, 0);
    }

    // The cantilever bends as under a load at its end, w(x) = -Px²(3L - x)/6EI and rotation
    // -Px(2L - x)/2EI; the extension carries nothing and turns with B as a rigid body, whatever its stiffness.
    static Displacements Exact(int pieces) {
        const long double EI = static_cast<long double>(kE) * kI;
        Displacements exact;
        for (int k = 1; k <= pieces; ++k) {
            const long double x = static_cast<long double>(Lc) * k / pieces;
            exact.push_back({0, -P * x * x * (3 * Lc - x) / (6 * EI), -P * x * (2 * Lc - x) / (2 * EI)});
        }
        const auto end = exact.back();
        exact.push_back({0, end[1] + end[2] * 1.0L, end[2]});
        return exact;
    }
};

// The largest error of the displacements of the free nodes, in the order the frame holds them: each
// component against the largest exact magnitude of its kind (translation, rotation).
double WorstError(TestFrame& frame, const Displacements& exact) {
    long double scale[2] = {0, 0};
    for (const auto& node : exact)
        for (int c = 0; c < 3; ++c)
            scale[c / 2] = std::max(scale[c / 2], std::fabs(node[c]));
    std::vector<const Node*> free;
    for (const Node* node : frame.model.Nodes)
        if (!node->GetSupport())
            free.push_back(node);
    EXPECT_EQ(free.size(), exact.size());
    double worst = 0.0;
    for (std::size_t i = 0; i < free.size() && i < exact.size(); ++i)
        for (int c = 0; c < 3; ++c)
            worst = std::max(worst, static_cast<double>(std::fabs(free[i]->GetDisplacement(0, c) - exact[i][c]) /
                                                        scale[c / 2]));
    return worst;
}

} // namespace

// A stiffness contrast f, however large, leaves the free stiffness regular: no kinematic refusal, and the
// displacements within what a double solve of such a system gives, max(5e-8, f x 3e-15) of the exact
// solution, with and without the diagonal check. Shear deformation is off (the default), as in the exact
// solutions.
TEST(StiffMember, LargeContrastIsSolvedToItsPrecision) {
    for (const double f : {1e6, 1e10, 1e11, 1e12})
        for (const bool check : {true, false}) {
            SCOPED_TRACE(testing::Message() << "f = " << f << ", diagonal check " << check);
            const double tolerance = std::max(5e-8, f * 3e-15);
            auto expectSolved = [&](TestFrame& frame, const Displacements& exact) {
                frame.model.CheckDiagonal = check;
                ASSERT_TRUE(frame.model.Analyse(false));
                EXPECT_LE(WorstError(frame, exact), tolerance);
            };
            Portal portal(f);
            expectSolved(portal, Portal::Exact(f));
            for (const int pieces : {1, 8}) {
                SCOPED_TRACE(testing::Message() << "cantilever in " << pieces << " pieces");
                ExtendedCantilever cantilever(f, pieces);
                expectSolved(cantilever, ExtendedCantilever::Exact(pieces));
            }
        }
}
