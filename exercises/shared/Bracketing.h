#pragma once

#include <QString>

#include <cstdint>

// The check of a bracketing t1 < n/d < t2 between two consecutive integers, for every
// exercise that asks one; each words its own messages.
namespace bracketing {

struct Decision {
    bool right = false;
    bool consecutive = false;  // t2 − t1 reads "1"
    bool lowerRight = false;   // t1's text is floor(n / d)
    bool upperRight = false;   // t2's text is floor(n / d) + 1
};

// Compared as texts: a lower bound typed "05" for 5 is wrong; the upper bound counts only
// through the difference ("013" after "12" is right).
Decision decide(const QString& t1, const QString& t2, std::int64_t n, std::int64_t d);

}  // namespace bracketing
