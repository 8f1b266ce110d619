// Concrete section design over a grid of 100 moments by 100 normal forces (10,000 places): the symmetric
// column design by strain states and the bending design of a beam, C25/30 with the default settings.
#include "core/DesignTables.h"
#include "core/Globals.h"
#include "sections/ConcreteSectionRect.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int GridSize = 100;

void FillConcreteClasses() {
    const double fck[9] = {12, 16, 20, 25, 30, 35, 40, 45, 50};
    DesignTables.ConcreteClasses.Resize(3, 9);
    for (int j = 0; j < 9; ++j)
        DesignTables.ConcreteClasses[0][j] = fck[j];
}

ConcreteSectionRect MakeSection(bool column) {
    FillConcreteClasses();
    ConcreteSectionRect s;
    s.h = 0.5;
    s.b = 0.3;
    s.SetColumn(column);
    return s;
}

// Moments 0 to 495 kNm and normal forces −3000 to +960 kN: the whole range from pure compression beyond the
// concrete's capacity to tension with large eccentricity.
void BM_IterateRequiredReinforcement(benchmark::State& state) {
    ConcreteSectionRect s = MakeSection(true);
    for (auto _ : state) {
        double sum = 0.0;
        for (int i = 0; i < GridSize; ++i)
            for (int j = 0; j < GridSize; ++j) {
                double As2, x, eb, et, es, ec, Nu, Mu, nu, mu, omega;
                sum += s.IterateRequiredReinforcement(3, 5.0 * i, -3000.0 + 40.0 * j, 3.0, As2, x, eb, et, es,
                                                      ec, Nu, Mu, nu, mu, omega);
            }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * GridSize * GridSize);
}
BENCHMARK(BM_IterateRequiredReinforcement)->Unit(benchmark::kMillisecond);

// Moments −495 to 495 kNm and normal forces −1000 to +980 kN on the beam.
void BM_ComputeRequiredReinforcement(benchmark::State& state) {
    ConcreteSectionRect s = MakeSection(false);
    for (auto _ : state) {
        double sum = 0.0;
        for (int i = 0; i < GridSize; ++i)
            for (int j = 0; j < GridSize; ++j) {
                double As2, x, omega;
                sum += s.ComputeRequiredReinforcement(3, -495.0 + 10.0 * i, -1000.0 + 20.0 * j, 0.0, As2, x,
                                                      omega);
            }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * GridSize * GridSize);
}
BENCHMARK(BM_ComputeRequiredReinforcement)->Unit(benchmark::kMillisecond);

} // namespace
