// Drawing exercise 63's question list: setFraction63 with 20 questions for each kind of
// denominators, relative numbers off and on. Goal: under 1 ms a run.
#include "exercises/menu6/Exercise63.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SetFraction63(benchmark::State& state)
{
    ex63::Settings s;
    s.kind = int(state.range(0));
    s.relatifs = state.range(1) != 0;
    s.nbQuestions = 20;
    Random r(1);
    for (auto _ : state) {
        auto list = ex63::setFraction63(r, s);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_SetFraction63)->ArgsProduct({{1, 2, 3, 4, 5}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace
