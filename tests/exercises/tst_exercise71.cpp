/*
 * Checks an exercise where a number is shown as counts of four base-ten pieces and must be written
 * as a decimal fraction. The logic is first called directly, with fixed rows and over many seeds,
 * then a whole game is driven through the screens. The counts run from units to thousandths, and
 * the rows, the draw's ceilings and the picture names share that order. The played run reads the
 * current counts from the exercise and derives its answers with the reference function that the
 * first rows pin down. Its steps build on one another up to the final score.
 */
#include "exercises/menu3/DecimalAnswer.h"
#include "exercises/menu3/Exercise71.h"
#include "support/Driver.h"
#include "support/ToggleRun.h"
#include "views/Palette.h"

#include <QTest>

// Exercise 71: the pieces' draw, the reference and the check, then a run from the home screen.
class TestExercise71 : public QObject {
    Q_OBJECT

private slots:
    void reference_data();
    void reference();
    void check_data();
    void check();
    void pieceWords_data();
    void pieceWords();
    void annuleZeroesOneOfThePieces();
    void drawOverManySeeds_data();
    void drawOverManySeeds();
    void playedWithTwoTables();
};

// Lets addColumn and QFETCH carry the counts as a data column through Qt's meta-type system; it
// has to stand before the first use of the type there.
Q_DECLARE_METATYPE(ex71::Counts)

void TestExercise71::reference_data()
{
    // The denominator follows the finest piece present, and the numerator counts everything in
    // that unit. One cube and 4 bars give 1 × 100 + 4 = 104 over 100; 3 cubes and 7 small cubes
    // give 3007 over 1000, the empty places becoming zeros.
    QTest::addColumn<ex71::Counts>("counts");
    QTest::addColumn<qint64>("num");
    QTest::addColumn<qint64>("den");
    QTest::newRow("cubes and plates") << ex71::Counts{2, 3, 0, 0} << qint64(23) << qint64(10);
    QTest::newRow("bars, no small cubes") << ex71::Counts{1, 0, 4, 0} << qint64(104) << qint64(100);
    QTest::newRow("small cubes") << ex71::Counts{3, 0, 0, 7} << qint64(3007) << qint64(1000);
    QTest::newRow("the largest") << ex71::Counts{3, 5, 8, 9} << qint64(3589) << qint64(1000);
    QTest::newRow("plates alone") << ex71::Counts{0, 4, 0, 0} << qint64(4) << qint64(10);
}

void TestExercise71::reference()
{
    QFETCH(ex71::Counts, counts);
    QFETCH(qint64, num);
    QFETCH(qint64, den);
    // The parentheses keep the comma inside the braces from being read as a separator between
    // macro arguments.
    QCOMPARE(ex71::reference(counts), (toolkit::DecimalFraction{num, den}));
}

// Two results are kept apart: whether the fraction is accepted, and whether each field holds the
// reference's own number. 230/100 is accepted because it equals 23/10, yet both of its fields are
// flagged as different.
void TestExercise71::check_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<bool>>("fields");
    // Against 2 cubes and 3 plates, 23/10.
    QTest::newRow("the reference") << QStringList{"23", "10"} << true << QString() << QList<bool>{true, true};
    QTest::newRow("over 100") << QStringList{"230", "100"} << true << QString() << QList<bool>{false, false};
    QTest::newRow("over 1000, leading zero") << QStringList{"02300", "1000"} << true << QString()
                                             << QList<bool>{false, false};
    QTest::newRow("equal but not decimal") << QStringList{"46", "20"} << false << decimalanswer::notDecimal
                                           << QList<bool>{false, false};
    QTest::newRow("zero denominator") << QStringList{"23", "0"} << false << decimalanswer::notDecimal
                                      << QList<bool>{true, false};
    // The value equals 23/10 and 10000 is a power of ten, but the accepted denominators stop at
    // 1000.
    QTest::newRow("10 000 is not a table here") << QStringList{"23000", "10000"} << false << decimalanswer::notDecimal
                                                << QList<bool>{false, false};
    QTest::newRow("wrong value") << QStringList{"24", "10"} << false << decimalanswer::wrong
                                 << QList<bool>{false, true};
}

void TestExercise71::check()
{
    QFETCH(QStringList, typed);
    QFETCH(bool, right);
    QFETCH(QString, message);
    QFETCH(QList<bool>, fields);
    const auto v = ex71::judge({2, 3, 0, 0}, typed);
    QCOMPARE(v.right, right);
    if (!right)
        QCOMPARE(v.message, message);
    QCOMPARE(QList<bool>(v.fieldRight.begin(), v.fieldRight.end()), fields);
}

void TestExercise71::pieceWords_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    // French keeps the singular for zero, so the plural starts at 2.
    QTest::newRow("none is singular") << 0 << "0 plaque";
    QTest::newRow("one") << 1 << "1 plaque";
    QTest::newRow("two") << 2 << "2 plaques";
}

void TestExercise71::pieceWords()
{
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(ex71::pieceText(count, QStringLiteral(" plaque"), QStringLiteral(" plaques")), expected);
}

void TestExercise71::annuleZeroesOneOfThePieces()
{
    // The candidates are the non-zero pieces after the cubes. From 2, 0, 4, 6 either the bars or
    // the small cubes go to zero, not both; picking the plates, already at zero, would leave the
    // other two non-zero and fail.
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        Random r(seed);
        ex71::Counts c{2, 0, 4, 6};
        ex71::annule1valeur(r, c);
        QCOMPARE(c[0], 2);
        QCOMPARE(c[1], 0);
        QVERIFY((c[2] == 0) != (c[3] == 0));
    }
}

void TestExercise71::drawOverManySeeds_data()
{
    QTest::addColumn<QList<int>>("flags");
    QTest::newRow("all three") << QList<int>{1, 1, 1};
    QTest::newRow("10 alone") << QList<int>{1, 0, 0};
    QTest::newRow("1 000 alone") << QList<int>{0, 0, 1};
    QTest::newRow("10 and 100") << QList<int>{1, 1, 0};
}

void TestExercise71::drawOverManySeeds()
{
    QFETCH(QList<int>, flags);
    const std::array<int, 4> most{3, 5, 8, 9};
    std::array<bool, 4> seen{};
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        Random r(seed);
        for (const auto& c : ex71::choixFractions(r, {flags.begin(), flags.end()}, 20)) {
            for (size_t i = 0; i < 4; ++i) {
                QVERIFY(c[i] >= 0 && c[i] <= most[i]);
                seen[i] = seen[i] || c[i] != 0;
            }
            // Flag t governs piece t + 1, because the whole cubes at index 0 have no table of
            // their own. With flags 1, 0, 0 the bars and the small cubes must stay at zero.
            for (size_t t = 0; t < 3; ++t)
                if (flags[qsizetype(t)] == 0)
                    QCOMPARE(c[t + 1], 0);
            QVERIFY(c[1] + c[2] + c[3] > 0);  // some piece besides the cubes
            const auto ref = ex71::reference(c);
            QVERIFY(ref.num <= 3589);
            QCOMPARE(ex71::judge(c, {QString::number(ref.num), QString::number(ref.den)}).right, true);
        }
    }
    QVERIFY(seen[0]);
    for (size_t t = 0; t < 3; ++t)
        QCOMPARE(seen[t + 1], flags[qsizetype(t)] == 1);
}

void TestExercise71::playedWithTwoTables()
{
    Driver d({QSize(1280, 800), 71, QStringLiteral("Linux")});
    togglerun::enterMenu(d, 3, 1);
    QCOMPARE(d.scene.screen(), 31);
    QCOMPARE(d.scene.idExo, QStringLiteral("Ex.71"));
    QCOMPARE(d.text(QStringLiteral("menu.b3.val")), QStringLiteral("1 000"));
    QVERIFY(!d.find(QStringLiteral("menu.b4")));
    // The counts are drawn at random, so the expected answers are read from the exercise itself.
    // The cast relies on the id checked just above.
    auto* ex = static_cast<Exercise71*>(d.scene.exercice());

    // The 100 table off: the all-button keeps state 2; then 5 questions.
    QVERIFY(d.click(QStringLiteral("menu.b2")));
    QCOMPARE(d.state(QStringLiteral("menu.bAll")), 2);
    QVERIFY(d.click(QStringLiteral("menu.boxQuestions.q05")));
    QVERIFY(d.click(QStringLiteral("menu.validation.btValider")));
    d.advance(1500);
    QCOMPARE(d.scene.numQuestion, 1);
    QCOMPARE(d.scene.maxChar, 4);
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));
    QCOMPARE(d.text(QStringLiteral("infos.param.val")), QStringLiteral("10 ; 1 000"));
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));

    // The pictures shown are those of non-zero counts, in their counts' states, left to right.
    const QStringList pictures{"activite.c1", "activite.c10", "activite.c100", "activite.c1000"};
    auto checkPictures = [&] {
        const auto& c = ex->current();
        // Starts far to the left so that the first visible picture passes. A later one must begin
        // at or after the previous right edge, so touching is allowed; zero counts are skipped and
        // their bounds do not matter.
        double right = -1e9;
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(d.visible(pictures[i]), c[size_t(i)] != 0);
            if (c[size_t(i)] == 0)
                continue;
            QCOMPARE(d.state(pictures[i]), c[size_t(i)]);
            const QRectF b = d.bounds(pictures[i]);
            QVERIFY(b.left() >= right);
            right = b.right();
        }
    };
    const QStringList fields{"activite.t1", "activite.t2"};
    auto ref = [&] { return ex71::reference(ex->current()); };

    // 1: refused, then right over 1000 whatever the reference.
    checkPictures();
    // The denominator is still empty, so the validation is refused; two deletions then clear the
    // two digits.
    togglerun::typeDigits(d, QStringLiteral("12"));
    togglerun::refusedByFlash(d);
    QVERIFY(d.click(QStringLiteral("activite.clavier.tDelete")));
    QVERIFY(d.click(QStringLiteral("activite.clavier.tDelete")));
    // With the 100 table off the denominator is 10 or 1000, so k is 100 or 1. A reference of 23/10
    // would be typed as 2300/1000.
    const std::int64_t k = 1000 / ref().den;
    togglerun::answerAndValidate(d, fields, {QString::number(ref().num * k), QStringLiteral("1000")});
    QCOMPARE(d.state(QStringLiteral("activite.correction")), 1);
    QCOMPARE(d.scene.score, 1.0);
    d.clickAt(QPointF(30, 790));

    // 2: a numerator one off; the words of the correction; a tap keeps the colours.
    checkPictures();
    togglerun::answerAndValidate(d, fields, {QString::number(ref().num + 1), QString::number(ref().den)}, 100);
    d.click(QStringLiteral("activite.t1"));
    d.advance(400);
    QCOMPARE(d.state(QStringLiteral("activite.correction")), 2);
    QCOMPARE(d.text(QStringLiteral("activite.correction.msg")), decimalanswer::wrong);
    QCOMPARE(d.find(QStringLiteral("activite.t1"))->tintColor(), Palette::red);
    QCOMPARE(d.find(QStringLiteral("activite.t2"))->tintColor(), Palette::fieldRight);
    QCOMPARE(d.text(QStringLiteral("activite.correction.c.nb")), QStringLiteral("0 barre"));
    QCOMPARE(d.text(QStringLiteral("activite.correction.c.num")), QStringLiteral("0"));
    QCOMPARE(d.text(QStringLiteral("activite.correction.nbCube")), QString::number(ex->current()[0]));
    QCOMPARE(d.text(QStringLiteral("activite.correction.deno")), decimalanswer::grouped(ref().den));
    d.clickAt(QPointF(30, 790));

    // 3 to 5: an equal fraction that is not decimal, then right twice.
    togglerun::answerAndValidate(d, fields, {QString::number(ref().num * 2), QString::number(ref().den * 2)});
    QCOMPARE(d.text(QStringLiteral("activite.correction.msg")), decimalanswer::notDecimal);
    d.clickAt(QPointF(30, 790));
    togglerun::answerAll(d, 2, fields, [&] {
        checkPictures();
        return QStringList{QString::number(ref().num), QString::number(ref().den)};
    });
    // Questions 1, 4 and 5 were right, and 3 out of 5 is 60 %. The record keeps the flags 1,0,1
    // that were played, while the options after the redo have all three tables on again.
    togglerun::endRedoAndClose(d, QStringLiteral("60 %"), QStringLiteral("22;MARTIN;Zo\u00E9;Ex.71;5;1,0,1,10;60%"),
                               {0, QVariantList{1, 1, 1}, 10});
}

QTEST_MAIN(TestExercise71)
#include "tst_exercise71.moc"
