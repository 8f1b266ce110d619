// FrameModel::Analyse on regular plane frames of bays x storeys (bay 6 m, storey 3.5 m), HEB 300 columns and
// IPE 400 beams of steel, fixed bases, default settings (the free stiffness is inverted and checked). Two load
// sets: one load case (dead and imposed load on the beams, 10 and 5 kN/m, wind of 12 kN at the floors) and six
// rows (the same as three load cases, and three combinations); first order and second order with three passes.
// Wall time, since the solver spreads its work over threads. Counters: free unknowns, elements, the first
// analysis of the new model, the time spent in the solver (inverse, elimination and the product with the
// inverse; the link wraps them, see CMakeLists.txt), the time per free unknown and per element outside it,
// the peak of the resident memory of model and analysis (from /proc/self/status) and the size of the dense
// system matrices (stiffness, free and constrained parts, inverse) that the analysis keeps.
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

#include "model/FrameModel.h"
#include "sections/SteelSectionI.h"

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

// Time in the large-matrix solver: the inverse, Solve, the kept elimination and the product of the inverse with
// the loads (matrices of more than 6 rows; the 3 x 3 and 6 x 6 work of the elements is not counted).
namespace {
std::atomic<long long> solverNanoseconds{0};

struct SolverTimer {
    explicit SolverTimer(int n) : counted(n > 6) {}
    ~SolverTimer() {
        if (counted)
            solverNanoseconds += std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::steady_clock::now() - started)
                                     .count();
    }
    bool counted;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};
} // namespace

// The linker sends the calls of the engine to these (-Wl,--wrap) and their __real_ names to the originals.
Matrix RealInverse(const Matrix* self) __asm__("__real__ZNK6Matrix7InverseEv");
void RealSolve(const Matrix* self, const Matrix& b, Matrix& x) __asm__("__real__ZNK6Matrix5SolveERKS_RS_");
void RealInverseInto(const Matrix* self, Matrix& result) __asm__("__real__ZNK6Matrix11InverseIntoERS_");
Matrix RealMultiply(const Matrix* self, const Matrix& other) __asm__("__real__ZNK6Matrix8MultiplyERKS_");
MatrixElimination RealEliminate(const Matrix* self) __asm__("__real__ZNK6Matrix9EliminateEv");
void RealKeptSolve(const MatrixElimination* self, const Matrix& b, Matrix& x)
    __asm__("__real__ZNK17MatrixElimination5SolveERK6MatrixRS0_");
Matrix TimedInverse(const Matrix* self) __asm__("__wrap__ZNK6Matrix7InverseEv");
void TimedSolve(const Matrix* self, const Matrix& b, Matrix& x) __asm__("__wrap__ZNK6Matrix5SolveERKS_RS_");
void TimedInverseInto(const Matrix* self, Matrix& result) __asm__("__wrap__ZNK6Matrix11InverseIntoERS_");
Matrix TimedMultiply(const Matrix* self, const Matrix& other) __asm__("__wrap__ZNK6Matrix8MultiplyERKS_");
MatrixElimination TimedEliminate(const Matrix* self) __asm__("__wrap__ZNK6Matrix9EliminateEv");
void TimedKeptSolve(const MatrixElimination* self, const Matrix& b, Matrix& x)
    __asm__("__wrap__ZNK17MatrixElimination5SolveERK6MatrixRS0_");

Matrix TimedInverse(const Matrix* self) {
    SolverTimer timer(self->rows);
    return RealInverse(self);
}

void TimedSolve(const Matrix* self, const Matrix& b, Matrix& x) {
    SolverTimer timer(self->rows);
    RealSolve(self, b, x);
}

void TimedInverseInto(const Matrix* self, Matrix& result) {
    SolverTimer timer(self->rows);
    RealInverseInto(self, result);
}

Matrix TimedMultiply(const Matrix* self, const Matrix& other) {
    SolverTimer timer(self->rows);
    return RealMultiply(self, other);
}

MatrixElimination TimedEliminate(const Matrix* self) {
    SolverTimer timer(self->rows);
    return RealEliminate(self);
}

void TimedKeptSolve(const MatrixElimination* self, const Matrix& b, Matrix& x) {
    SolverTimer timer(b.rows);
    RealKeptSolve(self, b, x);
}

namespace {
std::unique_ptr<Section> RolledI(const wchar_t* name, double h, double b, double tw, double tf, double r) {
    auto section = std::make_unique<SteelSectionI>();
    section->Series = L"I";
    section->Name = name;
    section->Type = Section::TypeSteelI;
    section->h = h;
    section->b = b;
    section->tw = tw;
    section->tf = tf;
    section->r = r;
    return section;
}

// sixRows: three load cases and three combinations; otherwise every load in the one load case "G".
std::unique_ptr<FrameModel> BuildFrame(int bays, int storeys, int numIt, bool sixRows) {
    auto model = std::make_unique<FrameModel>();
    model->NumIt = numIt;
    auto steel = std::make_unique<Material>();
    steel->Name = L"S235";
    steel->Type = Material::TypeSteel;
    steel->E = 2.1e8;
    steel->G = 8.1e7;
    steel->Rho = 7850.0;
    model->AddMaterial(std::move(steel));
    model->AddSection(RolledI(L"HEB300", 0.300, 0.300, 0.011, 0.019, 0.027));
    model->AddSection(RolledI(L"IPE400", 0.400, 0.180, 0.0086, 0.0135, 0.021));
    auto name = [](int i, int j) { return L"N" + std::to_wstring(i) + L"_" + std::to_wstring(j); };
    for (int j = 0; j <= storeys; ++j)
        for (int i = 0; i <= bays; ++i) {
            auto node = std::make_unique<Node>(6.0 * i, 3.5 * j);
            node->Name = name(i, j);
            if (j == 0) {
                auto support = std::make_unique<Support>(model.get());
                support->Name = node->Name;
                support->StiffnessX = support->StiffnessZ = support->StiffnessYY = -1.0;
                node->SetSupport(std::move(support));
            }
            model->AddNode(std::move(node));
        }
    model->GetLoadCase(0)->Name = L"G"; // the load case every new model holds
    const wchar_t* imposed = sixRows ? L"Q" : L"G";
    const wchar_t* wind = sixRows ? L"W" : L"G";
    if (sixRows) {
        for (const wchar_t* lc : {L"Q", L"W"}) {
            auto loadCase = std::make_unique<LoadCase>(model.get());
            loadCase->Name = lc;
            model->AddLoadCase(std::move(loadCase));
        }
        const std::pair<double, double> factors[3] = {{1.35, 1.5}, {1.0, 1.5}, {1.35, 0.0}};
        for (int k = 0; k < 3; ++k) {
            auto combination = std::make_unique<LoadCombination>(model.get());
            combination->Name = L"LCB" + std::to_wstring(k + 1);
            combination->Add(L"G", factors[k].first);
            combination->Add(k == 1 ? L"W" : L"Q", factors[k].second);
            model->AddLoadCombination(std::move(combination));
        }
    }
    int count = 0;
    auto addBeam = [&](const std::wstring& a, const std::wstring& b, const wchar_t* section) {
        auto beam = std::make_unique<VexaBeam>();
        beam->Name = L"FE" + std::to_wstring(++count);
        beam->StartNodeName = a;
        beam->EndNodeName = b;
        beam->MaterialName = L"S235";
        beam->SetSection(L"I", section);
        return model->AddBeam(std::move(beam));
    };
    for (int j = 1; j <= storeys; ++j) {
        for (int i = 0; i <= bays; ++i)
            addBeam(name(i, j - 1), name(i, j), L"HEB300");
        for (int i = 0; i < bays; ++i) {
            VexaBeam* beam = addBeam(name(i, j), name(i + 1, j), L"IPE400");
            for (const auto& [lc, q] : {std::pair{L"G", -10.0}, std::pair{imposed, -5.0}}) {
                auto load = std::make_unique<DistributedLoad>();
                load->BeamName = beam->Name;
                load->LoadCaseName = lc;
                load->distl = 6.0;
                load->lleft = load->lright = q;
                beam->AddDistributedLoad(std::move(load));
            }
        }
        NodeLoad windLoad;
        windLoad.NodeName = name(0, j);
        windLoad.LoadCaseName = wind;
        windLoad.X = 12.0;
        model->FindNode(name(0, j))->AddNodeLoad(windLoad);
    }
    return model;
}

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
void BM_Analyse(benchmark::State& state) {
    const int bays = static_cast<int>(state.range(0));
    const int storeys = static_cast<int>(state.range(1));
    const int numIt = static_cast<int>(state.range(2));
    const bool sixRows = state.range(3) == 6;
    malloc_trim(0);
    ResetPeakResident();
    const long long before = StatusBytes("VmRSS:");
    auto model = BuildFrame(bays, storeys, numIt, sixRows);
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
