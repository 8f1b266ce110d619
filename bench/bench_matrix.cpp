// The solver and the inverse on the stiffness matrix of a plane frame: a regular multi-storey frame of nine
// bays (ten columns), fixed at the base, three unknowns (x, z, rotation) per node numbered storey by storey,
// which gives a symmetric positive-definite band of half-width 32. The argument is the number of unknowns.
// Matrix::Solve and Matrix::Inverse take the matrix as a general one (LU factors); the analysis takes it as
// symmetric: MatrixFactors (band Cholesky factors, then the solve) and Matrix::SymmetricInverseInto.
#include "core/Matrix.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>

namespace {

constexpr int NodesPerFloor = 10;

// Stiffness of one frame element in global axes (kN, m): E A, E I, length and direction (c, s).
void AddElement(Matrix& k, int startNode, int endNode, double EA, double EI, double length, double c,
                double s) {
    const double a = EA / length, b = 12 * EI / (length * length * length), d = 6 * EI / (length * length),
                 e = 4 * EI / length, f = 2 * EI / length;
    const double local[6][6] = {{a, 0, 0, -a, 0, 0}, {0, b, d, 0, -b, d},   {0, d, e, 0, -d, f},
                                {-a, 0, 0, a, 0, 0}, {0, -b, -d, 0, b, -d}, {0, d, f, 0, -d, e}};
    const double t[6][6] = {{c, -s, 0, 0, 0, 0}, {s, c, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0},
                            {0, 0, 0, c, -s, 0}, {0, 0, 0, s, c, 0}, {0, 0, 0, 0, 0, 1}};
    double global[6][6] = {};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            for (int p = 0; p < 6; ++p)
                for (int q = 0; q < 6; ++q)
                    global[i][j] += t[i][p] * local[p][q] * t[j][q];
    // Base nodes (numbered below 0) are fixed: their unknowns are left out.
    const int dof[6] = {3 * startNode, 3 * startNode + 1, 3 * startNode + 2,
                        3 * endNode,   3 * endNode + 1,   3 * endNode + 2};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            if (dof[i] >= 0 && dof[j] >= 0)
                k[dof[i]][dof[j]] += global[i][j];
}

const Matrix& FrameStiffness(int unknowns) {
    static std::map<int, Matrix> cache;
    Matrix& k = cache[unknowns];
    if (k.rows == unknowns)
        return k;
    k.Resize(unknowns, unknowns);
    const int storeys = unknowns / (3 * NodesPerFloor);
    const double E = 2.1e8, storeyHeight = 3.5, bay = 6.0;
    const double columnA = 0.0149, columnI = 2.517e-4;                                      // HEB 300
    const double beamA = 0.00845, beamI = 2.313e-4;                                         // IPE 400
    auto node = [](int floor, int column) { return (floor - 1) * NodesPerFloor + column; }; // floor 0: base
    for (int floor = 1; floor <= storeys; ++floor)
        for (int column = 0; column < NodesPerFloor; ++column) {
            const int below = floor == 1 ? -1 - column : node(floor - 1, column);
            AddElement(k, below, node(floor, column), E * columnA, E * columnI, storeyHeight, 0, 1);
            if (column + 1 < NodesPerFloor)
                AddElement(k, node(floor, column), node(floor, column + 1), E * beamA, E * beamI, bay, 1, 0);
        }
    return k;
}

Matrix HorizontalLoads(int unknowns) {
    Matrix b(unknowns, 1);
    for (int i = 0; i < unknowns; i += 3)
        b[i][0] = 10.0; // 10 kN along x at every node
    return b;
}

void BM_Solve(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const Matrix& k = FrameStiffness(n);
    const Matrix b = HorizontalLoads(n);
    Matrix x;
    for (auto _ : state) {
        k.Solve(b, x);
        benchmark::DoNotOptimize(x[0][0]);
    }
}

void BM_Inverse(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const Matrix& k = FrameStiffness(n);
    for (auto _ : state) {
        Matrix inverse = k.Inverse();
        benchmark::DoNotOptimize(inverse[0][0]);
    }
}

void BM_SymmetricFactorsSolve(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const Matrix& k = FrameStiffness(n);
    const Matrix b = HorizontalLoads(n);
    Matrix x;
    for (auto _ : state) {
        MatrixFactors(k, MatrixFactors::Symmetric).Solve(b, x);
        benchmark::DoNotOptimize(x[0][0]);
    }
}

void BM_SymmetricInverse(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const Matrix& k = FrameStiffness(n);
    Matrix inverse;
    for (auto _ : state) {
        k.SymmetricInverseInto(inverse);
        benchmark::DoNotOptimize(inverse[0][0]);
    }
}

} // namespace

BENCHMARK(BM_Solve)->Arg(300)->Arg(750)->Arg(1500)->Arg(3000)->Arg(6000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Inverse)->Arg(300)->Arg(750)->Arg(1500)->Arg(3000)->Arg(6000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SymmetricFactorsSolve)
    ->Arg(300)
    ->Arg(750)
    ->Arg(1500)
    ->Arg(3000)
    ->Arg(6000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SymmetricInverse)
    ->Arg(300)
    ->Arg(750)
    ->Arg(1500)
    ->Arg(3000)
    ->Arg(6000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
