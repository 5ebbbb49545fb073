// CharIndex from its table against the plain search it must agree with.
#include <benchmark/benchmark.h>

#include "state/char_index.h"
#include "state/module_state.h"

namespace {

// Record i gets the pair (i / 10, i % 10), so no two records share one: record 137 becomes type
// 13, sub 7.
void FillTable() {
    G = ModuleState{};
    G.CharCount = 200;
    for (int i = 1; i <= G.CharCount; ++i) {
        G.MapChars[static_cast<size_t>(i)].Type = static_cast<int16_t>(i / 10);
        G.MapChars[static_cast<size_t>(i)].Sub = static_cast<int16_t>(i % 10);
    }
}

void BM_CharIndexLinear(benchmark::State& state) {
    FillTable();
    int16_t t = 0;
    for (auto _ : state) {
        // With t = 13 this asks for (13, 3), held by record 133; the pairs repeat every 20 steps.
        benchmark::DoNotOptimize(CharIndexLinear(static_cast<int16_t>(t % 20), static_cast<int16_t>(t % 10)));
        ++t;
    }
}
BENCHMARK(BM_CharIndexLinear);

void BM_CharIndexTable(benchmark::State& state) {
    FillTable();
    // Must follow FillTable, which replaces the whole of G and writes the records the table is
    // built from.
    BuildCharIndexTable();
    int16_t t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CharIndex(static_cast<int16_t>(t % 20), static_cast<int16_t>(t % 10)));
        ++t;
    }
}
BENCHMARK(BM_CharIndexTable);

}  // namespace

BENCHMARK_MAIN();
