#include "com/Fraction/Fraction.h"

#include "com/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

using numbertext::isBlank;
using numbertext::readNumber;

constexpr double twoPow32 = 4294967296.0;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool fits32(std::int64_t v) { return std::in_range<std::int32_t>(v); }

// 32 bits read as two's complement (a conversion defined modulo 2^32).
std::int32_t low32(std::uint32_t bits) { return static_cast<std::int32_t>(bits); }

std::int32_t storeReal(double x)
{
    if (!std::isfinite(x))
        return 0;
    // fmod is exact, so the low 32 bits survive even for reals far beyond 64 bits.
    const double cut = std::fmod(std::trunc(x), twoPow32);
    const double wrapped = cut < 0 ? cut + twoPow32 : cut;
    return low32(static_cast<std::uint32_t>(wrapped));
}

// Leading blanks, an optional sign and the digits that follow; nothing when no digit comes.
std::optional<std::int32_t> leadingInteger(std::string_view piece)
{
    std::size_t i = 0;
    while (i < piece.size() && isBlank(piece[i]))
        ++i;
    bool negative = false;
    if (i < piece.size() && (piece[i] == '+' || piece[i] == '-')) {
        negative = piece[i] == '-';
        ++i;
    }
    const std::size_t firstDigit = i;
    std::uint32_t bits = 0;  // the number modulo 2^32: its low 32 bits however long it is
    for (; i < piece.size() && isDigit(piece[i]); ++i)
        bits = bits * 10u + static_cast<std::uint32_t>(piece[i] - '0');
    if (i == firstDigit)
        return std::nullopt;
    return low32(negative ? 0u - bits : bits);
}

std::string realText(double x)
{
    // Fixed notation keeps every digit of the whole part, which is all the reader takes.
    char buffer[400];  // room for every digit of any double
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed).ptr);
}

}  // namespace

std::int32_t Fraction::Value::toInt32() const
{
    if (const auto* n = std::get_if<std::int32_t>(&term_))
        return *n;
    if (const auto* x = std::get_if<double>(&term_))
        return storeReal(*x);
    return storeReal(readNumber(std::get<std::string>(term_)));
}

std::string Fraction::Value::toText() const
{
    if (const auto* n = std::get_if<std::int32_t>(&term_))
        return std::to_string(*n);
    if (const auto* x = std::get_if<double>(&term_))
        return realText(*x);
    return std::get<std::string>(term_);
}

Fraction::Fraction(const Value& num, const Value& den) : _num(num.toInt32()), _den(den.toInt32()) {}

Fraction::Fraction(const Value& text) { fromString(text.toText()); }

Fraction::Fraction(const std::vector<Value>& values)
{
    switch (values.size()) {
    case 0:
        break;
    case 1:
        fromString(values[0].toText());
        break;
    case 2:
        _num = values[0].toInt32();
        _den = values[1].toInt32();
        break;
    default:
        _hasError = true;
    }
}

Fraction Fraction::clone() const
{
    Fraction copy;
    copy.setFraction(_num, _den);
    return copy;
}

void Fraction::setFraction(const Value& num, const Value& den)
{
    _num = num.toInt32();
    _den = den.toInt32();
    _hasError = _den == 0;
}

void Fraction::reduce()
{
    const std::int64_t g = gcd(_num, _den);
    if (g == 0)
        return;  // 0/0 has nothing to divide by and stays 0/0
    std::int64_t p = _num / g;
    std::int64_t q = _den / g;
    // -2^31 has no positive counterpart in 32 bits: such a term keeps its sign where it is.
    if (q < 0 && fits32(-p) && fits32(-q)) {
        p = -p;
        q = -q;
    }
    _num = static_cast<std::int32_t>(p);
    _den = static_cast<std::int32_t>(q);
}

Fraction Fraction::reduction()
{
    reduce();
    return Fraction(_num, _den);
}

Fraction Fraction::fracAdd(const Operand& x) const { return sum(x.value_, 1); }

Fraction Fraction::fracSub(const Operand& x) const { return sum(x.value_, -1); }

Fraction Fraction::fracMul(const Operand& x) const
{
    const Fraction& o = x.value_;
    return fromExact(std::int64_t{_num} * o._num, std::int64_t{_den} * o._den);
}

Fraction Fraction::fracDiv(const Operand& x) const
{
    const Fraction& o = x.value_;
    return fromExact(std::int64_t{_num} * o._den, std::int64_t{_den} * o._num);
}

bool Fraction::isIrreductible() const { return gcd(_num, _den) == 1; }

bool Fraction::isEqual(const Operand& x) const
{
    const Fraction& o = x.value_;
    // A zero denominator matches nothing: 0/0, which a pupil can type, would match every answer.
    if (_hasError || o._hasError || _den == 0 || o._den == 0)
        return false;
    return std::int64_t{_num} * o._den == std::int64_t{o._num} * _den;
}

std::string Fraction::toString() const
{
    if (_num == 0)
        return "0";
    if (_den == 1)
        return std::to_string(_num);
    return std::to_string(_num) + "/" + std::to_string(_den);
}

double Fraction::toValue() const
{
    if (_den == 0) {
        if (_num == 0)
            return std::numeric_limits<double>::quiet_NaN();
        return _num > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(_num) / _den;
}

void Fraction::fromString(std::string_view text)
{
    const auto slash = text.find('/');
    if (slash != std::string_view::npos && text.find('/', slash + 1) != std::string_view::npos) {
        _hasError = true;
        return;
    }
    const auto num = leadingInteger(text.substr(0, slash));
    _num = num.value_or(0);
    bool readable = num.has_value();
    if (slash != std::string_view::npos) {
        const auto den = leadingInteger(text.substr(slash + 1));
        _den = den.value_or(0);
        readable = readable && den.has_value();
    }
    _hasError = !readable;
}

std::int64_t Fraction::gcd(std::int64_t a, std::int64_t b)
{
    a = std::abs(a);
    b = std::abs(b);
    while (b != 0)
        a = std::exchange(b, a % b);
    return a;
}

std::int64_t Fraction::pcm(std::int64_t a, std::int64_t b)
{
    if (a == 0 || b == 0)
        return 0;
    return std::abs(a) / gcd(a, b) * std::abs(b);
}

Fraction Fraction::fromExact(std::int64_t num, std::int64_t den)
{
    Fraction result;
    if (!fits32(num) || !fits32(den)) {
        // A term beyond 32 bits is not 0, so the divisor is not 0 either.
        const std::int64_t g = gcd(num, den);
        num /= g;
        den /= g;
        if (den < 0) {
            num = -num;
            den = -den;
        }
        if (!fits32(num) || !fits32(den)) {
            result._num = 0;
            result._den = 0;
            result._hasError = true;
            return result;
        }
    }
    result._num = static_cast<std::int32_t>(num);
    result._den = static_cast<std::int32_t>(den);
    return result;
}

Fraction Fraction::sum(const Fraction& other, int sign) const
{
    const std::int64_t a = _num;
    const std::int64_t b = _den;
    const std::int64_t c = sign * std::int64_t{other._num};
    const std::int64_t d = other._den;
    if (b == d)
        return fromExact(a + c, b);
    const std::int64_t m = pcm(b, d);
    if (m == 0)
        return fromExact(0, 0);  // a zero denominator beside another one: no common multiple
    // m / b carries the sign of b. Each term is at most 2^31 times the other denominator, and
    // the denominators differ, so the sum stays below 2^63.
    return fromExact(a * (m / b) + c * (m / d), m);
}

Operand::Operand(double x)
{
    // Not-a-number fails the first test, the infinities the range.
    if (x == std::trunc(x) && x >= std::numeric_limits<std::int32_t>::min()
        && x <= std::numeric_limits<std::int32_t>::max())
        value_.setFraction(static_cast<std::int32_t>(x), 1);
}
