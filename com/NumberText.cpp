/*
 * Trims blanks from both ends of a text, then accepts it as a number only if from_chars uses up
 * all the rest.
 */
#include "com/NumberText.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace numbertext {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

double readNumber(std::string_view text)
{
    constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return 0.0;
    // from_chars takes no '+': one is allowed in front, but not before a '-'.
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            return notANumber;
    }
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    // "12a" stops at the a and "1e999" overflows: both are refused rather than read in part. A
    // lone "+" leaves nothing to read and fails here too.
    if (ec != std::errc{} || stop != end)
        return notANumber;
    return value;
}

}  // namespace numbertext
