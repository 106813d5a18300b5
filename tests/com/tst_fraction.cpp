/*
 * Pins down how Fraction builds, reads, prints, reduces, calculates and compares, with most
 * attention to zero denominators, unreadable input and terms beyond 32 bits. Data functions build
 * the fractions and the expected terms, and the test slots run the operation and check numerator,
 * denominator and error flag, mostly through compareTerms. The flag is separate from the terms: a
 * zero denominator may come with or without it, depending on the path that produced it. Operands
 * of arithmetic and equality travel as an Argument variant and become an Operand just before the
 * call.
 */
#include "com/Fraction/Fraction.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <string>
#include <variant>

// What a test passes as the argument of the arithmetic or of isEqual.
using Argument = std::variant<Fraction, long long, double, std::string, std::monostate>;

// Needed for addColumn and QFETCH to carry these types. The alias Argument also keeps the commas
// of the variant out of the macro's argument list.
Q_DECLARE_METATYPE(Fraction)
Q_DECLARE_METATYPE(Argument)

namespace {

// The 32-bit limits are not symmetric: the smallest value, -2147483648, has no positive
// counterpart. Several rows below rest on that.
constexpr int int32Min = std::numeric_limits<std::int32_t>::min();
constexpr int int32Max = std::numeric_limits<std::int32_t>::max();

// The generic lambda is compiled for each alternative of the variant, so adding a type to Argument
// requires that an Operand can be built from it.
Operand operandOf(const Argument& arg)
{
    return std::visit([](const auto& v) { return Operand(v); }, arg);
}

// A fraction whose terms are kept while a bad text raises its flag.
Fraction flagged(int num, int den)
{
    Fraction f(num, den);
    f.fromString("1/2/3");
    return f;
}

// A failing QCOMPARE returns from this helper only. The calling test goes on with its next
// statement, so one row can report several failures.
void compareTerms(const Fraction& f, int num, int den, bool error)
{
    QCOMPARE(f.getNumer(), num);
    QCOMPARE(f.getDenom(), den);
    QCOMPARE(f.hasError(), error);
}

}  // namespace

class TestFraction : public QObject {
    Q_OBJECT

private slots:
    void construction_data();
    void construction();
    void readingText_data();
    void readingText();
    void readingIntoExisting_data();
    void readingIntoExisting();
    void textForm_data();
    void textForm();
    void value_data();
    void value();
    void reduction_data();
    void reduction();
    void irreducible_data();
    void irreducible();
    void arithmetic_data();
    void arithmetic();
    void equality_data();
    void equality();
};

void TestFraction::construction_data()
{
    QTest::addColumn<Fraction>("made");
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("den");
    QTest::addColumn<bool>("error");

    // The operations run here, while the table is being filled; the test slot only compares the
    // finished fractions.
    QTest::newRow("no value is 0/1") << Fraction() << 0 << 1 << false;
    QTest::newRow("two integers") << Fraction(3, 4) << 3 << 4 << false;
    // Each term is cut on its own, so 7.9 over 2 becomes 7/2 and the fractional part is lost.
    QTest::newRow("reals cut toward zero") << Fraction(7.9, 2) << 7 << 2 << false;
    QTest::newRow("negative real cut toward zero") << Fraction(-7.9, 2.5) << -7 << 2 << false;
    QTest::newRow("texts with blanks") << Fraction("12", " 5 ") << 12 << 5 << false;
    QTest::newRow("empty-field mark gives 0") << Fraction("...", 3) << 0 << 3 << false;
    // With two arguments a text is read as a number: a comma makes it unreadable and gives 0,
    // while "3.5" is cut to 3. A single text goes through the fraction reader instead, where "3,5"
    // gives 3.
    QTest::newRow("decimal comma gives 0") << Fraction("3,5", 2) << 0 << 2 << false;
    QTest::newRow("decimal point text cut") << Fraction("3.5", 2) << 3 << 2 << false;
    // The two-argument constructor accepts a zero denominator silently, unlike clone and
    // setFraction further down, which raise the flag for it.
    QTest::newRow("zero denominator, no flag") << Fraction(3, 0) << 3 << 0 << false;
    QTest::newRow("not-a-number and infinity give 0")
        << Fraction(std::nan(""), std::numeric_limits<double>::infinity()) << 0 << 0 << false;
    // 5000000000 - 4294967296 = 705032704, the value of the low 32 bits.
    QTest::newRow("real beyond 32 bits keeps low bits") << Fraction(5e9, 1) << 705032704 << 1 << false;
    QTest::newRow("integer beyond 32 bits keeps low bits") << Fraction(4294967297LL, -4294967297LL) << 1 << -1 << false;
    QTest::newRow("one text") << Fraction("3/4") << 3 << 4 << false;
    QTest::newRow("one real read as its text") << Fraction(7.9) << 7 << 1 << false;
    QTest::newRow("one integer") << Fraction(-5) << -5 << 1 << false;
    // A lone real is read through its text, and this one has no leading digits, so the flag goes
    // up. As one of two arguments the same value gives a plain 0 with no flag.
    QTest::newRow("one not-a-number has no integer") << Fraction(std::nan("")) << 0 << 1 << true;
    QTest::newRow("list of none") << Fraction(std::vector<Fraction::Value>{}) << 0 << 1 << false;
    QTest::newRow("list of one") << Fraction(std::vector<Fraction::Value>{"6/8"}) << 6 << 8 << false;
    QTest::newRow("list of two") << Fraction(std::vector<Fraction::Value>{6, "0"}) << 6 << 0 << false;
    // A list may hold at most two values; a third leaves 0/1 with the flag raised.
    QTest::newRow("list of three") << Fraction(std::vector<Fraction::Value>{1, 2, 3}) << 0 << 1 << true;
    // clone does not copy the flag but sets it from the denominator: 3/0 gains one here, and the
    // flagged 3/4 below loses its own.
    QTest::newRow("clone of zero denominator") << Fraction(3, 0).clone() << 3 << 0 << true;
    QTest::newRow("clone drops a stale flag") << flagged(3, 4).clone() << 3 << 4 << false;
    // setFraction changes an existing object, so a lambda called on the spot makes one, changes it
    // and hands it to the row.
    QTest::newRow("setFraction with zero denominator") << [] {
        Fraction f(3, 4);
        f.setFraction(5, 0);
        return f;
    }() << 5 << 0 << true;
    QTest::newRow("setFraction clears the flag") << [] {
        Fraction f = flagged(3, 4);
        f.setFraction(6.5, "8");
        return f;
    }() << 6 << 8 << false;
}

void TestFraction::construction()
{
    QFETCH(Fraction, made);
    QFETCH(int, num);
    QFETCH(int, den);
    QFETCH(bool, error);
    compareTerms(made, num, den, error);
}

void TestFraction::readingText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("den");
    QTest::addColumn<bool>("error");

    QTest::newRow("fraction") << "3/4" << 3 << 4 << false;
    QTest::newRow("blanks around the slash") << " 3 / 4 " << 3 << 4 << false;
    QTest::newRow("signs") << "-3/+4" << -3 << 4 << false;
    QTest::newRow("negative denominator") << "3/-4" << 3 << -4 << false;
    QTest::newRow("whole number") << "7" << 7 << 1 << false;
    // Reading stops at the first character that is not a digit, and what follows raises no flag as
    // long as some digits were found.
    QTest::newRow("trailing letters") << "12abc" << 12 << 1 << false;
    QTest::newRow("decimal comma") << "3,5" << 3 << 1 << false;
    // A typed 0 is a valid number, so the flag stays down. In the next row the denominator is also
    // 0, but because nothing could be read there, and that raises the flag.
    QTest::newRow("typed zero denominator") << "3/0" << 3 << 0 << false;
    QTest::newRow("nothing after the slash") << "3/" << 3 << 0 << true;
    QTest::newRow("nothing before the slash") << "/4" << 0 << 4 << true;
    // Too many slashes reject the text as a whole, so the terms stay at the 0/1 of a new fraction.
    QTest::newRow("two slashes") << "1/2/3" << 0 << 1 << true;
    QTest::newRow("empty-field mark") << "..." << 0 << 1 << true;
    QTest::newRow("empty text") << "" << 0 << 1 << true;
    QTest::newRow("letters") << "abc/4" << 0 << 4 << true;
    // A sign must touch its digits, whereas blanks around a whole number are skipped.
    QTest::newRow("sign apart from its digits") << "- 3" << 0 << 1 << true;
    // 4294967297 is 2^32 + 1, so its low 32 bits are 1.
    QTest::newRow("beyond 32 bits keeps low bits") << "4294967297/2" << 1 << 2 << false;
}

void TestFraction::readingText()
{
    QFETCH(QString, text);
    QFETCH(int, num);
    QFETCH(int, den);
    QFETCH(bool, error);
    compareTerms(Fraction(text.toStdString()), num, den, error);
}

void TestFraction::readingIntoExisting_data()
{
    QTest::addColumn<Fraction>("start");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("den");
    QTest::addColumn<bool>("error");

    QTest::newRow("two slashes keep the value") << Fraction(5, 7) << "1/2/3" << 5 << 7 << true;
    // A text without a slash sets the numerator only. A new fraction reads "7" as 7/1 merely
    // because its denominator was 1 beforehand.
    QTest::newRow("no slash keeps the denominator") << Fraction(5, 7) << "4" << 4 << 7 << false;
    QTest::newRow("good text clears the flag") << flagged(5, 7) << "2/3" << 2 << 3 << false;
    // With a single slash both pieces are stored even if one is unreadable: x becomes 0, 9 is kept
    // and the flag is raised. Two slashes, as in the first row, change neither term.
    QTest::newRow("bad piece replaces the value") << Fraction(5, 7) << "x/9" << 0 << 9 << true;
}

void TestFraction::readingIntoExisting()
{
    QFETCH(Fraction, start);
    QFETCH(QString, text);
    QFETCH(int, num);
    QFETCH(int, den);
    QFETCH(bool, error);
    start.fromString(text.toStdString());
    compareTerms(start, num, den, error);
}

void TestFraction::textForm_data()
{
    QTest::addColumn<Fraction>("fraction");
    QTest::addColumn<QString>("text");

    QTest::newRow("no value") << Fraction() << "0";
    // A zero numerator decides the text before the denominator is looked at, so even 0/0 prints as
    // 0.
    QTest::newRow("zero numerator hides the denominator") << Fraction(0, 5) << "0";
    QTest::newRow("zero over zero") << Fraction(0, 0) << "0";
    QTest::newRow("denominator 1") << Fraction(7, 1) << "7";
    QTest::newRow("unreduced as stored") << Fraction(6, 8) << "6/8";
    QTest::newRow("negative denominator as stored") << Fraction(3, -4) << "3/-4";
    // Only a denominator of exactly 1 is left out; -1 carries the sign and has to be shown.
    QTest::newRow("denominator -1 is shown") << Fraction(7, -1) << "7/-1";
    QTest::newRow("negative numerator") << Fraction(-3, 4) << "-3/4";
    QTest::newRow("zero denominator") << Fraction(5, 0) << "5/0";
}

void TestFraction::textForm()
{
    QFETCH(Fraction, fraction);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(fraction.toString()), text);
}

void TestFraction::value_data()
{
    QTest::addColumn<Fraction>("fraction");
    QTest::addColumn<double>("value");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("three quarters") << Fraction(3, 4) << 0.75;
    QTest::newRow("negative denominator") << Fraction(1, -2) << -0.5;
    // The division is done in floating point, so a zero denominator gives an infinity with the
    // numerator's sign.
    QTest::newRow("positive over zero") << Fraction(5, 0) << inf;
    QTest::newRow("negative over zero") << Fraction(-5, 0) << -inf;
    // QCOMPARE takes two not-a-number values as equal, which the == operator would not.
    QTest::newRow("zero over zero") << Fraction(0, 0) << std::nan("");
}

void TestFraction::value()
{
    QFETCH(Fraction, fraction);
    QFETCH(double, value);
    QCOMPARE(fraction.toValue(), value);
}

void TestFraction::reduction_data()
{
    QTest::addColumn<Fraction>("fraction");
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("den");

    QTest::newRow("common factor") << Fraction(6, 8) << 3 << 4;
    // The common factor is 3, and the minus sign then moves to the numerator: 3/-6 becomes -1/2.
    QTest::newRow("sign moves up") << Fraction(3, -6) << -1 << 2;
    QTest::newRow("both negative") << Fraction(-6, -8) << 3 << 4;
    QTest::newRow("zero over positive") << Fraction(0, 5) << 0 << 1;
    QTest::newRow("zero over negative") << Fraction(0, -5) << 0 << 1;
    // The greatest common divisor of 4 and 0 is 4, so a fraction over zero shrinks to 1/0 or -1/0
    // and keeps its sign.
    QTest::newRow("positive over zero") << Fraction(4, 0) << 1 << 0;
    QTest::newRow("negative over zero") << Fraction(-4, 0) << -1 << 0;
    // The common divisor is 0 here, so there is nothing to divide by and the terms stay.
    QTest::newRow("zero over zero stays") << Fraction(0, 0) << 0 << 0;
    // Dividing by 2 comes to the rescue: 2147483648 / 2 = 1073741824 fits once the signs are
    // turned.
    QTest::newRow("smallest numerator, even denominator") << Fraction(int32Min, -2) << 1073741824 << 1;
    // Turning the signs would need 2147483648, one more than an int holds, so this fraction keeps
    // its negative denominator.
    QTest::newRow("smallest numerator keeps its sign") << Fraction(int32Min, -1) << int32Min << -1;
}

void TestFraction::reduction()
{
    QFETCH(Fraction, fraction);
    QFETCH(int, num);
    QFETCH(int, den);

    // Works on a copy, because the call to reduction further down changes the fetched fraction
    // itself.
    Fraction inPlace = fraction;
    inPlace.reduce();
    compareTerms(inPlace, num, den, false);

    const Fraction reduced = fraction.reduction();
    compareTerms(reduced, num, den, false);
    // reduction both returns the reduced fraction and reduces its receiver, so the receiver must
    // show the new terms too.
    compareTerms(fraction, num, den, false);

    // The receiver keeps its flag; the returned copy is made without one.
    Fraction marked = flagged(fraction.getNumer(), fraction.getDenom());
    // The terms were already reduced above, so this also checks that reducing twice changes
    // nothing more.
    compareTerms(marked.reduction(), num, den, false);
    QVERIFY(marked.hasError());
}

void TestFraction::irreducible_data()
{
    QTest::addColumn<Fraction>("fraction");
    QTest::addColumn<bool>("irreducible");

    QTest::newRow("0/1") << Fraction(0, 1) << true;
    // The test looks at the common divisor alone: it is 1 for 0 and -1, and a negative denominator
    // does not count against the fraction.
    QTest::newRow("0/-1") << Fraction(0, -1) << true;
    QTest::newRow("1/0") << Fraction(1, 0) << true;
    QTest::newRow("-3/4") << Fraction(-3, 4) << true;
    QTest::newRow("3/-4") << Fraction(3, -4) << true;
    // The divisor of 0 and 5 is 5, and that of 0 and 0 is 0; neither is 1.
    QTest::newRow("0/5") << Fraction(0, 5) << false;
    QTest::newRow("0/0") << Fraction(0, 0) << false;
    QTest::newRow("6/8") << Fraction(6, 8) << false;
    QTest::newRow("-6/-9") << Fraction(-6, -9) << false;
}

void TestFraction::irreducible()
{
    QFETCH(Fraction, fraction);
    QFETCH(bool, irreducible);
    QCOMPARE(fraction.isIrreductible(), irreducible);
}

void TestFraction::arithmetic_data()
{
    QTest::addColumn<Fraction>("left");
    QTest::addColumn<QString>("op");
    // Values here are wrapped in Argument because a row stores the exact type it is given; a bare
    // Fraction or 3LL would not match the column.
    QTest::addColumn<Argument>("right");
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("den");
    QTest::addColumn<bool>("error");

    // Sums over the least common multiple, never reduced.
    QTest::newRow("1/6 + 1/4") << Fraction(1, 6) << "+" << Argument(Fraction(1, 4)) << 5 << 12 << false;
    QTest::newRow("1/4 + 1/4 same denominator") << Fraction(1, 4) << "+" << Argument(Fraction(1, 4)) << 2 << 4 << false;
    QTest::newRow("5/6 + 1/6 unreduced") << Fraction(5, 6) << "+" << Argument(Fraction(1, 6)) << 6 << 6 << false;
    QTest::newRow("1/2 - 1/3") << Fraction(1, 2) << "-" << Argument(Fraction(1, 3)) << 1 << 6 << false;
    QTest::newRow("1/2 - 3/4 negative") << Fraction(1, 2) << "-" << Argument(Fraction(3, 4)) << -1 << 4 << false;
    // The common multiple is taken as positive, so the sign goes to the numerators: -3/6 + 2/6 =
    // -1/6.
    QTest::newRow("1/-2 + 1/3 sign of the denominator") << Fraction(1, -2) << "+" << Argument(Fraction(1, 3)) << -1 << 6 << false;
    // Equal denominators skip the common multiple: the numerators add up to 2 over the unchanged
    // -2. The same path gives 4/0 in the next row.
    QTest::newRow("1/-2 + 1/-2 keeps the shared denominator") << Fraction(1, -2) << "+" << Argument(Fraction(1, -2)) << 2 << -2 << false;
    QTest::newRow("3/0 + 1/0 shared zero denominator") << Fraction(3, 0) << "+" << Argument(Fraction(1, 0)) << 4 << 0 << false;
    // The common multiple of 2 and 0 is 0, which leaves 0/0. The flag stays down, unlike for the
    // 0/0 that stands for an overflow below.
    QTest::newRow("1/2 + 1/0 no common multiple") << Fraction(1, 2) << "+" << Argument(Fraction(1, 0)) << 0 << 0 << false;
    QTest::newRow("1/0 - 1/2 no common multiple") << Fraction(1, 0) << "-" << Argument(Fraction(1, 2)) << 0 << 0 << false;

    // Kinds of operand.
    QTest::newRow("integer") << Fraction(1, 2) << "+" << Argument(3LL) << 7 << 2 << false;
    QTest::newRow("text") << Fraction(1, 2) << "+" << Argument(std::string(" 1 / 3 ")) << 5 << 6 << false;
    QTest::newRow("whole real") << Fraction(1, 2) << "+" << Argument(3.0) << 7 << 2 << false;
    // An operand is stricter than the constructor: 2.5 is not cut to 2 but counts as 0/1, so the
    // sum stays 1/2.
    QTest::newRow("real with a fractional part is 0/1") << Fraction(1, 2) << "+" << Argument(2.5) << 1 << 2 << false;
    // Keeping the low bits, as the constructor does, would add 1 here; as an operand the number
    // becomes 0/1 instead.
    QTest::newRow("integer beyond 32 bits is 0/1") << Fraction(1, 2) << "+" << Argument(4294967297LL) << 1 << 2 << false;
    QTest::newRow("missing value is 0/1") << Fraction(1, 2) << "+" << Argument(std::monostate{}) << 1 << 2 << false;
    // A text that cannot be read turns into 0/1 and the result carries no flag, so the caller gets
    // no sign that the operand was dropped.
    QTest::newRow("unreadable text is 0/1") << Fraction(1, 2) << "-" << Argument(std::string("1/2/3")) << 1 << 2 << false;
    QTest::newRow("flag of a fraction operand ignored") << Fraction(1, 2) << "-" << Argument(flagged(1, 3)) << 1 << 6 << false;
    QTest::newRow("flag of the receiver ignored") << flagged(1, 2) << "+" << Argument(Fraction(1, 3)) << 5 << 6 << false;

    // Products and quotients, signs where the products put them.
    QTest::newRow("2/3 * 3/4") << Fraction(2, 3) << "*" << Argument(Fraction(3, 4)) << 6 << 12 << false;
    QTest::newRow("-2/3 * -3/4") << Fraction(-2, 3) << "*" << Argument(Fraction(-3, 4)) << 6 << 12 << false;
    QTest::newRow("1/2 * -3") << Fraction(1, 2) << "*" << Argument(-3LL) << -3 << 2 << false;
    // 0.5 becomes 0/1, and the products are 1 x 0 = 0 and 2 x 1 = 2.
    QTest::newRow("1/2 * 0.5 is times 0/1") << Fraction(1, 2) << "*" << Argument(0.5) << 0 << 2 << false;
    // Division multiplies crosswise, 1 x 3 over 2 x -1, and leaves the minus sign in the
    // denominator.
    QTest::newRow("1/2 / -1/3") << Fraction(1, 2) << "/" << Argument(Fraction(-1, 3)) << 3 << -2 << false;
    QTest::newRow("3/4 / text 3") << Fraction(3, 4) << "/" << Argument(std::string("3")) << 3 << 12 << false;
    // The products are 1 x 5 = 5 and 2 x 0 = 0, so dividing by zero shows in the denominator and
    // not in the flag.
    QTest::newRow("1/2 / 0/5 zero denominator, no flag") << Fraction(1, 2) << "/" << Argument(Fraction(0, 5)) << 5 << 0 << false;
    QTest::newRow("1/2 / integer 0") << Fraction(1, 2) << "/" << Argument(0LL) << 1 << 0 << false;

    // Exact intermediates: reduced to fit, or flagged, never wrapped.
    QTest::newRow("1/65536 + 1/65537 does not fit") << Fraction(1, 65536) << "+" << Argument(Fraction(1, 65537)) << 0 << 0 << true;
    QTest::newRow("1/2147483647 + 1/2147483646 does not fit") << Fraction(1, 2147483647) << "+" << Argument(Fraction(1, 2147483646)) << 0 << 0 << true;
    // Both numerators grow to 65537 x 65539 = 4295229443, too large for an int, but the sum is
    // twice the denominator and reduces to 2/1.
    QTest::newRow("sum over 65537*65539 reduced to fit") << Fraction(65537, 65537) << "+" << Argument(Fraction(65539, 65539)) << 2 << 1 << false;
    QTest::newRow("difference over 65537*65539 reduced to fit") << Fraction(65537, 65537) << "-" << Argument(Fraction(65539, 65539)) << 0 << 1 << false;
    // The second operand equals 1, so the exact sum is (-2147483648 + 2147483647) / 2147483647 =
    // -1/2147483647.
    QTest::newRow("largest terms stay exact") << Fraction(int32Min, int32Max) << "+" << Argument(Fraction(int32Min, int32Min)) << -1 << int32Max << false;
    QTest::newRow("largest integer + 1") << Fraction(int32Max, 1) << "+" << Argument(1LL) << 0 << 0 << true;
    QTest::newRow("smallest integer - 1") << Fraction(int32Min, 1) << "-" << Argument(1LL) << 0 << 0 << true;
    // The product is 2^32, whose low 32 bits are all zero; wrapping would pass it off as 0.
    QTest::newRow("65536 * 65536") << Fraction(65536, 1) << "*" << Argument(65536LL) << 0 << 0 << true;
    // 46341 is the first integer whose square, 2147488281, no longer fits in 32 bits.
    QTest::newRow("1/46341 * 1/46341") << Fraction(1, 46341) << "*" << Argument(Fraction(1, 46341)) << 0 << 0 << true;
    QTest::newRow("65536/65537 * 65537/65536 reduced to fit") << Fraction(65536, 65537) << "*" << Argument(Fraction(65537, 65536)) << 1 << 1 << false;
    QTest::newRow("100000 / 1/100000") << Fraction(100000, 1) << "/" << Argument(Fraction(1, 100000)) << 0 << 0 << true;
    // Reducing to fit also moves the sign up, whereas a result that fits at once, such as 3/-2
    // above, keeps it where the product left it.
    QTest::newRow("65536/65537 / -65536/65537 reduced to fit, sign moved up") << Fraction(65536, 65537) << "/" << Argument(Fraction(-65536, 65537)) << -1 << 1 << false;
}

void TestFraction::arithmetic()
{
    QFETCH(Fraction, left);
    QFETCH(QString, op);
    QFETCH(Argument, right);
    QFETCH(int, num);
    QFETCH(int, den);
    QFETCH(bool, error);

    const Operand x = operandOf(right);
    // Whatever is not +, - or * ends up as a division, so a new operator in the table needs its
    // own branch here.
    const Fraction result = op == "+" ? left.fracAdd(x) : op == "-" ? left.fracSub(x) : op == "*" ? left.fracMul(x) : left.fracDiv(x);
    compareTerms(result, num, den, error);
}

void TestFraction::equality_data()
{
    QTest::addColumn<Fraction>("left");
    QTest::addColumn<Argument>("right");
    QTest::addColumn<bool>("equal");

    // Equality multiplies crosswise: 2 x 2 = 4 x 1, so neither side has to be reduced first.
    QTest::newRow("2/4 and 1/2") << Fraction(2, 4) << Argument(Fraction(1, 2)) << true;
    QTest::newRow("14/2 and integer 7") << Fraction(14, 2) << Argument(7LL) << true;
    QTest::newRow("7 and text 14/2") << Fraction(7, 1) << Argument(std::string("14/2")) << true;
    QTest::newRow("-1/2 and 1/-2") << Fraction(-1, 2) << Argument(Fraction(1, -2)) << true;
    QTest::newRow("1/2 and 2/3") << Fraction(1, 2) << Argument(Fraction(2, 3)) << false;
    QTest::newRow("3 and whole real 3.0") << Fraction(3, 1) << Argument(3.0) << true;
    // The operand rules of the arithmetic hold here too, so 2.5 counts as 0/1 and equals zero.
    QTest::newRow("0 and real 2.5, which is 0/1") << Fraction() << Argument(2.5) << true;
    QTest::newRow("0 and missing value, which is 0/1") << Fraction(0, 3) << Argument(std::monostate{}) << true;
    QTest::newRow("1 and integer beyond 32 bits") << Fraction(1, 1) << Argument(4294967297LL) << false;
    // The cross products are 65536 x 65536 = 2^32 and 0 x 1 = 0, which agree in their low 32 bits
    // and differ only in wider arithmetic.
    QTest::newRow("65536 and 0/65536, whose products differ by 2^32") << Fraction(65536, 1) << Argument(Fraction(0, 65536)) << false;
    // The two cross products are near 4.6 x 10^18 and differ by exactly 1, too little for a double
    // to tell them apart.
    QTest::newRow("large terms cross-multiplied exactly") << Fraction(int32Max, int32Max - 1) << Argument(Fraction(int32Max - 1, int32Max - 2)) << false;
    QTest::newRow("large equal terms") << Fraction(int32Max - 1, int32Max - 1) << Argument(Fraction(int32Min, int32Min)) << true;

    // Flags and zero denominators are equal to nothing.
    QTest::newRow("operand over zero") << Fraction(1, 2) << Argument(Fraction(5, 0)) << false;
    // A fraction over zero is not even equal to an identical one.
    QTest::newRow("receiver over zero") << Fraction(5, 0) << Argument(Fraction(5, 0)) << false;
    // Cross products alone would say equal, 0 x 7 = 0 x 5, so the zero denominator has to be ruled
    // out separately.
    QTest::newRow("receiver 0/0 and 5/7") << Fraction(0, 0) << Argument(Fraction(5, 7)) << false;
    QTest::newRow("receiver 0/0 and 0") << Fraction(0, 0) << Argument(0LL) << false;
    QTest::newRow("0/1 and typed 0/0") << Fraction() << Argument(std::string("0/0")) << false;
    // Arithmetic quietly takes this text as 0/1, but equality heeds the failed reading, so it does
    // not equal zero.
    QTest::newRow("text with two slashes") << Fraction() << Argument(std::string("1/2/3")) << false;
    QTest::newRow("empty-field mark") << Fraction() << Argument(std::string("...")) << false;
    QTest::newRow("flagged receiver") << flagged(3, 4) << Argument(Fraction(3, 4)) << false;
    // The flag of a Fraction operand is lost when it is cloned, while a flag on the receiver, as
    // in the row above, rules out equality.
    QTest::newRow("flagged operand is cloned clean") << Fraction(3, 4) << Argument(flagged(3, 4)) << true;
    QTest::newRow("overflowed result") << Fraction(1, 65536).fracAdd(Fraction(1, 65537)) << Argument(Fraction(0, 1)) << false;
}

void TestFraction::equality()
{
    QFETCH(Fraction, left);
    QFETCH(Argument, right);
    QFETCH(bool, equal);
    QCOMPARE(left.isEqual(operandOf(right)), equal);
}

// No application object is created, since nothing in these tests needs an event loop or a window.
QTEST_APPLESS_MAIN(TestFraction)
#include "tst_fraction.moc"
