#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

class Operand;

// A fraction of two 32-bit integers with an error flag. Results are never reduced unless
// asked, because the exercises show the raw result of an operation beside the reduced one.
// Zero and negative denominators are legal values; they flow through the arithmetic.
class Fraction {
public:
    // A term given to the constructors and to setFraction: a number or a text. A real is cut
    // toward zero, a whole number outside 32 bits keeps its low 32 bits, not-a-number and the
    // infinities give 0; a text is read as one decimal number (blanks around it allowed) and
    // gives 0 when it is not one ("...", "3,5").
    class Value {
    public:
        template <typename T>
            requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
        Value(T n) : term_(static_cast<std::int32_t>(static_cast<std::uint32_t>(n))) {}
        Value(double x) : term_(x) {}
        Value(std::string text) : term_(std::move(text)) {}
        Value(std::string_view text) : term_(std::string(text)) {}
        Value(const char* text) : term_(std::string(text)) {}
        // A truth value is no term; refusing it also stops pointers from sneaking in.
        Value(bool) = delete;

    private:
        friend class Fraction;
        std::int32_t toInt32() const;
        std::string toText() const;

        std::variant<std::int32_t, double, std::string> term_;
    };

    Fraction() = default;  // 0/1
    // Each term stored as a 32-bit integer; never sets the flag, not even for a zero denominator.
    Fraction(const Value& num, const Value& den);
    // Read by fromString into 0/1; a number is written as text first (7.9 reads as 7).
    explicit Fraction(const Value& text);
    // Any count of values: none, one or two as above; more than two set the flag and leave 0/1.
    explicit Fraction(const std::vector<Value>& values);

    // Same terms, stored through setFraction: flagged exactly when the denominator is 0.
    Fraction clone() const;
    std::int32_t getNumer() const { return _num; }
    std::int32_t getDenom() const { return _den; }
    // Clears the flag, then sets it when den is 0.
    void setFraction(const Value& num, const Value& den);

    // In place: terms divided by their greatest common divisor, denominator made positive.
    void reduce();
    // As reduce, and returns the reduced terms as a new fraction without the flag.
    Fraction reduction();

    // Operations return a new fraction, unreduced. A result whose terms do not fit 32 bits even
    // once reduced comes back as 0/0 with the flag, never as wrapped digits.
    Fraction fracAdd(const Operand& x) const;
    Fraction fracSub(const Operand& x) const;
    Fraction fracMul(const Operand& x) const;
    Fraction fracDiv(const Operand& x) const;

    bool isIrreductible() const;
    // By cross products. False when either side has the flag or a zero denominator.
    bool isEqual(const Operand& x) const;

    std::string toString() const;
    double toValue() const;
    // "num" or "num/den", blanks and trailing characters tolerated. More than one "/" sets the
    // flag and keeps the value; a piece without a leading integer reads as 0 and sets the flag.
    // With no "/" the denominator is kept.
    void fromString(std::string_view text);
    bool hasError() const { return _hasError; }

protected:
    std::int32_t _num = 0;
    std::int32_t _den = 1;
    bool _hasError = false;

private:
    static std::int64_t gcd(std::int64_t a, std::int64_t b);
    static std::int64_t pcm(std::int64_t a, std::int64_t b);
    static Fraction fromExact(std::int64_t num, std::int64_t den);
    Fraction sum(const Fraction& other, int sign) const;
};

// The argument of the arithmetic and of isEqual, taken as a fraction when the call is made:
// a Fraction by its clone, a whole number that fits 32 bits as n/1, a text read by
// fromString. Anything else (a real with a fractional part, a number beyond 32 bits, a
// missing value) counts as 0/1.
class Operand {
public:
    Operand(const Fraction& f) : value_(f.clone()) {}
    template <typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
    Operand(T n)
    {
        if (std::in_range<std::int32_t>(n))
            value_.setFraction(static_cast<std::int32_t>(n), 1);
    }
    Operand(double x);
    Operand(std::string_view text) { value_.fromString(text); }
    Operand(const std::string& text) : Operand(std::string_view(text)) {}
    Operand(const char* text) : Operand(std::string_view(text)) {}
    Operand(std::monostate) {}
    Operand(bool) = delete;

private:
    friend class Fraction;
    Fraction value_;
};
