// FrameModel::Analyse on regular plane frames of bays x storeys (bay 6 m, storey 3.5 m), HEB 300 columns and
// IPE 400 beams of steel, fixed bases, default settings (the free stiffness is inverted and checked; two
// frames also with the check off, where it is factored). Two load sets: one load case (dead and imposed load
// on the beams, 10 and 5 kN/m, wind of 12 kN at the floors) and six rows (the same as three load cases, and
// three combinations); first order and second order with three passes. Wall time, since the solver spreads
// its work over threads. Counters: free unknowns, elements, the first analysis of the new model, the time
// spent in the solver (inverse, factors and their solve, and the product with the inverse; the link wraps
// them, see CMakeLists.txt), the time per free unknown and per element outside it, the peak of the resident
// memory of model and analysis (from /proc/self/status) and the size of the dense system matrices (stiffness,
// free and constrained parts, inverse) that the analysis keeps.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "bench/RegularFrame.h"
#include "model/FrameModel.h"

// Resident memory of the process in bytes: the current size, and the peak since the last ResetPeakResident.
namespace {
long long StatusBytes(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(key);
    while (std::getline(status, line))
        if (line.compare(0, length, key) == 0)
            return std::atoll(line.c_str() + length) * 1024;
    return 0;
}

void ResetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Large blocks come from the system and go back to it when freed, so that one case does not start with the
// freed memory of the case before; at the start of each case the rest of the freed memory goes back as well.
const bool mallocSettings = mallopt(M_MMAP_THRESHOLD, 1 << 20) != 0;
} // namespace

// Time in the large-matrix solver: the inverse, the factors and their solve, and the product of the inverse
// with the loads (square matrices of more than 6 rows; the 3 x 3 and 6 x 6 work of the elements is not
// counted).
namespace {
std::atomic<long long> solverNanoseconds{0};

struct SolverTimer {
    explicit SolverTimer(bool counted) : counted(counted) {
        if (counted)
            started = std::chrono::steady_clock::now();
    }
    ~SolverTimer() {
        if (counted)
            solverNanoseconds += std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::steady_clock::now() - started)
                                     .count();
    }
    bool counted;
    std::chrono::steady_clock::time_point started;
};
} // namespace

// The linker sends the calls of the engine to these (-Wl,--wrap) and their __real_ names to the originals.
void RealSymmetricInverseInto(const Matrix* self, Matrix& result, int halfBand, MatrixFactors* factors)
    __asm__("__real__ZNK6Matrix20SymmetricInverseIntoERS_iP13MatrixFactors");
void RealMultiplyInto(const Matrix* self, const Matrix& other, Matrix& result)
    __asm__("__real__ZNK6Matrix12MultiplyIntoERKS_RS_");
void RealFactors(MatrixFactors* self, const Matrix& m, MatrixFactors::Shape shape, int halfBand)
    __asm__("__real__ZN13MatrixFactorsC1ERK6MatrixNS_5ShapeEi");
void RealFactorsSolve(const MatrixFactors* self, const Matrix& b, Matrix& x)
    __asm__("__real__ZNK13MatrixFactors5SolveERK6MatrixRS0_");
void TimedSymmetricInverseInto(const Matrix* self, Matrix& result, int halfBand, MatrixFactors* factors)
    __asm__("__wrap__ZNK6Matrix20SymmetricInverseIntoERS_iP13MatrixFactors");
void TimedMultiplyInto(const Matrix* self, const Matrix& other, Matrix& result)
    __asm__("__wrap__ZNK6Matrix12MultiplyIntoERKS_RS_");
void TimedFactors(MatrixFactors* self, const Matrix& m, MatrixFactors::Shape shape, int halfBand)
    __asm__("__wrap__ZN13MatrixFactorsC1ERK6MatrixNS_5ShapeEi");
void TimedFactorsSolve(const MatrixFactors* self, const Matrix& b, Matrix& x)
    __asm__("__wrap__ZNK13MatrixFactors5SolveERK6MatrixRS0_");

void TimedSymmetricInverseInto(const Matrix* self, Matrix& result, int halfBand, MatrixFactors* factors) {
    SolverTimer timer(self->rows > 6);
    RealSymmetricInverseInto(self, result, halfBand, factors);
}

void TimedMultiplyInto(const Matrix* self, const Matrix& other, Matrix& result) {
    SolverTimer timer(self->rows > 6 && self->rows == self->cols);
    RealMultiplyInto(self, other, result);
}

void TimedFactors(MatrixFactors* self, const Matrix& m, MatrixFactors::Shape shape, int halfBand) {
    SolverTimer timer(m.rows > 6);
    RealFactors(self, m, shape, halfBand);
}

void TimedFactorsSolve(const MatrixFactors* self, const Matrix& b, Matrix& x) {
    SolverTimer timer(b.rows > 6);
    RealFactorsSolve(self, b, x);
}

namespace {
// Bytes of the dense system matrices the analysis keeps.
double DenseMatrixBytes(const FrameModel& model) {
    double elements = 0.0;
    for (const Matrix* m : {&model.SystemStiffness, &model.StiffnessCopy, &model.FreeStiffness,
                            &model.ConstrainedStiffness, &model.FreeStiffnessInverse})
        elements += static_cast<double>(m->rows) * m->cols;
    return elements * sizeof(double);
}

// The model is built and analysed once before the timing (that first analysis is reported on its own); the
// timed runs analyse it again, as a recalculation after an edit does.
void Analyse(benchmark::State& state, bool checkDiagonal) {
    const int bays = static_cast<int>(state.range(0));
    const int storeys = static_cast<int>(state.range(1));
    const int numIt = static_cast<int>(state.range(2));
    const bool sixRows = state.range(3) == 6;
    malloc_trim(0);
    ResetPeakResident();
    const long long before = StatusBytes("VmRSS:");
    auto model = RegularFrame::Build(bays, storeys, numIt, sixRows);
    model->CheckDiagonal = checkDiagonal;
    auto started = std::chrono::steady_clock::now();
    bool ok = model->Analyse(true);
    const double first = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    double solver = 0.0, total = 0.0;
    for (auto _ : state) {
        solverNanoseconds = 0;
        started = std::chrono::steady_clock::now();
        ok = model->Analyse(true) && ok;
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        solver += static_cast<double>(solverNanoseconds.load()) * 1e-9;
        benchmark::DoNotOptimize(model->SystemDisplacements);
    }
    const double runs = static_cast<double>(state.iterations());
    const double free = model->FreeStiffness.rows, elements = model->GetBeamCount();
    state.counters["free"] = free;
    state.counters["elements"] = elements;
    state.counters["first_ms"] = first * 1e3;
    state.counters["solver_ms"] = solver / runs * 1e3;
    state.counters["us_per_free"] = total / runs / free * 1e6;
    state.counters["other_us_per_element"] = (total - solver) / runs / elements * 1e6;
    state.counters["peak_MB"] = static_cast<double>(StatusBytes("VmHWM:") - before) / (1024.0 * 1024.0);
    state.counters["dense_MB"] = DenseMatrixBytes(*model) / (1024.0 * 1024.0);
    if (!ok || !mallocSettings)
        state.SkipWithError("analysis failed");
}

void BM_Analyse(benchmark::State& state) {
    Analyse(state, true);
}

// The same with the diagonal check off: the free stiffness is factored, not inverted.
void BM_AnalyseCheckOff(benchmark::State& state) {
    Analyse(state, false);
}
} // namespace

BENCHMARK(BM_Analyse)
    ->ArgNames({"bays", "storeys", "NumIt", "rows"})
    ->ArgsProduct({{2}, {2}, {1, 3}, {1, 6}})
    ->ArgsProduct({{5}, {10}, {1, 3}, {1, 6}})
    ->ArgsProduct({{10}, {20}, {1, 3}, {1, 6}})
    ->ArgsProduct({{10}, {50}, {1, 3}, {1, 6}})
    ->ArgsProduct({{20}, {100}, {1, 3}, {1, 6}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->MinTime(0.5);
BENCHMARK(BM_AnalyseCheckOff)
    ->ArgNames({"bays", "storeys", "NumIt", "rows"})
    ->ArgsProduct({{10}, {50}, {1}, {1, 6}})
    ->ArgsProduct({{20}, {100}, {1}, {1}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->MinTime(0.5);
