/*
 * Plays both sliding-fraction games through the whole scene, from opening the exercise to the
 * return home, with simulated pointer and touch input. Time moves when a test advances the
 * Driver's clock, so each wait is chosen to land in a given phase: growth, slide, fall, tint or
 * panel. The tests don't know which fractions will come, so they ask the game's own box rule which
 * box is right, then drop there or elsewhere. Each test ends by checking that only the home screen
 * is left.
 */
#include "exercises/menu4/Exercise24.h"
#include "exercises/menu5/Exercise56.h"
#include "support/Driver.h"
#include "support/Scenario.h"
#include "views/Palette.h"

#include <QTest>

using sliding::Terms;

// The two sliding-fraction games played from the home screen: real presses and drags on a
// manual clock.
class TestSlidingGamePlay : public QObject {
    Q_OBJECT

private slots:
    void game24();
    void game56();
    void dropWhileGrowing();
    void oneGameFromTheLevelScreen();
    void copyReleasedDuringTheTint();
    void quitBetweenReplayAndGame();
    void releaseOffTheCopyEndsTheDrag();
    void leaveAtAnyMoment_data();
    void leaveAtAnyMoment();

private:
    using Test = bool (*)(int, int, const Terms&, QString&);
    static SlidingGame* open(Driver& d, bool game24);
    static SlidingGame* start(Driver& d, bool game24, int level);
    static int rightBox(Test test, int level, View* token);
    static QPointF onGame(Driver& d, double x, double y);
    static QPointF boxCentre(Driver& d, int box);
    static View* riding(SlidingGame* g);
    static View* nextRiding(Driver& d, SlidingGame* g);
    static void dropIn(Driver& d, View* token, const QPointF& at);
    static void onlyHomeLeft(Driver& d);
};

SlidingGame* TestSlidingGamePlay::open(Driver& d, bool game24)
{
    if (game24)
        scenario::openExercise(d, 4, 9);
    else
        scenario::openExercise(d, 5, 6);
    return qobject_cast<SlidingGame*>(d.scene.exercice());
}

// Opens the game, picks the level and presses btGo. Level 1 is already chosen on opening, so no
// button is pressed for it. After the last 400 ms the game has replaced the level panel and its
// first token is still growing. Gives null if the game or btGo can't be reached.
SlidingGame* TestSlidingGamePlay::start(Driver& d, bool game24, int level)
{
    SlidingGame* g = open(d, game24);
    if (!g)
        return nullptr;
    if (level > 1)
        d.click(QStringLiteral("menu.t%1").arg(level));
    d.advance(600);
    if (!d.click(QStringLiteral("menu.btGo")))
        return nullptr;
    d.advance(400);
    return g;
}

// Reads the fraction from the token's num and den properties and tries boxes 1 to 4 with the given
// rule. Returns the first box that accepts it, or 0 if none does; the messages of refused boxes
// are dropped.
int TestSlidingGamePlay::rightBox(Test test, int level, View* token)
{
    const Terms t{token->property("num").toInt(), token->property("den").toInt()};
    for (int b = 1; b <= 4; ++b) {
        QString erreur;
        if (test(level, b, t, erreur))
            return b;
    }
    return 0;
}

// Turns a point in the game's own coordinates into a scene point for the pointer. The game view
// has to exist when this is called.
QPointF TestSlidingGamePlay::onGame(Driver& d, double x, double y)
{
    return d.find(QStringLiteral("game"))->mapToScene(QPointF(x, y));
}

QPointF TestSlidingGamePlay::boxCentre(Driver& d, int box) { return onGame(d, sliding::objetCibleX[size_t(box - 1)], 245); }

// The oldest token grown and still riding.
View* TestSlidingGamePlay::riding(SlidingGame* g)
{
    // A y below 100 leaves out tokens that have fallen towards the boxes, centred at 245, and a
    // width above 79 leaves out those still growing.
    for (const auto& t : g->tabNumber())
        if (t && t->y() < 100 && t->width() > 79)
            return t;
    return nullptr;
}

// The oldest riding token, once one has come.
View* TestSlidingGamePlay::nextRiding(Driver& d, SlidingGame* g)
{
    // Twenty steps of 250 ms make 5 s, more than the longest gap of 3.2 s plus a token's growth.
    // If none has come by then, the result is null.
    for (int i = 0; i < 20 && !riding(g); ++i)
        d.advance(250);
    return riding(g);
}

// The token is pressed where it is and its copy taken to `at`.
void TestSlidingGamePlay::dropIn(Driver& d, View* token, const QPointF& at)
{
    // The clock stands still through press, move and release, so the token can't slide away
    // between them.
    d.pointerPress(token->mapToScene(QPointF(0, 0)));
    d.pointerMove(at);
    d.pointerRelease(at);
}

// A failed check returns from this helper only, not from the test, so it is called as a test's
// last step.
void TestSlidingGamePlay::onlyHomeLeft(Driver& d)
{
    d.advance(1500);  // the home screen's own entrance
    scenario::verifyOnlyHomeLeft(d);
    QVERIFY(!d.scene.myTimer);
    QVERIFY(!d.find(QStringLiteral("game")));
}

void TestSlidingGamePlay::game24()
{
    Driver d;
    SlidingGame* g = open(d, true);
    QVERIFY(g);
    QCOMPARE(d.scene.level, 1.0);
    QCOMPARE(d.find(QStringLiteral("menu.t1.fond"))->tintColor(), Palette::fieldRight);
    QCOMPARE(d.state(QStringLiteral("menu.info")), 1);
    QVERIFY(d.click(QStringLiteral("menu.t2")));
    d.advance(600);
    QCOMPARE(d.scene.level, 2.0);
    QCOMPARE(d.state(QStringLiteral("menu.info")), 2);
    QCOMPARE(d.find(QStringLiteral("menu.t2.fond"))->tintColor(), Palette::blue);
    QCOMPARE(d.find(QStringLiteral("menu.t1.fond"))->tintColor(), Palette::grey);
    QVERIFY(d.click(QStringLiteral("menu.btGo")));
    d.advance(400);
    QVERIFY(!d.scene.menu);
    QVERIFY(d.visible(QStringLiteral("game")));
    // Level 2's last box takes values above 2.
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(d.state(QStringLiteral("game.etiquette%1").arg(i)), ex24::etiquettes(2)[size_t(i - 1)]);
    QCOMPARE(d.text(QStringLiteral("game.etiquette4.val")), QStringLiteral("supérieure à 2"));
    QCOMPARE(g->compteurNum(), 1);
    QVERIFY(d.scene.myTimer && d.scene.myTimer->delay() == 3200.0);

    // Right boxes score, and a copy over two boxes lands in the later one.
    d.advance(800);
    int scored = 0, across = 0;
    while (scored < 4) {
        View* token = nextRiding(d, g);
        QVERIFY(token);
        const int box = rightBox(ex24::testSiBonneBoite24, 2, token);
        QVERIFY(box > 0);
        // For box 3 the drop point is midway between the centres of boxes 2 and 3. Box 1 has no
        // earlier neighbour, so its own centre is used.
        const QPointF at = box > 1 ? (boxCentre(d, box - 1) + boxCentre(d, box)) / 2 : boxCentre(d, box);
        across += box > 1;
        // The token is destroyed after its fall, and a guarded pointer turns null then. The raw
        // pointer must not be used after the advance.
        QPointer<View> t(token);
        dropIn(d, token, at);
        QCOMPARE(d.state(QStringLiteral("game.bureau.visage")), 1);
        d.advance(600);
        QVERIFY(!t);
        ++scored;
        QCOMPARE(d.text(QStringLiteral("game.scoreT")), QString::number(scored));
    }
    // Had all four tokens belonged to box 1, no drop across two boxes would have been tried.
    QVERIFY(across > 0);

    // Dropped outside every box: the copy flies back and the token rides on.
    View* token = nextRiding(d, g);
    QVERIFY(token);
    const double x = token->x();
    dropIn(d, token, onGame(d, -100, -200));
    QVERIFY(!g->isDragging());
    d.advance(400);
    QVERIFY(!d.find(QStringLiteral("game.copie")));
    QVERIFY(token->x() > x);
    QCOMPARE(token->alpha(), 1.0);
    QCOMPARE(d.text(QStringLiteral("game.scoreT")), QString::number(scored));

    // A wrong box ends the game with its message and the score.
    const int box = rightBox(ex24::testSiBonneBoite24, 2, token);
    const int wrong = box == 1 ? 2 : 1;
    // The fraction is read and the message worked out before the drop, because the token's
    // container is gone by the time the end panel shows.
    const Terms t{token->property("num").toInt(), token->property("den").toInt()};
    QString expected;
    QVERIFY(!ex24::testSiBonneBoite24(2, wrong, t, expected));
    dropIn(d, token, boxCentre(d, wrong));
    d.advance(600);
    QCOMPARE(g->phase(), SlidingGame::Phase::Ending);
    QVERIFY(!d.scene.myTimer);
    d.advance(700);
    QCOMPARE(g->phase(), SlidingGame::Phase::EndPanel);
    QVERIFY(!d.find(QStringLiteral("game.container")));
    QCOMPARE(d.text(QStringLiteral("game.bilan.sortie")), expected);
    QCOMPARE(d.text(QStringLiteral("game.bilan.score")), QString::number(scored));
    // On the red backdrop the quit button's red disc takes a white ring.
    QCOMPARE(d.scene.shapeMenu->tintColor(), Palette::red);
    QVERIFY(d.visible(QStringLiteral("btQuit.anneau")));

    // Replay: same level, score and pace from the start.
    QVERIFY(d.click(QStringLiteral("game.bilan.bt02")));
    d.advance(400);
    QCOMPARE(g->phase(), SlidingGame::Phase::Playing);
    QVERIFY(!d.visible(QStringLiteral("btQuit.anneau")));
    QCOMPARE(d.scene.level, 2.0);
    QCOMPARE(d.text(QStringLiteral("game.scoreT")), QStringLiteral("0"));
    QCOMPARE(g->compteurNum(), 1);
    // A pace carried over from the finished game would show here as a shorter delay, 3170 ms after
    // a single tick.
    QCOMPARE(d.scene.myTimer->delay(), 3200.0);

    // Left alone, the first token reaches the end after its growth and 22 s.
    d.advance(22000);
    QCOMPARE(g->phase(), SlidingGame::Phase::Playing);
    QCOMPARE(d.state(QStringLiteral("game.bureau.visage")), 4);
    d.advance(1300);
    QCOMPARE(g->phase(), SlidingGame::Phase::EndPanel);
    QCOMPARE(d.text(QStringLiteral("game.bilan.sortie")), QStringLiteral("Temps écoulé..."));
    QCOMPARE(d.text(QStringLiteral("game.bilan.score")), QStringLiteral("0"));

    // Back to the level screen: level 1 again.
    QVERIFY(d.click(QStringLiteral("game.bilan.bt01")));
    d.advance(400);
    QVERIFY(!d.find(QStringLiteral("game")) && !d.scene.btQuit);
    QCOMPARE(d.scene.level, 1.0);
    QCOMPARE(d.state(QStringLiteral("menu.info")), 1);
    QCOMPARE(d.find(QStringLiteral("menu.t1.fond"))->tintColor(), Palette::fieldRight);
    QVERIFY(d.click(QStringLiteral("menu.btClose")));
    d.advance(400);
    onlyHomeLeft(d);
}

void TestSlidingGamePlay::game56()
{
    Driver d;
    SlidingGame* g = start(d, false, 3);
    QVERIFY(g);
    QCOMPARE(d.scene.options, (QVariantList{0, 3}));
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(d.state(QStringLiteral("game.etiquette%1").arg(i)), ex56::etiquettes(3)[size_t(i - 1)]);
    d.advance(800);
    View* token = riding(g);
    QVERIFY(token);
    // By touch: the copy follows the finger and goes where it lifts.
    const int box = rightBox(ex56::testSiBonneBoite39, 3, token);
    QVERIFY(d.touchDrag(QStringLiteral("game.container.%1").arg(token->objectName()), boxCentre(d, box)));
    QVERIFY(!g->isDragging());
    d.advance(600);
    QCOMPARE(d.text(QStringLiteral("game.scoreT")), QStringLiteral("1"));

    token = nextRiding(d, g);
    QVERIFY(token);
    // Steps to the next box and wraps round: right box 2 gives 3, right box 4 gives 1. As one box
    // is right for each fraction, the result is a wrong one.
    const int wrong = rightBox(ex56::testSiBonneBoite39, 3, token) % 4 + 1;
    const Terms t{token->property("num").toInt(), token->property("den").toInt()};
    QString expected;
    QVERIFY(!ex56::testSiBonneBoite39(3, wrong, t, expected));
    dropIn(d, token, boxCentre(d, wrong));
    d.advance(1300);
    QCOMPARE(d.text(QStringLiteral("game.bilan.sortie")), expected);
    QCOMPARE(d.text(QStringLiteral("game.bilan.score")), QStringLiteral("1"));
    // The quit button leaves at once from the end panel.
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(400);
    onlyHomeLeft(d);
}

// A drop during the growth stops the slide still waiting for its delay: the token falls
// straight into its box and is tested there.
void TestSlidingGamePlay::dropWhileGrowing()
{
    Driver d;
    SlidingGame* g = start(d, true, 3);
    QVERIFY(g);
    d.advance(200);
    View* token = d.find(QStringLiteral("game.container.num0"));
    QVERIFY(token && token->width() < 79);
    const int box = rightBox(ex24::testSiBonneBoite24, 3, token);
    dropIn(d, token, boxCentre(d, box));
    QCOMPARE(token->x(), sliding::objetCibleX[size_t(box - 1)]);
    // This leaves time for the waiting slide to begin; an unchanged x shows that the drop
    // cancelled it.
    d.advance(450);
    QCOMPARE(token->x(), sliding::objetCibleX[size_t(box - 1)]);
    d.advance(200);
    QCOMPARE(d.text(QStringLiteral("game.scoreT")), QStringLiteral("1"));
    QCOMPARE(g->phase(), SlidingGame::Phase::Playing);
    // The token has left the list after its test, and the next one is not due until 3.2 s into the
    // game.
    QVERIFY(g->tabNumber().empty());
    QVERIFY(d.click(QStringLiteral("btQuit")));
    onlyHomeLeft(d);
}

// The first press of btGo takes every button of the panel away: one game, one spawn timer.
void TestSlidingGamePlay::oneGameFromTheLevelScreen()
{
    Driver d;
    SlidingGame* g = open(d, false);
    QVERIFY(g);
    d.advance(600);
    QVERIFY(d.click(QStringLiteral("menu.btGo")));
    d.advance(100);
    // The results of these three clicks are not checked. Whether or not they reach a button, the
    // game must end up with one token, one timer and level 1, not 3.
    d.click(QStringLiteral("menu.btGo"));
    d.click(QStringLiteral("menu.btClose"));
    d.click(QStringLiteral("menu.t3"));
    d.advance(400);
    QCOMPARE(d.scene.screen(), 30);
    QCOMPARE(d.scene.level, 1.0);
    QCOMPARE(g->phase(), SlidingGame::Phase::Playing);
    QCOMPARE(g->compteurNum(), 1);
    QCOMPARE(d.scene.myTimer->parent(), g);
    // findChildren searches the whole tree below the game, so a second timer at any depth would be
    // counted.
    QCOMPARE(g->findChildren<Timer*>().size(), 1);
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(400);
    onlyHomeLeft(d);
}

// Released over a box during the red tint, a copy is neither placed nor tested; it goes with
// the end panel.
void TestSlidingGamePlay::copyReleasedDuringTheTint()
{
    Driver d;
    SlidingGame* g = start(d, true, 1);
    QVERIFY(g);
    // The first token is now just short of the end, while the second, which came 3.2 s later, is
    // still on its way and can be dragged.
    d.advance(22400);
    View* first = d.find(QStringLiteral("game.container.num0"));
    QVERIFY(first);
    View* second = d.find(QStringLiteral("game.container.num1"));
    QVERIFY(second);
    d.pointerPress(second->mapToScene(QPointF(0, 0)));
    d.pointerMove(boxCentre(d, rightBox(ex24::testSiBonneBoite24, 1, second)));
    QVERIFY(g->isDragging());
    d.advance(250);  // the first token reaches the end
    QCOMPARE(g->phase(), SlidingGame::Phase::Ending);
    d.pointerRelease(boxCentre(d, 1));
    QVERIFY(!g->isDragging());
    QVERIFY(d.find(QStringLiteral("game.copie")));
    // The dragged token stays dim here, whereas a drag that ends during play brings it back to
    // 1.0.
    QCOMPARE(second->alpha(), 0.3);
    d.advance(700);
    QCOMPARE(g->phase(), SlidingGame::Phase::EndPanel);
    QVERIFY(!d.find(QStringLiteral("game.copie")));
    // A tested copy would show either way: a right one as score 1, a wrong one as the rule's
    // message in place of this text.
    QCOMPARE(d.text(QStringLiteral("game.bilan.sortie")), QStringLiteral("Temps écoulé..."));
    QCOMPARE(d.text(QStringLiteral("game.bilan.score")), QStringLiteral("0"));
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(400);
    onlyHomeLeft(d);
}

// A quit in the replay's 0.3 s: no new game, nothing left running.
void TestSlidingGamePlay::quitBetweenReplayAndGame()
{
    Driver d;
    SlidingGame* g = start(d, false, 1);
    QVERIFY(g);
    d.advance(24000);
    QCOMPARE(g->phase(), SlidingGame::Phase::EndPanel);
    QVERIFY(d.click(QStringLiteral("game.bilan.bt02")));
    d.advance(100);
    // With a replay pending, bt01 must have no effect, so the phase stays Replaying.
    d.click(QStringLiteral("game.bilan.bt01"));
    QCOMPARE(g->phase(), SlidingGame::Phase::Replaying);
    QVERIFY(d.click(QStringLiteral("btQuit")));
    // This runs well past the 0.3 s wait, so a replay that survived the quit would have started by
    // now.
    d.advance(1000);
    onlyHomeLeft(d);
}

// The drag ends on any release, off the copy or off the stage, and on a lost grab.
void TestSlidingGamePlay::releaseOffTheCopyEndsTheDrag()
{
    Driver d;
    SlidingGame* g = start(d, true, 1);
    QVERIFY(g);
    d.advance(800);
    View* token = d.find(QStringLiteral("game.container.num0"));
    d.pointerPress(token->mapToScene(QPointF(0, 0)));
    d.pointerMove(onGame(d, -100, -200));
    QVERIFY(g->isDragging());
    d.pointerRelease(QPointF(-40, -40));
    QVERIFY(!g->isDragging());
    d.advance(400);
    QVERIFY(!d.find(QStringLiteral("game.copie")));
    QCOMPARE(token->alpha(), 1.0);

    // A fly-back takes its own copy only: a new drag started during it keeps its copy.
    d.pointerPress(token->mapToScene(QPointF(0, 0)));
    d.pointerMove(onGame(d, -100, -200));
    d.pointerRelease(onGame(d, -100, -200));
    d.advance(100);
    d.pointerPress(token->mapToScene(QPointF(0, 0)));
    d.pointerMove(onGame(d, 0, -200));
    View* copy = g->copie();
    QVERIFY(copy && g->isDragging());
    // It is now 400 ms since the first copy was released, time enough for its fly-back to end; the
    // second copy must still be the same object.
    d.advance(300);
    QCOMPARE(g->copie(), copy);
    d.loseGrab();
    QVERIFY(!g->isDragging());
    d.advance(400);
    QVERIFY(!g->copie());
    QCOMPARE(g->phase(), SlidingGame::Phase::Playing);
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(400);
    onlyHomeLeft(d);
}

void TestSlidingGamePlay::leaveAtAnyMoment_data()
{
    QTest::addColumn<QString>("moment");
    // Each name is also the key that the test compares with. A name it has no branch for would be
    // played like the tint row.
    for (const char* m : {"title bounce", "start", "fly-back", "fall", "tint", "end panel", "panel rising", "levels"})
        QTest::newRow(m) << QString::fromLatin1(m);
}

void TestSlidingGamePlay::leaveAtAnyMoment()
{
    QFETCH(QString, moment);
    Driver d;
    // The length of the name picks the game: "start" with 5 characters and "end panel" with 9 are
    // odd and play game 56, the other six play game 24. Renaming a row can change the game it
    // covers.
    SlidingGame* g = open(d, moment.size() % 2 == 0);
    QVERIFY(g);
    if (moment == QLatin1String("title bounce")) {
        d.advance(100);
        QVERIFY(d.click(QStringLiteral("menu.btClose")));
        d.advance(400);
        onlyHomeLeft(d);
        return;
    }
    d.advance(600);
    QVERIFY(d.click(QStringLiteral("menu.btGo")));
    d.advance(320);
    if (moment == QLatin1String("fly-back") || moment == QLatin1String("fall")) {
        d.advance(800);
        View* token = d.find(QStringLiteral("game.container.num0"));
        dropIn(d, token, moment == QLatin1String("fall") ? boxCentre(d, 2) : onGame(d, 0, -200));
        d.advance(100);
        // Over a box the copy is gone at once and the token itself falls; in a fly-back the copy
        // is still there after 100 ms. The bool conversion gives both branches of the conditional
        // the same type.
        QVERIFY(moment == QLatin1String("fall") ? !g->copie() : bool(d.find(QStringLiteral("game.copie"))));
    } else if (moment != QLatin1String("start")) {
        // About 23.1 s after btGo the first token has reached the end and the tint is running. The
        // tint row quits here; the other rows in this branch wait longer.
        d.advance(22800);
        QCOMPARE(g->phase(), SlidingGame::Phase::Ending);
        if (moment == QLatin1String("end panel"))
            d.advance(700);
        else if (moment == QLatin1String("panel rising"))
            d.advance(250);
        else if (moment == QLatin1String("levels")) {
            d.advance(700);
            QVERIFY(d.click(QStringLiteral("game.bilan.bt01")));
            d.advance(700);
            QVERIFY(d.click(QStringLiteral("menu.btClose")));
            d.advance(400);
            onlyHomeLeft(d);
            return;
        }
    }
    QVERIFY(d.click(QStringLiteral("btQuit")));
    onlyHomeLeft(d);
}

QTEST_MAIN(TestSlidingGamePlay)
#include "tst_slidinggame_play.moc"
