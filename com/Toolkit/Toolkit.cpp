/*
 * Draws random numbers on a grid, compares lists of mixed numbers and texts, factors whole numbers
 * and writes numbers with grouped digits or a decimal comma. Texts become numbers through
 * readNumber, whose not-a-number result equals nothing, so comparisons with it fail without a
 * special case. Factorisations travel as text: factor writes them, traiteFactor and
 * traiteFactorExp take them apart, and getPGCD runs that chain on both arguments before
 * multiplying the shared primes.
 */
#include "com/Toolkit/Toolkit.h"

#include "com/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <numeric>

namespace toolkit {

namespace {

using numbertext::readNumber;

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

double roundHalfUp(double x) { return std::floor(x + 0.5); }


// An empty text counts as 0 here, so areEqual takes "" and 0 as equal.
double toNumber(const Valeur& v)
{
    if (const auto* x = std::get_if<double>(&v))
        return *x;
    return readNumber(std::get<std::string>(v));
}

std::string toCharsText(double x, std::chars_format format)
{
    char buffer[400];  // room for every digit of any double
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, x, format).ptr);
}

// Shortest decimal text that reads back as x: every digit up to 1e21, an exponent beyond.
std::string numberText(double x)
{
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x > 0 ? "Infinity" : "-Infinity";
    if (x == 0)
        return "0";  // also for -0
    return toCharsText(x, std::fabs(x) < 1e21 ? std::chars_format::fixed : std::chars_format::scientific);
}

// A space before every third character from the right.
std::string groupByThree(std::string_view s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Characters are counted, not digits: "1234567" gets its spaces where 6 and 3 characters
        // remain, and a minus sign would count as well.
        if (i > 0 && (s.size() - i) % 3 == 0)
            out += ' ';
        out += s[i];
    }
    return out;
}

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (;;) {
        const auto at = text.find(separator);
        pieces.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return pieces;
        text.remove_prefix(at + 1);
    }
}

// The grid is the multiples of step counted from 0, not from min. With 0, 1 and step 0.1, a draw
// of 0.33 rounds to 3 steps, 0.30000000000000004, and the last line makes it 0.3.
double drawOnGrid(Random& rnd, double min, double max, double step)
{
    double v = min + rnd.next() * (max - min);
    if (step != 0)
        v = roundHalfUp(v / step) * step;
    // Four decimals take away the floating-point noise of steps such as 0.1.
    return roundHalfUp(v * 10000) / 10000;
}

}  // namespace

// The exact comparison works because v is rounded to 4 decimals, so excluded matches when it has
// no more than 4. The range must offer another value, or the loop never ends.
double alea(Random& rnd, double min, double max, double step, double excluded)
{
    double v = 0;
    do
        v = drawOnGrid(rnd, min, max, step);
    while (v == excluded);
    return v;
}

double aleaArray(Random& rnd, double min, double max, double step, const std::vector<double>& excluded)
{
    double v = 0;
    do
        v = drawOnGrid(rnd, min, max, step);
    while (std::ranges::find(excluded, v) != excluded.end());
    return v;
}

std::int64_t arraySomme(const std::vector<int>& flags)
{
    // The 64-bit start value sets the type of the sum; a plain 0 would add up in int.
    return std::accumulate(flags.begin(), flags.end(), std::int64_t{0});
}

bool areEqual(const Liste& a, const Liste& b)
{
    return std::ranges::equal(a, b, [](const Valeur& x, const Valeur& y) { return toNumber(x) == toNumber(y); });
}

bool arrayEgal(const Liste& a, const Liste& b) { return a == b; }

Liste& deleteElementNulArray(Liste& list)
{
    std::erase_if(list, [](const Valeur& v) {
        const auto* text = std::get_if<std::string>(&v);
        return text && text->empty();
    });
    return list;
}

std::size_t searchOccurenceInArray(const Valeur& value, const Liste& list)
{
    return static_cast<std::size_t>(std::ranges::count_if(list, [&value](const Valeur& e) {
        // "07" and "7" differ as texts, though the number 7 matches both. Comparing texts directly
        // also lets a word match itself, which not-a-number would not.
        if (e.index() == value.index())
            return e == value;
        return toNumber(e) == toNumber(value);
    }));
}

// Flipping both signs keeps the divisors and makes y positive, so the value that ends up in x is
// positive too: 12 and -18 give 6.
std::int64_t gcd(int a, int b)
{
    std::int64_t x = a;
    std::int64_t y = b;
    for (;;) {
        if (y < 0) {
            x = -x;
            y = -y;
        }
        if (x == y || y == 0)
            return x;
        x = std::exchange(y, x % y);
    }
}

int reduce(int a, int b, int which)
{
    const std::int64_t g = gcd(a, b);
    if (g == 0)
        return 0;  // only 0 and 0 have no divisor, and their terms are 0
    return static_cast<int>((which == 1 ? a : b) / g);
}

std::int64_t trouvePGCD(int a, int b)
{
    std::int64_t x = std::abs(std::int64_t{a});
    std::int64_t y = std::abs(std::int64_t{b});
    while (y != 0)
        x = std::exchange(y, x % y);
    return x;
}

std::int64_t trouvePPCM(int a, int b)
{
    // For the pair 0, 0 the divisor below would be 0. Otherwise the division is exact: 4 and 6
    // give 4 / 2 * 6 = 12.
    if (a == 0 || b == 0)
        return 0;
    return std::abs(std::int64_t{a}) / trouvePGCD(a, b) * std::abs(std::int64_t{b});
}

double leastFactor(const Valeur& n)
{
    const auto* text = std::get_if<std::string>(&n);
    const double value = text ? readNumber(supprimeSpace(*text)) : std::get<double>(n);
    if (!std::isfinite(value))
        return notANumber;
    if (value == 0)
        return 0;
    if (value != std::trunc(value) || value * value < 2)
        return 1;
    for (const double p : {2.0, 3.0, 5.0, 7.0, 11.0, 13.0, 17.0, 19.0, 23.0, 29.0, 31.0})
        if (std::fmod(value, p) == 0)
            return p;
    // Numbers prime to 30. Every double from 2^53 up is even, so the square root is small here.
    constexpr std::array<double, 8> wheel{0, 4, 6, 10, 12, 16, 22, 24};
    const double s = std::sqrt(value);
    // Candidates run 7, 11, 13, 17, 19, 23, 29, 31, then 37 and on in rising order, so the first
    // divisor found is prime. With none up to the square root the value is itself prime: 1009
    // needs only the first round, as its root is below 32.
    for (double w = 7; w <= s; w += 30)
        for (const double offset : wheel)
            if (std::fmod(value, w + offset) == 0)
                return w + offset;
    return value;
}

std::string factor(const Valeur& n)
{
    const auto* raw = std::get_if<std::string>(&n);
    const std::string text = raw ? supprimeSpace(*raw) : numberText(std::get<double>(n));
    double value = raw ? readNumber(text) : std::get<double>(n);
    if (!std::isfinite(value) || value != std::trunc(value) || value == 0)
        return text;
    std::string out;
    if (value < 0) {
        out = "-";
        value = -value;
    }
    // 12 gives 2, then 6 gives 2, then 3 is its own least factor and ends the list. A value of 1
    // ends at once as "1".
    for (;;) {
        const double p = leastFactor(value);
        if (p == value)
            return out + formatRealTime(numberText(value));
        out += formatRealTime1(numberText(p)) + ";";
        value /= p;
    }
}

// Removing spaces turns a grouped factor such as "1 009" back into a text readNumber can read.
std::vector<std::string> traiteFactor(std::string_view text) { return split(supprimeSpace(text), ';'); }

std::size_t countFactor(const std::vector<std::string>& factors) { return factors.size(); }

std::vector<FacteurExposant> traiteFactorExp(std::string_view text)
{
    std::vector<std::string> factors = traiteFactor(text);
    std::vector<FacteurExposant> pairs;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        const auto count = static_cast<std::size_t>(std::ranges::count(factors, factors[i]));
        pairs.emplace_back(factors[i], std::to_string(count));
        // Equal factors sit side by side in a factorisation: the ones after i are the repeats.
        const auto first = factors.begin() + static_cast<std::ptrdiff_t>(i) + 1;
        // For "2;2;3" the first pass erases one 2, so the next i lands on 3 and no prime gets a
        // second pair.
        const auto repeats = static_cast<std::ptrdiff_t>(std::min(count - 1, factors.size() - i - 1));
        factors.erase(first, first + repeats);
    }
    return pairs;
}

// Primes are matched as texts, so both lists must write them alike. 2;2;3 against 2;3;3 leaves 2 ×
// 3 = 6.
std::string getPGCDArray(const std::vector<FacteurExposant>& a, const std::vector<FacteurExposant>& b)
{
    double product = 1;
    for (const auto& [prime, exponent] : a)
        for (const auto& [otherPrime, otherExponent] : b)
            if (prime == otherPrime)
                product *= std::pow(readNumber(prime), std::min(readNumber(exponent), readNumber(otherExponent)));
    return numberText(product);
}

std::string getPGCD(std::string_view a, std::string_view b)
{
    // 0 shares no prime with another number, so the factor route would answer 1. The other
    // argument is returned as given, not regrouped.
    if (a == "0")
        return std::string(b);
    if (b == "0")
        return std::string(a);
    const auto factorsOf = [](std::string_view n) { return traiteFactorExp(factor(Valeur(supprimeSpace(n)))); };
    return formatRealTime(getPGCDArray(factorsOf(a), factorsOf(b)));
}

std::string formatRealTime(std::string_view text)
{
    return groupByThree(numberText(readNumber(supprimeSpace(text))));
}

std::string formatRealTime1(std::string_view text)
{
    const double x = roundHalfUp(readNumber(supprimeSpace(text)));
    if (!std::isfinite(x))
        return numberText(x);
    // The sign is added after grouping, or -123456 would become "- 123 456".
    const std::string digits = groupByThree(toCharsText(std::fabs(x), std::chars_format::fixed));
    return x < 0 ? "-" + digits : digits;
}

std::string supprimeSpace(std::string_view text)
{
    std::string out;
    std::ranges::copy_if(text, std::back_inserter(out), [](char c) { return c != ' '; });
    return out;
}

// ------------------------------------------------------------------------- decimal fractions

DecimalFraction fromPlaceDigits(const std::vector<int>& digits)
{
    DecimalFraction f{0, 1};
    for (size_t i = 0; i < digits.size(); ++i) {
        f.num = f.num * 10 + digits[i];
        if (i > 0)
            f.den *= 10;
    }
    // {2, 5, 0, 0, 0} shrinks from 25000/10000 to 25/10, where the test on den stops it. {3, 0}
    // stays 30/10, and a single digit stays over 1.
    while (f.den > 10 && f.num % 10 == 0) {
        f.num /= 10;
        f.den /= 10;
    }
    return f;
}

DecimalVerdict decimalVerdict(std::int64_t num, std::int64_t den, const DecimalFraction& expected,
                              const std::vector<std::int64_t>& allowed)
{
    if (den == 0 || std::find(allowed.begin(), allowed.end(), den) == allowed.end())
        return DecimalVerdict::NotDecimal;
    // Cross products accept an unreduced answer: 350/100 against 35/10 gives 3500 on both sides.
    return num * expected.den == expected.num * den ? DecimalVerdict::Right : DecimalVerdict::Wrong;
}

std::string decimalText(std::int64_t num, int places)
{
    const bool negative = num < 0;
    std::string digits = std::to_string(negative ? -num : num);
    if (places > 0) {
        // 7 with 3 places is padded to "0007", which splits into "0" and "007", so the whole part
        // has a digit.
        if (int(digits.size()) <= places)
            digits.insert(0, size_t(places + 1) - digits.size(), '0');
        std::string whole = digits.substr(0, digits.size() - size_t(places));
        std::string part = digits.substr(digits.size() - size_t(places));
        while (!part.empty() && part.back() == '0')
            part.pop_back();
        digits = part.empty() ? whole : whole + ',' + part;
    }
    return negative && digits != "0" ? '-' + digits : digits;
}

double readDecimal(std::string_view typed)
{
    std::string text(typed);
    std::replace(text.begin(), text.end(), ',', '.');
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    // readNumber would take an empty text as 0, so it is caught here, after the point is dropped,
    // since a lone "," ends up empty too.
    if (text.empty())
        return notANumber;
    return numbertext::readNumber(text);
}

bool decimalMatches(std::string_view typed, std::int64_t num, int places)
{
    const double value = readDecimal(typed);
    return !std::isnan(value) && std::abs(value - double(num) / std::pow(10.0, places)) <= 0.000001;
}

}  // namespace toolkit
