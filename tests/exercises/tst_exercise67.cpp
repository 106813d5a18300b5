/*
 * Plays a ring of domino fractions from the home screen, carrying the dominoes by pointer press,
 * move and release. A test enters the game, lays the dominoes on numbered slots in or against
 * chain order, and presses the check button that appears once the ring is full. Results are read
 * both from the exercise object and from the views, with overlap of rectangles deciding which slot
 * a domino lies on. Letting go only starts a slide, so the clock must be advanced before a
 * position is read.
 */
#include "exercises/menu6/Exercise67.h"
#include "support/Driver.h"
#include "support/Scenario.h"

#include <QTest>

#include <algorithm>

// The domino chain played from the home screen: its panel, a chain won at the first try, one
// lost four times, and every way out.
class TestExercise67 : public QObject {
    Q_OBJECT

private slots:
    void panel();
    void wonAtFirstTry_data();
    void wonAtFirstTry();
    void lostFourTimes();
    void quitDuringPlay_data();
    void quitDuringPlay();
    void droppedOnTheControlsGoesHome_data();
    void droppedOnTheControlsGoesHome();

private:
    static Exercise67* enter(Driver& d, int countButton);
    // Doesn't advance the clock: the caller decides whether to look during the slide or after it.
    static void carry(Driver& d, View* domino, QPointF to);
    static void place(Driver& d, Exercise67* ex, View* domino, int slot);
    static void placeChain(Driver& d, Exercise67* ex, int first, bool reverse);
    static int touchedSlots(Exercise67* ex, View* domino);
    static QPointF freeSpot(Driver& d, Exercise67* ex, View* domino);
};

// countButton is 1, 2 or 3 for 10, 14 or 18 dominoes. 2 is not clicked, as 14 is already selected.
// Returns null if a step fails.
Exercise67* TestExercise67::enter(Driver& d, int countButton)
{
    scenario::openExercise(d, 6, 6);
    d.advance(500);
    if (d.scene.screen() != 46 || !d.scene.titreExo)
        return nullptr;
    if (countButton != 2 && !d.click(QStringLiteral("menu.t%1").arg(countButton)))
        return nullptr;
    d.advance(400);
    if (!d.click(QStringLiteral("menu.validation.btValider")))
        return nullptr;
    // Long enough for the dominoes to be dealt out. quitDuringPlay waits only 800 to catch them on
    // their way.
    d.advance(1700);
    return qobject_cast<Exercise67*>(d.scene.exercice());
}

int TestExercise67::touchedSlots(Exercise67* ex, View* domino)
{
    int n = 0;
    // Only the inner `cible` view counts, not the whole domino, whose edges may reach over a
    // neighbouring slot.
    const QRectF cible = domino->child(u"cible")->sceneBoundingRect();
    // Slots are numbered from 1, and the null slot after the last one ends the loop, whatever the
    // number of dominoes.
    for (int s = 1; ex->slot(s); ++s)
        n += cible.intersects(ex->slot(s)->sceneBoundingRect()) ? 1 : 0;
    return n;
}

// A point of the stage where the domino at rest would touch no slot and no control.
QPointF TestExercise67::freeSpot(Driver& d, Exercise67* ex, View* domino)
{
    const QSizeF stage = d.scene.stage.size();
    const QSizeF size = domino->sceneBoundingRect().size();
    // Other dominoes are not in this list, so the spot found may overlap one of them.
    QList<QRectF> taken{d.bounds(QStringLiteral("bandeau")), d.bounds(QStringLiteral("btQuit"))};
    for (int s = 1; ex->slot(s); ++s)
        taken << ex->slot(s)->sceneBoundingRect();
    // Tries centres on a grid, top row first, in steps of a quarter of the domino's size. A domino
    // 120 by 80 is tried at (120, 80), then (150, 80), and so on. If nothing fits, the null point
    // comes back, which the caller must test.
    for (double y = size.height(); y < stage.height() - size.height() / 2; y += size.height() / 4)
        for (double x = size.width(); x < stage.width() - size.width() / 2; x += size.width() / 4) {
            const QRectF r(QPointF(x, y) - QPointF(size.width() / 2, size.height() / 2), size);
            if (std::none_of(taken.begin(), taken.end(), [&r](const QRectF& t) { return t.intersects(r); }))
                return {x, y};
        }
    return {};
}

// Pressed at its centre, carried to `to` and let go there.
void TestExercise67::carry(Driver& d, View* domino, QPointF to)
{
    d.pointerPress(domino->scenePos());
    d.pointerMove(to);
    d.pointerRelease(to);
}

// Picked up, carried over the slot's centre and let go; it snaps there.
void TestExercise67::place(Driver& d, Exercise67* ex, View* domino, int slot)
{
    // The slot's position is read at the moment of the drop; the wait after it covers the snap
    // into place.
    carry(d, domino, ex->slot(slot)->scenePos());
    d.advance(700);
}

// Domino k on slot (first + k) in chain order, or against it.
void TestExercise67::placeChain(Driver& d, Exercise67* ex, int first, bool reverse)
{
    const int n = int(ex->dominoArray().size());
    for (View* dom : ex->dominoArray()) {
        // The place in the chain comes from `num`, not from the position in dominoArray.
        const int k = dom->property("num").toInt();
        // Slots count from 1, so the sum is made from 0 and 1 is added back. With n = 10 and first
        // = 3, domino 7 goes to slot 10 and domino 8 to slot 1. Reversed from first = 1, domino 1
        // goes to slot 10 and domino 9 to slot 2. Adding 2 * n keeps the left side of % from going
        // negative.
        const int s = reverse ? (first - 1 - k + 2 * n) % n + 1 : (first - 1 + k) % n + 1;
        place(d, ex, dom, s);
    }
}

void TestExercise67::panel()
{
    Driver d({QSize(1024, 768), 2, QStringLiteral("Linux")});
    scenario::openExercise(d, 6, 6);
    d.advance(500);
    QCOMPARE(d.scene.idExo, QStringLiteral("Ex.67"));
    QCOMPARE(d.scene.titreExo->text(), QStringLiteral("Domino Fractions"));
    // The second entry is the number of dominoes, the third the four operation switches with the
    // first two on, and the last the choice made by btradio01.
    QCOMPARE(d.scene.options, (QVariantList{0, 14, QVariantList{1, 1, 0, 0}, false}));
    QCOMPARE(d.text(QStringLiteral("menu.t1.val")), QStringLiteral("10"));
    // The sign's state tells which operation it is and whether it is on: o1 on shows 2 and o3 off
    // shows 5, while o4 shows 8 once switched on below.
    QCOMPARE(d.find(QStringLiteral("menu.o1.signe"))->state(), 2);
    QCOMPARE(d.find(QStringLiteral("menu.o3.signe"))->state(), 5);
    QVERIFY(!d.visible(QStringLiteral("menu.validation.noValide")));
    // Every operation off: the cover keeps the validate button from a press.
    QVERIFY(d.click(QStringLiteral("menu.o1")));
    // These two were the only ones on at the start, so no operation is left.
    QVERIFY(d.click(QStringLiteral("menu.o2")));
    d.advance(400);
    QVERIFY(d.visible(QStringLiteral("menu.validation.noValide")));
    QVERIFY(!d.click(QStringLiteral("menu.validation.btValider")));
    QVERIFY(d.click(QStringLiteral("menu.o4")));
    // No wait here: one operation on again must lift the cover at once.
    QVERIFY(!d.visible(QStringLiteral("menu.validation.noValide")));
    QCOMPARE(d.find(QStringLiteral("menu.o4.signe"))->state(), 8);
    QCOMPARE(d.scene.options[2], QVariant(QVariantList{0, 0, 0, 1}));
    QVERIFY(d.click(QStringLiteral("menu.btradio01")));
    d.advance(400);
    QCOMPARE(d.scene.options[3], QVariant(true));
    QVERIFY(d.click(QStringLiteral("menu.t3")));
    QCOMPARE(d.scene.options[1], QVariant(18));
    QVERIFY(d.click(QStringLiteral("menu.btClose")));
    d.advance(1500);
    scenario::verifyOnlyHomeLeft(d);
}

void TestExercise67::wonAtFirstTry_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QSize>("stage");
    QTest::newRow("10 at 4:3") << 1 << QSize(1024, 768);
    QTest::newRow("14 at 16:10") << 2 << QSize(1280, 800);
    QTest::newRow("18 at 21:9") << 3 << QSize(2560, 1080);
}

void TestExercise67::wonAtFirstTry()
{
    QFETCH(int, button);
    QFETCH(QSize, stage);
    Driver d({stage, std::uint32_t(67 + button), QStringLiteral("Linux")});
    Exercise67* ex = enter(d, button);
    QVERIFY(ex);
    // Buttons 1, 2 and 3 give 10, 14 and 18.
    const int n = 6 + 4 * button;
    QCOMPARE(int(ex->dominoArray().size()), n);
    QCOMPARE(d.text(QStringLiteral("bandeau.essais")), QStringLiteral("1"));
    // At home no domino touches a slot, and every one lies on the stage under the band.
    for (View* dom : ex->dominoArray()) {
        QCOMPARE(touchedSlots(ex, dom), 0);
        const QRectF r = dom->sceneBoundingRect();
        QVERIFY(r.left() >= 0 && r.right() <= stage.width() && r.bottom() <= stage.height());
        QVERIFY(r.top() >= d.scene.bandeau->height() - 1);
    }
    // The result half of each domino shows the result of the one before it.
    for (View* dom : ex->dominoArray()) {
        const int k = dom->property("num").toInt();
        // Adding n - 1 steps back by one without going below 0. For domino 0 it gives the last
        // domino, since the chain closes on itself.
        const ex67::Domino& before = ex->deal()[size_t((k + n - 1) % n)];
        QCOMPARE(dom->childAs<TextField>(u"num3")->text(), QString::number(before.num3));
        // A result with denominator 1 is a whole number and is shown without a fraction bar.
        QCOMPARE(dom->child(u"barre")->isVisible(), before.deno3 != 1);
    }

    // Let go over the band, a domino goes back home; let go off every slot and clear of the
    // band, it stays where it lies.
    View* first = ex->dominoArray().first();
    const QPointF home = first->scenePos();
    // The centre lands just below the band, at 105 for a band 100 high, so it is the domino's body
    // reaching into the band that sends it home.
    carry(d, first, QPointF(stage.width() * 0.5, d.scene.bandeau->height() * 1.05));
    d.advance(600);
    QVERIFY(QLineF(first->scenePos(), home).length() < 0.5);
    const QPointF free = freeSpot(d, ex, first);
    QVERIFY(!free.isNull());
    carry(d, first, free);
    d.advance(500);
    QVERIFY(QLineF(first->scenePos(), free).length() < 1);
    QCOMPARE(touchedSlots(ex, first), 0);
    QCOMPARE(first->scaleX(), 0.8 * ex->coeff());

    // Starting on slot 3 shows that the order around the ring decides, not the slot where domino 0
    // lies.
    placeChain(d, ex, 3, false);
    // Gives the gauge time to reach its full width of 190 after the last domino.
    d.advance(3000);
    QVERIFY(ex->boutonActif());
    QCOMPARE(d.find(QStringLiteral("bandeau.jauge"))->width(), 190.0);
    for (View* dom : ex->dominoArray())
        QCOMPARE(touchedSlots(ex, dom), 1);
    QVERIFY(d.clickAt(ex->btVerifier()->scenePos()));
    d.advance(600);
    QCOMPARE(ex->statut(), QStringLiteral("gagne"));
    QCOMPARE(d.scene.finExo->objectName(), QStringLiteral("Clip_gagne"));
    // The time on the end panel must equal the one in the band, which has to stand still by now.
    QCOMPARE(d.text(QStringLiteral("finExo.duree")), d.text(QStringLiteral("bandeau.duree")));
    // Only the row with 10 dominoes takes this way out; the other two go on to the final score.
    if (button == 1) {  // left during the count-up, at once and without confirmation
        QVERIFY(d.click(QStringLiteral("btQuit")));
        QVERIFY(!d.scene.confirmQuit);
        d.advance(1500);
        scenario::verifyOnlyHomeLeft(d);
        return;
    }
    d.advance(2000);
    QCOMPARE(d.text(QStringLiteral("finExo.scoreT")), QStringLiteral("100 %"));
    QCOMPARE(d.scene.nbQuestions, 100.0);
    QCOMPARE(d.find(QStringLiteral("bandeau.btReplace"))->alpha(), 0.0);
    // The expected code spells out 14 dominoes and the default operations, so it fits this row
    // alone.
    if (button == 2)
        QCOMPARE(scenario::resultCode(d, QStringLiteral("Nom"), QStringLiteral("Prénom")),
                 QStringLiteral("22;NOM;Prénom;Ex.67;-;14,1,1,0,0,false,-;100%"));
    // After a win the quit button leaves at once; a second press does nothing more.
    QVERIFY(d.click(QStringLiteral("btQuit")));
    // The result is ignored on purpose: the press may be taken or refused, but no confirmation box
    // may appear.
    d.click(QStringLiteral("btQuit"));
    QVERIFY(!d.scene.confirmQuit);
    d.advance(1500);
    scenario::verifyOnlyHomeLeft(d);
    QVERIFY(!d.scene.shapeMenu && !d.scene.bandeau);
}

void TestExercise67::lostFourTimes()
{
    Driver d({QSize(1280, 800), 5, QStringLiteral("Linux")});
    Exercise67* ex = enter(d, 1);
    QVERIFY(ex);
    // Each slot holds one domino, so the ring is full and can be checked, but the neighbours are
    // in the wrong order and the answer loses.
    placeChain(d, ex, 1, true);  // the ring backwards
    // The first three losses offer another try and show panel state 1. The fourth ends the game
    // with state 2.
    for (int essai = 1; essai <= 4; ++essai) {
        QVERIFY2(ex->boutonActif() && ex->btVerifier(), qPrintable(QString::number(essai)));
        d.advance(300);
        QVERIFY(d.clickAt(ex->btVerifier()->scenePos()));
        d.advance(600);
        QCOMPARE(ex->statut(), QStringLiteral("perdu"));
        if (essai == 4)
            break;
        QCOMPARE(d.scene.finExo->state(), 1);
        QCOMPARE(d.text(QStringLiteral("finExo.nbEssais")), ex67::texteEssais(essai));
        QVERIFY(d.click(QStringLiteral("finExo.btNouvelEssai")));
        QCOMPARE(ex->essai(), essai + 1);
        QCOMPARE(d.text(QStringLiteral("bandeau.essais")), QString::number(essai + 1));
        QVERIFY(!d.scene.finExo && ex->statut().isEmpty());
        // The dominoes stayed; the check button comes back once the ring has been broken.
        View* dom = ex->dominoArray().first();
        QCOMPARE(touchedSlots(ex, dom), 1);
        // The lambda runs at once so that slot can be const. 10 is the number of slots in this
        // game, and the check above makes sure one is found.
        const int slot = [&] {
            for (int s = 1; s <= 10; ++s)
                if (dom->child(u"cible")->sceneBoundingRect().intersects(ex->slot(s)->sceneBoundingRect()))
                    return s;
            return 0;
        }();
        // The second try breaks the ring by sending all the dominoes home, which empties the
        // gauge, then lays the losing ring again. The other tries move a single domino.
        if (essai == 2) {
            QVERIFY(d.click(QStringLiteral("bandeau.btReplace")));
            d.advance(1200);
            QVERIFY(!ex->boutonActif());
            QCOMPARE(d.find(QStringLiteral("bandeau.jauge"))->width(), 0.0);
            placeChain(d, ex, 1, true);
            continue;
        }
        // The next slot around, with 10 followed by 1. It already holds a domino, so one slot is
        // left empty and the check button must go.
        place(d, ex, dom, slot % 10 + 1);  // two on one slot
        QVERIFY(!ex->boutonActif());
        // Putting it back fills the ring again, which the start of the next round relies on.
        place(d, ex, dom, slot);
    }
    QCOMPARE(d.scene.finExo->state(), 2);
    QVERIFY(!d.scene.myTimer->running());
    d.click(QStringLiteral("bandeau.btReplace"));  // disarmed: the dominoes stay on the track
    d.advance(1200);
    for (View* dom : ex->dominoArray())
        QCOMPARE(touchedSlots(ex, dom), 1);
    QVERIFY(d.click(QStringLiteral("finExo.btVoirSolution")));
    d.advance(700);
    for (View* dom : ex->dominoArray()) {
        // The solution lays domino k on slot k + 1, turned the way that slot asks.
        View* s = ex->slot(dom->property("num").toInt() + 1);
        QVERIFY(QLineF(dom->scenePos(), s->scenePos()).length() < 0.5);
        QCOMPARE(dom->rotationDeg(), s->property("tourne").toDouble());
    }
    QVERIFY(d.click(QStringLiteral("btQuit")));
    // Once the last try is lost there is no game left to protect, so the quit button leaves
    // without asking.
    QVERIFY(!d.scene.confirmQuit);
    d.advance(1500);
    scenario::verifyOnlyHomeLeft(d);
}

void TestExercise67::quitDuringPlay_data()
{
    QTest::addColumn<QString>("moment");
    QTest::newRow("dominoes dealt out") << "dealing";
    QTest::newRow("a domino sliding") << "sliding";
    QTest::newRow("confirmation, then go on") << "continue";
}

void TestExercise67::quitDuringPlay()
{
    QFETCH(QString, moment);
    Driver d({QSize(1024, 768), 8, QStringLiteral("Linux")});
    scenario::openExercise(d, 6, 6);
    d.advance(500);
    QVERIFY(d.click(QStringLiteral("menu.validation.btValider")));
    // 800 falls while the dominoes are still being dealt out; 1700 is the wait enter() uses.
    d.advance(moment == QLatin1String("dealing") ? 800 : 1700);
    auto* ex = qobject_cast<Exercise67*>(d.scene.exercice());
    QVERIFY(ex);
    if (moment == QLatin1String("sliding")) {
        View* dom = ex->dominoArray().first();
        carry(d, dom, ex->slot(4)->scenePos());
        // Well short of the 700 that place() allows for the slide, so the domino is still moving
        // when the quit button is pressed.
        d.advance(100);
    }
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(400);
    QVERIFY(d.scene.confirmQuit);
    if (moment == QLatin1String("continue")) {
        QVERIFY(d.click(QStringLiteral("confirmQuit.btContinuer")));
        d.advance(700);
        // Going on must remove the box and leave the game's timer running.
        QVERIFY(!d.scene.confirmQuit && d.scene.myTimer->running());
        QVERIFY(d.click(QStringLiteral("btQuit")));
        d.advance(400);
    }
    QVERIFY(d.click(QStringLiteral("confirmQuit.btQuitter")));
    d.advance(1500);
    scenario::verifyOnlyHomeLeft(d);
    QVERIFY(!d.scene.shapeMenu && !d.scene.bandeau);
}

void TestExercise67::droppedOnTheControlsGoesHome_data() { scenario::addStageRows(); }

// A domino let go on the quit button or on "Tout replacer" goes back to its home place, and
// both buttons still answer.
void TestExercise67::droppedOnTheControlsGoesHome()
{
    QFETCH(QSize, stage);
    Driver d({stage, 6, QStringLiteral("Linux")});
    Exercise67* ex = enter(d, 2);
    QVERIFY(ex);
    View* first = ex->dominoArray().at(0);
    View* second = ex->dominoArray().at(1);
    // Read before either is moved and after enter() has waited for the deal, so these are the
    // places of rest.
    const QPointF home1 = first->scenePos(), home2 = second->scenePos();
    // No time passes between the two drops, so both dominoes travel home during the same wait.
    carry(d, first, d.bounds(QStringLiteral("btQuit")).center());
    carry(d, second, d.bounds(QStringLiteral("bandeau.btReplace")).center());
    d.advance(700);
    d.shootIfAsked(QStringLiteral("67-dropped-on-controls"));
    QVERIFY(QLineF(first->scenePos(), home1).length() < 0.5);
    QVERIFY(QLineF(second->scenePos(), home2).length() < 0.5);
    for (View* dom : {first, second})
        for (const QString& control : {QStringLiteral("bandeau"), QStringLiteral("btQuit")})
            QVERIFY(!dom->sceneBoundingRect().intersects(d.bounds(control)));

    // Puts a domino on the track first, so that "Tout replacer" has something to move. With all of
    // them at home, the check for 0 touched slots would prove nothing.
    place(d, ex, first, 1);
    QCOMPARE(touchedSlots(ex, first), 1);
    QVERIFY(d.click(QStringLiteral("bandeau.btReplace")));
    d.advance(1200);
    QCOMPARE(touchedSlots(ex, first), 0);
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(400);
    // The game is still going on, so here the quit button asks first, unlike after a win or a
    // final loss.
    QVERIFY(d.scene.confirmQuit);
}

// Gives this test its own main(), so it has to be built as a separate program from the other test.
QTEST_MAIN(TestExercise67)
#include "tst_exercise67.moc"
