// Exercise 52's fraction for question 1: terms redrawn until both fit (a prime numerator takes
// hundreds of denominator draws). Goal: under 1 ms.
#include "exercises/menu5/Exercise52.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ChoixFractionQuestion1(benchmark::State& state)
{
    Random random(52);
    for (auto _ : state) {
        const auto f = ex52::choixFraction(random, 1);
        benchmark::DoNotOptimize(f.first.value + f.second.value);
    }
}
BENCHMARK(BM_ChoixFractionQuestion1)->Unit(benchmark::kMicrosecond);

}  // namespace
