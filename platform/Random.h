#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

// The one source of randomness: a uniform draw in [0, 1). The app seeds it at random;
// tests fix the seed so that every draw can be replayed.
class Random {
public:
    explicit Random(std::uint32_t seed = std::random_device{}()) : engine_(seed) {}

    void seed(std::uint32_t s) { engine_.seed(s); }

    // Uniform in [0, 1): 0 possible, 1 never.
    virtual double next() { return std::generate_canonical<double, 53>(engine_); }

    // Uniform permutation (a random comparator given to a sort is undefined behaviour).
    template <typename T>
    void shuffle(std::vector<T>& v) { std::shuffle(v.begin(), v.end(), engine_); }

    std::mt19937& engine() { return engine_; }

    virtual ~Random() = default;

private:
    std::mt19937 engine_;
};
