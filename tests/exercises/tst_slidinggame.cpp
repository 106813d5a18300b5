/*
 * Checks the sliding-fraction rules by plain function calls: how fast tokens cross, how soon the
 * next one comes, which column a position belongs to, what each box accepts and what the
 * generators draw. Tables give exact expectations for the pace and the box tests. The draw tests
 * instead feed seeded random fractions back through the same box tests, so generator and check
 * must agree at each level. Levels and boxes are numbered from 1 in both games.
 */
#include "exercises/menu4/Exercise24.h"
#include "exercises/menu5/Exercise56.h"
#include "platform/Random.h"

#include <QTest>

#include <numeric>

using sliding::Terms;

// Terms has to be known to the meta-type system before boxTest_data stores it in a column and
// boxTest fetches it.
Q_DECLARE_METATYPE(Terms)

// The sliding-fraction games' rules without a scene: the pace, the draws and the box tests.
class TestSlidingGame : public QObject {
    Q_OBJECT

private slots:
    void crossing_data();
    void crossing();
    void gaps_data();
    void gaps();
    void boxColumns();
    void boxTest_data();
    void boxTest();
    void draws24_data();
    void draws24();
    void draws39_data();
    void draws39();
    void labels();
};

void TestSlidingGame::crossing_data()
{
    QTest::addColumn<int>("token");
    QTest::addColumn<double>("seconds");
    QTest::newRow("first, at the start") << 0 << 22.0;
    QTest::newRow("first tick") << 1 << 22.0;
    // The time falls by 0.15 s per token after the first: token 11 gives 22 - 10 × 0.15 = 20.5,
    // and token 121 gives 22 - 120 × 0.15 = 4, where it stops falling.
    QTest::newRow("token 11") << 11 << 20.5;
    QTest::newRow("token 60") << 60 << 13.15;
    QTest::newRow("token 120") << 120 << 4.15;
    QTest::newRow("token 121: the floor") << 121 << 4.0;
    QTest::newRow("token 500") << 500 << 4.0;
}

void TestSlidingGame::crossing()
{
    QFETCH(int, token);
    QFETCH(double, seconds);
    QVERIFY2(std::abs(sliding::crossingSeconds(token) - seconds) < 1e-9, qPrintable(QString::number(sliding::crossingSeconds(token))));
}

void TestSlidingGame::gaps_data()
{
    QTest::addColumn<int>("tick");
    QTest::addColumn<double>("ms");
    QTest::newRow("after the start") << 0 << 3200.0;
    QTest::newRow("after tick 1") << 1 << 3170.0;
    QTest::newRow("after tick 10") << 10 << 2900.0;
    QTest::newRow("after tick 73") << 73 << 1010.0;
    // Each tick takes 30 ms off 3200: tick 73 leaves 1010, and tick 74 would leave 980 but is held
    // at 1000.
    QTest::newRow("after tick 74") << 74 << 1000.0;
    QTest::newRow("after tick 80") << 80 << 1000.0;
}

void TestSlidingGame::gaps()
{
    QFETCH(int, tick);
    QFETCH(double, ms);
    QCOMPARE(sliding::gapAfterTickMs(tick), ms);
}

void TestSlidingGame::boxColumns()
{
    QCOMPARE(sliding::boxAt(-323), 1);
    QCOMPARE(sliding::boxAt(-108), 2);
    QCOMPARE(sliding::boxAt(108), 3);
    QCOMPARE(sliding::boxAt(323), 4);
    // The middle lies between the columns of boxes 2 and 3, and 0 is the answer for no box.
    QCOMPARE(sliding::boxAt(0), 0);
}

// Game 24's boxes, then Ex.56's, with their exact messages.
void TestSlidingGame::boxTest_data()
{
    QTest::addColumn<bool>("equality");  // Ex.56
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("box");
    QTest::addColumn<Terms>("t");
    QTest::addColumn<QString>("erreur");  // empty: right
    // The lambda captures this by reference, so setting it to true further down turns all later
    // rows into Ex.56 rows.
    bool equality = false;
    const auto row = [&equality](const char* name, int l, int b, Terms t, const QString& e) {
        QTest::newRow(qPrintable(QString::fromLatin1(equality ? "56 " : "24 ") + QString::fromUtf8(name)))
            << equality << l << b << t << e;
    };
    row("1: 1/3 on b1", 1, 1, {1, 3}, {});
    row("1: 3/2 on b1", 1, 1, {3, 2}, QStringLiteral("3/2 n'est pas inférieure à 1!"));
    row("1: 7/4 on b2", 1, 2, {7, 4}, {});
    row("1: 11/4 on b2", 1, 2, {11, 4}, QStringLiteral("11/4 n'est pas comprise entre 1 et 2 !"));
    row("1: 11/4 on b3", 1, 3, {11, 4}, {});
    row("1: 7/4 on b3", 1, 3, {7, 4}, QStringLiteral("7/4 n'est pas comprise entre 2 et 3"));
    row("1: 13/4 on b4", 1, 4, {13, 4}, {});
    row("1: 1/2 on b4", 1, 4, {1, 2}, QStringLiteral("1/2 est inférieure à 1 !"));
    row("1: 3/2 on b4", 1, 4, {3, 2}, QStringLiteral("3/2 est comprise entre 1 et 2 !"));
    // The texts are compared character for character, so the uneven spacing before the exclamation
    // marks, two spaces here and none in some rows, is part of the expectation.
    row("1: 5/2 on b4", 1, 4, {5, 2}, QStringLiteral("5/2 est comprise entre 2 et 3  !"));
    row("2: 1/3 on b1", 2, 1, {1, 3}, {});
    row("2: 2/3 on b1", 2, 1, {2, 3}, QStringLiteral("2/3 n'est pas inférieure à 0,5!"));
    row("2: 2/3 on b2", 2, 2, {2, 3}, {});
    row("2: 4/3 on b2", 2, 2, {4, 3}, QStringLiteral("4/3 n'est pas comprise entre 0,5 et 1 !"));
    row("2: 4/3 on b3", 2, 3, {4, 3}, {});
    row("2: 7/3 on b3", 2, 3, {7, 3}, QStringLiteral("7/3 n'est pas comprise entre 1 et 2"));
    row("2: 7/3 on b4", 2, 4, {7, 3}, {});
    row("2: 1/3 on b4", 2, 4, {1, 3}, QStringLiteral("1/3 est inférieure à 0,5 !"));
    row("2: 2/3 on b4", 2, 4, {2, 3}, QStringLiteral("2/3 est comprise entre 0,5 et 1 !"));
    row("2: 4/3 on b4", 2, 4, {4, 3}, QStringLiteral("4/3 est comprise entre 1 et 2  !"));
    row("3: 2/5 on b1", 3, 1, {2, 5}, {});
    row("3: 3/5 on b1", 3, 1, {3, 5}, QStringLiteral("3/5 n'est pas inférieure à 0,5!"));
    row("3: 3/5 on b2", 3, 2, {3, 5}, {});
    row("3: 6/5 on b2", 3, 2, {6, 5}, QStringLiteral("6/5 n'est pas comprise entre 0,5 et 1 !"));
    row("3: 6/5 on b3", 3, 3, {6, 5}, {});
    row("3: 7/4 on b3", 3, 3, {7, 4}, QStringLiteral("7/4 n'est pas comprise entre 1 et 1,5"));
    row("3: 7/4 on b4", 3, 4, {7, 4}, {});
    // At level 3 the last box has an upper bound like the others, so a miss gets its own range,
    // 1,5 to 2, in the message and not the range the fraction belongs to.
    row("3: 6/5 on b4", 3, 4, {6, 5}, QStringLiteral("6/5 n'est pas comprise entre 1,5 et 2"));
    equality = true;
    row("1: 3/12 on b1", 1, 1, {3, 12}, {});
    row("1: 3/6 on b1", 1, 1, {3, 6}, QStringLiteral("3/6 n'est pas égale à 1/4 !"));
    row("1: 4/8 on b2", 1, 2, {4, 8}, {});
    row("1: 6/8 on b2", 1, 2, {6, 8}, QStringLiteral("6/8 n'est pas égale à 1/2 !"));
    row("1: 9/12 on b3", 1, 3, {9, 12}, {});
    row("1: 2/8 on b3", 1, 3, {2, 8}, QStringLiteral("2/8 n'est pas égale à 3/4 !"));
    // At levels 1 and 2 the last box takes what equals no target: 3/7 is none of 1/4, 1/2 and 3/4.
    row("1: 3/7 on b4", 1, 4, {3, 7}, {});
    row("1: 2/8 on b4", 1, 4, {2, 8}, QStringLiteral("2/8 est égale à 1/4 !"));
    row("1: 5/10 on b4", 1, 4, {5, 10}, QStringLiteral("5/10 est égale à 1/2  !"));
    row("1: 6/8 on b4", 1, 4, {6, 8}, QStringLiteral("6/8 est égale à 3/4 !"));
    row("2: 6/10 on b1", 2, 1, {6, 10}, {});
    row("2: 4/6 on b1", 2, 1, {4, 6}, QStringLiteral("4/6 n'est pas égale à 3/5 !"));
    row("2: 4/6 on b2", 2, 2, {4, 6}, {});
    row("2: 6/8 on b2", 2, 2, {6, 8}, QStringLiteral("6/8 n'est pas égale à 2/3 !"));
    row("2: 6/8 on b3", 2, 3, {6, 8}, {});
    row("2: 5/13 on b4", 2, 4, {5, 13}, {});
    row("2: 9/15 on b4", 2, 4, {9, 15}, QStringLiteral("9/15 est égale à 3/5 !"));
    row("2: 8/12 on b4", 2, 4, {8, 12}, QStringLiteral("8/12 est égale à 2/3  !"));
    row("2: 12/16 on b4", 2, 4, {12, 16}, QStringLiteral("12/16 est égale à 3/4 !"));
    row("3: 4/6 on b1", 3, 1, {4, 6}, QStringLiteral("4/6 n'est pas égale à 3/5 !"));
    row("3: 6/9 on b2", 3, 2, {6, 9}, {});
    row("3: 10/14 on b3", 3, 3, {10, 14}, {});
    row("3: 6/8 on b3", 3, 3, {6, 8}, QStringLiteral("6/8 n'est pas égale à 5/7 !"));
    // Level 3 has four targets, so the last box wants 3/4 itself and 6/8 is right there.
    row("3: 6/8 on b4", 3, 4, {6, 8}, {});
    row("3: 10/14 on b4", 3, 4, {10, 14}, QStringLiteral("10/14 n'est pas égale à 3/4 !"));
}

void TestSlidingGame::boxTest()
{
    QFETCH(bool, equality);
    QFETCH(int, level);
    QFETCH(int, box);
    QFETCH(Terms, t);
    QFETCH(QString, erreur);
    // The marker shows whether the check wrote to its output: a right answer has to leave it
    // alone, a wrong one has to replace it with the message.
    QString got = QStringLiteral("untouched");
    const bool right = equality ? ex56::testSiBonneBoite39(level, box, t, got) : ex24::testSiBonneBoite24(level, box, t, got);
    QCOMPARE(right, erreur.isEmpty());
    QCOMPARE(got, right ? QStringLiteral("untouched") : erreur);
}

void TestSlidingGame::draws24_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("level 1") << 1;
    QTest::newRow("level 2") << 2;
    QTest::newRow("level 3") << 3;
}

// Every draw lies strictly inside exactly one box, never on a bound, and b is never the
// excluded value (2a for the first box, a for the others).
void TestSlidingGame::draws24()
{
    QFETCH(int, level);
    // One row per level; box b spans bounds[b - 1] to bounds[b]. 1e9 stands for no upper limit, as
    // no draw may exceed 20/1.
    static const double bounds[3][5] = {{0, 1, 2, 3, 1e9}, {0, 0.5, 1, 2, 1e9}, {0, 0.5, 1, 1.5, 2}};
    std::array<int, 4> perBox{};
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Random random(seed);
        for (int i = 0; i < 100; ++i) {
            const Terms t = ex24::genereNombre24(random, level);
            QVERIFY(t.num >= 1 && t.num <= 20 && t.den >= 1 && t.den <= 20);
            const double v = double(t.num) / t.den;
            int box = 0;
            for (int b = 1; b <= 4; ++b) {
                // Comparing doubles exactly works here: 0.5, 1, 1.5, 2 and 3 are exact in binary,
                // and 6/4 divides to exactly 1.5.
                QVERIFY2(v != bounds[level - 1][b], qPrintable(QStringLiteral("%1/%2").arg(t.num).arg(t.den)));
                if (v > bounds[level - 1][b - 1] && v < bounds[level - 1][b])
                    box = b;
            }
            QVERIFY2(box != 0, qPrintable(QStringLiteral("%1/%2").arg(t.num).arg(t.den)));
            // At level 1 the fraction 1/2 lies well inside the first box, yet it is ruled out: den
            // 2 equals 2 × 1.
            QVERIFY(t.den != (box == 1 ? 2 * t.num : t.num));
            if (box == 2 || (box == 3 && level > 1))
                QVERIFY(t.num <= 12 && t.den <= 12);
            if (level == 3)
                QVERIFY(v < 2);
            QString erreur;
            QVERIFY(ex24::testSiBonneBoite24(level, box, t, erreur));
            ++perBox[size_t(box - 1)];
        }
    }
    // The middle boxes come twice as often as the outer ones.
    QVERIFY(perBox[1] > perBox[0] && perBox[2] > perBox[3]);
}

void TestSlidingGame::draws39_data() { draws24_data(); }

// A target never in lowest terms; at levels 1 and 2 an other fraction is below 1 and equal to
// no target, and goes only into the last box.
void TestSlidingGame::draws39()
{
    QFETCH(int, level);
    const std::array<Terms, 4> cibles = ex56::cibles(level);
    int others = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Random random(seed);
        for (int i = 0; i < 100; ++i) {
            const Terms t = ex56::genereNombre39(random, level);
            QVERIFY(t.num > 0 && t.den > 0);
            int rightBoxes = 0;
            for (int b = 1; b <= 4; ++b) {
                QString erreur;
                rightBoxes += ex56::testSiBonneBoite39(level, b, t, erreur) ? 1 : 0;
            }
            QCOMPARE(rightBoxes, 1);
            // Cross-multiplying avoids rounding: 6/8 matches 3/4 because 6 × 4 = 3 × 8. An entry
            // with den 0 is passed over, since 0/0 would match every fraction.
            const bool target = std::any_of(cibles.begin(), cibles.end(), [&](const Terms& c) {
                return c.den != 0 && t.num * c.den == c.num * t.den;
            });
            if (target) {
                QVERIFY2(std::gcd(t.num, t.den) >= 2, qPrintable(QStringLiteral("%1/%2").arg(t.num).arg(t.den)));
                continue;
            }
            QVERIFY(level < 3);
            QVERIFY(t.den > t.num && t.num >= 2 && t.num <= 10);
            // The others stay near a half at level 1 and near a third at level 2: 3/7 is 1 away
            // from 3/6, and 5/13 is 2 away from 5/15.
            QVERIFY(std::abs(t.den - (level == 1 ? 2 : 3) * t.num) <= 3);
            ++others;
        }
    }
    // Levels 1 and 2 must give at least one other fraction, or the checks on them would have
    // passed without running.
    QCOMPARE(others > 0, level < 3);
}

void TestSlidingGame::labels()
{
    // A number stands for one label whatever box it hangs on: 2 is the range 1 to 2, in the second
    // box at level 1 and in the third at level 2.
    QCOMPARE(ex24::etiquettes(1), (std::array<int, 4>{1, 2, 3, 6}));
    QCOMPARE(ex24::etiquettes(2), (std::array<int, 4>{4, 5, 2, 9}));
    QCOMPARE(ex24::etiquettes(3), (std::array<int, 4>{4, 5, 7, 8}));
    QCOMPARE(ex56::etiquettes(1), (std::array<int, 4>{3, 1, 5, 6}));
    QCOMPARE(ex56::etiquettes(2), (std::array<int, 4>{7, 8, 5, 6}));
    QCOMPARE(ex56::etiquettes(3), (std::array<int, 4>{7, 8, 9, 5}));
}

QTEST_GUILESS_MAIN(TestSlidingGame)
#include "tst_slidinggame.moc"
