// Drawing exercise 64's question list: setFraction64 with 20 questions at each level, both
// operations on. Goal: under 1 ms a run, level 3 (prime factor draws) included.
#include "exercises/menu6/Exercise64.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SetFraction64(benchmark::State& state)
{
    ex64::Settings s;
    s.niveau = int(state.range(0));
    s.nbQuestions = 20;
    Random r(1);
    for (auto _ : state) {
        auto list = ex64::setFraction64(r, s);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_SetFraction64)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
