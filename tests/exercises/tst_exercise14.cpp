/*
 * Tests an exercise on improper fractions written as mixed numbers and coloured on a figure, first
 * as plain rules and then on a simulated clock. The ex14 functions are checked alone for the draw,
 * the mixed number and the scoring. The played tests go through enter, which opens the exercise
 * from home, then fill fields with write and the figure with colour before validating. Each step
 * depends on the clock having moved past the previous fade, so clicks and advances alternate in a
 * fixed order. Expected answers are worked out from the numerator and denominator held by the
 * running exercise, which have to be read again for each question.
 */
#include "exercises/menu2/Exercise14.h"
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

// Exercise 14: its draw, the mixed-number check and the outcomes, then played from home.
class TestExercise14 : public QObject {
    Q_OBJECT

private slots:
    void drawsOverManySeeds();
    void mixedNumber_data();
    void mixedNumber();
    void outcomes_data();
    void outcomes();
    void playedFromHomeToEnd();
    void keypadShowsWritesAndParks();
    void keypadInsideItsCard_data();
    void keypadInsideItsCard();
    void leavingLeavesOnlyHome_data();
    void leavingLeavesOnlyHome();

private:
    // Gives nullptr as soon as a step fails. QVERIFY contains a bare return and so cannot stand in
    // a function that returns a value; callers wrap the result in QVERIFY instead.
    static Exercise14* enter(Driver& d, int questions);
    static void write(Driver& d, int field, int digit);
};

void TestExercise14::drawsOverManySeeds()
{
    std::set<int> dens;
    std::set<int> fractions;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        Random r(seed);
        // 0 matches no denominator, so the first question of a series is free to use all of them.
        int previous = 0;
        for (int q = 0; q < 20; ++q) {
            // choixFraction takes previous by reference and overwrites it with the denominator
            // just drawn, so the old value is saved to check that two questions in a row differ.
            const int before = previous;
            const ex14::Draw f = ex14::choixFraction(r, previous);
            QCOMPARE(previous, f.d);
            QVERIFY(f.d >= 2 && f.d <= 9);
            QVERIFY(f.d != before);
            // Together with the next line this leaves a whole part of 1 or 2 and a remainder that
            // is not zero. For d = 4 the numerators are 5, 6, 7, 9, 10 and 11; 8 would be exactly
            // 2.
            QVERIFY(f.n > f.d && f.n < 3 * f.d);
            QVERIFY(f.n != 2 * f.d);
            dens.insert(f.d);
            // Packs the fraction into one integer. Since d has a single digit no two fractions
            // collide: 11/4 gives 114.
            fractions.insert(f.n * 10 + f.d);
        }
    }
    QCOMPARE(int(dens.size()), 8);
    // Every fraction the rule allows comes up: d - 1 above d and d - 1 above 2d, for d 2 to 9.
    QCOMPARE(int(fractions.size()), 2 * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8));
}

void TestExercise14::mixedNumber_data()
{
    // n/d is the question and a, b, c the three fields: whole part, numerator and denominator of
    // the fraction part.
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<bool>("right");
    QTest::newRow("5/3: 1, 2, 3") << 5 << 3 << 1 << 2 << 3 << true;
    // 0 + 5/3 has the right value and is still refused, because the whole part must be the largest
    // that fits. The rows for 6/4 as 0, 6, 4 and 8/3 as 1, 5, 3 check the same rule.
    QTest::newRow("5/3: whole part 0") << 5 << 3 << 0 << 5 << 3 << false;
    QTest::newRow("5/3: whole part 3") << 5 << 3 << 3 << 0 << 3 << false;
    // The fraction part may be written in another way: 4/6 equals 2/3, so 1 + 4/6 is accepted for
    // 5/3.
    QTest::newRow("5/3: 1, 4, 6 (equal fraction part)") << 5 << 3 << 1 << 4 << 6 << true;
    QTest::newRow("5/3: fraction part not below 1") << 5 << 3 << 1 << 3 << 3 << false;
    // A zero denominator is an ordinary wrong answer and has to be caught before it is used to
    // divide or compare: 0/0 would pass a test by cross products.
    QTest::newRow("5/3: denominator 0") << 5 << 3 << 1 << 0 << 0 << false;
    QTest::newRow("6/4: 1, 1, 2") << 6 << 4 << 1 << 1 << 2 << true;
    QTest::newRow("6/4: 1, 2, 4") << 6 << 4 << 1 << 2 << 4 << true;
    QTest::newRow("6/4: 1, 4, 4") << 6 << 4 << 1 << 4 << 4 << false;
    QTest::newRow("6/4: 0, 6, 4") << 6 << 4 << 0 << 6 << 4 << false;
    QTest::newRow("8/3: 2, 2, 3") << 8 << 3 << 2 << 2 << 3 << true;
    QTest::newRow("8/3: 1, 5, 3") << 8 << 3 << 1 << 5 << 3 << false;
}

void TestExercise14::mixedNumber()
{
    QFETCH(int, n);
    QFETCH(int, d);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(bool, right);
    QCOMPARE(ex14::mixedRight(a, b, c, n, d), right);
}

void TestExercise14::outcomes_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("d");
    QTest::addColumn<QList<int>>("abc");
    // The figure is given as the parts coloured and the number of parts in one copy of the unit.
    QTest::addColumn<int>("coloured");
    QTest::addColumn<int>("perCopy");
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("state");
    QTest::addColumn<QList<bool>>("green");
    // The fields are judged one by one, for their colour in the correction, apart from the points.
    const QList<bool> allGreen{true, true, true};
    // The number and the figure are worth half a point each. State 2 means both right, 3 figure
    // wrong, 4 number wrong, 5 both wrong.
    QTest::newRow("5/3 both right") << 5 << 3 << QList<int>{1, 2, 3} << 5 << 3 << 1.0 << 2 << allGreen;
    // The figure is compared by value: 10 parts of copies cut in 6 make 10/6 = 5/3.
    QTest::newRow("5/3 right over copies cut in 6") << 5 << 3 << QList<int>{1, 2, 3} << 10 << 6 << 1.0 << 2 << allGreen;
    // All three fields are green although 4 and 6 are not the reduced 2 and 3, because the number
    // as a whole is right. The figure shows 4/3 and loses its half point.
    QTest::newRow("5/3 figure wrong") << 5 << 3 << QList<int>{1, 4, 6} << 4 << 3 << 0.5 << 3 << allGreen;
    // 6/4 is 1 and 2/4. The whole part 1 and the denominator 4 agree with that and stay green;
    // only the 4 written in place of 2 turns red.
    QTest::newRow("6/4 written 1, 4, 4") << 6 << 4 << QList<int>{1, 4, 4} << 6 << 4 << 0.5 << 4
                                         << QList<bool>{true, false, true};
    QTest::newRow("5/3 whole part 0, figure wrong") << 5 << 3 << QList<int>{0, 5, 3} << 1 << 2 << 0.0 << 5
                                                    << QList<bool>{false, false, true};
    // 7/3 is 2 and 1/3, so the 3 is the one wrong field. The figure, 7 parts in thirds, still
    // earns its half.
    QTest::newRow("7/3 whole part 3") << 7 << 3 << QList<int>{3, 1, 3} << 7 << 3 << 0.5 << 4
                                      << QList<bool>{false, true, true};
}

void TestExercise14::outcomes()
{
    QFETCH(int, n);
    QFETCH(int, d);
    QFETCH(QList<int>, abc);
    QFETCH(int, coloured);
    QFETCH(int, perCopy);
    QFETCH(double, points);
    QFETCH(int, state);
    QFETCH(QList<bool>, green);
    const ex14::Outcome o = ex14::judge(n, d, {abc[0], abc[1], abc[2]}, coloured, perCopy);
    QCOMPARE(o.points, points);
    QCOMPARE(o.state, state);
    // w and r are the model answer from integer division, for 5/3 a whole part of 1 and a
    // remainder of 2. They do not depend on what was written.
    QCOMPARE(o.w, n / d);
    QCOMPARE(o.r, n % d);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(o.fieldRight[size_t(i)], green[i]);
}

Exercise14* TestExercise14::enter(Driver& d, int questions)
{
    d.start();
    if (!d.click(QStringLiteral("menuApp.bt02")))
        return nullptr;
    d.advance(1000);
    if (!d.click(QStringLiteral("md.bt04")))
        return nullptr;
    d.advance(500);
    // Checks the state before a choice is made: the panel starts at 10 questions, and this
    // exercise offers no levels.
    if (d.scene.screen() != 8 || d.scene.idExo != QLatin1String("Ex.14") || d.scene.options != QVariantList{0, 0, 10})
        return nullptr;
    if (d.scene.menu->child(u"boxNiveaux"))
        return nullptr;
    // The names use two digits, so 5 questions is q05. Choosing and validating must come before
    // the wait below, during which the panel leaves and the first question appears.
    d.click(QStringLiteral("menu.boxQuestions.q%1").arg(questions, 2, 10, QLatin1Char('0')));
    d.click(QStringLiteral("menu.btValider"));
    d.advance(1400);
    // Null if the open exercise is of another type, which the callers catch like the earlier
    // failures.
    return qobject_cast<Exercise14*>(d.scene.exercice());
}

// A tap on the field shows the keypad; a key writes the digit and the keypad goes.
void TestExercise14::write(Driver& d, int field, int digit)
{
    // Writes one digit, as one key press does. That is enough for a right answer here: the whole
    // part is 1 or 2, and the denominator is at most 9 with the remainder below it.
    QVERIFY(d.tap(QStringLiteral("consigne.r%1").arg(field, 2, 10, QLatin1Char('0'))));
    d.advance(350);
    QVERIFY2(d.click(QStringLiteral("consigne.clavier14.t%1").arg(digit)), qPrintable(d.error()));
    // Waits out the fade, so that on return the keypad is hidden and the next field or button can
    // be used at once.
    d.advance(350);
    QCOMPARE(d.text(QStringLiteral("consigne.r%1").arg(field, 2, 10, QLatin1Char('0'))), QString::number(digit));
    QVERIFY(!d.visible(QStringLiteral("consigne.clavier14")));
}

void TestExercise14::playedFromHomeToEnd()
{
    Driver d({QSize(1280, 800), 14, QStringLiteral("Linux")});
    Exercise14* ex = enter(d, 5);
    // ex stays the same object through all the questions; its numerator and denominator change
    // with each one.
    QVERIFY(ex);
    QCOMPARE(d.scene.numQuestion, 1);
    QCOMPARE(d.scene.options, (QVariantList{0, 0, 5}));
    QVERIFY(!d.find(QStringLiteral("infos.niv")));

    // 1: a disc; both right. The cover stays until three digits and a part are there.
    int n = ex->numerateur(), den = ex->denominateur();
    QCOMPARE(d.text(QStringLiteral("consigne.consigneT")), QStringLiteral("L'unité est le disque."));
    QCOMPARE(d.text(QStringLiteral("consigne.num02")), QString::number(n));
    QCOMPARE(d.text(QStringLiteral("consigne.deno01")), QString::number(den));
    QCOMPARE(d.find(QStringLiteral("consigne.r01"))->tintAmount(), 0.0);
    QVERIFY(!d.visible(QStringLiteral("consigne.clavier14")));
    write(d, 1, n / den);
    write(d, 2, n % den);
    write(d, 3, den);
    // Three digits are in but no part is coloured yet, so the button is still covered.
    QVERIFY(d.visible(QStringLiteral("consigne.cache")));
    // The last argument is n / den rounded up, the copies of the unit needed to hold n parts: for
    // 5/3 it is (5 + 2) / 3 = 2, for 8/3 it is 10 / 3 = 3.
    colour(d, n, den, (n + den - 1) / den);
    QVERIFY(!d.visible(QStringLiteral("consigne.cache")));
    QVERIFY(d.click(QStringLiteral("consigne.btValider")));
    d.advance(100);
    QCOMPARE(d.state(QStringLiteral("consigne")), 2);
    QCOMPARE(d.scene.score, 1.0);
    QVERIFY(!d.find(QStringLiteral("affichageC")));
    // A click near the edge of the stage, away from the controls, is how the player moves on. Only
    // 100 ms after validation it must be ignored, so the question number stays at 1.
    d.clickAt(QPointF(8, 792));  // too soon
    QCOMPARE(d.scene.numQuestion, 1);
    d.advance(300);
    QCOMPARE(d.find(QStringLiteral("consigne.r02"))->tintColor(), Palette::fieldRight);
    nextQuestion(d);

    // 2: a polygon cut into d; the mixed number right, the figure wrong: half a point, the
    // correction under the shrunk figure.
    n = ex->numerateur();
    den = ex->denominateur();
    // The figure's state is one less than its number of parts: a unit cut in 5 is state 4.
    QCOMPARE(d.state(QStringLiteral("affichage.figure1")), den - 1);
    QVERIFY(!d.visible(QStringLiteral("affichage.btPlus")));
    write(d, 1, n / den);
    write(d, 2, n % den);
    write(d, 3, den);
    // One part out of den is wrong for each question the draw can give, since n is greater than
    // den.
    colour(d, 1, den, 1);
    QVERIFY(d.click(QStringLiteral("consigne.btValider")));
    d.advance(100);
    // The fields listen no more: a tap brings no keypad and keeps the correction's colours.
    QVERIFY(!d.tap(QStringLiteral("consigne.r01")));
    d.advance(600);
    QCOMPARE(d.scene.numQuestion, 2);
    QVERIFY(!d.visible(QStringLiteral("consigne.clavier14")));
    QCOMPARE(d.find(QStringLiteral("consigne.r01"))->tintColor(), Palette::fieldRight);
    QCOMPARE(d.state(QStringLiteral("consigne")), 3);
    // The correction names what the player's figure shows, here 1/den, beside the right figure
    // drawn in affichageC.
    QCOMPARE(d.text(QStringLiteral("consigne.num03")), QStringLiteral("1"));
    QCOMPARE(d.text(QStringLiteral("consigne.deno03")), QString::number(den));
    QVERIFY(d.find(QStringLiteral("affichageC")));
    QCOMPARE(d.find(QStringLiteral("affichageC.figure1.b1.fond"))->tintColor(), Palette::blue);
    QCOMPARE(d.find(QStringLiteral("affichage"))->alpha(), 0.5);
    QCOMPARE(d.scene.score, 1.5);
    // 1.5 points over the 2 questions answered so far, not over the 5 of the series.
    QCOMPARE(d.text(QStringLiteral("infos.compteur2.val")), QStringLiteral("75%"));
    nextQuestion(d);
    QVERIFY(!d.find(QStringLiteral("affichageC")));

    // 3: a rectangle; the figure right, the fraction part not below one: half a point.
    n = ex->numerateur();
    den = ex->denominateur();
    QCOMPARE(d.text(QStringLiteral("consigne.consigneT")), QStringLiteral("L'unité est le rectangle."));
    write(d, 1, n / den);
    // den over den makes a whole unit, so the fraction part is not below 1. It is also the wrong
    // numerator, which is why r02 alone turns red.
    write(d, 2, den);
    write(d, 3, den);
    colour(d, n, den, (n + den - 1) / den);
    QVERIFY(d.click(QStringLiteral("consigne.btValider")));
    d.advance(400);
    QCOMPARE(d.state(QStringLiteral("consigne")), 4);
    QCOMPARE(d.text(QStringLiteral("consigne.nb01")), QString::number(n / den));
    QCOMPARE(d.text(QStringLiteral("consigne.num04")), QString::number(n % den));
    QCOMPARE(d.text(QStringLiteral("consigne.deno04")), QString::number(den));
    QCOMPARE(d.find(QStringLiteral("consigne.r01"))->tintColor(), Palette::fieldRight);
    QCOMPARE(d.find(QStringLiteral("consigne.r02"))->tintColor(), Palette::red);
    QCOMPARE(d.find(QStringLiteral("consigne.r03"))->tintColor(), Palette::fieldRight);
    QVERIFY(!d.find(QStringLiteral("affichageC")));
    QCOMPARE(d.scene.score, 2.0);
    nextQuestion(d);

    // 4: after a quit box left by "continue", both wrong.
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(400);
    QVERIFY(!d.tap(QStringLiteral("consigne.r01")));  // under the veil
    // Continuing has to give the question back as it was. The 700 ms let the box and its veil
    // leave before a field is tapped.
    QVERIFY(d.click(QStringLiteral("confirmQuit.btContinuer")));
    d.advance(700);
    n = ex->numerateur();
    den = ex->denominateur();
    // 0 is wrong for any question here, as the fraction is above 1. With the figure at 1/2 below,
    // neither half point is earned and the score stays at 2.
    write(d, 1, 0);
    write(d, 2, n % den);
    write(d, 3, den);
    colour(d, 1, 2, 1);
    QVERIFY(d.click(QStringLiteral("consigne.btValider")));
    d.advance(700);
    QCOMPARE(d.state(QStringLiteral("consigne")), 5);
    QCOMPARE(d.find(QStringLiteral("consigne.r01"))->tintColor(), Palette::red);
    QVERIFY(d.find(QStringLiteral("affichageC")));
    QCOMPARE(d.scene.score, 2.0);
    nextQuestion(d);

    // 5: right.
    n = ex->numerateur();
    den = ex->denominateur();
    write(d, 1, n / den);
    write(d, 2, n % den);
    write(d, 3, den);
    colour(d, n, den, (n + den - 1) / den);
    QVERIFY(d.click(QStringLiteral("consigne.btValider")));
    d.advance(400);
    QCOMPARE(d.scene.score, 3.0);
    // After the last question the same click opens the end panel instead of another question, and
    // the card is removed.
    d.clickAt(QPointF(8, 792));
    d.advance(400);

    // End: 3 points out of 5.
    QVERIFY(d.find(QStringLiteral("finExo")));
    QVERIFY(!d.find(QStringLiteral("consigne")));
    // The percentage is read only after this wait, which leaves time for the count-up to reach its
    // final value.
    d.advance(2500);
    QCOMPARE(d.text(QStringLiteral("finExo.scoreT")), QStringLiteral("60 %"));
    QCOMPARE(scenario::resultCode(d, QStringLiteral("Martin"), QStringLiteral("Zoé")), QStringLiteral("22;MARTIN;Zoé;Ex.14;5;0,5;60%"));

    QVERIFY(d.click(QStringLiteral("finExo.btRefaire")));
    d.advance(800);
    QVERIFY(d.visible(QStringLiteral("menu")));
    QCOMPARE(d.scene.titreExo->text(), QStringLiteral("Partages, fractions impropres et fractions mixtes"));
    QVERIFY(d.click(QStringLiteral("menu.btClose")));
    d.advance(1500);
    verifyOnlyHomeLeft(d);
}

// The common stage sizes are used because the keypad and the card are scaled with the stage, and
// what fits at one aspect ratio may not at another.
void TestExercise14::keypadInsideItsCard_data() { scenario::addStageRows(); }

// The shown keypad stands on the instruction card, and the card on the stage.
void TestExercise14::keypadInsideItsCard()
{
    QFETCH(QSize, stage);
    Driver d({stage, 4, QStringLiteral("Linux")});
    QVERIFY(enter(d, 5));
    QVERIFY(d.click(QStringLiteral("consigne.r01")));
    d.advance(350);
    QVERIFY(d.visible(QStringLiteral("consigne.clavier14")));
    const QRectF card = d.bounds(QStringLiteral("consigne.fond"));
    const QRectF keypad = d.bounds(QStringLiteral("consigne.clavier14"));
    QVERIFY2(card.contains(keypad), qPrintable(QStringLiteral("keypad bottom %1, card bottom %2")
                                                   .arg(keypad.bottom()).arg(card.bottom())));
    // The card is held against the whole stage as well, since a keypad inside a card that hangs
    // over the edge would still be partly out of reach.
    QVERIFY(QRectF(QPointF(0, 0), QSizeF(stage)).contains(card));
}

void TestExercise14::keypadShowsWritesAndParks()
{
    Driver d({QSize(1024, 768), 4, QStringLiteral("Linux")});
    QVERIFY(enter(d, 5));
    // The pointer is kept for the whole test: the keypad is hidden and moved between uses, not
    // deleted and created again.
    View* keypad = d.find(QStringLiteral("consigne.clavier14"));
    QVERIFY(keypad && !keypad->isVisible());
    QCOMPARE(keypad->y(), -1000.0);
    // Scaled down with its view, the parked place is still on the stage: a parked key must
    // take no press there.
    View* key = d.find(QStringLiteral("consigne.clavier14.t5"));
    const QPointF keyAt = key->mapToScene(key->shape().boundingRect().center());
    // Confirms that the case is real: the centre of the parked key does fall on the stage. Without
    // it the next check could pass just because the point lies outside.
    QVERIFY(d.scene.stage.sceneRect().contains(keyAt));
    QVERIFY(d.hitAt(keyAt) != key);
    QVERIFY(!d.click(QStringLiteral("consigne.clavier14.t5")));

    QVERIFY(d.tap(QStringLiteral("consigne.r02")));
    d.advance(350);
    QCOMPARE(keypad->y(), 108.0);
    QCOMPARE(keypad->alpha(), 1.0);
    // Blue marks the field being written and the others keep the band colour. textCible names the
    // field that the next key will fill.
    QCOMPARE(d.find(QStringLiteral("consigne.r02"))->tintColor(), Palette::blue);
    QCOMPARE(d.find(QStringLiteral("consigne.r01"))->tintColor(), Palette::band);
    QCOMPARE(d.scene.textCible->name(), QStringLiteral("r02"));
    QVERIFY(d.click(QStringLiteral("consigne.clavier14.t7")));
    QCOMPARE(d.text(QStringLiteral("consigne.r02")), QStringLiteral("7"));
    // A tap during the fade-out keeps the keypad.
    d.advance(150);
    // Proves the second tap comes while the fade is under way, which is the case wanted here; with
    // the fade over it would be a plain reopening.
    QVERIFY(keypad->alpha() < 1);
    QVERIFY(d.tap(QStringLiteral("consigne.r02")));
    // Longer than the fade that was interrupted, so a hide left over from it would have struck by
    // now and emptied the screen.
    d.advance(600);
    QVERIFY(keypad->isVisible());
    QCOMPARE(keypad->alpha(), 1.0);
    // A second digit replaces the first; a field never returns to "...".
    QVERIFY(d.click(QStringLiteral("consigne.clavier14.t3")));
    d.advance(400);
    QCOMPARE(d.text(QStringLiteral("consigne.r02")), QStringLiteral("3"));
    QVERIFY(!keypad->isVisible());
    QCOMPARE(keypad->y(), -1000.0);
    // Fields full and nothing coloured: covered; one part uncovers, clearing it covers again.
    write(d, 1, 1);
    // r02 already holds the 3 typed above, so fields 1 and 3 are all that is missing.
    write(d, 3, 4);
    QVERIFY(d.visible(QStringLiteral("consigne.cache")));
    QVERIFY(clickPart(d, QStringLiteral("affichage.figure1.b1")));
    QVERIFY(!d.visible(QStringLiteral("consigne.cache")));
    // The same part again: a click on a coloured part clears it, which leaves none coloured and so
    // brings the cover back.
    QVERIFY(clickPart(d, QStringLiteral("affichage.figure1.b1")));
    d.advance(400);
    QVERIFY(d.visible(QStringLiteral("consigne.cache")));
    // A cleared part is opaque, in its own colour.
    View* fill = d.find(QStringLiteral("affichage.figure1.b1.fond"));
    QCOMPARE(fill->alpha(), 1.0);
    QCOMPARE(fill->tintColor(), QColor(0xEAEDF2));
}

void TestExercise14::leavingLeavesOnlyHome_data()
{
    // Picks the branch in the test below. Moments 1 and 2 share one and differ only in the wait
    // before the quit button of the box is clicked.
    QTest::addColumn<int>("moment");
    QTest::newRow("from the panel") << 0;
    QTest::newRow("during a keypad fade") << 1;
    QTest::newRow("with the quit box sliding in") << 2;
    QTest::newRow("the star count-up") << 3;
}

void TestExercise14::leavingLeavesOnlyHome()
{
    QFETCH(int, moment);
    Driver d({QSize(1024, 768), 8, QStringLiteral("Linux")});
    if (moment == 0) {
        scenario::openExercise(d, 2, 4);
        QVERIFY(d.click(QStringLiteral("menu.btClose")));
    } else if (moment == 3) {
        Exercise14* ex = enter(d, 5);
        QVERIFY(ex);
        // The answers need not be right, only complete enough to uncover the button: three digits
        // and one coloured part. 1/2 is the right fraction part only when the remainder is half
        // the denominator, as in 6/4.
        for (int q = 1; q <= 5; ++q) {
            write(d, 1, ex->numerateur() / ex->denominateur());
            write(d, 2, 1);
            write(d, 3, 2);
            colour(d, 1, 2, 1);
            QVERIFY(d.click(QStringLiteral("consigne.btValider")));
            d.advance(400);
            d.clickAt(QPointF(8, 760));
            d.advance(400);
        }
        QVERIFY(d.find(QStringLiteral("finExo")));
        // Quits with no wait after the panel is found, so the count-up has not had time to end and
        // must be stopped by the exit.
        QVERIFY(d.click(QStringLiteral("finExo.btQuitter")));
    } else {
        QVERIFY(enter(d, 5));
        QVERIFY(d.tap(QStringLiteral("consigne.r01")));
        d.advance(350);
        QVERIFY(d.click(QStringLiteral("consigne.clavier14.t1")));
        // Both moments open the quit box while the keypad is still fading, so the exit starts with
        // an animation in progress.
        d.advance(100);  // fading out
        QVERIFY(d.click(QStringLiteral("btQuit")));
        // 350 ms lets the box settle before it is answered; 100 ms answers it while it is still
        // sliding in.
        d.advance(moment == 1 ? 350 : 100);
        QVERIFY(d.click(QStringLiteral("confirmQuit.btQuitter")));
    }
    // Gives the closing transitions time to finish before what is left on the stage is checked.
    d.advance(1500);
    verifyOnlyHomeLeft(d);
}

// Each test file builds its own program with its own main(), and the .moc below belongs to the
// class declared in this file.
QTEST_MAIN(TestExercise14)
#include "tst_exercise14.moc"
