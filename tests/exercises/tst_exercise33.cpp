/*
 * Tests the ordering exercise at two depths. The table tests call the ex33 functions directly to
 * build lists, round a fraction, decide whether a list is in order and judge a placed row, and a
 * seeded loop puts createQuestions through the same isOrdered rule. The scenarios drive the whole
 * scene with simulated clicks and drags: enter goes from home to the first question, placeAll
 * fills the slots, and results are read from the views and the exercise object. Slides and delayed
 * calls need d.advance between steps, so the waits are part of each scenario.
 */
#include "exercises/menu4/Exercise33.h"
#include "shell/HomeScreen.h"
#include "support/Driver.h"
#include "support/Scenario.h"

#include <QTest>

#include <set>

// Exercise 33: its lists and check as tables, then boxes dragged into slots by a pupil.
class TestExercise33 : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs the test once per row
    // added there, so both names must change together.
    void examples_data();
    void examples();
    void arrondir_data();
    void arrondir();
    void ordered_data();
    void ordered();
    void check_data();
    void check();
    void drawsOverManySeeds();
    void playedFromHomeToEnd();
    void leaving_data();
    void leaving();

private:
    // Kept in a plain private section: Qt Test looks for test functions among the private slots,
    // so these run only when a scenario calls them.
    static Exercise33* enter(Driver& d, int questions, int level);
    static QPointF slotCentre(Driver& d, int slot);
    static int boxOf(Exercise33* ex, const QString& text, const std::set<int>& taken);
    static void placeAll(Driver& d, Exercise33* ex, const QStringList& order);
};

void TestExercise33::examples_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QStringList>("expected");
    // The fifth argument picks the item written one digit finer, the last is that digit: 15/10
    // becomes 15 * 10 + 7 over 100, or 157/100. It stays below 23/10.
    QTest::newRow("kind 2, p 1, r 2") << ex33::kind2(1, 4, 15, 23, 2, 7) << QStringList{"4/10", "157/100", "23/10"};
    // With p 2 the plain items are over 100, so the finer one goes over 1000: 25 and the digit 9
    // give 259/1000.
    QTest::newRow("kind 2, p 2, r 3") << ex33::kind2(2, 7, 12, 25, 3, 9) << QStringList{"7/100", "12/100", "259/1000"};
    // The first item gains a digit, 42/100 to 423/1000, while the last loses a zero without
    // changing value, 150/100 to 15/10.
    QTest::newRow("kind 3, r 1") << ex33::kind3(42, 97, 150, 1, 3) << QStringList{"423/1000", "97/100", "15/10"};
    // Here the shortened item does change value: 97/100 is cut to 9/10, not rounded up. It still
    // lies above 42/100; ordered_data has a case where the cut spoils the list.
    QTest::newRow("kind 3, r 6") << ex33::kind3(42, 97, 150, 6, 3) << QStringList{"42/100", "9/10", "1503/1000"};
    // r 5 multiplies the first and third items by k, top and bottom: 2/5 becomes 6/15 and 11/5
    // becomes 33/15. The values stay equal, so the order cannot change.
    QTest::newRow("level 2: d 5, k 3, r 5") << ex33::level2(5, {2, 7, 11, 14}, 5, 3)
                                            << QStringList{"6/15", "7/5", "33/15", "14/5"};
    // r 2 with k 2 rewrites the second and third items, 6/4 to 12/8 and 10/4 to 20/8. The list is
    // compared before it is rounded, so a failure there points at level2 and not at arrondir33.
    QStringList third = ex33::level2(4, {3, 6, 10, 14}, 2, 2);
    QCOMPARE(third, (QStringList{"3/4", "12/8", "20/8", "14/4"}));
    third[2] = ex33::arrondir33(third[2]);
    QTest::newRow("level 3: the third item rounded") << third << QStringList{"3/4", "12/8", "2,5", "14/4"};
}

void TestExercise33::examples()
{
    QFETCH(QStringList, list);
    QFETCH(QStringList, expected);
    QCOMPARE(list, expected);
    QVERIFY(ex33::isOrdered(list));
}

// Rounding goes down to a multiple of one half: 9/4 is 2.25 and gives 2, 9/10 gives 0,5 and not 1,
// 1/3 gives 0. Whole results have no decimal part; the others use a decimal comma.
void TestExercise33::arrondir_data()
{
    QTest::addColumn<QString>("fraction");
    QTest::addColumn<QString>("rounded");
    QTest::newRow("9/4") << "9/4" << "2";
    QTest::newRow("7/2") << "7/2" << "3,5";
    QTest::newRow("9/10") << "9/10" << "0,5";
    QTest::newRow("20/8") << "20/8" << "2,5";
    QTest::newRow("1/3") << "1/3" << "0";
}

void TestExercise33::arrondir()
{
    QFETCH(QString, fraction);
    QFETCH(QString, rounded);
    QCOMPARE(ex33::arrondir33(fraction), rounded);
}

// Values must not decrease, and two neighbours of equal value pass only when they are written
// alike. 8/4 beside 2 fails, while two boxes reading 21/10 pass, since swapping them leaves the
// row as it was.
void TestExercise33::ordered_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<bool>("ordered");
    // The first 11/10 gains the digit 7 and becomes 117/100, above the untouched 11/10 after it.
    QTest::newRow("a rewritten item passes its neighbour") << ex33::kind2(1, 11, 11, 25, 1, 7) << false;
    // 67/100 is cut to 6/10, the same value as 60/100 in another writing.
    QTest::newRow("60/100 and 6/10") << ex33::kind3(60, 67, 150, 6, 4) << false;
    QTest::newRow("rounded to the item before") << QStringList{"8/5", "1,5", "12/5", "15/5"} << false;
    QTest::newRow("8/4 and 2") << QStringList{"3/4", "8/4", "2", "14/4"} << false;
    QTest::newRow("two 21/10 boxes") << QStringList{"4/10", "21/10", "21/10"} << true;
    QTest::newRow("a decimal in its place") << QStringList{"1/4", "1,5", "7/4", "8/4"} << true;
}

void TestExercise33::ordered()
{
    QFETCH(QStringList, list);
    QFETCH(bool, ordered);
    QCOMPARE(ex33::isOrdered(list), ordered);
}

// A wrong row need not be a reversed one, hence two expected results: the last row is false for
// both, and no row is true for both.
void TestExercise33::check_data()
{
    QTest::addColumn<QStringList>("placed");
    QTest::addColumn<bool>("decreasing");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("reversed");
    QTest::newRow("'>' read left to right") << QStringList{"23/10", "157/100", "4/10"} << true << true << false;
    QTest::newRow("'>' in increasing order") << QStringList{"4/10", "157/100", "23/10"} << true << false << true;
    QTest::newRow("'<' in increasing order") << QStringList{"4/10", "157/100", "23/10"} << false << true << false;
    QTest::newRow("'<' backwards") << QStringList{"23/10", "157/100", "4/10"} << false << false << true;
    QTest::newRow("two swapped") << QStringList{"157/100", "4/10", "23/10"} << false << false << false;
}

void TestExercise33::check()
{
    QFETCH(QStringList, placed);
    QFETCH(bool, decreasing);
    QFETCH(bool, right);
    QFETCH(bool, reversed);
    // The reference list is in increasing order for every row; decreasing only changes the
    // direction in which the placed row is judged.
    const QStringList list{"4/10", "157/100", "23/10"};
    QCOMPARE(ex33::isRight(placed, list, decreasing), right);
    QCOMPARE(ex33::isReversed(placed, list, decreasing), reversed);
    if (right)
        QCOMPARE(ex33::solution(list, decreasing), placed);
}

// Covers 300 seeds with 20 questions at each level. One Random serves the three levels in turn, so
// what levels 2 and 3 draw depends on how much the level before consumed.
void TestExercise33::drawsOverManySeeds()
{
    std::set<QString> denominators;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        Random r(seed);
        for (int level = 1; level <= 3; ++level) {
            for (const ex33::Liste& l : ex33::createQuestions(r, level, 20)) {
                QCOMPARE(int(l.size()), level == 1 ? 3 : 4);
                QVERIFY2(ex33::isOrdered(l), qPrintable(l.join(QLatin1Char(' '))));
                // Counts the items without a slash, that is decimals and whole numbers: exactly
                // one per list at level 3, none at the other levels.
                int numbers = 0;
                for (const QString& t : l) {
                    if (!t.contains(QLatin1Char('/')))
                        ++numbers;
                    else if (level == 1)
                        denominators.insert(t.section(QLatin1Char('/'), 1));
                }
                QCOMPARE(numbers, level == 3 ? 1 : 0);
            }
        }
    }
    // Comparing whole sets asks two things of level 1: no denominator other than these three, and
    // each of them drawn at least once over the seeds.
    QCOMPARE(denominators, (std::set<QString>{"10", "100", "1000"}));
}

// ---------------------------------------------------------------------------------- scenarios

Exercise33* TestExercise33::enter(Driver& d, int questions, int level)
{
    d.start();
    // QVERIFY2 and QCOMPARE leave the enclosing function with a bare return, which a function
    // returning a pointer does not allow, so the steps sit in a void lambda. A failed step ends
    // only the lambda; the cast below still runs.
    [&] {
        QVERIFY2(d.click(QStringLiteral("menuApp.bt04")), qPrintable(d.error()));
        d.advance(1000);
        QVERIFY2(d.click(QStringLiteral("md.bt07")), qPrintable(d.error()));
        d.advance(500);
        QCOMPARE(d.scene.screen(), 17);
        QCOMPARE(d.scene.idExo, QStringLiteral("Ex.33"));
        // The count is padded to two digits, so 5 presses q05.
        QVERIFY(d.click(QStringLiteral("menu.boxQuestions.q%1").arg(questions, 2, 10, QLatin1Char('0'))));
        QVERIFY(d.click(QStringLiteral("menu.boxNiveaux.n%1").arg(level)));
        QVERIFY(d.click(QStringLiteral("menu.btValider")));
        d.advance(1200);
    }();
    return static_cast<Exercise33*>(d.scene.exercice());
}

// Slots are numbered from 1 but boxes from 0. The centre is mapped to scene coordinates, the form
// in which the drags below get their target.
QPointF TestExercise33::slotCentre(Driver& d, int slot)
{
    View* b = d.find(QStringLiteral("activite.boites.b%1").arg(slot));
    return b->mapToScene(b->localBounds().center());
}

// Finds a box by its text and skips the indexes in taken. Without that, a list with two 21/10
// boxes would give the same box for both slots. Returns -1 when no free box bears the text.
int TestExercise33::boxOf(Exercise33* ex, const QString& text, const std::set<int>& taken)
{
    for (int i = 0; i < ex->tiles()->count(); ++i)
        if (!taken.count(i) && ex->tiles()->tile(i)->property("texte").toString() == text)
            return i;
    return -1;
}

// Brings the row to the given order from whatever is already placed. A box dropped on an occupied
// slot sends the occupant home, and a later turn of the loop places that one. A failed check
// returns to the caller, which carries on.
void TestExercise33::placeAll(Driver& d, Exercise33* ex, const QStringList& order)
{
    std::set<int> taken;
    for (int s = 1; s <= order.size(); ++s) {
        const int i = boxOf(ex, order[s - 1], taken);
        QVERIFY(i >= 0);
        taken.insert(i);
        // A box already in its slot is left alone, but only after its index has gone into taken,
        // so that a later slot with the same text cannot claim it.
        if (ex->tiles()->zoneOf(i) == s)
            continue;
        QVERIFY2(d.drag(QStringLiteral("activite.boite%1").arg(i), slotCentre(d, s)), qPrintable(d.error()));
        d.advance(400);
    }
    d.advance(400);
}

void TestExercise33::playedFromHomeToEnd()
{
    Driver d({QSize(1280, 800), 33, QStringLiteral("Linux")});
    Exercise33* ex = enter(d, 5, 1);
    QVERIFY(ex);
    QCOMPARE(d.scene.options, (QVariantList{0, 1, 5}));
    // Looked up afresh at each call, so it follows the run to the next question. numQuestion
    // counts from 1, the vector from 0.
    auto list = [&] { return ex->questions()[size_t(d.scene.numQuestion - 1)]; };
    auto sign = [&] { return d.text(QStringLiteral("activite.boites.s1")); };
    const double stageClick = 790;

    // 1: three boxes in a centred row; the check covered.
    QCOMPARE(d.state(QStringLiteral("activite.boites")), 1);
    QCOMPARE(ex->tiles()->count(), 3);
    QCOMPARE(sign(), ex->decreasing() ? QStringLiteral(">") : QStringLiteral("<"));
    QCOMPARE(d.text(QStringLiteral("activite.boites.s2")), sign());
    // The outer boxes mirror each other about x = 0.
    QCOMPARE(ex->tiles()->tile(0)->x() + ex->tiles()->tile(2)->x(), 0.0);
    QVERIFY(d.visible(QStringLiteral("activite.cache")));
    // The cover takes the press, so click returns false as long as the row is not full.
    QVERIFY(!d.click(QStringLiteral("activite.correc.btVerifier")));
    const QStringList order = ex33::solution(list(), ex->decreasing());

    // Dropped outside every slot: back home.
    const QPointF home0 = ex->tiles()->home(0);
    QVERIFY(d.drag(QStringLiteral("activite.boite0"), d.scene.activite->mapToScene(QPointF(-400, -20))));
    d.advance(400);
    QCOMPARE(ex->tiles()->tile(0)->pos(), home0);
    // isDrop is true while a box is held and also while one slides, so false here means that the
    // movement has ended.
    QVERIFY(!ex->tiles()->isDrop());

    // Released beside its box, which stopped at its bounds: the drag ends there all the same.
    d.grab(QStringLiteral("activite.boite1"));
    d.pointerMove(QPointF(1270, 10));
    const QPointF held = ex->tiles()->tile(1)->pos();
    QCOMPARE(held.x(), 445.0);
    QCOMPARE(held.y(), -240.0);
    d.pointerRelease(QPointF(1270, 10));
    d.advance(400);
    QCOMPARE(ex->tiles()->tile(1)->pos(), ex->tiles()->home(1));
    d.pointerMove(QPointF(600, 300));
    QCOMPARE(ex->tiles()->tile(1)->pos(), ex->tiles()->home(1));

    // A box across two slots goes to the lower-numbered one; another box dropped there
    // sends it home; moving that one to slot 2 leaves slot 1 empty.
    const int first = boxOf(ex, order[0], {});
    // Some box other than first: 1 when first is 0, otherwise 0.
    const int other = first == 0 ? 1 : 0;
    const QPointF between = (slotCentre(d, 1) + slotCentre(d, 2)) / 2;
    QVERIFY(d.drag(QStringLiteral("activite.boite%1").arg(other), between));
    d.advance(400);
    QCOMPARE(ex->tiles()->zoneOf(other), 1);
    QVERIFY(d.drag(QStringLiteral("activite.boite%1").arg(first), slotCentre(d, 1)));
    d.advance(350);
    QVERIFY(ex->tiles()->isDrop());  // the displaced box is on its way home
    d.advance(350);
    QCOMPARE(ex->tiles()->zoneOf(first), 1);
    QCOMPARE(ex->tiles()->tile(other)->pos(), ex->tiles()->home(other));
    QCOMPARE(ex->arrayRep33()[0], order[0]);
    QVERIFY(d.drag(QStringLiteral("activite.boite%1").arg(first), slotCentre(d, 2)));
    d.advance(700);
    QCOMPARE(ex->tiles()->zoneOf(first), 2);
    // first already lies in slot 2, where this wrong order wants order[0]. The cover goes once the
    // slots are full, whether or not the row is right.
    placeAll(d, ex, {order[1], order[0], order[2]});
    QVERIFY(!d.visible(QStringLiteral("activite.cache")));
    // Two boxes change places in a full row: order[0] goes to slot 1 and sends order[1] home,
    // which then takes the freed slot 2, while slot 3 is left as it is.
    placeAll(d, ex, order);
    QVERIFY(!d.visible(QStringLiteral("activite.cache")));
    QCOMPARE(ex->arrayRep33(), order);
    QVERIFY(d.click(QStringLiteral("activite.correc.btVerifier")));
    d.advance(100);
    QCOMPARE(d.state(QStringLiteral("activite.correc")), 2);
    QCOMPARE(d.text(QStringLiteral("infos.compteur2.val")), QStringLiteral("100%"));
    QVERIFY(!d.visible(QStringLiteral("btQuit")));
    // No box moves after the check; the stage click waits 0.5 s.
    const QPointF fixed = ex->tiles()->tile(0)->pos();
    d.drag(QStringLiteral("activite.boite0"), QPointF(100, 100));
    QCOMPARE(ex->tiles()->tile(0)->pos(), fixed);
    // 100 + 200 ms after the check is still under the wait, so the click does nothing; 300 more
    // make 600 and the same click moves on.
    d.advance(200);
    d.clickAt(QPointF(20, stageClick));
    QCOMPARE(d.scene.numQuestion, 1);
    d.advance(300);
    d.clickAt(QPointF(20, stageClick));
    QCOMPARE(d.scene.numQuestion, 2);

    // 2: the reverse of the asked order is wrong, said so; the success counter stays.
    const QStringList order2 = ex33::solution(list(), ex->decreasing());
    placeAll(d, ex, {order2[2], order2[1], order2[0]});
    QVERIFY(d.click(QStringLiteral("activite.correc.btVerifier")));
    d.advance(600);
    QCOMPARE(d.state(QStringLiteral("activite.correc")), 3);
    QCOMPARE(d.text(QStringLiteral("activite.correc.retour")),
             QStringLiteral("Attention, tu n'as pas rangé les nombres dans l'ordre demandé !"));
    QCOMPARE(d.state(QStringLiteral("activite.correc.boites")), 1);
    // The correction's boxes show the order asked for, not the row the pupil placed.
    QCOMPARE(d.find(QStringLiteral("activite.correc.boites.b1"))->property("texte").toString(), order2[0]);
    QCOMPARE(d.find(QStringLiteral("activite.correc.boites.b3"))->property("texte").toString(), order2[2]);
    // score counts right answers during the run and holds a percentage after the end: 1 here, 60
    // or 80 further down.
    QCOMPARE(d.scene.score, 1.0);
    QCOMPARE(d.text(QStringLiteral("infos.compteur2.val")), QStringLiteral("100%"));
    d.clickAt(QPointF(20, stageClick));

    // 3: two swapped: the plain message.
    const QStringList order3 = ex33::solution(list(), ex->decreasing());
    placeAll(d, ex, {order3[1], order3[0], order3[2]});
    QVERIFY(d.click(QStringLiteral("activite.correc.btVerifier")));
    d.advance(600);
    // When the first two texts are equal, swapping them leaves the row right and there is no error
    // message to compare.
    if (order3[0] != order3[1]) {
        QCOMPARE(d.text(QStringLiteral("activite.correc.retour")), QStringLiteral("Non, il y a des erreurs ! Voici la solution :"));
    }
    d.clickAt(QPointF(20, stageClick));

    // 4 and 5: right.
    for (int k = 4; k <= 5; ++k) {
        placeAll(d, ex, ex33::solution(list(), ex->decreasing()));
        QVERIFY(d.click(QStringLiteral("activite.correc.btVerifier")));
        d.advance(600);
        QCOMPARE(d.state(QStringLiteral("activite.correc")), 2);
        d.clickAt(QPointF(20, stageClick));
    }
    d.advance(400);
    QVERIFY(d.find(QStringLiteral("finExo")));
    d.advance(2000);
    // Questions 1, 4 and 5 are right, which is 3 of 5 or 60. If the swap in question 3 changed
    // nothing, that one counts too: 4 of 5 or 80.
    const int percent = order3[0] == order3[1] ? 80 : 60;
    QCOMPARE(d.scene.score, double(percent));

    QCOMPARE(scenario::resultCode(d, QStringLiteral("Martin"), QStringLiteral("Zoé")),
             QStringLiteral("22;MARTIN;Zoé;Ex.33;5;1,5;%1%").arg(percent));

    // Redo at level 2: four boxes.
    QVERIFY(d.click(QStringLiteral("finExo.btRefaire")));
    d.advance(800);
    QCOMPARE(d.scene.titreExo->text(), QStringLiteral("Ranger par ordre croissant ou décroissant"));
    QVERIFY(d.click(QStringLiteral("menu.boxNiveaux.n2")));
    QCOMPARE(d.text(QStringLiteral("menu.txt_infoNiveau")),
             QStringLiteral("Fractions simples (maîtrise des fractions égales recommandée) "));
    QVERIFY(d.click(QStringLiteral("menu.btValider")));
    d.advance(1200);
    // ex comes from the first run, so this relies on the same exercise object serving again after
    // the redo.
    QCOMPARE(ex->tiles()->count(), 4);
    QCOMPARE(d.state(QStringLiteral("activite.boites")), 2);
    QVERIFY(d.visible(QStringLiteral("activite.boites.s3")));
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(400);
    QVERIFY(d.click(QStringLiteral("confirmQuit.btQuitter")));
    d.advance(1500);
    scenario::verifyOnlyHomeLeft(d);
}

// The numbers choose the branch in leaving; 1 and 2 share the last one, which goes out through the
// quit box.
void TestExercise33::leaving_data()
{
    QTest::addColumn<int>("moment");
    QTest::newRow("mid-drag") << 0;
    QTest::newRow("mid-slide") << 1;
    QTest::newRow("with the check free") << 2;
    QTest::newRow("in a correction, the move on still to come") << 3;
}

void TestExercise33::leaving()
{
    QFETCH(int, moment);
    Driver d({QSize(1024, 768), 4, QStringLiteral("Linux")});
    Exercise33* ex = enter(d, 5, 3);
    if (moment == 3) {
        placeAll(d, ex, ex33::solution(ex->questions()[0], ex->decreasing()));
        QVERIFY(d.click(QStringLiteral("activite.correc.btVerifier")));
        d.advance(200);
        // Makes sure a delayed call is outstanding at the moment of the stop. stopExo is called
        // directly because the quit button is hidden during a correction.
        QVERIFY(d.callsPending() > 0);
        ex->stopExo();
    } else if (moment == 0) {
        d.grab(QStringLiteral("activite.boite0"));
        d.pointerMove(QPointF(300, 300));
        QVERIFY(ex->tiles()->isDrop());
        ex->stopExo();
        // The move and the release come after the stop, as from a pupil still holding the box;
        // they must not bring anything back.
        d.pointerMove(QPointF(600, 300));
        d.pointerRelease(QPointF(600, 300));
    } else {
        if (moment == 1) {
            QVERIFY(d.drag(QStringLiteral("activite.boite0"), slotCentre(d, 1)));
            // No time has been advanced since the drop, so the box is still sliding when the quit
            // button is pressed.
            QVERIFY(d.tweensRunning() > 0);
        } else {
            placeAll(d, ex, ex33::solution(ex->questions()[0], ex->decreasing()));
            QVERIFY(!d.visible(QStringLiteral("activite.cache")));
        }
        QVERIFY(d.click(QStringLiteral("btQuit")));
        d.advance(350);
        QVERIFY(d.click(QStringLiteral("confirmQuit.btQuitter")));
    }
    d.advance(1500);
    scenario::verifyOnlyHomeLeft(d);
}

// Q_OBJECT in a .cpp file needs the .moc include after the class; without it the meta-object code
// is not built in.
QTEST_MAIN(TestExercise33)
#include "tst_exercise33.moc"
