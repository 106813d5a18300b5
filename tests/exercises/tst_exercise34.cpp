/*
 * Tests the comparison of two fractions by way of 1. The tables feed a Comparison, a/b against
 * c/d, to signchoice::trueState and ex34::correction and look up the resulting texts by name,
 * while a seeded loop checks the rules and proportions of the draw. The scenario then answers five
 * questions through the views, reading the expected sign from the exercise's current question each
 * time. State 3 stands for equality throughout, with 2 and 4 for the two strict signs.
 */
#include "exercises/menu4/Exercise34.h"
#include "support/Driver.h"
#include "support/Scenario.h"
#include "support/SignRun.h"
#include "support/ToggleRun.h"
#include "views/Palette.h"

#include <QTest>

#include <map>

// Exercise 34: the truth rule, the correction's lines, the five kinds, and a run from home.
class TestExercise34 : public QObject {
    Q_OBJECT

private slots:
    void truth_data();
    void truth();
    void lines_data();
    void lines();
    void drawOverManySeeds();
    void played();
    void leavingLeavesOnlyHome_data();
    void leavingLeavesOnlyHome();
};

using signchoice::Comparison;
// Declares Comparison to Qt's meta-type system, through which addColumn and QFETCH carry the
// values of a row.
Q_DECLARE_METATYPE(Comparison)

namespace {
// Returns the first text stored under the name, or an empty string when there is none, so a
// misspelt name shows up as a comparison with empty text.
QString textOf(const signchoice::Texts& texts, const QString& name)
{
    for (const auto& [n, t] : texts)
        if (n == name)
            return t;
    return {};
}
}  // namespace

// Each row can be settled against 1 without a common denominator: 3/4 is under 1 and 9/5 over it,
// so the sign is <; 7/7 and 12/12 are both 1.
void TestExercise34::truth_data()
{
    QTest::addColumn<Comparison>("q");
    QTest::addColumn<QString>("sign");
    QTest::newRow("7/7 and 12/12") << Comparison{7, 7, 12, 12} << "=";
    QTest::newRow("9/9 and 3/8") << Comparison{9, 9, 3, 8} << ">";
    QTest::newRow("9/9 and 14/5") << Comparison{9, 9, 14, 5} << "<";
    QTest::newRow("3/4 and 9/5") << Comparison{3, 4, 9, 5} << "<";
    QTest::newRow("6/6 and 4/9") << Comparison{6, 6, 4, 9} << ">";
}

void TestExercise34::truth()
{
    QFETCH(Comparison, q);
    QFETCH(QString, sign);
    QCOMPARE(signchoice::signOf(signchoice::trueState(q)), sign);
    // The sign printed in the correction must agree with the one used for judging, so both are
    // held to the same expected value.
    QCOMPARE(textOf(ex34::correction(q), "c3"), sign);
}

// Each text sets numerator against denominator, then draws the conclusion on a second line: 3 < 4
// means under 1, 9 > 5 over 1, 6 = 6 equal to 1.
void TestExercise34::lines_data()
{
    QTest::addColumn<Comparison>("q");
    QTest::addColumn<QString>("t1");
    QTest::addColumn<QString>("t2");
    QTest::newRow("3/4 and 9/5") << Comparison{3, 4, 9, 5}
                                 << QStringLiteral("3 < 4\nLa fraction est inf\u00E9rieure \u00E0 1.")
                                 << QStringLiteral("9 > 5\nLa fraction est sup\u00E9rieure \u00E0 1.");
    QTest::newRow("6/6 and 4/9") << Comparison{6, 6, 4, 9}
                                 << QStringLiteral("6 = 6\nLa fraction est \u00E9gale \u00E0 1.")
                                 << QStringLiteral("4 < 9\nLa fraction est inf\u00E9rieure \u00E0 1.");
    QTest::newRow("7/7 and 12/12") << Comparison{7, 7, 12, 12}
                                   << QStringLiteral("7 = 7\nLa fraction est \u00E9gale \u00E0 1.")
                                   << QStringLiteral("12 = 12\nLa fraction est \u00E9gale \u00E0 1.");
}

// t1 belongs to a/b and t2 to c/d; c1 and c5 are the outer terms a and d. The message is the same
// for every row.
void TestExercise34::lines()
{
    QFETCH(Comparison, q);
    QFETCH(QString, t1);
    QFETCH(QString, t2);
    const auto texts = ex34::correction(q);
    QCOMPARE(textOf(texts, "t1"), t1);
    QCOMPARE(textOf(texts, "t2"), t2);
    QCOMPARE(textOf(texts, "c1"), QString::number(q.a));
    QCOMPARE(textOf(texts, "c5"), QString::number(q.d));
    QCOMPARE(textOf(texts, "msg"), QStringLiteral("Oups, ce n'est pas la bonne r\u00E9ponse !"));
}

// Every draw ends; terms 1 to 20; a fraction equal to 1 never has a term 1; each question
// is settled against 1; "=" comes about one time in eight.
void TestExercise34::drawOverManySeeds()
{
    std::map<int, int> signs;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        Random r(seed);
        for (const auto& q : ex34::choixFractions34(r, 20)) {
            for (auto t : {q.a, q.b, q.c, q.d})
                QVERIFY(t >= 1 && t <= 20);
            // With denominators of at least 2, a fraction such as 1/1 cannot occur.
            QVERIFY(q.b >= 2 && q.d >= 2);
            const int first = signchoice::trueState({q.a, q.b, 1, 1}), second = signchoice::trueState({q.c, q.d, 1, 1});
            // Two fractions on the same side of 1, such as 7/5 and 8/5, could not be settled by
            // comparing each with 1. The pair passes if either equals 1 or if they lie on opposite
            // sides.
            QVERIFY2(first == 3 || second == 3 || first != second, "both on the same side of 1");
            // Two fractions equal to 1 must differ in writing: 7/7 with 12/12 is allowed, 7/7 with
            // 7/7 is not.
            if (first == 3 && second == 3)
                QVERIFY(q.b != q.d);
            ++signs[signchoice::trueState(q)];
        }
    }
    // 8000 is 400 seeds times 20 questions and must change with either. The bounds below let
    // through roughly 800 to 1200 equal pairs; one in eight would be 1000, leaving about 3500 for
    // each strict sign.
    const double equal = signs[3] / 8000.0;
    QVERIFY2(equal > 0.10 && equal < 0.15, qPrintable(QString::number(equal)));
    QVERIFY(signs[2] > 3000 && signs[4] > 3000);
}

void TestExercise34::played()
{
    Driver d({QSize(1280, 800), 34, QStringLiteral("Linux")});
    scenario::openExercise(d, 4, 5);
    d.advance(300);
    QCOMPARE(d.scene.idExo, QStringLiteral("Ex.34"));
    QCOMPARE(d.scene.titreExo->text(), QStringLiteral("Comparaison de fractions (par rapport \u00E0 l'unit\u00E9)"));
    QVERIFY(d.click(QStringLiteral("menu.boxQuestions.q05")));
    QVERIFY(d.click(QStringLiteral("menu.btValider")));
    d.advance(1500);
    auto* ex = static_cast<Exercise34*>(d.scene.exercice());
    // Both lambdas ask the exercise at each call, so they follow it from question to question; a
    // stored value would go stale after the first.
    auto q = [&] { return ex->current(); };
    auto truth = [&] { return signchoice::trueState(q()); };
    QCOMPARE(d.text(QStringLiteral("activite.frac1.num")), QString::number(q().a));
    QCOMPARE(d.text(QStringLiteral("activite.frac2.deno")), QString::number(q().d));
    QCOMPARE(d.state(QStringLiteral("activite.comparaison")), 1);

    // 1: the cover takes the validate press; a choice changed twice judges the last.
    QVERIFY(d.visible(QStringLiteral("activite.cache")));
    QVERIFY(!d.click(QStringLiteral("activite.btValider")));
    d.advance(400);
    QVERIFY(!d.visible(QStringLiteral("activite.correction")));
    // Picks a strict sign that is not the truth: 4 when the truth is 2, otherwise 2, which is also
    // wrong for an equality.
    const int wrong = truth() == 2 ? 4 : 2;
    QVERIFY(d.click(signrun::button(wrong)));
    QVERIFY(!d.visible(QStringLiteral("activite.cache")));
    QCOMPARE(d.state(QStringLiteral("activite.selecteur")), wrong);
    QVERIFY(d.click(signrun::button(truth())));
    // The sign between the fractions takes the state of the last button pressed.
    QCOMPARE(d.state(QStringLiteral("activite.comparaison")), truth());
    QVERIFY(d.click(QStringLiteral("activite.btValider")));
    d.advance(400);
    QCOMPARE(d.state(QStringLiteral("activite.correction")), 1);
    QVERIFY(!d.visible(QStringLiteral("activite.selecteur")));
    QCOMPARE(d.find(QStringLiteral("activite.comparaison"))->tintColor(), Palette::fieldRight);
    QVERIFY(!d.visible(QStringLiteral("btQuit")));
    d.clickAt(QPointF(30, 790));

    // 2: wrong; the correction shows the true sign and both lines.
    signrun::answer(d, truth() == 3 ? 2 : 3);
    QCOMPARE(d.state(QStringLiteral("activite.correction")), 2);
    QCOMPARE(d.text(QStringLiteral("activite.correction.c3")), signchoice::signOf(truth()));
    QCOMPARE(d.text(QStringLiteral("activite.correction.t1")), ex34::line(q().a, q().b));
    QCOMPARE(d.find(QStringLiteral("activite.comparaison"))->tintColor(), Palette::red);
    d.clickAt(QPointF(30, 790));
    // The sign is cleared at once by the click, but the tint is compared only after 400 ms, as it
    // takes time to return.
    QCOMPARE(d.state(QStringLiteral("activite.comparaison")), 1);
    d.advance(400);
    QCOMPARE(d.find(QStringLiteral("activite.comparaison"))->tintColor(), Palette::band);

    // 3: the quit box continued; then right to the end.
    togglerun::continueQuitBox(d);
    // Answers questions 3, 4 and 5, calling truth for the sign. With question 2 wrong, 4 of 5 are
    // right, hence 80.
    signrun::answerAll(d, 3, truth, QPointF(30, 790));
    d.advance(2500);
    QCOMPARE(d.text(QStringLiteral("finExo.scoreT")), QStringLiteral("80 %"));
    QCOMPARE(scenario::resultCode(d, QStringLiteral("Martin"), QStringLiteral("Zo\u00E9")),
             QStringLiteral("22;MARTIN;Zo\u00E9;Ex.34;5;10;80%"));
    QVERIFY(d.click(QStringLiteral("finExo.btRefaire")));
    d.advance(800);
    // The five questions chosen for the first run are not kept: the menu is back at 10.
    QCOMPARE(d.scene.nbQuestions, 10.0);
    QVERIFY(d.click(QStringLiteral("menu.btClose")));
    d.advance(1000);
    scenario::verifyOnlyHomeLeft(d);
}

// The moments are a choice not yet validated, the tint still changing after a move to the next
// question, and the end panel while its score counts up.
void TestExercise34::leavingLeavesOnlyHome_data()
{
    QTest::addColumn<QString>("moment");
    QTest::newRow("choice made") << "choice";
    QTest::newRow("next question's tint") << "next";
    QTest::newRow("count-up") << "countup";
}

void TestExercise34::leavingLeavesOnlyHome()
{
    QFETCH(QString, moment);
    Driver d({QSize(1024, 768), 5, QStringLiteral("Linux")});
    togglerun::startFiveQuestions(d, 5, QStringLiteral("menu.btValider"));
    if (moment == u"choice") {
        QVERIFY(d.click(signrun::button(3)));
    } else if (moment == u"next") {
        signrun::answer(d, 2);
        d.clickAt(QPointF(30, 760));
        // Short of the 400 ms that played allows for the tint, so the quit comes while it is
        // changing.
        d.advance(100);
    } else {
        // The same sign is given five times; whether it is right does not matter, as only reaching
        // the end does.
        signrun::answerAll(d, 5, [] { return 2; }, QPointF(30, 760));
        d.advance(700);
        togglerun::quitEndPanel(d);
        // The end panel has its own way out, so the quit box used for the other two moments is
        // skipped.
        return;
    }
    togglerun::quitToHome(d);
}

QTEST_MAIN(TestExercise34)
#include "tst_exercise34.moc"
