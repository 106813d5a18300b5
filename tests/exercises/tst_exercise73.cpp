/*
 * Checks the exercise on fixed digits first, then through a full scripted game. The table test
 * feeds sets of five digits to the reference fraction, the statement's lines and the correction's
 * texts. The game drives the real menu and keypad through Driver, and works out each expected text
 * from ex->current(), so it holds for whatever digits were drawn. Its steps depend on order:
 * settings are chosen before validating, and questions are answered one after the other up to the
 * closing record.
 */
#include "exercises/menu3/DecimalAnswer.h"
#include "exercises/menu3/Exercise73.h"
#include "support/Driver.h"
#include "support/ToggleRun.h"
#include "views/Palette.h"

#include <QTest>

// Exercise 73: the statement's lines and the correction's texts, then a run.
class TestExercise73 : public QObject {
    Q_OBJECT

private slots:
    void statement_data();
    void statement();
    void playedWithThreePlaces();
};

// The data table stores its cells as variants, so the digits type has to be known to Qt's
// meta-type system for addColumn and QFETCH.
Q_DECLARE_METATYPE(placevalue::Digits)

void TestExercise73::statement_data()
{
    QTest::addColumn<placevalue::Digits>("digits");
    QTest::addColumn<qint64>("num");
    QTest::addColumn<qint64>("den");
    QTest::addColumn<QStringList>("lines");
    // 3 units, 7 hundredths and 2 ten-thousandths make 30702 over 10000. The two zero digits give
    // no line in the statement.
    QTest::newRow("three lines") << placevalue::Digits{3, 0, 7, 0, 2} << qint64(30702) << qint64(10000)
                                 << QStringList{"3 unit\u00E9s", "7 centi\u00E8mes", "2 dix-milli\u00E8mes"};
    // The denominator stops at the last digit that is not zero: 2,5 is 25/10, not 25000/10000, and
    // it is not reduced to 5/2 either.
    QTest::newRow("never below a power of ten") << placevalue::Digits{2, 5, 0, 0, 0} << qint64(25) << qint64(10)
                                                << QStringList{"2 unit\u00E9s", "5 dixi\u00E8mes"};
    QTest::newRow("no units") << placevalue::Digits{0, 4, 0, 5, 0} << qint64(405) << qint64(1000)
                              << QStringList{"4 dixi\u00E8mes", "5 milli\u00E8mes"};
    // A digit of 1 takes the place name without its plural s, for the units as for the decimal
    // places.
    QTest::newRow("singulars") << placevalue::Digits{1, 1, 0, 0, 1} << qint64(11001) << qint64(10000)
                               << QStringList{"1 unit\u00E9", "1 dixi\u00E8me", "1 dix-milli\u00E8me"};
}

void TestExercise73::statement()
{
    QFETCH(placevalue::Digits, digits);
    QFETCH(qint64, num);
    QFETCH(qint64, den);
    QFETCH(QStringList, lines);
    QCOMPARE(placevalue::reference(digits), (toolkit::DecimalFraction{num, den}));
    QCOMPARE(ex73::phrases(digits), lines);
    const QStringList c = placevalue::correctionTexts(digits);
    // The five digits come first, one text each and zeros included, and the grouped denominator is
    // last, at index 6.
    QCOMPARE(c.size(), 7);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(c[i], QString::number(digits[size_t(i)]));
    QCOMPARE(c[6], decimalanswer::grouped(den));
}

void TestExercise73::playedWithThreePlaces()
{
    Driver d({QSize(1280, 800), 73, QStringLiteral("Linux")});
    togglerun::enterMenu(d, 3, 2);
    QCOMPARE(d.scene.screen(), 33);
    QCOMPARE(d.scene.idExo, QStringLiteral("Ex.73"));
    // The cast is unchecked; the two comparisons above end the test before it if another exercise
    // is on screen.
    auto* ex = static_cast<Exercise73*>(d.scene.exercice());

    // Ten-thousandths off: no trailing separator in the settings text.
    QVERIFY(d.click(QStringLiteral("menu.b4")));
    QVERIFY(d.click(QStringLiteral("menu.boxQuestions.q05")));
    QVERIFY(d.click(QStringLiteral("menu.validation.btValider")));
    d.advance(1500);
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));
    QCOMPARE(d.text(QStringLiteral("infos.param.val")), QStringLiteral("10 ; 100 ; 1 000"));
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));

    auto statementMatches = [&] {
        QStringList shown = d.text(QStringLiteral("activite.phrase")).split(u'\n');
        QCOMPARE(shown.takeLast(), QString());  // every line ends with a break
        QStringList expected = ex73::phrases(ex->current());
        // Both lists are sorted because the statement may show its lines in another order than
        // phrases() gives them; only the set of lines has to agree.
        shown.sort();
        expected.sort();
        QCOMPARE(shown, expected);
        // With the ten-thousandths switched off in the menu, the last digit has to be zero in each
        // question checked here.
        QCOMPARE(ex->current()[4], 0);
        QCOMPARE(d.scene.maxChar, 5);
    };
    const QStringList fields{"activite.t1", "activite.t2"};
    auto ref = [&] { return placevalue::reference(ex->current()); };

    // 1: refused, then right over 10 000.
    statementMatches();
    togglerun::refusedByFlash(d);
    // Scales the reference to an equal fraction over 10000: 25/10 gives k = 1000 and the answer
    // 25000/10000. The denominator typed then uses all five characters that maxChar allows.
    const std::int64_t k = 10000 / ref().den;
    togglerun::answerAndValidate(d, fields, {QString::number(ref().num * k), QStringLiteral("10000")});
    QCOMPARE(d.state(QStringLiteral("activite.correction")), 1);
    d.clickAt(QPointF(30, 790));

    // 2: a wrong denominator; the correction shows the digits and the reference.
    statementMatches();
    // The numerator is the reference's own and 7 is no power of ten, so the fields must be marked
    // apart: the first right, the second red, with the message about decimal fractions.
    togglerun::answerAndValidate(d, fields, {QString::number(ref().num), QStringLiteral("7")}, 100);
    d.click(QStringLiteral("activite.t2"));
    d.advance(400);
    QCOMPARE(d.text(QStringLiteral("activite.correction.msg")), decimalanswer::notDecimal);
    QCOMPARE(d.find(QStringLiteral("activite.t1"))->tintColor(), Palette::fieldRight);
    QCOMPARE(d.find(QStringLiteral("activite.t2"))->tintColor(), Palette::red);
    // The correction's fields count from 1 while the digits count from 0: t2 holds the tenths,
    // digit 1, and t6 the grouped numerator.
    QCOMPARE(d.text(QStringLiteral("activite.correction.t2")), QString::number(ex->current()[1]));
    QCOMPARE(d.text(QStringLiteral("activite.correction.t6")), decimalanswer::grouped(ref().num));
    d.clickAt(QPointF(30, 790));

    togglerun::answerAll(d, 3, fields, [&] {
        statementMatches();
        return QStringList{QString::number(ref().num), QString::number(ref().den)};
    });
    // One wrong answer out of five gives 80 %. The record carries the played settings 1,1,1,0,
    // whereas the options expected after the redo are back to all four places on.
    togglerun::endRedoAndClose(d, QStringLiteral("80 %"), QStringLiteral("22;MARTIN;Zo\u00E9;Ex.73;5;1,1,1,0,10;80%"),
                               {0, QVariantList{1, 1, 1, 1}, 10});
}

QTEST_MAIN(TestExercise73)
#include "tst_exercise73.moc"
