/*
 * Tests the number, list and text helpers of the toolkit namespace through Qt Test tables: a _data
 * slot fills the rows, and the slot of the same name runs once for each row. Random draws are
 * checked in three ways: scripted draws pin the rounding and the number of redraws, many seeds
 * measure how often each value comes up, and general rules are applied to values from a wide range
 * of settings. The arithmetic and text tables concentrate on edge cases such as zero, negative
 * numbers, the smallest integer and grouped thousands. The factor tables share one text format, so
 * a change to it touches several of them.
 */
#include "com/Toolkit/Toolkit.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <numeric>
#include <string>
#include <vector>

using toolkit::Liste;
using toolkit::Valeur;

// Lets the table columns and QFETCH carry these types through Qt's meta-type system.
Q_DECLARE_METATYPE(toolkit::Valeur)
Q_DECLARE_METATYPE(toolkit::Liste)

namespace {

// Its magnitude, 2147483648, does not fit in an int, which is why the divisor and multiple tables
// hold their results as qint64.
constexpr int int32Min = std::numeric_limits<int>::min();
// Compares unequal to everything, itself included; range relies on that for its default argument.
const double notANumber = std::numeric_limits<double>::quiet_NaN();

// Hands out the given draws in order, so that every value of a draw can be pinned.
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(QList<double> draws) : Random(0), draws_(std::move(draws)) {}
    // Wraps round to the first draw when the list runs out, so the list must not be empty. used_
    // keeps counting past the end, which lets a test see how many draws were rejected.
    double next() override { return draws_.at(used_++ % draws_.size()); }
    qsizetype used() const { return used_; }

private:
    QList<double> draws_;
    qsizetype used_ = 0;
};

// Seventeen significant digits tell any two different doubles apart: 3 * 0.1 shows as
// 0.30000000000000004, not as 0.3. QCOMPARE on the doubles themselves is fuzzy and would let such
// noise through.
QString exact(double x) { return QString::number(x, 'g', 17); }

std::vector<double> toStd(const QList<double>& list) { return {list.begin(), list.end()}; }

QStringList toQt(const std::vector<std::string>& list)
{
    QStringList out;
    for (const auto& s : list)
        out << QString::fromStdString(s);
    return out;
}

// Draws many times over many seeds: every value must be one of values, each coming up with
// its share of weights, give or take a loose margin.
void checkWeights(const std::function<double(Random&)>& draw, const QList<double>& values, const QList<int>& weights)
{
    // 200 * 300 = 60000 draws. For a share near one half the standard error is about 0.002, so the
    // margin of 0.01 below is about five times that. It is still narrow enough to tell an end at
    // half weight from a full one: 1/46 against 2/46 for 24 values.
    constexpr int seeds = 200;
    constexpr int drawsPerSeed = 300;
    std::map<double, int> counts;
    for (int seed = 1; seed <= seeds; ++seed) {
        Random rnd(static_cast<std::uint32_t>(seed));
        for (int i = 0; i < drawsPerSeed; ++i) {
            const double v = draw(rnd);
            // A failed QVERIFY2 returns from this helper only, not from the calling test, so
            // callers make this call their last statement. The lookup uses exact equality, so the
            // expected values must be the very doubles drawn.
            QVERIFY2(values.contains(v), qPrintable("unexpected value " + exact(v)));
            ++counts[v];
        }
    }
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    for (qsizetype i = 0; i < values.size(); ++i) {
        // A value that never came up is created here with a count of 0, so it fails the share test
        // instead of being missed.
        const double share = counts[values[i]] / double(seeds * drawsPerSeed);
        const double expected = weights[i] / total;
        QVERIFY2(std::abs(share - expected) < 0.01,
                 qPrintable(QString("%1 came up %2 of the time, not %3").arg(values[i]).arg(share).arg(expected)));
    }
}

QList<double> range(double from, double to, double step, double without = notANumber)
{
    QList<double> out;
    // The small allowance keeps the upper end when repeated adding lands slightly above it. With
    // the default without, the != test is true for every v and nothing is left out.
    for (double v = from; v <= to + 1e-9; v += step)
        if (v != without)
            out << v;
    return out;
}

// Inner values weigh 2, the two ends 1.
QList<int> endsAtHalf(qsizetype count)
{
    // count must be at least 1, since front() and back() need an element.
    QList<int> w(count, 2);
    w.front() = 1;
    w.back() = 1;
    return w;
}

}  // namespace

class TestToolkit : public QObject {
    Q_OBJECT

private slots:
    void aleaScripted_data();
    void aleaScripted();
    void aleaArrayScripted_data();
    void aleaArrayScripted();
    void aleaWeights_data();
    void aleaWeights();
    void aleaArrayWeights_data();
    void aleaArrayWeights();
    void drawInvariants_data();
    void drawInvariants();
    void shuffleUniform_data();
    void shuffleUniform();

    void arraySomme_data();
    void arraySomme();
    void listComparisons_data();
    void listComparisons();
    void deleteEmptyTexts_data();
    void deleteEmptyTexts();
    void occurrences_data();
    void occurrences();

    void gcd_data();
    void gcd();
    void reduce_data();
    void reduce();
    void divisorsAndMultiples_data();
    void divisorsAndMultiples();
    void leastFactor_data();
    void leastFactor();
    void factor_data();
    void factor();
    void traiteFactor_data();
    void traiteFactor();
    void traiteFactorExp_data();
    void traiteFactorExp();
    void getPGCD_data();
    void getPGCD();

    void formatRealTime_data();
    void formatRealTime();
    void formatRealTime1_data();
    void formatRealTime1();
    void supprimeSpace_data();
    void supprimeSpace();

    void fromPlaceDigits_data();
    void fromPlaceDigits();
    void decimalVerdict_data();
    void decimalVerdict();
    void decimalText_data();
    void decimalText();
    void readDecimal_data();
    void readDecimal();
};

void TestToolkit::aleaScripted_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("excluded");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<double>("expected");
    QTest::addColumn<int>("used");

    // The rows follow min + draw * (max - min), rounded to the nearest step counted from min. The
    // highest draw gives 1 + 0.999 * 19 = 19.981, hence 20.
    QTest::newRow("lowest draw gives min") << 1.0 << 20.0 << 1.0 << 0.0 << QList<double>{0.0} << 1.0 << 1;
    QTest::newRow("highest draw gives max") << 1.0 << 20.0 << 1.0 << 0.0 << QList<double>{0.999} << 20.0 << 1;
    // 0.3125 * 8 is exactly 2.5 in binary, so this row tests the tie itself; the next gives
    // 2.4921875.
    QTest::newRow("2.5 rounds up") << 0.0 << 8.0 << 1.0 << 100.0 << QList<double>{0.3125} << 3.0 << 1;
    QTest::newRow("just below 2.5 rounds down") << 0.0 << 8.0 << 1.0 << 100.0 << QList<double>{0.3115234375} << 2.0 << 1;
    // -8 + 0.8125 * 8 = -1.5 goes to -1: ties move towards plus infinity, whereas std::round would
    // move them away from zero and give -2.
    QTest::newRow("-1.5 rounds up") << -8.0 << 0.0 << 1.0 << 100.0 << QList<double>{0.8125} << -1.0 << 1;
    QTest::newRow("-0.5 rounds up to 0") << -8.0 << 0.0 << 1.0 << 100.0 << QList<double>{0.9375} << 0.0 << 1;
    // 0.09 and 0.18 both round to the excluded 0, then 4.5 rounds up to 5, so three draws are
    // used.
    QTest::newRow("excluded value drawn again") << 0.0 << 9.0 << 1.0 << 0.0 << QList<double>{0.01, 0.02, 0.5} << 5.0 << 3;
    // -1 + 0.3 * 2 = -0.4 rounds to 0 and is refused; 0.9 gives 0.8, hence 1.
    QTest::newRow("random sign skips 0") << -1.0 << 1.0 << 1.0 << 0.0 << QList<double>{0.3, 0.9} << 1.0 << 2;
    QTest::newRow("exclusion outside the range") << 1.0 << 9.0 << 1.0 << 10.0 << QList<double>{0.999} << 9.0 << 1;
    // Excluding 100 here means excluding nothing, as it lies outside the range. Three steps of 0.1
    // must come out as the double 0.3, without the error of the multiplication.
    QTest::newRow("step of a tenth without noise") << 0.0 << 1.0 << 0.1 << 100.0 << QList<double>{0.3} << 0.3 << 1;
    // 3 + 0.25 * 6 = 4.5 is half a step above min, and the tie goes up to 6.
    QTest::newRow("step of three") << 3.0 << 9.0 << 3.0 << 0.0 << QList<double>{0.25} << 6.0 << 1;
    QTest::newRow("half steps") << 2.0 << 8.0 << 0.5 << 0.0 << QList<double>{0.45} << 4.5 << 1;
    QTest::newRow("min above max, lowest draw") << 9.0 << 1.0 << 1.0 << 0.0 << QList<double>{0.0} << 9.0 << 1;
    // 9 - 0.9375 * 8 = 1.5 gives 2: with the range reversed, ties still go to the larger value.
    QTest::newRow("min above max, 1.5 rounds up") << 9.0 << 1.0 << 1.0 << 0.0 << QList<double>{0.9375} << 2.0 << 1;
    QTest::newRow("min above max, highest draw") << 9.0 << 1.0 << 1.0 << 0.0 << QList<double>{0.99} << 1.0 << 1;
    // A step of 0 must not be divided by; the value is only rounded to four decimals.
    QTest::newRow("no grid keeps four decimals") << 0.0 << 1.0 << 0.0 << 100.0 << QList<double>{0.123456} << 0.1235 << 1;
}

void TestToolkit::aleaScripted()
{
    // QFETCH finds a column by the variable's name and checks its type, so the two must change
    // together.
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, step);
    QFETCH(double, excluded);
    QFETCH(QList<double>, draws);
    QFETCH(double, expected);
    QFETCH(int, used);

    ScriptedRandom rnd(draws);
    const double v = toolkit::alea(rnd, min, max, step, excluded);
    QCOMPARE(exact(v), exact(expected));
    // The number of draws is checked too: the right value after too many or too few draws would
    // shift the results of everything drawn later from the same source.
    QCOMPARE(rnd.used(), used);
}

void TestToolkit::aleaArrayScripted_data()
{
    QTest::addColumn<QList<double>>("excluded");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<double>("expected");
    QTest::addColumn<int>("used");

    // All from 1 to 9, step 1.
    QTest::newRow("listed values drawn again") << QList<double>{10, 3, 5} << QList<double>{0.25, 0.5, 0.45, 0.4} << 4.0 << 4;
    // In the row above, the draws give 3, 5, 4.6 rounded to 5, and 4.2 rounded to 4; the first
    // three hit listed values, so four draws are used.
    QTest::newRow("value not listed") << QList<double>{10, 3, 5} << QList<double>{0.0} << 1.0 << 1;
    // Guards the element at index 0, which must count like the others: 1 is refused and 8.992
    // rounds to 9.
    QTest::newRow("first element excluded too") << QList<double>{1} << QList<double>{0.0, 0.999} << 9.0 << 2;
    // 1.8 and 5 fall on the listed 2 and 5, and 8.92 rounds to 9, the one value that may come out.
    QTest::newRow("one value left") << QList<double>{1, 2, 3, 4, 5, 6, 7, 8} << QList<double>{0.1, 0.5, 0.99} << 9.0 << 3;
}

void TestToolkit::aleaArrayScripted()
{
    QFETCH(QList<double>, excluded);
    QFETCH(QList<double>, draws);
    QFETCH(double, expected);
    QFETCH(int, used);

    ScriptedRandom rnd(draws);
    QCOMPARE(toolkit::aleaArray(rnd, 1, 9, 1, toStd(excluded)), expected);
    QCOMPARE(rnd.used(), used);
}

void TestToolkit::aleaWeights_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("excluded");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QList<int>>("weights");

    // An end is reached from half a step only, an inner value from half a step on each side, hence
    // half the weight for the ends. From 1 to 4, the value 1 takes draws giving 1 to 1.5, while 2
    // takes 1.5 to 2.5.
    QTest::newRow("1 to 4") << 1.0 << 4.0 << 1.0 << 0.0 << range(1, 4, 1) << QList<int>{1, 2, 2, 1};
    QTest::newRow("2 to 3") << 2.0 << 3.0 << 1.0 << 0.0 << range(2, 3, 1) << QList<int>{1, 1};
    // Redrawing keeps the proportions of what remains: without the end 0, the values 1 to 8 stay
    // at full weight and 9 at half.
    QTest::newRow("0 excluded from 0 to 9") << 0.0 << 9.0 << 1.0 << 0.0 << range(1, 9, 1) << QList<int>{2, 2, 2, 2, 2, 2, 2, 2, 1};
    QTest::newRow("random sign") << -1.0 << 1.0 << 1.0 << 0.0 << QList<double>{-1, 1} << QList<int>{1, 1};
    // The two ends are still -12 and 12 once 0 is left out, so 24 values share a total weight of
    // 46.
    QTest::newRow("-12 to 12 without 0") << -12.0 << 12.0 << 1.0 << 0.0 << range(-12, 12, 1, 0) << endsAtHalf(24);
    QTest::newRow("inner value excluded") << 2.0 << 20.0 << 1.0 << 7.0 << range(2, 20, 1, 7) << endsAtHalf(18);
    QTest::newRow("step of three") << 3.0 << 9.0 << 3.0 << 0.0 << range(3, 9, 3) << QList<int>{1, 2, 1};
    QTest::newRow("half steps") << 2.0 << 8.0 << 0.5 << 0.0 << range(2, 8, 0.5) << endsAtHalf(13);
    QTest::newRow("min above max") << 9.0 << 1.0 << 1.0 << 0.0 << range(1, 9, 1) << endsAtHalf(9);
}

void TestToolkit::aleaWeights()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, step);
    QFETCH(double, excluded);
    QFETCH(QList<double>, values);
    QFETCH(QList<int>, weights);
    checkWeights([&](Random& rnd) { return toolkit::alea(rnd, min, max, step, excluded); }, values, weights);
}

void TestToolkit::aleaArrayWeights_data()
{
    QTest::addColumn<QList<double>>("excluded");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QList<int>>("weights");

    // All from 1 to 9, step 1.
    QTest::newRow("10, 3 and 5 listed") << QList<double>{10, 3, 5} << QList<double>{1, 2, 4, 6, 7, 8, 9} << QList<int>{1, 2, 2, 2, 2, 2, 1};
    // With both half-weight ends gone, the seven inner values are equally likely. The parentheses
    // build seven ones; braces would build a list of 7 and 1.
    QTest::newRow("both ends listed") << QList<double>{1, 9} << range(2, 8, 1) << QList<int>(7, 1);
    QTest::newRow("one digit left") << QList<double>{1, 2, 3, 4, 5, 6, 7, 8} << QList<double>{9} << QList<int>{1};
}

void TestToolkit::aleaArrayWeights()
{
    QFETCH(QList<double>, excluded);
    QFETCH(QList<double>, values);
    QFETCH(QList<int>, weights);
    // Converted once, outside the lambda, which runs 60000 times and only refers to it.
    const std::vector<double> list = toStd(excluded);
    checkWeights([&](Random& rnd) { return toolkit::aleaArray(rnd, 1, 9, 1, list); }, values, weights);
}

void TestToolkit::drawInvariants_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("excluded");

    QTest::newRow("1 to 20") << 1.0 << 20.0 << 1.0 << 0.0;
    QTest::newRow("0 to 9 without 0") << 0.0 << 9.0 << 1.0 << 0.0;
    QTest::newRow("random sign") << -1.0 << 1.0 << 1.0 << 0.0;
    QTest::newRow("-12 to 12") << -12.0 << 12.0 << 1.0 << 0.0;
    QTest::newRow("2 to 20 without 11") << 2.0 << 20.0 << 1.0 << 11.0;
    QTest::newRow("tenths") << 0.0 << 1.0 << 0.1 << 0.5;
    QTest::newRow("half steps") << 2.0 << 8.0 << 0.5 << 0.0;
    QTest::newRow("hundredths") << 0.0 << 2.0 << 0.01 << 1.0;
    QTest::newRow("tens up to 1000") << 0.0 << 1000.0 << 10.0 << 1000.0;
    QTest::newRow("min above max") << 9.0 << 1.0 << 1.0 << 5.0;
}

void TestToolkit::drawInvariants()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, step);
    QFETCH(double, excluded);

    const double low = std::min(min, max);
    const double high = std::max(min, max);
    // Refusing min as well covers the element at either position. For the random sign row, 0 and
    // -1 are refused, so aleaArray can only return 1.
    const std::vector<double> listed{excluded, min};
    const auto whole = [](double x) { return std::abs(x - std::round(x)) < 1e-6; };
    // A value must lie on the grid counted from min and have at most four decimals. The limits are
    // compared exactly while whole allows a small error, so tenths may not overshoot 1.0 even by
    // rounding noise.
    const auto fits = [&](double v) { return v >= low && v <= high && whole((v - min) / step) && whole(v * 10000); };
    for (std::uint32_t seed = 0; seed < 2000; ++seed) {
        Random rnd(seed);
        const double v = toolkit::alea(rnd, min, max, step, excluded);
        // The exclusion is compared exactly too: a 0.5 off in its last digit would slip past it,
        // though on paper it is the excluded value.
        QVERIFY2(fits(v) && v != excluded, qPrintable(exact(v)));
        const double w = toolkit::aleaArray(rnd, min, max, step, listed);
        QVERIFY2(fits(w) && w != excluded && w != min, qPrintable(exact(w)));
    }
}

void TestToolkit::shuffleUniform_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("two") << 2;
    QTest::newRow("three") << 3;
    QTest::newRow("four") << 4;
}

void TestToolkit::shuffleUniform()
{
    QFETCH(int, size);
    std::vector<int> identity(static_cast<std::size_t>(size));
    std::iota(identity.begin(), identity.end(), 0);
    // size! possible orders, such as 24 for four items.
    int orders = 1;
    for (int k = 2; k <= size; ++k)
        orders *= k;

    // The 0.01 margin is tight enough to catch a biased shuffle: swapping each place with any
    // place at random gives three items orders of 4/27 or 5/27 instead of 1/6, about 0.019 off.
    constexpr int trials = 60000;
    std::map<std::vector<int>, int> seen;
    for (int seed = 0; seed < trials; ++seed) {
        // One fresh generator for each trial, so the spread over neighbouring seeds is what gets
        // measured, not one long sequence.
        Random rnd(static_cast<std::uint32_t>(seed));
        std::vector<int> list = identity;
        toolkit::randomize(rnd, list);
        QVERIFY(std::is_permutation(list.begin(), list.end(), identity.begin()));
        ++seen[list];
    }
    // Each order must turn up at least once; the loop below only sees the orders that did.
    QCOMPARE(int(seen.size()), orders);
    for (const auto& [order, count] : seen)
        QVERIFY2(std::abs(count / double(trials) - 1.0 / orders) < 0.01, qPrintable(QString::number(count)));
}

void TestToolkit::arraySomme_data()
{
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<qint64>("sum");

    QTest::newRow("empty") << QList<int>{} << qint64(0);
    QTest::newRow("none on") << QList<int>{0, 0, 0} << qint64(0);
    QTest::newRow("some on") << QList<int>{1, 0, 1} << qint64(2);
    QTest::newRow("all on") << QList<int>{1, 1, 1, 1} << qint64(4);
    // 2147483647 + 1 has to be added in 64 bits; in an int it would overflow.
    QTest::newRow("beyond 32 bits") << QList<int>{std::numeric_limits<int>::max(), 1} << qint64(2147483648LL);
}

void TestToolkit::arraySomme()
{
    QFETCH(QList<int>, flags);
    QFETCH(qint64, sum);
    QCOMPARE(toolkit::arraySomme(std::vector<int>(flags.begin(), flags.end())), sum);
}

void TestToolkit::listComparisons_data()
{
    QTest::addColumn<Liste>("a");
    QTest::addColumn<Liste>("b");
    QTest::addColumn<bool>("asNumbers");
    QTest::addColumn<bool>("strictly");

    // Two measures on the same pair: areEqual reads each item as a number, arrayEgal also asks for
    // the same kind of value. Text "2" and number 2 match for the first only.
    QTest::newRow("texts and numbers") << Liste{"2", "3"} << Liste{2, 3} << true << false;
    QTest::newRow("same numbers") << Liste{2, 3} << Liste{2, 3} << true << true;
    QTest::newRow("same numeric texts") << Liste{"2", "3"} << Liste{"2", "3"} << true << true;
    // Reversed roles: "x" cannot be read as a number, so it does not even match itself there,
    // while the strict comparison sees identical texts.
    QTest::newRow("same non-numeric texts") << Liste{"2", "x"} << Liste{"2", "x"} << false << true;
    QTest::newRow("text that is not a number") << Liste{"2", "x"} << Liste{2, "x"} << false << false;
    QTest::newRow("different lengths") << Liste{2} << Liste{2, 3} << false << false;
    QTest::newRow("different order") << Liste{2, 3} << Liste{3, 2} << false << false;
    QTest::newRow("blanks around a number") << Liste{" 2 "} << Liste{2} << true << false;
    // An empty text counts as 0 rather than as something unreadable, so emptiness must be tested
    // separately where it matters.
    QTest::newRow("empty text reads as 0") << Liste{""} << Liste{0} << true << false;
    QTest::newRow("decimal point") << Liste{"0.5"} << Liste{0.5} << true << false;
    QTest::newRow("decimal comma is not a number") << Liste{"0,5"} << Liste{0.5} << false << false;
    QTest::newRow("zero and minus zero") << Liste{0} << Liste{-0.0} << true << true;
    // Not-a-number differs from itself even in the strict comparison, so a list holding one does
    // not equal its own copy.
    QTest::newRow("not-a-number") << Liste{notANumber} << Liste{notANumber} << false << false;
    QTest::newRow("both empty") << Liste{} << Liste{} << true << true;
}

void TestToolkit::listComparisons()
{
    QFETCH(Liste, a);
    QFETCH(Liste, b);
    QFETCH(bool, asNumbers);
    QFETCH(bool, strictly);
    QCOMPARE(toolkit::areEqual(a, b), asNumbers);
    QCOMPARE(toolkit::arrayEgal(a, b), strictly);
}

void TestToolkit::deleteEmptyTexts_data()
{
    QTest::addColumn<Liste>("list");
    QTest::addColumn<Liste>("expected");

    QTest::newRow("empty texts between") << Liste{"", "2", "", "3"} << Liste{"2", "3"};
    // Only texts of length zero go; a blank and the number 0 stay, although the number comparison
    // above would read an empty text as 0.
    QTest::newRow("a blank is not empty") << Liste{" ", "2"} << Liste{" ", "2"};
    QTest::newRow("the number 0 stays") << Liste{0, ""} << Liste{0};
    QTest::newRow("only empty texts") << Liste{"", ""} << Liste{};
    QTest::newRow("empty list") << Liste{} << Liste{};
}

void TestToolkit::deleteEmptyTexts()
{
    QFETCH(Liste, list);
    QFETCH(Liste, expected);
    Liste& result = toolkit::deleteElementNulArray(list);
    // The list is changed in place and the same object is returned, so the caller's list no longer
    // has its empty texts.
    QVERIFY(&result == &list);
    QVERIFY(list == expected);
}

void TestToolkit::occurrences_data()
{
    QTest::addColumn<Valeur>("value");
    QTest::addColumn<Liste>("list");
    QTest::addColumn<int>("count");

    QTest::newRow("texts") << Valeur("2") << Liste{"2", "2", "3"} << 2;
    // Two texts are compared character by character, even when both spell the same number.
    QTest::newRow("texts by their characters") << Valeur("2") << Liste{"02", "2.0", " 2"} << 0;
    // A number on either side switches to comparing by value: "2", "02", " 2 " and 2 match, "3"
    // does not.
    QTest::newRow("number against texts") << Valeur(2) << Liste{"2", "02", " 2 ", 2, "3"} << 4;
    QTest::newRow("text against numbers") << Valeur("2") << Liste{2, 2.0, 3} << 2;
    // The number 0 matches by value and "" matches as text, but "0" is a different text, hence 2
    // and not 3.
    QTest::newRow("empty text reads as 0 against a number") << Valeur("") << Liste{0, "", "0"} << 2;
    QTest::newRow("empty list") << Valeur("2") << Liste{} << 0;
}

void TestToolkit::occurrences()
{
    QFETCH(Valeur, value);
    QFETCH(Liste, list);
    QFETCH(int, count);
    QCOMPARE(toolkit::searchOccurenceInArray(value, list), std::size_t(count));
}

void TestToolkit::gcd_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("equal") << 7 << 7 << qint64(7);
    QTest::newRow("0 and 5") << 0 << 5 << qint64(5);
    QTest::newRow("5 and 0") << 5 << 0 << qint64(5);
    QTest::newRow("-6 and 9") << -6 << 9 << qint64(3);
    QTest::newRow("-4 and 6") << -4 << 6 << qint64(2);
    QTest::newRow("4 and -6") << 4 << -6 << qint64(2);
    QTest::newRow("12 and -18") << 12 << -18 << qint64(6);
    // A zero second argument returns the first as it stands. The other rows with a negative
    // argument give a positive result, so the sign must be considered before dividing by a gcd.
    QTest::newRow("a and 0 is a, sign included") << -5 << 0 << qint64(-5);
    QTest::newRow("0 and 0") << 0 << 0 << qint64(0);
    // With 0 first, the magnitude of the second is returned, here a value one above the largest
    // int.
    QTest::newRow("0 and the smallest integer") << 0 << int32Min << qint64(2147483648LL);
}

void TestToolkit::gcd()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(qint64, expected);
    QCOMPARE(toolkit::gcd(a, b), expected);
}

void TestToolkit::reduce_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("expected");

    // which selects the part returned: 1 for the numerator, 2 for the denominator. Signs stay
    // where they were, so 6 over -8 becomes 3 over -4.
    QTest::newRow("numerator") << 6 << 8 << 1 << 3;
    QTest::newRow("denominator") << 6 << 8 << 2 << 4;
    QTest::newRow("negative numerator") << -6 << 8 << 1 << -3;
    QTest::newRow("negative denominator") << 6 << -8 << 2 << -4;
    QTest::newRow("0 over 5, numerator") << 0 << 5 << 1 << 0;
    QTest::newRow("0 over 5, denominator") << 0 << 5 << 2 << 1;
    // gcd(-6, 0) is -6, with its sign, and -6 / -6 = 1: the minus sign disappears here.
    QTest::newRow("-6 over 0, numerator") << -6 << 0 << 1 << 1;
    // The common divisor is 0 here, so the result must be 0 without a division by it.
    QTest::newRow("0 and 0, numerator") << 0 << 0 << 1 << 0;
    QTest::newRow("0 and 0, denominator") << 0 << 0 << 2 << 0;
    // The divisor must be 1, not -1: dividing the smallest integer by -1 would overflow an int.
    QTest::newRow("smallest integer over -1") << int32Min << -1 << 1 << int32Min;
}

void TestToolkit::reduce()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, which);
    QFETCH(int, expected);
    QCOMPARE(toolkit::reduce(a, b, which), expected);
}

void TestToolkit::divisorsAndMultiples_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<qint64>("pgcd");
    QTest::addColumn<qint64>("ppcm");

    QTest::newRow("4 and 6") << 4 << 6 << qint64(2) << qint64(12);
    QTest::newRow("5 and 7") << 5 << 7 << qint64(1) << qint64(35);
    // Both results are positive whatever the signs: 6, and 12 * 18 / 6 = 36.
    QTest::newRow("-12 and 18") << -12 << 18 << qint64(6) << qint64(36);
    QTest::newRow("smaller first") << 12 << 18 << qint64(6) << qint64(36);
    QTest::newRow("0 and 6") << 0 << 6 << qint64(6) << qint64(0);
    QTest::newRow("6 and 0") << 6 << 0 << qint64(6) << qint64(0);
    // The usual product divided by the divisor would be 0 / 0, so this pair needs an answer of its
    // own.
    QTest::newRow("0 and 0") << 0 << 0 << qint64(0) << qint64(0);
    // Two odd numbers that differ by 2 share no factor, so the multiple is their full product,
    // which is too large for 32 bits.
    QTest::newRow("multiple beyond 32 bits") << 65537 << 65539 << qint64(1) << qint64(4295229443LL);
    QTest::newRow("smallest integer") << int32Min << int32Min << qint64(2147483648LL) << qint64(2147483648LL);
}

void TestToolkit::divisorsAndMultiples()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(qint64, pgcd);
    QFETCH(qint64, ppcm);
    QCOMPARE(toolkit::trouvePGCD(a, b), pgcd);
    QCOMPARE(toolkit::trouvePPCM(a, b), ppcm);
}

void TestToolkit::leastFactor_data()
{
    QTest::addColumn<Valeur>("n");
    QTest::addColumn<double>("expected");

    // 1 and 0 have no prime factor and come back as themselves. The sign is ignored, so -1 gives 1
    // and -15 gives 3.
    QTest::newRow("1") << Valeur(1) << 1.0;
    QTest::newRow("-1") << Valeur(-1) << 1.0;
    QTest::newRow("0") << Valeur(0) << 0.0;
    QTest::newRow("2") << Valeur(2) << 2.0;
    QTest::newRow("49") << Valeur(49) << 7.0;
    // 31 * 31, the largest square the fixed divisors can settle; 37 * 37 needs the search that
    // follows them.
    QTest::newRow("961, last of the fixed divisors") << Valeur(961) << 31.0;
    QTest::newRow("1369, first beyond them") << Valeur(1369) << 37.0;
    // Both factors are far beyond the fixed divisors, so this row only passes if the search goes
    // on up to 1009.
    QTest::newRow("1009 times 1013") << Valeur(1022117) << 1009.0;
    QTest::newRow("97, prime") << Valeur(97) << 97.0;
    QTest::newRow("largest 32-bit prime") << Valeur(2147483647) << 2147483647.0;
    QTest::newRow("-15") << Valeur(-15) << 3.0;
    // A fractional number gives 1, a valid-looking answer; only unreadable text and infinity give
    // not-a-number.
    QTest::newRow("fractional part") << Valeur(2.5) << 1.0;
    QTest::newRow("text with a space") << Valeur("1 369") << 37.0;
    QTest::newRow("text that is not a number") << Valeur("abc") << notANumber;
    QTest::newRow("infinity") << Valeur(std::numeric_limits<double>::infinity()) << notANumber;
    // Every double this large is an even whole number, so 2 is found at once; a conversion to a
    // 64-bit integer would not hold it.
    QTest::newRow("1e300") << Valeur(1e300) << 2.0;
}

void TestToolkit::leastFactor()
{
    QFETCH(Valeur, n);
    QFETCH(double, expected);
    // QCOMPARE takes two not-a-number values as equal, which == would not, so the same line serves
    // those rows.
    QCOMPARE(toolkit::leastFactor(n), expected);
}

void TestToolkit::factor_data()
{
    QTest::addColumn<Valeur>("n");
    QTest::addColumn<QString>("text");

    // Factors come in ascending order, repeated as often as they divide, joined by semicolons
    // without blanks.
    QTest::newRow("12") << Valeur(12) << "2;2;3";
    QTest::newRow("360") << Valeur(360) << "2;2;2;3;3;5";
    // Each factor is grouped by thousands, so a space can appear inside a factor and must be
    // removed before it is read as a number.
    QTest::newRow("2018, factor with thousands") << Valeur(2018) << "2;1 009";
    QTest::newRow("1009 times 1013") << Valeur(1022117) << "1 009;1 013";
    QTest::newRow("large prime") << Valeur(1000003) << "1 000 003";
    // The sign goes to the first factor, so the product of the list is still the number given.
    QTest::newRow("-12") << Valeur(-12) << "-2;2;3";
    QTest::newRow("0") << Valeur(0) << "0";
    QTest::newRow("1") << Valeur(1) << "1";
    QTest::newRow("97") << Valeur(97) << "97";
    QTest::newRow("text with a space") << Valeur("1 200") << "2;2;2;2;3;5;5";
    // A number with a fractional part is not factored; it comes back as text.
    QTest::newRow("fractional part") << Valeur(2.5) << "2.5";
    // Unreadable input is returned as well, but without its spaces, so the result is not always a
    // list of factors.
    QTest::newRow("text that is not a number, spaces removed") << Valeur("1 2a") << "12a";
}

void TestToolkit::factor()
{
    QFETCH(Valeur, n);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(toolkit::factor(n)), text);
}

void TestToolkit::traiteFactor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("factors");

    QTest::newRow("three factors") << "2;2;3" << QStringList{"2", "2", "3"};
    QTest::newRow("one factor") << "7" << QStringList{"7"};
    // Splits at the semicolons and strips the grouping spaces, which makes the factors usable as
    // plain digits.
    QTest::newRow("spaces removed") << "2;1 009" << QStringList{"2", "1009"};
    QTest::newRow("sign kept on the first") << "-2;2;3" << QStringList{"-2", "2", "3"};
}

void TestToolkit::traiteFactor()
{
    QFETCH(QString, text);
    QFETCH(QStringList, factors);
    const auto list = toolkit::traiteFactor(text.toStdString());
    QCOMPARE(toQt(list), factors);
    // countFactor takes the split list, not the text, so traiteFactor has to run first.
    QCOMPARE(toolkit::countFactor(list), std::size_t(factors.size()));
}

void TestToolkit::traiteFactorExp_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("pairs");

    // Equal factors are counted into pairs of texts: 2;2;2;3;3;5 becomes 2^3, 3^2, 5^1. A factor
    // that occurs once still gets the exponent 1.
    QTest::newRow("360") << "2;2;2;3;3;5" << QStringList{"2^3", "3^2", "5^1"};
    QTest::newRow("prime") << "7" << QStringList{"7^1"};
    QTest::newRow("square of a large prime") << "2;1 009;1 009" << QStringList{"2^1", "1009^2"};
}

void TestToolkit::traiteFactorExp()
{
    QFETCH(QString, text);
    QFETCH(QStringList, pairs);
    QStringList got;
    for (const auto& [prime, exponent] : toolkit::traiteFactorExp(text.toStdString()))
        got << QString::fromStdString(prime + "^" + exponent);
    QCOMPARE(got, pairs);
}

void TestToolkit::getPGCD_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("expected");

    QTest::newRow("12 and 18") << "12" << "18" << "6";
    QTest::newRow("coprime") << "35" << "12" << "1";
    QTest::newRow("1 and 1") << "1" << "1" << "1";
    QTest::newRow("powers") << "64" << "48" << "16";
    // 2018 = 2 * 1009 and 3027 = 3 * 1009. The answer is a grouped text like the factors, so it
    // needs supprimeSpace before being compared with plain digits.
    QTest::newRow("large prime shared") << "2018" << "3027" << "1 009";
    QTest::newRow("texts with spaces") << "1 200" << "1 800" << "600";
    QTest::newRow("result with thousands") << "12000" << "18000" << "6 000";
    // With a zero on either side the other number is the answer, although 0 has no factors to
    // compare.
    QTest::newRow("0 first") << "0" << "7" << "7";
    QTest::newRow("0 second") << "7" << "0" << "7";
}

void TestToolkit::getPGCD()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(toolkit::getPGCD(a.toStdString(), b.toStdString())), expected);
}

void TestToolkit::formatRealTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("seven digits") << "1234567" << "1 234 567";
    // Leading zeros go before grouping; a lone 0 stays, as the last row shows.
    QTest::newRow("leading zeros") << "007" << "7";
    QTest::newRow("a million") << "1000000" << "1 000 000";
    QTest::newRow("a thousand") << "1000" << "1 000";
    QTest::newRow("six digits") << "989999" << "989 999";
    QTest::newRow("three digits unchanged") << "999" << "999";
    // Existing spaces do not count as digits, so formatting a text twice gives the same result as
    // formatting it once.
    QTest::newRow("already grouped") << "10 000" << "10 000";
    QTest::newRow("ungrouped") << "10000" << "10 000";
    QTest::newRow("zero") << "0" << "0";
}

void TestToolkit::formatRealTime()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(toolkit::formatRealTime(text.toStdString())), expected);
}

void TestToolkit::formatRealTime1_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("thousands") << "1009" << "1 009";
    QTest::newRow("already grouped") << "1 000 000" << "1 000 000";
    // Rounds to a whole number before grouping, with ties going up: 1234.5 gives 1 235, but
    // -1234.5 gives -1 234, the larger of its two neighbours.
    QTest::newRow("half rounds up") << "1234.5" << "1 235";
    QTest::newRow("below half rounds down") << "999.4" << "999";
    QTest::newRow("negative half rounds up") << "-1234.5" << "-1 234";
    // No minus sign may be left in front of a result that rounds to zero.
    QTest::newRow("small negative rounds to 0") << "-0.4" << "0";
    QTest::newRow("three digits") << "100" << "100";
    // The shortest text of such a number uses an exponent, which cannot be grouped, so all 22
    // digits have to be written out.
    QTest::newRow("beyond the shortest form's digits") << "1e21" << "1 000 000 000 000 000 000 000";
}

void TestToolkit::formatRealTime1()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(toolkit::formatRealTime1(text.toStdString())), expected);
}

void TestToolkit::supprimeSpace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("grouped number") << "1 200" << "1200";
    QTest::newRow("spaces anywhere") << " a b " << "ab";
    // Only the ordinary space is removed. A tab or a no-break space remains, so text grouped with
    // no-break spaces does not become plain digits.
    QTest::newRow("tabs stay") << "a\tb" << "a\tb";
    QTest::newRow("no-break space stays") << QString("1") + QChar(0x00A0) + "200" << QString("1") + QChar(0x00A0) + "200";
    QTest::newRow("empty") << "" << "";
}

void TestToolkit::supprimeSpace()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(toolkit::supprimeSpace(text.toStdString())), expected);
}

void TestToolkit::fromPlaceDigits_data()
{
    QTest::addColumn<QList<int>>("digits");
    QTest::addColumn<qint64>("num");
    QTest::addColumn<qint64>("den");
    // Digits run from the units to the smallest place. The last one that is not zero sets the
    // denominator: here the fourth decimal, so 30702 over 10000.
    QTest::newRow("ten-thousandths") << QList<int>{3, 0, 7, 0, 2} << qint64(30702) << qint64(10000);
    // Trailing zeros are dropped but the fraction stays decimal: 25 over 10, not 5 over 2.
    QTest::newRow("tenths, never reduced further") << QList<int>{2, 5, 0, 0, 0} << qint64(25) << qint64(10);
    QTest::newRow("no units") << QList<int>{0, 4, 0, 5, 0} << qint64(405) << qint64(1000);
    QTest::newRow("hundredths") << QList<int>{3, 0, 7, 0, 0} << qint64(307) << qint64(100);
    // The denominator never falls below 10, so a whole 6 is written as 60 over 10 rather than 6
    // over 1.
    QTest::newRow("whole number stays over 10") << QList<int>{6, 0, 0, 0} << qint64(60) << qint64(10);
    QTest::newRow("four places, thousandths") << QList<int>{3, 5, 8, 9} << qint64(3589) << qint64(1000);
    QTest::newRow("four places, tenths") << QList<int>{2, 3, 0, 0} << qint64(23) << qint64(10);
}

void TestToolkit::fromPlaceDigits()
{
    QFETCH(QList<int>, digits);
    QFETCH(qint64, num);
    QFETCH(qint64, den);
    const auto f = toolkit::fromPlaceDigits({digits.begin(), digits.end()});
    QCOMPARE(f.num, num);
    QCOMPARE(f.den, den);
}

void TestToolkit::decimalVerdict_data()
{
    QTest::addColumn<qint64>("num");
    QTest::addColumn<qint64>("den");
    // The verdict travels as an int, so the enum needs no meta-type declaration.
    QTest::addColumn<int>("verdict");
    using V = toolkit::DecimalVerdict;
    // Against 23/10 with 10, 100 and 1000 allowed.
    QTest::newRow("the reference") << qint64(23) << qint64(10) << int(V::Right);
    QTest::newRow("over 100") << qint64(230) << qint64(100) << int(V::Right);
    // 46/20 equals 23/10, but 20 is not in the allowed list; the denominator decides before the
    // value does.
    QTest::newRow("equal, not decimal") << qint64(46) << qint64(20) << int(V::NotDecimal);
    // Cross-multiplying would give 0 * 10 = 23 * 0 and call this equal, so the denominator must be
    // refused first.
    QTest::newRow("zero denominator") << qint64(0) << qint64(0) << int(V::NotDecimal);
    QTest::newRow("10 000 not allowed here") << qint64(23000) << qint64(10000) << int(V::NotDecimal);
    QTest::newRow("wrong value") << qint64(24) << qint64(10) << int(V::Wrong);
    // 2300000000 * 10 is compared with 23 * 1000, so the products need 64 bits.
    QTest::newRow("products past 32 bits") << qint64(2300000000) << qint64(1000) << int(V::Wrong);
}

void TestToolkit::decimalVerdict()
{
    QFETCH(qint64, num);
    QFETCH(qint64, den);
    QFETCH(int, verdict);
    QCOMPARE(int(toolkit::decimalVerdict(num, den, {23, 10}, {10, 100, 1000})), verdict);
}

void TestToolkit::decimalText_data()
{
    QTest::addColumn<qint64>("num");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("expected");
    // num counts units of the last place: 405 with 2 places is 405 / 100, written with a decimal
    // comma.
    QTest::newRow("4,05") << qint64(405) << 2 << "4,05";
    // The digits are padded with zeros on the left up to the number of places, plus a 0 before the
    // comma.
    QTest::newRow("0,007") << qint64(7) << 3 << "0,007";
    // When all the decimals are zeros, the comma goes with them. Zeros of a whole number stay, as
    // they are not decimals.
    QTest::newRow("whole") << qint64(200) << 2 << "2";
    QTest::newRow("4,56") << qint64(456) << 2 << "4,56";
    QTest::newRow("trailing zeros go") << qint64(4500) << 3 << "4,5";
    QTest::newRow("no places") << qint64(17) << 0 << "17";
    QTest::newRow("zero") << qint64(0) << 4 << "0";
    QTest::newRow("negative") << qint64(-25) << 1 << "-2,5";
}

void TestToolkit::decimalText()
{
    QFETCH(qint64, num);
    QFETCH(int, places);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(toolkit::decimalText(num, places)), expected);
}

void TestToolkit::readDecimal_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("num");
    QTest::addColumn<int>("places");
    QTest::addColumn<bool>("matches");
    QTest::newRow("comma") << "4,05" << qint64(405) << 2 << true;
    // A comma without digits after it is accepted, as is any number of extra zeros at the end.
    QTest::newRow("trailing comma is the whole number") << "4," << qint64(4) << 0 << true;
    QTest::newRow("leading zeros") << "0,007" << qint64(7) << 3 << true;
    QTest::newRow("extra zeros") << "2,500" << qint64(25) << 1 << true;
    // The difference from 4,05 is 0,0000021, already too much to count as equal.
    QTest::newRow("off by a millionth and more") << "4,0500021" << qint64(405) << 2 << false;
    QTest::newRow("other value") << "4,5" << qint64(405) << 2 << false;
    // An empty text is refused even against 0, unlike in the list comparisons, so leaving the
    // answer blank does not match a zero.
    QTest::newRow("empty") << "" << qint64(0) << 0 << false;
    QTest::newRow("two commas") << "4,0,5" << qint64(405) << 2 << false;
}

void TestToolkit::readDecimal()
{
    QFETCH(QString, typed);
    QFETCH(qint64, num);
    QFETCH(int, places);
    QFETCH(bool, matches);
    // The typed text is compared by value with num over ten to the power places, not with what
    // decimalText would write.
    QCOMPARE(toolkit::decimalMatches(typed.toStdString(), num, places), matches);
}

QTEST_APPLESS_MAIN(TestToolkit)
#include "tst_toolkit.moc"
