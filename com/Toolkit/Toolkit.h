#pragma once

#include "platform/Random.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// Random draws, list helpers, number theory and the French writing of numbers, shared by the
// question generators and the answer checks.
namespace toolkit {

// An element of a list that holds numbers and texts side by side.
struct Valeur : std::variant<double, std::string> {
    using variant::variant;
    Valeur() = default;  // the number 0
    template <typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
    Valeur(T n) : variant(static_cast<double>(n))
    {
    }
};
using Liste = std::vector<Valeur>;

// [prime, exponent], both as texts.
using FacteurExposant = std::pair<std::string, std::string>;

// --- Random draws ------------------------------------------------------------------------
// Rounding to a whole number is floor(x + 0.5) throughout: halves go toward plus infinity.

// A value of the grid of step between min and max (min may be the larger), kept to 4
// decimals and drawn again while it equals excluded. Both ends come up half as often as inner
// values. A step of 0 means no grid: the draw is only kept to 4 decimals.
double alea(Random& rnd, double min, double max, double step, double excluded);
// As alea, drawn again while the value is one of excluded.
double aleaArray(Random& rnd, double min, double max, double step, const std::vector<double>& excluded);
// Shuffles a list uniformly in place. This is how every list is shuffled: a sort given a
// random comparator is undefined behaviour.
template <typename T>
void randomize(Random& rnd, std::vector<T>& list)
{
    rnd.shuffle(list);
}

// --- Lists -------------------------------------------------------------------------------

// Exact sum, so that a count of flags can be compared with the list's length.
std::int64_t arraySomme(const std::vector<int>& flags);
// Same length and, place by place, equal once both are read as numbers ("2" equals 2; a text
// that is not a number equals nothing).
bool areEqual(const Liste& a, const Liste& b);
// Same length and, place by place, of the same kind and value ("2" differs from 2).
bool arrayEgal(const Liste& a, const Liste& b);
// Removes every empty text, in place; returns the same list.
Liste& deleteElementNulArray(Liste& list);
// Elements equal to value: texts by their characters, numbers by value, a text and a number
// once the text is read as a number.
std::size_t searchOccurenceInArray(const Valeur& value, const Liste& list);

// --- Number theory -------------------------------------------------------------------------
// Results are 64-bit where a 32-bit argument can give 2^31 or more.

// Euclid, positive when b is not 0; gcd(a, 0) = a.
std::int64_t gcd(int a, int b);
// a / gcd(a, b) when which is 1, else b / gcd(a, b); 0 for the pair 0, 0.
int reduce(int a, int b, int which);
// Greatest common divisor of |a| and |b|.
std::int64_t trouvePGCD(int a, int b);
// Least common multiple of |a| and |b|; 0 when either is 0.
std::int64_t trouvePPCM(int a, int b);

// Smallest prime factor of a whole number (a text may hold spaces): not-a-number for what is
// not a number, 0 for 0, 1 for ±1 and for reals with a fractional part.
double leastFactor(const Valeur& n);
// The prime factors, smallest first, joined by ";" ("2;2;3"; "2;1 009"; "-2;2;3" for -12).
// What is not a non-zero whole number comes back as its text without spaces.
std::string factor(const Valeur& n);
// The factors of a factorisation text as texts, spaces removed.
std::vector<std::string> traiteFactor(std::string_view text);
std::size_t countFactor(const std::vector<std::string>& factors);
// One [prime, exponent] pair per prime, in the order of the text.
std::vector<FacteurExposant> traiteFactorExp(std::string_view text);
// The product of the shared primes at their smaller exponent, as text; "1" when none is shared.
std::string getPGCDArray(const std::vector<FacteurExposant>& a, const std::vector<FacteurExposant>& b);
// Greatest common divisor of two whole non-negative numbers given as texts, digits grouped.
std::string getPGCD(std::string_view a, std::string_view b);

// --- Writing numbers -------------------------------------------------------------------------

// The number in its shortest decimal text with a space before every third character from the
// right ("007" gives "7", 1234567 gives "1 234 567").
std::string formatRealTime(std::string_view text);
// The number rounded to a whole number, its digits grouped by three with a plain space.
std::string formatRealTime1(std::string_view text);
// The text without its space characters; other blanks stay.
std::string supprimeSpace(std::string_view text);

// --- Decimal fractions ---------------------------------------------------------------------

// A fraction held in 64 bits, so that cross products of typed answers never overflow.
struct DecimalFraction {
    std::int64_t num = 0;
    std::int64_t den = 1;
    bool operator==(const DecimalFraction&) const = default;
};

// The number whose place digits are given, the first one the units, the next ones the tenths,
// hundredths...: over the smallest power of ten from 10 on that leaves a whole numerator
// ({3, 5} is 35/10, {3, 0, 7, 0, 2} is 30702/10000, {2, 5, 0, 0, 0} is 25/10).
DecimalFraction fromPlaceDigits(const std::vector<int>& digits);

enum class DecimalVerdict { Right, NotDecimal, Wrong };
// A typed fraction against the expected one: not decimal when its denominator is not one of
// `allowed` (0 included), else right when the cross products agree.
DecimalVerdict decimalVerdict(std::int64_t num, std::int64_t den, const DecimalFraction& expected,
                              const std::vector<std::int64_t>& allowed);

// num / 10^places written the French way, from the integers: a comma, no trailing zeros, no
// comma for a whole value (405, 2 gives "4,05"; 7, 3 gives "0,007"; 200, 2 gives "2").
std::string decimalText(std::int64_t num, int places);
// A decimal typed with a comma (or a point); a trailing comma reads as the whole number
// ("4," is 4). Not-a-number for anything else.
double readDecimal(std::string_view typed);
// Whether a typed decimal lies within 0.000001 of num / 10^places.
bool decimalMatches(std::string_view typed, std::int64_t num, int places);

}  // namespace toolkit
