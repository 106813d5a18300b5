/*
 * Checks the pure functions of the ex21 namespace over tables and many seeds, then plays the same
 * exercise through Driver, which clicks named views and moves time on by hand. The played tests go
 * through enterExercise, which walks from the home screen to question 1, and answer, which reads
 * the current question from the scene to know which blanks it is filling. Since the questions are
 * drawn, typed values are derived from the question's a and b, not written down. Steps depend on
 * the time advanced before them, so the advance values are part of what is tested. Tests that
 * leave midway end by checking that only the home screen remains.
 */
#include "exercises/menu4/Exercise21.h"
#include "shell/HomeScreen.h"
#include "support/Driver.h"
#include "support/Scenario.h"
#include "views/Palette.h"

#include <QTest>

#include <set>

// Exercise 21 on its own terms (question list, check), then played from the home screen.
class TestExercise21 : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test, in declaration order. A slot whose name ends in
    // _data feeds the slot of the same name without the suffix, so the two must be renamed
    // together.
    void blankPairsCycle();
    void questionListOverManySeeds();
    void check_data();
    void check();
    void playedFromHomeToEnd();
    void closingQuitBoxIsInert();
    void correctionColoursStayUntilNext();
    void leavingMidRunLeavesOnlyHome_data();
    void leavingMidRunLeavesOnlyHome();

private:
    // Helpers stay out of the slots section so that Qt Test does not run them. By default a failed
    // QVERIFY inside one returns from the helper only: the test is marked as failed, but the
    // calling test carries on with its next line.
    static void typeNumber(Driver& d, int n);
    static void answer(Driver& d, const QString& first, const QString& second);
    static void enterExercise(Driver& d, int questions);
};

void TestExercise21::blankPairsCycle()
{
    // Each pair holds field numbers, 3 standing for t3, with the blank that is active first in
    // front. Question numbers start at 1, so k = 5 gives (5 - 1) % 4 = 0 and comes back to {3, 4}.
    const std::array<std::array<int, 2>, 4> cycle{{{3, 4}, {2, 4}, {1, 3}, {1, 2}}};
    for (int k = 1; k <= 20; ++k)
        QCOMPARE(ex21::blankPair(k), cycle[size_t((k - 1) % 4)]);
}

void TestExercise21::questionListOverManySeeds()
{
    // Collect the terms met over 300 lists of 20 questions, to show afterwards that the ends of
    // both ranges are really drawn and not just respected.
    std::set<int> as, bs;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        Random r(seed);
        const auto list = ex21::choixFractions(r, 20);
        QCOMPARE(int(list.size()), 20);
        for (size_t i = 0; i < list.size(); ++i) {
            const auto& q = list[i];
            QVERIFY(q.a >= 1 && q.a <= 20);
            QVERIFY(q.b >= 2 && q.b <= 20);
            QVERIFY(q.a != q.b);
            // With b at least 2, a greatest common divisor of 1 rules out a / b being whole, and
            // also keeps the fraction in lowest terms: 6/4 would fail here although it is not
            // whole.
            QCOMPARE(std::gcd(q.a, q.b), 1);  // never a whole number
            // The list index starts at 0 and the question number at 1, hence the + 1.
            QCOMPARE(q.blanks, ex21::blankPair(int(i) + 1));
            as.insert(q.a);
            bs.insert(q.b);
        }
    }
    // A set is ordered, so its first and last elements are the smallest and largest values drawn.
    QCOMPARE(*as.begin(), 1);
    QCOMPARE(*as.rbegin(), 20);
    QCOMPARE(*bs.begin(), 2);
    QCOMPARE(*bs.rbegin(), 20);
}

// The four fields are t1 to t4, and a right filling satisfies t1 / t2 = t4 / t3. The expected
// terms are therefore a, b, b, a. Each row lists all four fields, those that are not blank holding
// their given value.
void TestExercise21::check_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("k");  // question number, for its blanks
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("right");
    QTest::newRow("expected terms") << 3 << 4 << 1 << QStringList{"3", "4", "4", "3"} << true;
    // 3/4 = 6/8, so a filling in the same proportion counts as right, not just the expected terms.
    QTest::newRow("proportional filling") << 3 << 4 << 1 << QStringList{"3", "4", "8", "6"} << true;
    QTest::newRow("swapped terms") << 3 << 4 << 1 << QStringList{"3", "4", "3", "4"} << false;
    // Both cross products are 0 here (3 x 0 and 4 x 0), so comparing products alone would accept
    // the row. A zero under a fraction has to be refused separately.
    QTest::newRow("zero denominator t3 and zero numerator") << 3 << 4 << 1 << QStringList{"3", "4", "0", "0"} << false;
    // The same trap on the other side: 0 x 4 equals 0 x 3.
    QTest::newRow("zeros in t1 and t2") << 3 << 4 << 4 << QStringList{"0", "0", "4", "3"} << false;
    QTest::newRow("zero denominator t2 only") << 5 << 2 << 2 << QStringList{"5", "0", "2", "0"} << false;
    // 10/2 and 5/1 are both 5, with t1 = 10 and t3 = 1 typed around the given 2 and 5.
    QTest::newRow("blanks t1 t3, right") << 5 << 2 << 3 << QStringList{"10", "2", "1", "5"} << true;
    QTest::newRow("blanks t1 t3, zero numerator t1") << 5 << 2 << 3 << QStringList{"0", "2", "7", "5"} << false;
    // "..." is what a blank shows before anything is typed; it must count as wrong, not as a
    // number.
    QTest::newRow("empty mark") << 5 << 2 << 3 << QStringList{"...", "2", "2", "5"} << false;
}

void TestExercise21::check()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, k);
    QFETCH(QStringList, fields);
    QFETCH(bool, right);
    const ex21::Question q{a, b, ex21::blankPair(k)};
    QCOMPARE(ex21::isRight(q, {fields[0], fields[1], fields[2], fields[3]}), right);
}

void TestExercise21::typeNumber(Driver& d, int n)
{
    // The keypad has one key per digit, named t0 to t9, so a number such as 12 is two clicks, t1
    // then t2.
    for (QChar c : QString::number(n))
        QVERIFY2(d.click(QStringLiteral("activite.clavier10.t") + c), qPrintable(d.error()));
}

// Fills the two blanks: the active one first, then the other after a tap on it.
void TestExercise21::answer(Driver& d, const QString& first, const QString& second)
{
    // The cast is unchecked: enterExercise must have run first, so that the scene's exercise is an
    // Exercise21. numQuestion counts from 1, the list from 0.
    auto* ex = static_cast<Exercise21*>(d.scene.exercice());
    const auto& q = ex->questions()[size_t(d.scene.numQuestion - 1)];
    // The typing below goes to the active field, so the first blank must already be the target;
    // otherwise the digits would land elsewhere and the test would fail later for an unclear
    // reason.
    QCOMPARE(d.scene.textCible->name(), QStringLiteral("t%1").arg(q.blanks[0]));
    for (QChar c : first)
        QVERIFY(d.click(QStringLiteral("activite.clavier10.t") + c));
    QVERIFY(d.click(QStringLiteral("activite.t%1").arg(q.blanks[1])));
    for (QChar c : second)
        QVERIFY(d.click(QStringLiteral("activite.clavier10.t") + c));
    // Well beyond the 100 after which leavingMidRunLeavesOnlyHome still counts on a flashing key.
    d.advance(900);
}

// Goes from home to menu 4, then its first exercise, then the settings panel, and returns with
// question 1 on screen. Every test that plays starts here.
void TestExercise21::enterExercise(Driver& d, int questions)
{
    d.start();
    QVERIFY2(d.click(QStringLiteral("menuApp.bt04")), qPrintable(d.error()));
    d.advance(1000);
    QVERIFY2(d.click(QStringLiteral("md.bt01")), qPrintable(d.error()));
    d.advance(500);
    QCOMPARE(d.scene.screen(), 10);
    QCOMPARE(d.scene.idExo, QStringLiteral("Ex.21"));
    QCOMPARE(d.scene.titreExo->text(), QStringLiteral("Fraction quotient"));
    // The buttons carry two digits, so 5 questions means clicking q05.
    QVERIFY(d.click(QStringLiteral("menu.boxQuestions.q%1").arg(questions, 2, 10, QLatin1Char('0'))));
    QVERIFY(d.click(QStringLiteral("menu.btValider")));
    d.advance(1500);
    // nbQuestions is a double, and QCOMPARE wants the same type on both sides.
    QCOMPARE(d.scene.nbQuestions, double(questions));
    QCOMPARE(d.scene.numQuestion, 1);
}

void TestExercise21::playedFromHomeToEnd()
{
    Driver d({QSize(1280, 800), 21, QStringLiteral("Linux")});
    enterExercise(d, 5);
    auto* ex = static_cast<Exercise21*>(d.scene.exercice());
    QVERIFY(ex);
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    QCOMPARE(d.scene.options, (QVariantList{0, 10}));
    QCOMPARE(d.text(QStringLiteral("infos.compteur1.val")), QStringLiteral("1/5"));
    // Looks the question up again at each call, so q() follows numQuestion as the run moves on.
    auto q = [&] { return ex->questions()[size_t(d.scene.numQuestion - 1)]; };

    // 1: blanks t3 and t4, t3 active; a proportional answer is right.
    QCOMPARE(q().blanks, (std::array<int, 2>{3, 4}));
    QCOMPARE(d.text(QStringLiteral("activite.t3")), QStringLiteral("..."));
    QCOMPARE(d.text(QStringLiteral("activite.t1")), QString::number(q().a));
    // Types t3 = 2b and t4 = 2a, which keeps a / b = t4 / t3.
    answer(d, QString::number(q().b * 2), QString::number(q().a * 2 > 99 ? q().a : q().a * 2));
    QVERIFY(d.click(QStringLiteral("activite.clavier10.tValide")));
    d.advance(100);
    QVERIFY(d.visible(QStringLiteral("activite.correction")));
    QCOMPARE(d.state(QStringLiteral("activite.correction")), 1);
    QVERIFY(!d.visible(QStringLiteral("activite.clavier10")));
    QVERIFY(!d.visible(QStringLiteral("btQuit")));
    // During the run the score is the number of right answers; it becomes a percentage only at the
    // end.
    QCOMPARE(d.scene.score, 1.0);
    QCOMPARE(d.text(QStringLiteral("infos.compteur2.val")), QStringLiteral("100%"));
    d.advance(400);
    // A click on a point of the window, not on a named view, moves on from the correction. It
    // needs some time first: correctionColoursStayUntilNext shows that a click at 150 is too
    // early.
    d.clickAt(QPointF(40, 700));
    QCOMPARE(d.scene.numQuestion, 2);
    QVERIFY(d.visible(QStringLiteral("btQuit")));

    // 2: a wrong answer; the blank that matches turns green, the other red.
    QCOMPARE(q().blanks, (std::array<int, 2>{2, 4}));
    const int b2 = q().b, a2 = q().a;
    // t2 gets its expected b; t4 gets 1, or 2 when a is itself 1, so exactly one of the two blanks
    // is wrong.
    answer(d, QString::number(b2), QString::number(a2 == 1 ? 2 : 1));
    QVERIFY(d.click(QStringLiteral("activite.clavier10.tValide")));
    d.advance(400);
    QCOMPARE(d.state(QStringLiteral("activite.correction")), 2);
    QCOMPARE(d.text(QStringLiteral("activite.correction.c1")), QString::number(a2));
    QCOMPARE(d.text(QStringLiteral("activite.correction.c3")), QString::number(b2));
    QCOMPARE(d.find(QStringLiteral("activite.t2"))->tintColor(), Palette::fieldRight);
    QCOMPARE(d.find(QStringLiteral("activite.t4"))->tintColor(), Palette::red);
    QCOMPARE(d.scene.score, 1.0);
    // One right answer out of the two given so far, not out of the five of the run.
    QCOMPARE(d.text(QStringLiteral("infos.compteur2.val")), QStringLiteral("50%"));
    d.clickAt(QPointF(40, 700));
    QCOMPARE(d.scene.numQuestion, 3);

    // 3: validating with a blank still empty is refused and changes nothing.
    typeNumber(d, 7);
    QVERIFY(d.click(QStringLiteral("activite.clavier10.tValide")));
    d.advance(100);
    QCOMPARE(d.find(QStringLiteral("activite.clavier10.tValide.fond"))->tintColor(), Palette::darkRed);
    QVERIFY(d.visible(QStringLiteral("activite.clavier10")));
    QVERIFY(!d.visible(QStringLiteral("activite.correction")));
    d.advance(1000);
    // The same click that leaves a correction must do nothing while the question is still open.
    d.clickAt(QPointF(40, 700));
    QCOMPARE(d.scene.numQuestion, 3);

    // Quit, then go on: the question, the typed digit and the active blank are as they were.
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(400);
    QVERIFY(d.visible(QStringLiteral("confirmQuit")));
    QVERIFY(!d.click(QStringLiteral("activite.clavier10.t1")));  // under the veil
    QVERIFY(d.click(QStringLiteral("confirmQuit.btContinuer")));
    d.advance(700);
    QVERIFY(!d.find(QStringLiteral("confirmQuit")));
    QCOMPARE(d.scene.textCible->text(), QStringLiteral("7"));
    QCOMPARE(d.scene.numQuestion, 3);
    // Removes the 7 so that answer starts from an empty field; otherwise its digits would follow
    // the 7.
    QVERIFY(d.click(QStringLiteral("activite.clavier10.tDelete")));
    answer(d, QString::number(q().a), QString::number(q().b));
    QVERIFY(d.click(QStringLiteral("activite.clavier10.tValide")));
    d.advance(400);
    d.clickAt(QPointF(40, 700));

    // 4 and 5: right, wrong.
    answer(d, QString::number(q().a), QString::number(q().b));
    QVERIFY(d.click(QStringLiteral("activite.clavier10.tValide")));
    d.advance(400);
    d.clickAt(QPointF(40, 700));
    QCOMPARE(d.scene.numQuestion, 5);
    // t3 = b is right but t4 = b is not, since a and b are never equal.
    answer(d, QString::number(q().b), QString::number(q().b));
    QVERIFY(d.click(QStringLiteral("activite.clavier10.tValide")));
    d.advance(400);
    d.clickAt(QPointF(40, 700));
    d.advance(400);

    // End: 3 out of 5 is 60 %, three stars, counted up.
    QVERIFY(d.find(QStringLiteral("finExo")));
    QVERIFY(!d.find(QStringLiteral("activite")));
    d.advance(2000);
    // Questions 1, 3 and 4 were right, and 3 / 5 gives 60.
    QCOMPARE(d.scene.score, 60.0);
    QCOMPARE(d.text(QStringLiteral("finExo.scoreT")), QStringLiteral("60 %"));

    // The result code carries the run.
    QCOMPARE(scenario::resultCode(d, QStringLiteral("Martin"), QStringLiteral("Zoé")),
             QStringLiteral("22;MARTIN;Zoé;Ex.21;5;10;60%"));

    // Redo shows the panel again; its close button goes home.
    QVERIFY(d.click(QStringLiteral("finExo.btRefaire")));
    d.advance(800);
    QVERIFY(d.visible(QStringLiteral("menu")));
    QCOMPARE(d.scene.titreExo->text(), QStringLiteral("Fraction quotient"));
    QCOMPARE(d.scene.idExo, QStringLiteral("Ex.21"));
    QVERIFY(d.click(QStringLiteral("menu.btClose")));
    d.advance(1500);
    scenario::verifyOnlyHomeLeft(d);
    // Home keeps the number of the menu the exercise was opened from, here the fourth.
    QCOMPARE(d.scene.home->idLastMenu, 4);
}

// Going on from the quit box takes a moment during which the box is still there. Its buttons must
// be dead by then, while the quit button behind it must soon work again.
void TestExercise21::closingQuitBoxIsInert()
{
    Driver d({QSize(1280, 800), 3, QStringLiteral("Linux")});
    enterExercise(d, 5);
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(400);
    QVERIFY(d.click(QStringLiteral("confirmQuit.btContinuer")));
    d.advance(100);
    // Sliding away, the box answers no more.
    d.click(QStringLiteral("confirmQuit.btQuitter"));
    d.advance(50);
    QCOMPARE(d.scene.screen(), 10);
    // The quit button pressed again before it is gone opens a box that works.
    d.advance(250);
    // This comes 400 after btContinuer, sooner than the 700 that playedFromHomeToEnd waits before
    // checking that the box is gone.
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(400);
    QVERIFY(d.visible(QStringLiteral("confirmQuit")));
    QVERIFY(d.click(QStringLiteral("confirmQuit.btQuitter")));
    d.advance(350);
    QCOMPARE(d.scene.screen(), 2);
    QVERIFY(!d.scene.confirmQuit && !d.scene.fondTrans);  // nothing of the run over the home screen
}

void TestExercise21::correctionColoursStayUntilNext()
{
    Driver d({QSize(1024, 768), 9, QStringLiteral("Linux")});
    enterExercise(d, 5);
    auto* ex = static_cast<Exercise21*>(d.scene.exercice());
    const auto q = ex->questions()[0];
    // Question 1 leaves t3 and t4 blank, expecting b and a. Both get another value, so both must
    // turn red.
    answer(d, QString::number(q.b == 1 ? 3 : 1), QString::number(q.a == 1 ? 3 : 1));
    QVERIFY(d.click(QStringLiteral("activite.clavier10.tValide")));
    d.advance(150);
    // The result of the click is ignored on purpose: what counts is that the question and both
    // tints are unchanged afterwards.
    d.click(QStringLiteral("activite.t3"));  // before a click may move on
    d.advance(400);
    QCOMPARE(d.scene.numQuestion, 1);
    QCOMPARE(d.find(QStringLiteral("activite.t3"))->tintColor(), Palette::red);
    QCOMPARE(d.find(QStringLiteral("activite.t4"))->tintColor(), Palette::red);
}

void TestExercise21::leavingMidRunLeavesOnlyHome_data()
{
    QTest::addColumn<int>("moment");
    QTest::newRow("during a question") << 0;
    QTest::newRow("during a key flash") << 1;
    QTest::newRow("during the star count-up") << 2;
}

// Moments 0 and 1 leave through the quit box, moment 2 through the end panel, which has its own
// quit button.
void TestExercise21::leavingMidRunLeavesOnlyHome()
{
    QFETCH(int, moment);
    Driver d({QSize(1024, 768), 5, QStringLiteral("Linux")});
    enterExercise(d, 5);
    if (moment == 2) {
        auto* ex = static_cast<Exercise21*>(d.scene.exercice());
        for (int k = 0; k < 5; ++k) {
            const auto& q = ex->questions()[size_t(d.scene.numQuestion - 1)];
            // Both blanks get their expected term, so all five answers are right and the score
            // ends at 100.
            answer(d, QString::number(ex21::expected(q, q.blanks[0])), QString::number(ex21::expected(q, q.blanks[1])));
            QVERIFY(d.click(QStringLiteral("activite.clavier10.tValide")));
            d.advance(400);
            d.clickAt(QPointF(20, 760));
        }
        d.advance(700);  // the stars are lighting
        QCOMPARE(d.scene.score, 100.0);
        // Proves that an animation is still running when the exercise is left; without it the case
        // would no longer test what its name says.
        QVERIFY(d.frameCallbacks() > 0);
        QVERIFY(d.click(QStringLiteral("finExo.btQuitter")));
    } else {
        if (moment == 1) {
            typeNumber(d, 4);
            d.advance(100);  // the key is still flashing
        }
        QVERIFY(d.click(QStringLiteral("btQuit")));
        d.advance(350);
        QVERIFY(d.click(QStringLiteral("confirmQuit.btQuitter")));
    }
    // Gives anything left running time to show itself before the home screen is checked.
    d.advance(1500);
    scenario::verifyOnlyHomeLeft(d);
}

// The class is declared in a .cpp file, so its generated moc code has to be included after it for
// the Q_OBJECT members to be defined.
QTEST_MAIN(TestExercise21)
#include "tst_exercise21.moc"
