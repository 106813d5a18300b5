/*
 * Checks a fraction exercise in two ways: the ex11 functions are called directly, then the
 * exercise is played from the home screen. The direct tests fix the range of the draws and the
 * judging of a typed fraction. The played tests go through enter, which picks the options and
 * waits for question 1, and type their answers with typeNumber. The waits given to d.advance are
 * in milliseconds, and several checks hold only at one moment of a fade or delay, so the order of
 * clicks, waits and checks matters.
 */
#include "exercises/menu2/Exercise11.h"
#include "shell/HomeScreen.h"
#include "support/Driver.h"
#include "support/FigureClicks.h"
#include "support/Scenario.h"
#include "views/Palette.h"

#include <QTest>

#include <set>

using figureclicks::clickPart;
using figureclicks::colour;
using scenario::verifyOnlyHomeLeft;
using figureclicks::nextQuestion;

// Exercise 11: its draws and reading check, then played from the home screen.
class TestExercise11 : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared here. A slot whose name ends in _data
    // is not a test itself: it fills the rows for the test of the same name and runs before it.
    void lowestNumerator();
    void drawsOverManySeeds_data();
    void drawsOverManySeeds();
    void readingCheck_data();
    void readingCheck();
    void playedFromHomeToEnd();
    void leavingLeavesOnlyHome_data();
    void leavingLeavesOnlyHome();

private:
    // Gives the running exercise at question 1, or nullptr when a screen, option or delay on the
    // way is not as expected. QVERIFY and QCOMPARE leave with a plain return, which doesn't suit a
    // function returning a pointer, so callers have to check the result themselves.
    static Exercise11* enter(Driver& d, int questions, int level);
    static void typeNumber(Driver& d, int n);
};

void TestExercise11::lowestNumerator()
{
    // L[d - 2] is the least numerator for denominator d, which is d / 2 rounded up: 1 for 2, 3 for
    // 5, 5 for 10.
    const int L[] = {1, 2, 2, 3, 3, 4, 4, 5, 5};
    for (int d = 2; d <= 10; ++d)
        QCOMPARE(ex11::lowest(d), L[d - 2]);
}

void TestExercise11::drawsOverManySeeds_data()
{
    QTest::addColumn<int>("level");
    for (int level = 1; level <= 3; ++level)
        QTest::addRow("level %d", level) << level;
}

void TestExercise11::drawsOverManySeeds()
{
    QFETCH(int, level);
    std::set<int> dens;
    bool whole = false, repeated = false;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        Random r(seed);
        int previous = 0;
        for (int q = 0; q < 20; ++q) {
            // choixFraction leaves the new denominator in previous, so the old one has to be saved
            // before the call. Each seed starts from 0, which no denominator equals, so a first
            // draw is never taken for a repeat.
            const int before = previous;
            const ex11::Draw f = ex11::choixFraction(r, level, previous);
            QCOMPARE(previous, f.d);
            QVERIFY(f.d >= 2 && f.d <= 10);
            dens.insert(f.d);
            whole |= f.n == f.d;
            repeated |= f.d == before;
            if (level == 1) {
                QVERIFY(f.n >= 1 && f.n <= f.d);
                QVERIFY(f.d != before);
            } else {
                // From level 2 the fraction runs from at least a half to just under 3: for d = 4,
                // n goes from 2 to 11. Level 2 refuses 4/4, while 8/4 passes.
                QVERIFY(f.n >= ex11::lowest(f.d) && f.n <= 3 * f.d - 1);
                if (level == 2)
                    QVERIFY(f.n != f.d);
            }
        }
    }
    // Nine distinct values between 2 and 10 mean that every denominator came up.
    QCOMPARE(int(dens.size()), 9);
    QCOMPARE(whole, level != 2);      // d/d at levels 1 and 3 only
    QCOMPARE(repeated, level != 1);   // a denominator may repeat from level 2
}

void TestExercise11::readingCheck_data()
{
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("D");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("d");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("numGreen");
    QTest::addColumn<bool>("denoGreen");
    QTest::newRow("as drawn") << 3 << 4 << 3 << 4 << true << true << true;
    // The first flag judges the value and the other two judge each term alone, so an equal
    // fraction with other terms is right with neither term green: 2/1 equals 4/2, since 2 x 2 = 4
    // x 1.
    QTest::newRow("2/1 for 4/2") << 2 << 1 << 4 << 2 << true << false << false;
    QTest::newRow("1/2 for 2/4") << 1 << 2 << 2 << 4 << true << false << false;
    QTest::newRow("2/4 for 1/2") << 2 << 4 << 1 << 2 << true << false << false;
    QTest::newRow("N/0") << 5 << 0 << 5 << 3 << false << true << false;
    // Cross products alone would accept this row, as 0 x 2 = 1 x 0, so a zero denominator has to
    // be refused separately.
    QTest::newRow("0/0") << 0 << 0 << 1 << 2 << false << false << false;
    QTest::newRow("right numerator, wrong denominator") << 3 << 5 << 3 << 4 << false << true << false;
    QTest::newRow("wrong numerator, right denominator") << 2 << 4 << 3 << 4 << false << false << true;
    QTest::newRow("n/n for d/d") << 2 << 2 << 7 << 7 << true << false << false;
}

void TestExercise11::readingCheck()
{
    QFETCH(int, N);
    QFETCH(int, D);
    QFETCH(int, n);
    QFETCH(int, d);
    QFETCH(bool, right);
    QFETCH(bool, numGreen);
    QFETCH(bool, denoGreen);
    const ex11::Reading r = ex11::checkReading(N, D, n, d);
    QCOMPARE(r.right, right);
    QCOMPARE(r.numRight, numGreen);
    QCOMPARE(r.denoRight, denoGreen);
}

Exercise11* TestExercise11::enter(Driver& d, int questions, int level)
{
    d.start();
    if (!d.click(QStringLiteral("menuApp.bt02")))
        return nullptr;
    d.advance(1000);
    if (!d.click(QStringLiteral("md.bt01")))
        return nullptr;
    d.advance(500);
    if (d.scene.screen() != 5 || d.scene.idExo != QLatin1String("Ex.11"))
        return nullptr;
    // The last two entries are the level and the number of questions: 1 and 10 when the panel
    // opens, 2 and 5 once the played test has chosen them.
    if (d.scene.options != QVariantList{0, 1, 10})
        return nullptr;
    d.click(QStringLiteral("menu.boxQuestions.q%1").arg(questions, 2, 10, QLatin1Char('0')));
    d.click(QStringLiteral("menu.boxNiveaux.n%1").arg(level));
    d.click(QStringLiteral("menu.btValider"));
    d.advance(800);  // the panel has gone, the info bar slides in
    if (d.scene.numQuestion != 0 || d.find(QStringLiteral("consigne")))
        return nullptr;
    d.advance(600);
    return qobject_cast<Exercise11*>(d.scene.exercice());
}

// Presses one key per digit from the left, so 12 presses t1 then t2. The digits go to the active
// field: the numerator when a reading question opens, the denominator after a click on deno01. A
// failed press ends only this helper; the calling test goes on with the failure recorded.
void TestExercise11::typeNumber(Driver& d, int n)
{
    for (QChar c : QString::number(n))
        QVERIFY2(d.click(QStringLiteral("consigne.clavier.t") + c), qPrintable(d.error()));
}

// Colours n parts, a whole copy at a time, on copies cut `cut` ways.
void TestExercise11::playedFromHomeToEnd()
{
    Driver d({QSize(1280, 800), 11, QStringLiteral("Linux")});
    Exercise11* ex = enter(d, 5, 2);
    QVERIFY(ex);
    QCOMPARE(d.scene.numQuestion, 1);
    QCOMPARE(d.text(QStringLiteral("infos.niv")), QStringLiteral("2"));
    QCOMPARE(d.scene.options, (QVariantList{0, 2, 5}));

    // 1: reading a disc. The cover stays until both terms are typed; no field is tinted.
    QCOMPARE(d.state(QStringLiteral("consigne.unite")), 1);
    QCOMPARE(d.text(QStringLiteral("consigne.consigneT")), QStringLiteral("L'unité est le disque :"));
    QCOMPARE(d.find(QStringLiteral("consigne.num01"))->tintAmount(), 0.0);
    int n = ex->numerateur(), den = ex->denominateur();
    QVERIFY(d.visible(QStringLiteral("consigne.cache")));
    QVERIFY(!d.click(QStringLiteral("consigne.btValider")));
    typeNumber(d, n);
    // The cover follows a check made on frames, so a little time must pass after typing before its
    // state means anything.
    d.advance(50);
    QVERIFY(d.visible(QStringLiteral("consigne.cache")));
    QVERIFY(d.click(QStringLiteral("consigne.deno01")));
    d.advance(400);
    QCOMPARE(d.find(QStringLiteral("consigne.deno01"))->tintColor(), Palette::blue);
    typeNumber(d, den);
    d.advance(50);
    QVERIFY(!d.visible(QStringLiteral("consigne.cache")));
    QVERIFY(d.frameCallbacks() > 0);  // the validity poll
    QVERIFY(d.click(QStringLiteral("consigne.btValider")));
    d.advance(20);
    QCOMPARE(d.scene.score, 1.0);
    QCOMPARE(d.state(QStringLiteral("consigne.Correction11")), 1);
    QVERIFY(!d.visible(QStringLiteral("consigne.clavier")));
    QVERIFY(!d.visible(QStringLiteral("btQuit")));
    QCOMPARE(d.text(QStringLiteral("infos.compteur2.val")), QStringLiteral("100%"));
    nextQuestion(d);  // at once after a reading answer
    // The poll belongs to the reading question and must stop with it. In the colouring question
    // below, the cover reacts within the click itself, with no wait.
    QCOMPARE(d.frameCallbacks(), 0);

    // 2: colouring a polygon, which comes cut into d and has no cut buttons.
    n = ex->numerateur();
    den = ex->denominateur();
    // A figure's state is its number of parts less one: a polygon cut into 4 is in state 3.
    QCOMPARE(d.state(QStringLiteral("affichage.figure1")), den - 1);
    QVERIFY(!d.visible(QStringLiteral("affichage.btPlus")));
    QVERIFY(!d.visible(QStringLiteral("affichage.btMoins")));
    QCOMPARE(d.state(QStringLiteral("consigne.unite")), 3);
    QCOMPARE(d.state(QStringLiteral("consigne.unite.polygone")), den - 1);
    QCOMPARE(d.text(QStringLiteral("consigne.num01")), QString::number(n));
    QVERIFY(d.visible(QStringLiteral("consigne.cache")));
    QVERIFY(clickPart(d, QStringLiteral("affichage.figure1.b1")));
    QVERIFY(!d.visible(QStringLiteral("consigne.cache")));
    QVERIFY(clickPart(d, QStringLiteral("affichage.figure1.b1")));  // cleared: transparent
    d.advance(400);
    QVERIFY(d.visible(QStringLiteral("consigne.cache")));
    QCOMPARE(d.find(QStringLiteral("affichage.figure1.b1.fond"))->alpha(), 0.0);
    // Its fill transparent, the cleared part still takes its clicks.
    QVERIFY(clickPart(d, QStringLiteral("affichage.figure1.b1")));
    QVERIFY(!d.visible(QStringLiteral("consigne.cache")));
    // This empties figure1 again, so the part coloured on the second copy below is the only one,
    // and removing that copy leaves none.
    QVERIFY(clickPart(d, QStringLiteral("affichage.figure1.b1")));
    d.advance(400);
    // Removing the copy that holds every coloured part covers the button again.
    QVERIFY(d.click(QStringLiteral("affichage.btAdd")));
    QCOMPARE(d.state(QStringLiteral("affichage")), 2);
    QCOMPARE(d.state(QStringLiteral("affichage.figure2")), den - 1);
    QVERIFY(clickPart(d, QStringLiteral("affichage.figure2.b2")));
    QVERIFY(!d.visible(QStringLiteral("consigne.cache")));
    QVERIFY(d.click(QStringLiteral("affichage.btRemove")));
    QVERIFY(d.visible(QStringLiteral("consigne.cache")));
    // The last argument is n / den rounded up, the copies needed to hold n parts: 7 quarters give
    // (7 + 3) / 4 = 2.
    colour(d, n, den, (n + den - 1) / den);
    QCOMPARE(d.find(QStringLiteral("affichage.figure1.b1.fond"))->tintColor(), QColor(0xBDDE85));
    QVERIFY(d.click(QStringLiteral("consigne.btValider")));
    d.advance(100);
    QCOMPARE(d.state(QStringLiteral("consigne")), 2);
    QCOMPARE(d.scene.score, 2.0);
    d.clickAt(QPointF(8, 792));  // too soon
    QCOMPARE(d.scene.numQuestion, 2);
    d.advance(300);
    nextQuestion(d);

    // 3: reading a rectangle; a wrong denominator alone turns red.
    n = ex->numerateur();
    den = ex->denominateur();
    QCOMPARE(d.text(QStringLiteral("consigne.consigneT")), QStringLiteral("L'unité est le rectangle :"));
    QCOMPARE(d.state(QStringLiteral("affichage.figure1")), den - 1);
    typeNumber(d, n);
    QVERIFY(d.click(QStringLiteral("consigne.deno01")));
    // den + 1 is wrong whatever was drawn, since n is not 0. For a denominator of 10 it is typed
    // as two digits.
    typeNumber(d, den + 1);
    d.advance(50);
    QVERIFY(d.click(QStringLiteral("consigne.btValider")));
    d.advance(400);
    QCOMPARE(d.state(QStringLiteral("consigne.Correction11")), 2);
    QCOMPARE(d.text(QStringLiteral("consigne.Correction11.num01")), QString::number(n));
    QCOMPARE(d.text(QStringLiteral("consigne.Correction11.deno01")), QString::number(den));
    QCOMPARE(d.find(QStringLiteral("consigne.num01"))->tintColor(), Palette::fieldRight);
    QCOMPARE(d.find(QStringLiteral("consigne.deno01"))->tintColor(), Palette::red);
    QCOMPARE(d.scene.score, 2.0);
    nextQuestion(d);

    // 4: colouring a disc, after a quit box left by "continue"; cut into 3, one part: wrong
    // unless the fraction is a third, then two parts.
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(400);
    QVERIFY(d.visible(QStringLiteral("confirmQuit")));
    QVERIFY(!clickPart(d, QStringLiteral("affichage.figure1.b1")));  // under the veil
    QVERIFY(d.click(QStringLiteral("confirmQuit.btContinuer")));
    d.advance(700);
    n = ex->numerateur();
    den = ex->denominateur();
    // Here the disc opens cut in 2 whatever the drawn denominator, and the player sets the cut
    // with the two buttons. At this lower limit btMoins takes the click but changes nothing.
    QCOMPARE(d.state(QStringLiteral("affichage.figure1")), 1);
    QVERIFY(d.click(QStringLiteral("affichage.btMoins")));  // stays at 2
    QCOMPARE(d.state(QStringLiteral("affichage.figure1")), 1);
    QVERIFY(d.click(QStringLiteral("affichage.btPlus")));
    QCOMPARE(d.state(QStringLiteral("affichage.figure1")), 2);
    // One third is wrong unless n/den is itself a third, which 3 x n = den tells: for 2/6 both
    // sides are 6, and two thirds are coloured instead.
    const int parts = 3 * n == den ? 2 : 1;
    colour(d, parts, 3, 1);
    QVERIFY(d.click(QStringLiteral("consigne.btValider")));
    d.advance(50);
    QVERIFY(!d.visible(QStringLiteral("affichage.btPlus")));
    QVERIFY(!d.visible(QStringLiteral("affichage.btAdd")));
    d.advance(400);
    // State 3 is the wrong colouring answer; the right one in question 2 gave state 2. The
    // player's own fraction is written out, and a second figure shows the expected one.
    QCOMPARE(d.state(QStringLiteral("consigne")), 3);
    QCOMPARE(d.text(QStringLiteral("consigne.num02")), QString::number(parts));
    QCOMPARE(d.text(QStringLiteral("consigne.deno02")), QStringLiteral("3"));
    QCOMPARE(d.find(QStringLiteral("affichage"))->alpha(), 0.5);
    QVERIFY(d.find(QStringLiteral("affichageC")));
    QCOMPARE(d.state(QStringLiteral("affichageC.figure1")), den - 1);
    d.advance(300);
    QCOMPARE(d.find(QStringLiteral("affichageC.figure1.b1.fond"))->tintColor(), Palette::blue);
    QCOMPARE(d.find(QStringLiteral("affichageC.figure1.b1.fond"))->alpha(), 0.75);
    QVERIFY(d.bounds(QStringLiteral("affichageC")).top() > d.bounds(QStringLiteral("affichage")).center().y());
    QCOMPARE(d.scene.score, 2.0);
    // Two right out of the four answered so far: the percentage doesn't count the question still
    // to come.
    QCOMPARE(d.text(QStringLiteral("infos.compteur2.val")), QStringLiteral("50%"));
    nextQuestion(d);
    QVERIFY(!d.find(QStringLiteral("affichageC")));

    // 5: reading a polygon with an equal fraction of other terms.
    n = ex->numerateur();
    den = ex->denominateur();
    QCOMPARE(d.state(QStringLiteral("consigne.unite")), 3);
    // Doubling both terms keeps the value, as with 5/4 and 10/8, and must be marked right. It is
    // done only while both stay within two digits; otherwise the drawn terms are typed.
    const int k = 2 * den <= 99 && 2 * n <= 99 ? 2 : 1;
    typeNumber(d, k * n);
    QVERIFY(d.click(QStringLiteral("consigne.deno01")));
    typeNumber(d, k * den);
    d.advance(50);
    QVERIFY(d.click(QStringLiteral("consigne.btValider")));
    d.advance(400);
    QCOMPARE(d.state(QStringLiteral("consigne.Correction11")), 1);
    QCOMPARE(d.scene.score, 3.0);
    d.clickAt(QPointF(8, 792));
    d.advance(400);

    // End: 3 out of 5.
    QVERIFY(!d.find(QStringLiteral("consigne")));
    QVERIFY(d.find(QStringLiteral("finExo")));
    d.advance(2500);
    QCOMPARE(d.text(QStringLiteral("finExo.scoreT")), QStringLiteral("60 %"));
    QCOMPARE(scenario::resultCode(d, QStringLiteral("Martin"), QStringLiteral("Zoé")), QStringLiteral("22;MARTIN;Zoé;Ex.11;5;2,5;60%"));

    // Redo: the panel again, with its defaults; its close button goes home.
    QVERIFY(d.click(QStringLiteral("finExo.btRefaire")));
    d.advance(800);
    QVERIFY(d.visible(QStringLiteral("menu")));
    QCOMPARE(d.scene.titreExo->text(), QStringLiteral("Fractions et situations de partage"));
    // The level and count just played, 2 and 5, are not carried over.
    QCOMPARE(d.scene.options, (QVariantList{0, 1, 10}));
    QVERIFY(d.click(QStringLiteral("menu.btClose")));
    d.advance(1500);
    verifyOnlyHomeLeft(d);
    QCOMPARE(d.scene.home->idLastMenu, 2);
}

void TestExercise11::leavingLeavesOnlyHome_data()
{
    QTest::addColumn<int>("moment");
    QTest::newRow("from the panel") << 0;
    QTest::newRow("a reading question, its poll running") << 1;
    QTest::newRow("a colouring question, a part fading") << 2;
    QTest::newRow("the star count-up") << 3;
}

void TestExercise11::leavingLeavesOnlyHome()
{
    QFETCH(int, moment);
    Driver d({QSize(1024, 768), 7, QStringLiteral("Linux")});
    if (moment == 0) {
        scenario::openExercise(d, 2, 1);
        QVERIFY(d.click(QStringLiteral("menu.btClose")));
    } else if (moment == 3) {
        Exercise11* ex = enter(d, 5, 1);
        QVERIFY(ex);
        for (int q = 1; q <= 5; ++q) {
            const int n = ex->numerateur(), den = ex->denominateur();
            if (q % 2) {
                typeNumber(d, n);
                QVERIFY(d.click(QStringLiteral("consigne.deno01")));
                typeNumber(d, den);
                d.advance(50);
            } else {
                // Right or wrong doesn't matter here: one coloured part is enough to lift the
                // cover and go on to the next question.
                colour(d, 1, 2, 1);
            }
            d.click(QStringLiteral("consigne.btValider"));
            d.advance(400);
            if (q < 5)
                nextQuestion(d);
        }
        d.clickAt(QPointF(8, 760));
        d.advance(500);
        QVERIFY(d.find(QStringLiteral("finExo")));
        // Something must still be running at this point, or the row would prove nothing about
        // leaving during the count-up.
        QVERIFY(d.frameCallbacks() > 0 || d.tweensRunning() > 0);
        QVERIFY(d.click(QStringLiteral("finExo.btQuitter")));
    } else {
        QVERIFY(enter(d, 5, 3));
        if (moment == 1) {
            typeNumber(d, 1);
            QVERIFY(d.frameCallbacks() > 0);
        } else {
            d.click(QStringLiteral("consigne.btValider"));  // covered: nothing happens
            // 1/1 need not be the right answer. Both terms only have to be filled in to confirm
            // and reach the colouring question.
            typeNumber(d, 1);
            QVERIFY(d.click(QStringLiteral("consigne.deno01")));
            typeNumber(d, 1);
            d.advance(50);
            QVERIFY(d.click(QStringLiteral("consigne.btValider")));
            d.advance(50);
            nextQuestion(d);
            QVERIFY(clickPart(d, QStringLiteral("affichage.figure1.b1")));
            // Shorter than the 400 ms the played test allows for a fade, so the part is still
            // changing when the quit button is pressed.
            d.advance(100);
        }
        QVERIFY(d.click(QStringLiteral("btQuit")));
        d.advance(350);
        QVERIFY(d.click(QStringLiteral("confirmQuit.btQuitter")));
    }
    d.advance(1500);
    verifyOnlyHomeLeft(d);
}

// Supplies main for this test program. Since the Q_OBJECT class is defined in a .cpp file, the moc
// output has to be included after it, or its meta-object code would be missing at link time.
QTEST_MAIN(TestExercise11)
#include "tst_exercise11.moc"
