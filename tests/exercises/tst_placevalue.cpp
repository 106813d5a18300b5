/*
 * Checks placevalue::judge and placevalue::choixFractions through direct calls. A row for the
 * check puts digits and typed texts in and expects a verdict, a message and one mark per field.
 * The generator runs under 300 fixed seeds, and what it draws is both checked digit by digit and
 * counted over the whole run. Digits go from the units at index 0 to the ten-thousandths at index
 * 4.
 */
#include "exercises/menu3/DecimalAnswer.h"
#include "exercises/menu3/PlaceValueFlow.h"

#include <QTest>

#include <set>

// The place-value numbers of exercises 73 and 76: the generator and the check.
class TestPlaceValue : public QObject {
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void drawOverManySeeds_data();
    void drawOverManySeeds();
};

Q_DECLARE_METATYPE(placevalue::Digits)

void TestPlaceValue::check_data()
{
    QTest::addColumn<placevalue::Digits>("digits");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<bool>>("fields");
    const placevalue::Digits d307{3, 0, 7, 0, 0}, d25{2, 5, 0, 0, 0}, d3007{3, 0, 0, 7, 0};
    QTest::newRow("307/100") << d307 << QStringList{"307", "100"} << true << QString() << QList<bool>{true, true};
    // 3.07 is accepted as 3070/1000 because the value is equal, yet both marks are false: they
    // compare each field with the short form, 307 and 100.
    QTest::newRow("3070/1000") << d307 << QStringList{"3070", "1000"} << true << QString() << QList<bool>{false, false};
    QTest::newRow("30700/10000") << d307 << QStringList{"30700", "10000"} << true << QString()
                                 << QList<bool>{false, false};
    QTest::newRow("5/2 is not decimal") << d25 << QStringList{"5", "2"} << false << decimalanswer::notDecimal
                                        << QList<bool>{false, false};
    QTest::newRow("250/100") << d25 << QStringList{"250", "100"} << true << QString() << QList<bool>{false, false};
    QTest::newRow("zero denominator") << d25 << QStringList{"25", "0"} << false << decimalanswer::notDecimal
                                      << QList<bool>{true, false};
    // 3007 is the right numerator for 3.007, but over 100 it makes 30.07: the numerator keeps its
    // true mark while the answer is wrong.
    QTest::newRow("3007/100") << d3007 << QStringList{"3007", "100"} << false << decimalanswer::wrong
                              << QList<bool>{true, false};
    QTest::newRow("leading zero reads as the number") << placevalue::Digits{0, 4, 0, 5, 0} << QStringList{"0405", "1000"}
                                                      << true << QString() << QList<bool>{true, true};
}

void TestPlaceValue::check()
{
    QFETCH(placevalue::Digits, digits);
    QFETCH(QStringList, typed);
    QFETCH(bool, right);
    QFETCH(QString, message);
    QFETCH(QList<bool>, fields);
    const auto v = placevalue::judge(digits, typed);
    QCOMPARE(v.right, right);
    // The message of a right answer is not compared, so the empty one in those rows is a filler.
    if (!right)
        QCOMPARE(v.message, message);
    QCOMPARE(QList<bool>(v.fieldRight.begin(), v.fieldRight.end()), fields);
}

void TestPlaceValue::drawOverManySeeds_data()
{
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<int>("fewest");
    QTest::addColumn<int>("most");
    QTest::newRow("all places") << QList<int>{1, 1, 1, 1} << 2 << 3;
    // With one decimal place allowed, two non-zero digits can only be the units and the
    // thousandths, hence 2 for both limits.
    QTest::newRow("thousandths only") << QList<int>{0, 0, 1, 0} << 2 << 2;
    QTest::newRow("tenths and ten-thousandths") << QList<int>{1, 0, 0, 1} << 2 << 3;
    QTest::newRow("three places") << QList<int>{1, 1, 0, 1} << 2 << 3;
}

void TestPlaceValue::drawOverManySeeds()
{
    QFETCH(QList<int>, flags);
    QFETCH(int, fewest);
    QFETCH(int, most);
    std::set<int> counts;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        Random r(seed);
        for (const auto& d : placevalue::choixFractions(r, {flags.begin(), flags.end()}, 20)) {
            int nonZero = 0, decimals = 0;
            for (size_t i = 0; i < 5; ++i) {
                QVERIFY(d[i] >= 0 && d[i] <= 9);
                if (d[i] == 0)
                    continue;
                ++nonZero;
                if (i > 0) {
                    ++decimals;
                    // flags has no entry for the units, so digit i answers to flag i - 1: the
                    // thousandths at index 3 need flags[2].
                    QCOMPARE(flags[qsizetype(i - 1)], 1);
                }
            }
            QVERIFY(decimals >= 1);
            counts.insert(nonZero);
        }
    }
    // The set is sorted, so its ends are the extremes. Both limits must be reached, not just
    // respected.
    QCOMPARE(*counts.begin(), fewest);
    QCOMPARE(*counts.rbegin(), most);
}

QTEST_MAIN(TestPlaceValue)
#include "tst_placevalue.moc"
