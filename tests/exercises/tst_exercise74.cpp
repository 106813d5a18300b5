/*
 * Tests the bracketing of a fraction between two consecutive integers, from the bare functions up
 * to the whole game. Tables pin down the verdict, the field marks and the settings text, and a
 * loop over seeds checks the limits of the draw. The game tests share enter(), which opens the
 * panel, and bounds(), which gives the right answer for the question on show. They read that
 * question through the scene's current number, so the expected texts follow the draw.
 */
#include "com/Toolkit/Toolkit.h"
#include "exercises/menu3/DecimalAnswer.h"
#include "exercises/menu3/Exercise74.h"
#include "shell/Keypads.h"
#include "support/Driver.h"
#include "support/Scenario.h"
#include "support/ToggleRun.h"
#include "views/Palette.h"

#include <QTest>

// Exercise 74: the bracketing's check, correction and draw, then runs from the home screen.
class TestExercise74 : public QObject {
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void correctionTexts();
    void settingsTexts_data();
    void settingsTexts();
    void drawOverManySeeds();
    void playedFromHome();
    void leavingLeavesOnlyHome_data();
    void leavingLeavesOnlyHome();
};

namespace {
// The two wrong-answer messages. The first goes with bounds that are consecutive but misplaced,
// such as 11 and 12 for 12,345; kNotConsecutive is for a second bound that is not the first plus
// 1.
const QString kOups = QStringLiteral("Oups ! La r\u00E9ponse n'est pas correcte...");
const QString kNotConsecutive = QStringLiteral("Non ! Tes deux entiers ne sont pas cons\u00E9cutifs...");
const QStringList kFields{QStringLiteral("activite.t1"), QStringLiteral("activite.t2")};

// Opens the exercise's panel and picks five questions. Returns null when the menu led to another
// screen, so callers verify the pointer before using it.
Exercise74* enter(Driver& d)
{
    togglerun::enterMenu(d, 3, 5);
    if (d.scene.screen() != 34)
        return nullptr;
    d.click(QStringLiteral("menu.boxQuestions.q05"));
    return static_cast<Exercise74*>(d.scene.exercice());
}

// The right answer as typed text, lower bound first, in the same order as kFields. Adding 1 is
// enough for the upper bound because the drawn fractions are not whole.
QStringList bounds(const bracketing::Question& q)
{
    return {QString::number(q.q()), QString::number(q.q() + 1)};
}
}  // namespace

void TestExercise74::check_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("d");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("t1Right");
    QTest::addColumn<bool>("t2Right");
    QTest::newRow("12, 13") << 12345 << 1000 << QStringList{"12", "13"} << true << kOups << true << true;
    // The verdict and the field marks use different tests. 12 matches as text and 13 - 12 is 1, so
    // the answer is right, yet the second field is marked wrong because "013" is not the text
    // "13".
    QTest::newRow("12, 013 judged through the difference")
        << 12345 << 1000 << QStringList{"12", "013"} << true << kOups << true << false;
    // The lower bound has to match as text, so "012" fails although its value is 12. The
    // difference is still 1, hence the general message and not the one about consecutive integers.
    QTest::newRow("012, 13 is not the text 12") << 12345 << 1000 << QStringList{"012", "13"} << false << kOups << false
                                                << true;
    // The difference is signed: 12 - 13 is -1, so swapped bounds count as not consecutive.
    QTest::newRow("wrong order") << 12345 << 1000 << QStringList{"13", "12"} << false << kNotConsecutive << false
                                 << false;
    // Consecutive but misplaced: each field is compared with its own bound, so the 12 typed second
    // gets no credit for being the lower bound.
    QTest::newRow("consecutive, one too low") << 12345 << 1000 << QStringList{"11", "12"} << false << kOups << false
                                              << false;
    QTest::newRow("not consecutive, lower right")
        << 12345 << 1000 << QStringList{"12", "14"} << false << kNotConsecutive << true << false;
    // Below 1 the lower bound is 0, and 0 has to be accepted as an answer.
    QTest::newRow("7/10 between 0 and 1") << 7 << 10 << QStringList{"0", "1"} << true << kOups << true << true;
    QTest::newRow("989999/10000") << 989999 << 10000 << QStringList{"98", "99"} << true << kOups << true << true;
}

void TestExercise74::check()
{
    QFETCH(int, n);
    QFETCH(int, d);
    QFETCH(QStringList, typed);
    QFETCH(bool, right);
    QFETCH(QString, message);
    QFETCH(bool, t1Right);
    QFETCH(bool, t2Right);
    const auto v = bracketing::judge({n, d}, typed, ex74::messages());
    QCOMPARE(v.right, right);
    // Right rows have no message to check; what the table holds in that column for them has no
    // effect.
    if (!right)
        QCOMPARE(v.message, message);
    QCOMPARE(v.fieldRight, (std::vector<bool>{t1Right, t2Right}));
}

void TestExercise74::correctionTexts()
{
    // The first four texts are the lower bound, the fraction and the upper bound; the other six
    // write each bound as a fraction over the same denominator. 12 over 1000 becomes 12000,
    // without grouping, while the denominator is grouped.
    const auto c = bracketing::correction({12345, 1000}, decimalanswer::grouped);
    QCOMPARE(QStringList(c.begin(), c.end()),
             (QStringList{"12", "12 345", "1 000", "13", "12", "12000", "1 000", "13", "13000", "1 000"}));
    // The correction has one state for each denominator up to 1000, and 10000 shares the state of
    // 1000. State 1 is the one shown for a right answer.
    QCOMPARE(ex74::correctionState(10), 2);
    QCOMPARE(ex74::correctionState(100), 3);
    QCOMPARE(ex74::correctionState(1000), 4);
    QCOMPARE(ex74::correctionState(10000), 4);
}

void TestExercise74::settingsTexts_data()
{
    QTest::addColumn<QVariantList>("flags");
    QTest::addColumn<QString>("shown");
    QTest::newRow("opening") << QVariantList{1, 1, 1, 0} << QStringLiteral("10 ; 100 ; 1 000");
    QTest::newRow("all four") << QVariantList{1, 1, 1, 1} << QStringLiteral("10 ; 100 ; 1 000 ; 10 000");
    // Labels that are off leave no gap and no stray separator, even when they lie between two that
    // are on.
    QTest::newRow("with 10 000") << QVariantList{0, 1, 0, 1} << QStringLiteral("100 ; 10 000");
    QTest::newRow("10 alone") << QVariantList{1, 0, 0, 0} << QStringLiteral("10");
}

void TestExercise74::settingsTexts()
{
    QFETCH(QVariantList, flags);
    QFETCH(QString, shown);
    QStringList labels;
    for (const auto& t : ex74::toggles())
        labels << t.label;
    // The flags are passed inside a full options list, in the shape the scene stores after
    // validation. The labels come from toggles() in panel order, so flag and label match by
    // position.
    QCOMPARE(tabletoggle::recupDenoString(tabletoggle::flagsOf({0, flags, 10}), labels), shown);
}

// Never whole, never 10, in one of the two ranges, over the denominator cycled from the list.
void TestExercise74::drawOverManySeeds()
{
    // Not in ascending order, so the check below also shows that the draw follows the order of the
    // list given. Twenty questions use each denominator five times.
    const std::vector<int> dens{1000, 10, 10000, 100};
    bool below = false, above = false;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        Random r(seed);
        const auto list = ex74::choixFractions74(r, dens, 20);
        QCOMPARE(int(list.size()), 20);
        for (size_t i = 0; i < list.size(); ++i) {
            const auto& q = list[i];
            QCOMPARE(q.d, std::int64_t(dens[i % dens.size()]));
            // A whole value would sit on an integer instead of strictly between two, and the
            // answer would no longer be unique.
            QVERIFY(q.n % q.d != 0);
            // Values lie strictly between 0 and 10 or between 10 and 99. Over 10 that allows 1 to
            // 99 and 101 to 989, so the upper bound is at most 99 and needs no third digit.
            QVERIFY((q.n >= 1 && q.n < 10 * q.d) || (q.n > 10 * q.d && q.n < 99 * q.d));
            below = below || q.n < 10 * q.d;
            above = above || q.n > 10 * q.d;
        }
    }
    // Both ranges have to turn up somewhere among the 6000 questions, otherwise the test above
    // would pass with one of them unused.
    QVERIFY(below && above);
    const auto opening = ex74::toggles();
    QCOMPARE(opening.back().byDefault, 0);
    QCOMPARE(opening.back().value, 10000);
}

void TestExercise74::playedFromHome()
{
    Driver d({QSize(1280, 800), 74, QStringLiteral("Linux")});
    Exercise74* ex = enter(d);
    QVERIFY(ex);
    QCOMPARE(d.scene.idExo, QStringLiteral("Ex.74"));
    QCOMPARE(d.scene.titreExo->text(), QStringLiteral("Encadrement par 2 entiers cons\u00E9cutifs"));
    // 10 000 off at opening, so the all-button offers to turn all on; it does.
    QCOMPARE(d.state(QStringLiteral("menu.bAll")), 1);
    QCOMPARE(d.find(QStringLiteral("menu.b4.fond"))->tintColor(), Palette::grey);
    QCOMPARE(d.text(QStringLiteral("menu.b4.val")), QStringLiteral("10 000"));
    QVERIFY(d.click(QStringLiteral("menu.bAll")));
    d.advance(400);
    QCOMPARE(d.state(QStringLiteral("menu.bAll")), 2);
    QCOMPARE(d.find(QStringLiteral("menu.b4.fond"))->tintColor(), Palette::blue);
    QVERIFY(d.click(QStringLiteral("menu.validation.btValider")));
    d.advance(1500);
    // The flags kept by the scene reflect the all-button, not the defaults: the last one is 1
    // here.
    QCOMPARE(d.scene.options, (QVariantList{0, QVariantList{1, 1, 1, 1}, 10}));
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));
    QCOMPARE(d.text(QStringLiteral("infos.param.val")), QStringLiteral("10 ; 100 ; 1 000 ; 10 000"));
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));

    // Looks the question up again at each call. numQuestion counts from 1 and the list from 0.
    auto q = [&] { return ex->questions()[size_t(d.scene.numQuestion - 1)]; };
    // 1: right, the numbers grouped by three.
    QCOMPARE(d.text(QStringLiteral("activite.frac.num")),
             QString::fromStdString(toolkit::formatRealTime(std::to_string(q().n))));
    QCOMPARE(d.scene.maxChar, 5);
    togglerun::answerAndValidate(d, kFields, bounds(q()));
    QCOMPARE(d.state(QStringLiteral("activite.correction")), 1);
    QCOMPARE(d.scene.score, 1.0);
    d.clickAt(QPointF(30, 790));
    QCOMPARE(d.scene.numQuestion, 2);

    // 2: the bounds the wrong way round.
    const QStringList b = bounds(q());
    togglerun::answerAndValidate(d, kFields, {b[1], b[0]});
    // The state depends on the denominator drawn, so it is computed from the question instead of
    // being written as a number.
    QCOMPARE(d.state(QStringLiteral("activite.correction")), ex74::correctionState(q().d));
    QCOMPARE(d.text(QStringLiteral("activite.correction.msg")), kNotConsecutive);
    QCOMPARE(d.find(QStringLiteral("activite.t1"))->tintColor(), Palette::red);
    QCOMPARE(d.find(QStringLiteral("activite.t2"))->tintColor(), Palette::red);
    // Integer division drops the remainder, which leaves the lower bound over the same
    // denominator: 12345 / 1000 * 1000 is 12000.
    QCOMPARE(d.text(QStringLiteral("activite.correction.c6")), QString::number(q().n / q().d * q().d));
    QCOMPARE(d.text(QStringLiteral("activite.correction.c4")), b[1]);
    QVERIFY(d.visible(QStringLiteral("activite.correction.c9")));
    d.clickAt(QPointF(30, 790));

    // 3 to 5: right; redo brings 10 000 off again.
    togglerun::answerAll(d, 3, kFields, [&] { return bounds(q()); });
    // Four right answers out of five give 80 %. The record has the four flags as played, and the
    // options expected after the redo have the last one at 0.
    togglerun::endRedoAndClose(d, QStringLiteral("80 %"), QStringLiteral("22;MARTIN;Zo\u00E9;Ex.74;5;1,1,1,1,10;80%"),
                               {0, QVariantList{1, 1, 1, 0}, 10}, 1);
}

// Three moments to leave the exercise: before any question, after a correction, and on the end
// screen while the score counts up.
void TestExercise74::leavingLeavesOnlyHome_data()
{
    QTest::addColumn<QString>("moment");
    QTest::newRow("panel") << "panel";
    QTest::newRow("after a correction") << "correction";
    QTest::newRow("count-up") << "countup";
}

void TestExercise74::leavingLeavesOnlyHome()
{
    QFETCH(QString, moment);
    Driver d({QSize(1024, 768), 9, QStringLiteral("Linux")});
    Exercise74* ex = enter(d);
    QVERIFY(ex);
    // No question has started at this point, so there is no keypad key to look up and the case
    // ends here.
    if (moment == u"panel") {
        QVERIFY(d.click(QStringLiteral("menu.b4")));
        QVERIFY(d.click(QStringLiteral("menu.btClose")));
        d.advance(1000);
        scenario::verifyOnlyHomeLeft(d);
        return;
    }
    QVERIFY(d.click(QStringLiteral("menu.validation.btValider")));
    d.advance(1500);
    auto q = [&] { return ex->questions()[size_t(d.scene.numQuestion - 1)]; };
    // Looked up while the keypad is on screen, because the last check needs this key after the
    // exercise has been left.
    const View* okKey = d.find(QStringLiteral("activite.clavier.tValide"));
    if (moment == u"countup") {
        togglerun::answerAll(d, 5, kFields, [&] { return bounds(q()); });
        d.advance(700);
        QVERIFY(d.click(QStringLiteral("finExo.btQuitter")));
    } else {
        // The verdict does not matter here: right or wrong, these bounds bring up a correction,
        // and that is what hides the quit button.
        togglerun::answerAndValidate(d, kFields, {QStringLiteral("98"), QStringLiteral("99")});
        QVERIFY(!d.click(QStringLiteral("btQuit")));  // hidden while the correction shows
        d.clickAt(QPointF(30, 760));
        QCOMPARE(d.scene.numQuestion, 2);
        QVERIFY(d.click(QStringLiteral("btQuit")));
        d.advance(400);
        QVERIFY(d.click(QStringLiteral("confirmQuit.btQuitter")));
    }
    // Gives the closing time to finish before the scene is inspected; what must be gone includes
    // the arming of the keypad's validate key.
    d.advance(1500);
    scenario::verifyOnlyHomeLeft(d);
    QVERIFY(!d.scene.claviers->isArmed(okKey));
}

QTEST_MAIN(TestExercise74)
#include "tst_exercise74.moc"
