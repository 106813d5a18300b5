/*
 * Tests the comparison of fractions where one denominator is a multiple of the other. The
 * correction amplifies the fraction with the smaller denominator, and its tables compare the full
 * set of texts. The seeded tests rebuild the small and the large denominator from each drawn
 * question, whichever side they are on, and check ranges and outcomes. The scenario picks
 * denominators in the menu and judges each answer by the question then current.
 */
#include "exercises/menu4/Exercise35.h"
#include "exercises/menu4/SmallDenominators.h"
#include "support/Driver.h"
#include "support/Scenario.h"
#include "support/SignRun.h"
#include "support/ToggleRun.h"
#include "views/Palette.h"

#include <QTest>

#include <map>

// Exercise 35: the correction by amplification, the draw, and a run from the home screen.
class TestExercise35 : public QObject {
    Q_OBJECT

private slots:
    void correction_data();
    void correction();
    void drawOverManySeeds();
    void smallOutcomeForOneHalf();
    void played();
    void leavingLeavesOnlyHome_data();
    void leavingLeavesOnlyHome();
};

using signchoice::Comparison;
Q_DECLARE_METATYPE(Comparison)

namespace {
using Names = QMap<QString, QString>;
// Turns the texts into a map, so that they compare regardless of their order and a missing or
// surplus name fails the test. If a name came twice, the later text would win.
Names asMap(const signchoice::Texts& texts)
{
    Names out;
    for (const auto& [n, t] : texts)
        out[n] = t;
    return out;
}
const QString kOups = QStringLiteral("Oups, ce n'est pas la bonne r\u00E9ponse !");
}  // namespace

void TestExercise35::correction_data()
{
    QTest::addColumn<Comparison>("q");
    QTest::addColumn<int>("state");
    QTest::addColumn<Names>("texts");
    // 2/3 is amplified by 4, written in c10 and c11, to reach 8/12 in c12 and c13. There is no c3
    // in this set.
    const Names equal{{"c1", "2"}, {"c2", "3"}, {"c4", "8"}, {"c5", "12"}, {"c6", "2"}, {"c7", "3"}, {"c8", "2"},
                      {"c9", "3"}, {"c10", "4"}, {"c11", "4"}, {"c12", "8"}, {"c13", "12"}, {"msg", kOups}};
    QTest::newRow("2/3 and 8/12") << Comparison{2, 3, 8, 12} << 3 << equal;
    Names swapped = equal;
    // Only the question itself changes sides. The amplification still starts from 2/3, the
    // fraction with the smaller denominator, so the other texts stay.
    swapped["c1"] = "8", swapped["c2"] = "12", swapped["c4"] = "2", swapped["c5"] = "3";
    QTest::newRow("8/12 and 2/3") << Comparison{8, 12, 2, 3} << 3 << swapped;
    // In state 2 the names mean other things: the factor 2 is in m0 and m1, and c10 to c14 hold
    // the final comparison, 6/8 > 5/8.
    QTest::newRow("3/4 and 5/8") << Comparison{3, 4, 5, 8} << 2
                                 << Names{{"c1", "3"}, {"c2", "4"}, {"c3", ">"}, {"c4", "5"}, {"c5", "8"},
                                          {"c6", "3"}, {"c7", "4"}, {"c8", "6"}, {"c9", "8"}, {"m0", "2"},
                                          {"m1", "2"}, {"c10", "6"}, {"c11", "8"}, {"c12", ">"}, {"c13", "5"},
                                          {"c14", "8"}, {"msg", kOups}};
    // The smaller denominator is on the right here: 2/5 is amplified by 3 to 6/15, yet the last
    // line keeps the question's sides, 7/15 > 6/15.
    QTest::newRow("7/15 and 2/5") << Comparison{7, 15, 2, 5} << 2
                                  << Names{{"c1", "7"}, {"c2", "15"}, {"c3", ">"}, {"c4", "2"}, {"c5", "5"},
                                           {"c6", "2"}, {"c7", "5"}, {"c8", "6"}, {"c9", "15"}, {"m0", "3"},
                                           {"m1", "3"}, {"c10", "7"}, {"c11", "15"}, {"c12", ">"}, {"c13", "6"},
                                           {"c14", "15"}, {"msg", kOups}};
}

void TestExercise35::correction()
{
    QFETCH(Comparison, q);
    QFETCH(int, state);
    // The Names alias also keeps the comma of QMap<QString, QString> out of the macro, which would
    // take it for a second argument.
    QFETCH(Names, texts);
    QCOMPARE(ex35::wrongState(q), state);
    QCOMPARE(asMap(ex35::correction(q)), texts);
}

void TestExercise35::drawOverManySeeds()
{
    std::map<int, int> outcomes;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        Random r(seed);
        const auto chosen = smalldenominators::recupDenos(r, {1, 1, 0, 1, 1});
        const auto list = ex35::choixFractions35(r, chosen, 20);
        QCOMPARE(int(list.size()), 20);
        for (size_t i = 0; i < list.size(); ++i) {
            const auto& q = list[i];
            // The chosen denominators are used in turn: with four of them, questions 0, 4 and 8
            // share the first.
            const std::int64_t m = chosen[i % chosen.size()];
            // The fraction over m may stand on either side, so n and big are taken from whichever
            // side fits.
            const bool smallFirst = q.b == m;
            const std::int64_t n = smallFirst ? q.a : q.c, big = smallFirst ? q.d : q.b;
            QVERIFY(q.b == m || q.d == m);
            QVERIFY(big != m && big % m == 0);
            const std::int64_t k = big / m;
            // For 2 the other denominator is 4, 6 or 8; for 10 it is 20 or 30.
            QVERIFY(k >= 2 && k <= (m == 10 ? 3 : 4));
            // The fraction over m is never a whole number, and it stays below 5, or below 3 when m
            // is 10. Over 10 that means a numerator under 30 other than 10 and 20.
            QVERIFY(n % m != 0);
            QVERIFY(n < (m == 10 ? 3 : 5) * m);
            ++outcomes[signchoice::trueState(q)];
        }
    }
    QVERIFY(outcomes[2] > 0 && outcomes[3] > 0 && outcomes[4] > 0);
}

// 1/m with k = 2 meant smaller: N is 1 or 2, so half of those questions are equal.
void TestExercise35::smallOutcomeForOneHalf()
{
    int equal = 0, smaller = 0;
    for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
        Random r(seed);
        for (const auto& q : ex35::choixFractions35(r, {2}, 20)) {
            const bool smallFirst = q.b == 2;
            const std::int64_t n = smallFirst ? q.a : q.c, big = smallFirst ? q.d : q.b, other = smallFirst ? q.c : q.a;
            if (n != 1 || big != 4 || other > 2)
                continue;
            (other == 2 ? equal : smaller) += 1;
        }
    }
    // Guards against a sample too small for the comparison that follows.
    QVERIFY(smaller > 100);
    QVERIFY(equal > smaller);  // the equal outcome adds its own draws
}

void TestExercise35::played()
{
    Driver d({QSize(1280, 800), 35, QStringLiteral("Linux")});
    togglerun::enterMenu(d, 4, 6);
    QCOMPARE(d.scene.idExo, QStringLiteral("Ex.35"));
    QCOMPARE(d.scene.titreExo->text(), QStringLiteral("Comparaison de fractions (d\u00E9nominateurs multiples)"));
    QCOMPARE(d.state(QStringLiteral("menu.bAll")), 2);
    togglerun::chooseOnly(d, {5, 1}, QStringLiteral("validation"));
    auto* ex = static_cast<Exercise35*>(d.scene.exercice());
    for (const auto& q : ex->questions())
        QVERIFY(std::min(q.b, q.d) == 2 || std::min(q.b, q.d) == 10);
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));
    // The values are listed in increasing order although box 5 was named first.
    QCOMPARE(d.text(QStringLiteral("infos.param.val")), QStringLiteral("2 ; 10"));
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));
    auto q = [&] { return ex->current(); };
    auto truth = [&] { return signchoice::trueState(q()); };

    // 1: right after a change of mind.
    QVERIFY(!d.click(QStringLiteral("activite.btValider")));
    // Presses a wrong sign first; answer then presses the right one, and the last choice must be
    // the one judged.
    QVERIFY(d.click(signrun::button(truth() == 3 ? 2 : 3)));
    signrun::answer(d, truth());
    QCOMPARE(d.state(QStringLiteral("activite.correction")), 1);
    d.clickAt(QPointF(30, 790));

    // 2: wrong, in the state its fractions call for.
    signrun::answer(d, truth() == 3 ? 4 : 3);
    QCOMPARE(d.state(QStringLiteral("activite.correction")), ex35::wrongState(q()));
    QCOMPARE(d.text(QStringLiteral("activite.correction.msg")), kOups);
    // c13 is filled in both kinds of correction tabled above, as a denominator in one (12) and a
    // numerator in the other (5), so it also shows that the right set is on screen.
    QCOMPARE(d.text(QStringLiteral("activite.correction.c13")), asMap(ex35::correction(q()))["c13"]);
    QCOMPARE(d.find(QStringLiteral("activite.comparaison"))->tintColor(), Palette::red);
    d.clickAt(QPointF(30, 790));

    // 3: the quit box continued; then right to the end.
    togglerun::continueQuitBox(d);
    signrun::answerAll(d, 3, truth, QPointF(30, 790));
    // Question 2 was the one mistake, so 4 of 5 give 80. In the result code, 1,0,0,0,1 marks boxes
    // 1 and 5 out of five.
    togglerun::endRedoAndClose(d, QStringLiteral("80 %"), QStringLiteral("22;MARTIN;Zo\u00E9;Ex.35;5;1,0,0,0,1,10;80%"),
                               {0, QVariantList{1, 1, 1, 1, 1}, 10});
}

void TestExercise35::leavingLeavesOnlyHome_data()
{
    QTest::addColumn<QString>("moment");
    QTest::newRow("choice made, settings open") << "choice";
    QTest::newRow("next question's tint") << "next";
    QTest::newRow("count-up") << "countup";
}

void TestExercise35::leavingLeavesOnlyHome()
{
    QFETCH(QString, moment);
    Driver d({QSize(1024, 768), 6, QStringLiteral("Linux")});
    togglerun::startFiveQuestions(d, 6, QStringLiteral("menu.validation.btValider"));
    if (moment == u"choice") {
        QVERIFY(d.click(QStringLiteral("infos.param.bt")));
        QVERIFY(d.click(signrun::button(2)));
    } else {
        // Answers one question or all five with the equality sign; right or wrong makes no
        // difference to leaving.
        signrun::answerAll(d, moment == u"next" ? 1 : 5, [] { return 3; }, QPointF(30, 760));
        d.advance(100);
        if (moment == u"countup") {
            // 700 ms in all after the last answer, with the end panel up and left by its own
            // button.
            d.advance(600);
            togglerun::quitEndPanel(d);
            return;
        }
    }
    togglerun::quitToHome(d);
}

QTEST_MAIN(TestExercise35)
#include "tst_exercise35.moc"
