/*
 * Checks a two-player duel in which each player picks the card naming the part of a pizza that is
 * gone. The first tests call the ex12 functions directly, over many seeds where chance is
 * involved. The others use enter to reach the countdown, then let findCard read the cards on
 * screen and choose a right or wrong one, so no test depends on which fractions were drawn. Each
 * played test ends in verifyOnlyHome, which demands that no view, tween, delayed call or frame
 * callback is left. Timings matter: play starts 5.5 s after enter, and a new pizza comes 0.5 s
 * after a right answer.
 */
#include "exercises/menu2/Exercise12.h"
#include "support/Driver.h"
#include "views/Palette.h"

#include <QTest>

#include <algorithm>
#include <set>

using ex12::Card;

// The pizza duel: its cards, judgement and draws on their own, then played by mouse and by
// touch from the home screen.
class TestExercise12 : public QObject {
    Q_OBJECT

private slots:
    void judgement_data();
    void judgement();
    void points_data();
    void points();
    void cardsOverManySeeds();
    void sizeOrder();
    void wholePizzaAtMostOnce();
    void duelByMouse_data();
    void duelByMouse();
    void duelByTouch_data();
    void duelByTouch();
    void cupsClearOfScorePanels_data();
    void cupsClearOfScorePanels();
    void quitLeavesNothingPending_data();
    void quitLeavesNothingPending();
    void closedPanelGoesHome();

private:
    // The cast is unchecked, so call this only while the duel is on the scene, after enter and
    // before going home.
    static Exercise12* game(Driver& d) { return static_cast<Exercise12*>(d.scene.exercice()); }
    static void enter(Driver& d);
    // A tap as a touch screen gives it, followed by the mouse events the system makes up.
    static bool tap(Driver& d, const QString& path) { return d.touchDown(path, 7) && d.touchUp(7, true); }
    static QString cardText(Driver& d, int zone, int k);
    static int findCard(Driver& d, int zone, bool right);
    static QStringList zoneTexts(Driver& d, int zone);
    static void verifyOnlyHome(Driver& d);
};


void TestExercise12::judgement_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("right");
    QTest::newRow("2/4 itself") << 2 << 4 << 4 << 2 << true;
    // A card a/b is right when it equals n/N, so other terms are accepted: 3/6 against 2 parts of
    // 4 gives 3 x 4 = 2 x 6. The first wrong row below gives 2 x 2 against 1 x 1.
    QTest::newRow("3/6 for 2 parts of 4") << 3 << 6 << 4 << 2 << true;
    QTest::newRow("\"1\" for a whole pizza of 5") << 1 << 1 << 5 << 5 << true;
    QTest::newRow("4/4 for a whole pizza of 5") << 4 << 4 << 5 << 5 << true;
    QTest::newRow("2/1 for 1 part of 2") << 2 << 1 << 2 << 1 << false;
    QTest::newRow("1/3 for 1 part of 2") << 1 << 3 << 2 << 1 << false;
    QTest::newRow("3/4 for 2 parts of 4") << 3 << 4 << 4 << 2 << false;
}

void TestExercise12::judgement()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, N);
    QFETCH(int, n);
    QFETCH(bool, right);
    QCOMPARE(ex12::isRight(a, b, N, n), right);
}

void TestExercise12::points_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("after");
    QTest::newRow("wrong at 0 stays 0") << 0 << false << 0;
    QTest::newRow("wrong at 4") << 4 << false << 3;
    QTest::newRow("right at 0") << 0 << true << 1;
    QTest::newRow("right at 9 ends at 10") << 9 << true << 10;
}

void TestExercise12::points()
{
    QFETCH(int, before);
    QFETCH(bool, right);
    QFETCH(int, after);
    QCOMPARE(ex12::pointsAfter(before, right), after);
}

void TestExercise12::cardsOverManySeeds()
{
    // Every draw ends (card 4 for N = 2, n = 1 and N = 3, n = 1 included) and keeps to its range.
    for (int N : {2, 3, 4, 5, 6, 7, 8, 10}) {
        for (int n = 1; n <= N; ++n) {
            for (std::uint32_t seed = 1; seed <= 150; ++seed) {
                // N and n go into the seed, so the cases don't all run on the same 150 seeds.
                Random r(seed * 97 + std::uint32_t(N * 11 + n));
                const auto cards = ex12::genereFractionsPizza(r, N, n);
                const QString where = QStringLiteral("N %1, n %2, seed %3").arg(N).arg(n).arg(seed);
                std::set<QString> texts;
                for (const Card& c : cards)
                    texts.insert(c.text());
                // The five cards must differ as written, not in value: 2/4 and 3/6 may lie side by
                // side, and both are then right.
                QVERIFY2(texts.size() == 5, qPrintable(where));
                // The first card is the plain answer n/N, except for a whole pizza, where it is
                // 1/1 with its flag set.
                QVERIFY(cards[0] == (n == N ? Card{1, 1, true} : Card{n, N}));
                const int d1 = cards[1].deno;
                QCOMPARE(cards[1].num, n);
                // The second card keeps n and changes the denominator by at most 2, staying within
                // 10. N itself is left out, and so is n, which would make a whole. For N = 5 and n
                // = 3 the range 3 to 7 leaves 4, 6 and 7.
                const int lo1 = N <= 3 ? N + 1 : N - 2, hi1 = N <= 3 ? N + 2 : N == 10 ? N - 1 : N + 2;
                QVERIFY2(d1 >= lo1 && d1 <= hi1 && d1 != N && d1 != n, qPrintable(where));
                const int m2 = cards[2].num;
                // The third card keeps N and changes the numerator by at most 2. Leaving out n and
                // N can narrow it to a single choice: for N = 4 and n = 2 the range is 3 to 4, and
                // only 3/4 remains.
                const int lo2 = n <= 2 ? n + 1 : n - 2, hi2 = n <= 2 ? n + 2 : n <= 8 ? n + 2 : n - 1;
                QVERIFY2(cards[2].deno == N && m2 >= lo2 && m2 <= hi2 && m2 != N && m2 != n, qPrintable(where));
                const int lo = std::max(1, n - 2), hi = std::min(10, n + 2);
                // For two parts the fourth card is fixed at 2/1, and at no other size may it be
                // 2/1. Otherwise it shares the second card's denominator and keeps its numerator
                // below N.
                QCOMPARE(cards[3] == (Card{2, 1}), N == 2);
                if (N > 2)
                    QVERIFY2(cards[3].deno == d1 && cards[3].num >= lo && cards[3].num <= hi && cards[3].num != n
                                 && cards[3].num < N,
                             qPrintable(where));
                const Card& c4 = cards[4];
                QVERIFY2(c4.num >= lo && c4.num <= hi && c4.num != n, qPrintable(where));
                // The last card uses either denominator and must avoid the numerator already taken
                // over it. For N = 3 and n = 1 the numerator can be 2 or 3, but 2 is used over
                // both denominators, so only 3 is left.
                QVERIFY2(c4.deno == N ? c4.num != m2 : c4.deno == d1 && c4.num != cards[3].num, qPrintable(where));
            }
        }
    }
}

void TestExercise12::sizeOrder()
{
    auto sorted = ex12::sizes();
    QCOMPARE(int(sorted.size()), 15);
    QCOMPARE(std::count(sorted.begin(), sorted.end(), 9), 0);
    // Sorting both sides shows that a shuffle only reorders the sizes: none is lost, added or
    // repeated more often than in the list.
    std::sort(sorted.begin(), sorted.end());
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        Random r(seed);
        auto order = ex12::shuffledSizes(r);
        std::sort(order.begin(), order.end());
        QCOMPARE(order, sorted);
    }
}

void TestExercise12::wholePizzaAtMostOnce()
{
    int games = 0, withWhole = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        Random r(seed);
        const auto order = ex12::shuffledSizes(r);
        int count1 = 0, wholes = 0;
        for (int k = 0; k < 45; ++k) {
            // The 45 draws go through the same order three times. drawN keeps the number of whole
            // pizzas in count1, which therefore has to live across the whole game for the limit of
            // one to hold.
            const int N = order[size_t(k % 15)];
            const int n = ex12::drawN(r, N, count1);
            QVERIFY(n >= 1 && n <= N);
            wholes += n == N;
        }
        QVERIFY(wholes <= 1);
        QCOMPARE(count1, wholes);
        ++games;
        withWhole += wholes;
    }
    // Without this, a drawN that never gave a whole pizza would pass the test.
    QVERIFY(withWhole > 0);
    QVERIFY(games > 0);
}

// ---------------------------------------------------------------------------------- played

void TestExercise12::enter(Driver& d)
{
    d.start();
    QVERIFY(d.click(QStringLiteral("menuApp.bt02")));
    d.advance(800);
    QVERIFY(d.click(QStringLiteral("md.bt02")));
    d.advance(800);
    QCOMPARE(d.scene.screen(), 6);
    QCOMPARE(d.scene.idExo, QStringLiteral("Ex.12"));
    QVERIFY(d.scene.background2);
    d.shootIfAsked(QStringLiteral("12-panel"));
    QVERIFY(d.click(QStringLiteral("menu.btValider")));
    // The panel and its background must be gone by now. The countdown is already under way, and
    // the waits in the tests are counted from the end of this step.
    d.advance(520);
    QVERIFY(!d.scene.menu && !d.scene.background2);
}

QString TestExercise12::cardText(Driver& d, int zone, int k)
{
    const QString card = QStringLiteral("zone%1.f%2").arg(zone).arg(k);
    // A whole pizza's card has no denominator to show, so the result is "1" for it and "3/4" for
    // an ordinary card.
    const QString deno = d.text(card + QStringLiteral(".deno"));
    return d.text(card + QStringLiteral(".num")) + (deno.isEmpty() ? QString() : u'/' + deno);
}

int TestExercise12::findCard(Driver& d, int zone, bool right)
{
    Exercise12* g = game(d);
    for (int k = 1; k <= 5; ++k) {
        const QStringList t = cardText(d, zone, k).split(u'/');
        // A card without a slash stands for a number of wholes, so "1" is judged as 1/1.
        const int b = t.size() > 1 ? t[1].toInt() : 1;
        if (ex12::isRight(t[0].toInt(), b, g->idPizza, g->num) == right)
            return k;
    }
    // Cards are numbered from 1, so 0 means that none fits. The path built from it names no card,
    // and the caller's click then fails.
    return 0;
}

QStringList TestExercise12::zoneTexts(Driver& d, int zone)
{
    QStringList out;
    for (int k = 1; k <= 5; ++k)
        out << cardText(d, zone, k);
    return out;
}

void TestExercise12::verifyOnlyHome(Driver& d)
{
    // The closing fades and removals have to finish first, or views on their way out would be
    // counted as leftovers.
    d.advance(1500);
    QCOMPARE(d.scene.screen(), 2);
    // App menu, title, right-hand panel, and on Windows the exit button.
    QCOMPARE(d.topViewNames().size(), d.device.isWindows() ? 4 : 3);
    QVERIFY(!d.scene.menu && !d.scene.activite && !d.scene.btQuit && !d.scene.confirmQuit && !d.scene.fondTrans);
    QCOMPARE(d.tweensRunning(), 0);
    QCOMPARE(d.callsPending(), 0);
    QCOMPARE(d.frameCallbacks(), 0);
    QCOMPARE(d.scene.stage.armedStageClicks(), 0);
}

void TestExercise12::duelByMouse_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<QSize>("stage");
    QTest::newRow("Linux, 4:3") << QStringLiteral("Linux") << QSize(1024, 768);
    QTest::newRow("Windows, 21:9") << QStringLiteral("Windows 11") << QSize(2560, 1080);
}

void TestExercise12::duelByMouse()
{
    QFETCH(QString, os);
    QFETCH(QSize, stage);
    Driver d({stage, 3, os});
    enter(d);
    // Play starts once, 5.5 s after the game.
    d.advance(2500);
    d.shootIfAsked(QStringLiteral("12-countdown"));
    // 2500 + 2960 = 5460 ms: the last moment checked before the start. The 40 ms further down
    // bring it to exactly 5500.
    d.advance(2960);
    Exercise12* g = game(d);
    QCOMPARE(g->count, 0);
    QVERIFY(!d.find(QStringLiteral("pizza")));
    d.advance(40);
    QCOMPARE(g->count, 1);
    QVERIFY(d.find(QStringLiteral("pizza")));
    QVERIFY(!d.find(QStringLiteral("wait1")) && !d.find(QStringLiteral("wait2")));
    // If the start were scheduled more than once, count would go past 1 during this wait.
    d.advance(1200);
    QCOMPARE(g->count, 1);
    d.shootIfAsked(QStringLiteral("12-duel"));

    // Exactly n parts are gone.
    int gone = 0;
    for (int k = 1; k <= g->idPizza; ++k)
        gone += d.find(QStringLiteral("pizza.p%1").arg(k))->alpha() == 0;
    QCOMPARE(gone, g->num);

    // A wrong click at 0 points costs nothing and re-deals only that player's cards.
    const QStringList before1 = zoneTexts(d, 1);
    QStringList before2 = zoneTexts(d, 2);
    QVERIFY(d.click(QStringLiteral("zone2.f%1").arg(findCard(d, 2, false))));
    QCOMPARE(g->score_2, 0);
    QCOMPARE(zoneTexts(d, 1), before1);
    QStringList after2 = zoneTexts(d, 2);
    // Sorted, the cards must be the same five as before: a wrong answer only changes their places,
    // and the pizza stays.
    std::sort(before2.begin(), before2.end());
    std::sort(after2.begin(), after2.end());
    QCOMPARE(after2, before2);
    // The red tint is full after 600 ms and has gone again by 2600 ms.
    d.advance(600);
    QCOMPARE(d.find(QStringLiteral("zone2"))->tintColor(), Palette::red);
    QCOMPARE(d.find(QStringLiteral("zone2"))->tintAmount(), 1.0);
    d.advance(2000);
    QCOMPARE(d.find(QStringLiteral("zone2"))->tintAmount(), 0.0);

    // Player 2 to 8, player 1 to 10: eighteen pizzas, the sizes again after fifteen.
    std::vector<int> sizes{g->idPizza};
    auto score = [&](int zone) {
        QVERIFY(d.click(QStringLiteral("zone%1.f%2").arg(zone).arg(findCard(d, zone, true))));
        // Just past the 0.5 s after which the next pizza comes, so idPizza is the new one when it
        // is stored.
        d.advance(600);
        if (g->score_1 < 10)
            sizes.push_back(g->idPizza);
    };
    for (int k = 0; k < 8; ++k)
        score(2);
    QCOMPARE(g->score_2, 8);
    QCOMPARE(d.find(QStringLiteral("score2.p8"))->alpha(), 1.0);
    QCOMPARE(d.find(QStringLiteral("score2.p9"))->alpha(), 0.0);
    for (int k = 0; k < 10; ++k)
        score(1);
    QCOMPARE(g->score_1, 10);
    QCOMPARE(int(sizes.size()), 18);
    // The order starts over after fifteen, so the sixteenth pizza has the size of the first.
    for (size_t k = 15; k < sizes.size(); ++k)
        QCOMPARE(sizes[k], sizes[k - 15]);
    QVERIFY(std::find(sizes.begin(), sizes.end(), 9) == sizes.end());

    // The final screen: the winner's cup on their (right) side.
    d.advance(600);
    d.shootIfAsked(QStringLiteral("12-final"));
    View* first = d.find(QStringLiteral("clip1"));
    View* second = d.find(QStringLiteral("clip2"));
    QVERIFY(first && second);
    QVERIFY(first->x() > 0.5 * d.scene.largeurScene);
    QCOMPARE(first->rotationDeg(), -90.0);
    QVERIFY(second->x() < 0.5 * d.scene.largeurScene);
    QCOMPARE(second->rotationDeg(), 90.0);
    QCOMPARE(d.find(QStringLiteral("score1.p10"))->alpha(), 1.0);
    QCOMPARE(d.find(QStringLiteral("btAgain"))->alpha(), 1.0);
    QCOMPARE(d.find(QStringLiteral("btQuit"))->y(), d.scene.hauteurScene / 2 - 0.7 * d.find(QStringLiteral("btQuit"))->height());
    QVERIFY(!d.click(QStringLiteral("zone1.f1")));

    // Redo: a new countdown at 0 points, no panel.
    QVERIFY(d.click(QStringLiteral("btAgain")));
    QVERIFY(!d.scene.menu);
    // The same exercise object goes on after a redo, so g is still valid, and its scores are reset
    // at once rather than at the end of the countdown.
    QCOMPARE(g->score_1, 0);
    QCOMPARE(g->score_2, 0);
    QVERIFY(d.find(QStringLiteral("wait1")));
    QVERIFY(!d.find(QStringLiteral("clip1")) && !d.find(QStringLiteral("btAgain")));
    d.advance(5520);
    QVERIFY(d.find(QStringLiteral("pizza")));
    QCOMPARE(d.find(QStringLiteral("score1.p1"))->alpha(), 0.0);

    // Quit through the confirmation.
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(400);
    QVERIFY(d.click(QStringLiteral("confirmQuit.btQuitter")));
    verifyOnlyHome(d);
}

void TestExercise12::duelByTouch_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<QSize>("stage");
    QTest::newRow("Linux, 16:10") << QStringLiteral("Linux") << QSize(1280, 800);
    QTest::newRow("Windows, 16:10") << QStringLiteral("Windows 11") << QSize(1280, 800);
    // Player 2's cards would lie beyond the default offscreen screen of 800x600.
    QTest::newRow("Linux, 16:9") << QStringLiteral("Linux") << QSize(1920, 1080);
}

void TestExercise12::duelByTouch()
{
    QFETCH(QString, os);
    QFETCH(QSize, stage);
    Driver d({stage, 8, os});
    d.shootIfAsked(QStringLiteral("12-touch-start"));
    enter(d);
    d.advance(5520);
    Exercise12* g = game(d);
    QCOMPARE(g->count, 1);

    // Two right taps, then a wrong one: it costs one point, not two.
    for (int k = 0; k < 2; ++k) {
        QVERIFY(tap(d, QStringLiteral("zone1.f%1").arg(findCard(d, 1, true))));
        d.advance(600);
    }
    QCOMPARE(g->score_1, 2);
    const QStringList before2 = zoneTexts(d, 2);
    // tap also sends the mouse events made up from the touch. If both counted, 2 points would fall
    // to 0. The two points won first are needed: from 1 point, the floor at 0 would give the same
    // result either way.
    QVERIFY(tap(d, QStringLiteral("zone1.f%1").arg(findCard(d, 1, false))));
    QCOMPARE(g->score_1, 1);
    QCOMPARE(zoneTexts(d, 2), before2);
    d.advance(100);
    QCOMPARE(g->score_1, 1);

    // Player 1's finger rests on a card while player 2 taps the right one: it counts.
    QVERIFY(d.touchDown(QStringLiteral("zone1.f%1").arg(findCard(d, 1, false)), 1));
    // The cards are looked up while the other finger, with its own id 1, is still down. Player 2's
    // tap has to count without waiting for that finger to lift.
    const int right2 = findCard(d, 2, true);
    QVERIFY(d.touchDown(QStringLiteral("zone2.f%1").arg(right2), 2));
    QVERIFY(d.touchUp(2));
    QCOMPARE(g->score_2, 1);
    QCOMPARE(g->score_1, 1);
    d.advance(600);
    // Put down before the new cards, the finger lifting now taps nothing.
    QVERIFY(d.touchUp(1));
    // If the lift were taken as a tap on the new card, the score would move to 2 or 0, so an
    // unchanged 1 shows that it was ignored.
    QCOMPARE(g->score_1, 1);

    // Player 2 on to 10; the cups go to the left.
    while (g->score_2 < 10) {
        QVERIFY(tap(d, QStringLiteral("zone2.f%1").arg(findCard(d, 2, true))));
        d.advance(600);
    }
    // clip1 is the winner's cup whoever wins. Player 2 sits on the left, so here it stands at a
    // quarter of the width, where the mouse test had it on the right.
    QCOMPARE(d.find(QStringLiteral("clip1"))->x(), 0.25 * d.scene.largeurScene);
    QCOMPARE(d.find(QStringLiteral("clip1"))->rotationDeg(), 90.0);
    QCOMPARE(d.find(QStringLiteral("clip2"))->x(), 0.75 * d.scene.largeurScene);
    d.advance(600);
    d.shootIfAsked(QStringLiteral("12-final-left"));
    // The quit button, moved up, now leads home.
    QVERIFY(tap(d, QStringLiteral("btQuit")));
    verifyOnlyHome(d);
}

void TestExercise12::cupsClearOfScorePanels_data()
{
    QTest::addColumn<QSize>("stage");
    QTest::addColumn<int>("winner");
    // Tells whether the cups must stand exactly at a quarter and three quarters of the width. On
    // stages of 2:1 and wider the exact place is left open, and only size, turn and clearance are
    // checked.
    QTest::addColumn<bool>("atQuarters");
    QTest::newRow("4:3") << QSize(1024, 768) << 1 << true;
    QTest::newRow("16:10") << QSize(1280, 800) << 2 << true;
    QTest::newRow("16:9") << QSize(1920, 1080) << 1 << true;
    QTest::newRow("1.8:1") << QSize(1944, 1080) << 2 << true;
    QTest::newRow("2:1") << QSize(2160, 1080) << 1 << false;
    QTest::newRow("19.5:9") << QSize(2340, 1080) << 2 << false;
    QTest::newRow("21:9") << QSize(2560, 1080) << 1 << false;
}

// The cups keep the size and turn the game gives them, at the quarters of the stage where
// they fit there, and never reach a score panel or the middle buttons.
void TestExercise12::cupsClearOfScorePanels()
{
    QFETCH(QSize, stage);
    QFETCH(int, winner);
    QFETCH(bool, atQuarters);
    Driver d({stage, 5, QStringLiteral("Linux")});
    enter(d);
    d.advance(5520);
    Exercise12* g = game(d);
    while ((winner == 1 ? g->score_1 : g->score_2) < 10) {
        QVERIFY(d.click(QStringLiteral("zone%1.f%2").arg(winner).arg(findCard(d, winner, true))));
        d.advance(600);
    }
    d.advance(600);
    d.shootIfAsked(QStringLiteral("12-cups"));
    const double W = d.scene.largeurScene;
    View* first = d.find(QStringLiteral("clip1"));
    View* second = d.find(QStringLiteral("clip2"));
    QVERIFY(first && second);
    QVERIFY(qFuzzyCompare(first->height(), W / 4));
    QVERIFY(qFuzzyCompare(second->width(), first->width()));
    // Mirrors the expected values for the winner's side: W / 2 + W / 4 gives 0.75 W when player 1
    // wins, and 0.25 W when player 2 does. The turns change sign with it.
    const double side = winner == 1 ? 1 : -1;
    QCOMPARE(first->rotationDeg(), -90.0 * side);
    QCOMPARE(second->rotationDeg(), 90.0 * side);
    if (atQuarters) {
        QCOMPARE(first->x(), W / 2 + side * W / 4);
        QCOMPARE(second->x(), W / 2 - side * W / 4);
    }
    for (const QString& cup : {QStringLiteral("clip1"), QStringLiteral("clip2")})
        for (const QString& other : {QStringLiteral("score1"), QStringLiteral("score2"), QStringLiteral("btQuit"),
                                     QStringLiteral("btAgain")})
            QVERIFY2(!d.bounds(cup).intersects(d.bounds(other)), qPrintable(cup + QStringLiteral(" over ") + other));
}

void TestExercise12::quitLeavesNothingPending_data()
{
    QTest::addColumn<bool>("right");
    QTest::newRow("a next pizza pending") << true;
    QTest::newRow("a tint removal pending") << false;
}

void TestExercise12::quitLeavesNothingPending()
{
    QFETCH(bool, right);
    Driver d({QSize(2560, 1080), 5, QStringLiteral("Linux")});
    enter(d);
    d.advance(5520);
    Exercise12* g = game(d);
    // One click on player 1's card sets off the delayed step of this row: the next pizza after a
    // right answer, the tint and its removal after a wrong one.
    QVERIFY(d.click(QStringLiteral("zone1.f%1").arg(findCard(d, 1, right))));
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(300);
    QVERIFY(d.visible(QStringLiteral("confirmQuit")));
    QVERIFY(!d.click(QStringLiteral("zone2.f1")));  // under the veil
    // Under the box, a finger on a card counts for nothing.
    tap(d, QStringLiteral("zone2.f1"));
    QCOMPARE(g->score_2, 0);
    // Quit before the next pizza comes (0.5 s), or with the tint on and its removal to come.
    d.advance(right ? 0 : 1100);
    View* zone1 = d.find(QStringLiteral("zone1"));
    QCOMPARE(zone1->tintAmount(), right ? 0.0 : 1.0);
    QVERIFY(d.click(QStringLiteral("confirmQuit.btQuitter")));
    const int count = g->count;
    // For a right answer this reaches 750 ms, past the moment the next pizza was due, so an
    // unchanged count shows that the delayed call was dropped. zone1 and g are read here, before
    // verifyOnlyHome lets the scene finish clearing.
    d.advance(450);  // the views fade out
    QCOMPARE(g->count, count);  // no next pizza
    QCOMPARE(zone1->tintAmount(), right ? 0.0 : 1.0);  // no tint coming off
    // While it fades the button still exists but must not react, or a second press could start
    // another way out.
    QVERIFY(!d.scene.btQuit->takesPresses());
    verifyOnlyHome(d);
}

void TestExercise12::closedPanelGoesHome()
{
    Driver d({QSize(1024, 768), 1, QStringLiteral("Linux")});
    // The panel is reached without enter, which would confirm it and start the game.
    d.start();
    QVERIFY(d.click(QStringLiteral("menuApp.bt02")));
    d.advance(800);
    QVERIFY(d.click(QStringLiteral("md.bt02")));
    d.advance(800);
    QVERIFY(d.click(QStringLiteral("menu.btClose")));
    verifyOnlyHome(d);
    // verifyOnlyHome doesn't look at the panel's background, so it is checked here.
    QVERIFY(!d.scene.background2);
}

// The moc include has to follow the class, because its code refers to the slots declared there.
QTEST_MAIN(TestExercise12)
#include "tst_exercise12.moc"
