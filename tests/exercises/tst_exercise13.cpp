/*
 * Tests the rules of a fraction game as plain functions, then plays the game through a simulated
 * clock. The rule tests feed fixed rows or many seeds to the ex13 functions. The played tests
 * build a Driver from a stage size, a seed and a platform name, pass through startLevel and
 * usually waitLoaded, then alternate clicks with time steps and read the result from the views and
 * the game object. Time moves on by explicit steps, so the millisecond values are part of what is
 * checked. The helpers choose shuttles by comparing their fractions with the target currently on
 * the dashboard, so they have to run again after each target change.
 */
#include "exercises/menu2/Exercise13.h"
#include "shell/HomeScreen.h"
#include "support/Driver.h"
#include "support/Scenario.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <set>

using ex13::Frac;
// Qt Test keeps table cells as QVariant, so Frac has to be a registered metatype before
// addColumn<Frac> and QFETCH can carry it.
Q_DECLARE_METATYPE(Frac)

// The space-shuttle game: its draws and checks on their own, then played on the clock from
// the home screen.
class TestExercise13 : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test and pairs it by name with the slot ending in _data,
    // which supplies its rows. Rename both together, and keep helpers out of this section or they
    // would be taken for tests.
    void poolsOverManySeeds_data();
    void poolsOverManySeeds();
    void targetDisplay_data();
    void targetDisplay();
    void check_data();
    void check();
    void positions_data();
    void positions();
    void claim_data();
    void claim();
    void shuttlesClearOfShip_data();
    void shuttlesClearOfShip();
    void clicksIgnoredUntilLoaded_data();
    void clicksIgnoredUntilLoaded();
    void wonAtLevel1ThenRedoThenHome();
    void bothHalvesDuringOneFlight();
    void countdownPausedResumedFresh();
    void timeOutExplodesOneByOne();
    void thirdErrorDuringFlightOpensOnePanel();
    void wonAtLevel3ReleasesTheTimer();
    void leftThroughTheEndPanel_data();
    void leftThroughTheEndPanel();

private:
    // The cast is unchecked, so it holds only while this exercise is the one open in the scene,
    // that is after startLevel and before the return to the home screen.
    static Exercise13* game(Driver& d) { return static_cast<Exercise13*>(d.scene.exercice()); }
    static void startLevel(Driver& d, int level);
    static void waitLoaded(Driver& d);
    static Frac shown(Driver& d);
    // A shuttle still listening, equal (or not) to the target shown; -1 if none.
    static int shuttle(Driver& d, bool right, const std::set<int>& hit);
    static void verifyOnlyHome(Driver& d);
};


void TestExercise13::poolsOverManySeeds_data()
{
    QTest::addColumn<int>("niveau");
    QTest::newRow("level 1") << 1;
    QTest::newRow("level 2") << 2;
    QTest::newRow("level 3") << 3;
}

// The draw is checked against the pools themselves rather than a copied list. The shares add up to
// the number of shuttles: 5 pools giving one make 5 at level 1, 4 giving two make 8 at level 2, 5
// giving two make 10 at level 3.
void TestExercise13::poolsOverManySeeds()
{
    QFETCH(int, niveau);
    const auto& pools = ex13::pools(niveau);
    QCOMPARE(int(pools.size()), niveau == 2 ? 4 : 5);
    // Filled across all the seeds of the level, then compared with the full content of the pools
    // once the loop is over.
    std::set<std::pair<int, int>> seen;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        Random r(seed);
        const ex13::Draw draw = ex13::choixFraction(r, niveau);
        QCOMPARE(int(draw.arrayF.size()), ex13::maxNavettes(niveau));
        // Sorts copies by numerator, then denominator, so that two lists with the same fractions
        // in another order become identical. Ordering by value would leave 1/2 and 2/4 tied and
        // their order open.
        auto sorted = [](std::vector<Frac> v) {
            std::sort(v.begin(), v.end(), [](const Frac& a, const Frac& b) { return std::pair(a.n, a.d) < std::pair(b.n, b.d); });
            return v;
        };
        QVERIFY(sorted(draw.arrayF) == sorted(draw.arrayF_shuffle));  // a permutation
        // Each pool gives its share: one at level 1 (9/10 may stand for pool 1 or 5), two above.
        std::map<int, int> perPool;
        // A fraction is credited to each pool that contains it, so at level 1 a drawn 9/10 counts
        // for pool 1 and for pool 5. No owner at all means the draw made up a fraction.
        for (const Frac& f : draw.arrayF) {
            seen.insert({f.n, f.d});
            int owners = 0;
            for (size_t p = 0; p < pools.size(); ++p)
                if (std::find(pools[p].begin(), pools[p].end(), f) != pools[p].end()) {
                    ++perPool[int(p)];
                    ++owners;
                }
            QVERIFY(owners >= 1);
        }
        const int share = niveau == 1 ? 1 : 2;
        // Looking up a pool that gave nothing creates a zero entry, so a forgotten pool fails here
        // instead of being skipped. The two pools sharing 9/10 (indexes 0 and 4) can exceed their
        // share: if pool 5 gives 9/10 and pool 1 another fraction, pool 1 counts 2. The others
        // must match exactly.
        for (size_t p = 0; p < pools.size(); ++p) {
            const bool shared = niveau == 1 && (p == 0 || p == 4);
            if (shared)
                QVERIFY(perPool[int(p)] >= share);
            else
                QCOMPARE(perPool[int(p)], share);
        }
    }
    // Pairs are kept unreduced, so 6/8 and 3/4 count as two fractions that must each turn up
    // within the 400 seeds.
    std::set<std::pair<int, int>> every;
    for (const auto& pool : pools)
        for (const Frac& f : pool)
            every.insert({f.n, f.d});
    QCOMPARE(seen, every);  // every fraction comes up
}

void TestExercise13::targetDisplay_data()
{
    // The level decides whether the target is reduced: 4/4 stays 4/4 at level 1, while 8/8 becomes
    // 1/1 at level 2. A fraction already in lowest terms, such as 5/7, passes through unchanged.
    QTest::addColumn<Frac>("target");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<Frac>("display");
    QTest::newRow("4/4 stays at level 1") << Frac{4, 4} << 1 << Frac{4, 4};
    QTest::newRow("9/10 at level 1") << Frac{9, 10} << 1 << Frac{9, 10};
    QTest::newRow("6/8 shows 3/4") << Frac{6, 8} << 2 << Frac{3, 4};
    QTest::newRow("2/4 shows 1/2") << Frac{2, 4} << 3 << Frac{1, 2};
    QTest::newRow("8/8 shows 1/1") << Frac{8, 8} << 2 << Frac{1, 1};
    QTest::newRow("5/7 stays") << Frac{5, 7} << 3 << Frac{5, 7};
}

void TestExercise13::targetDisplay()
{
    QFETCH(Frac, target);
    QFETCH(int, niveau);
    QFETCH(Frac, display);
    QCOMPARE(ex13::targetDisplay(target, niveau), display);
}

void TestExercise13::check_data()
{
    // What counts is equal value, not equal writing: 6/8 answers 3/4 because 6 x 4 = 8 x 3. The
    // last two rows each change one term only, so a check that looked at a single term would fail
    // one of them.
    QTest::addColumn<Frac>("shuttle");
    QTest::addColumn<Frac>("shown");
    QTest::addColumn<bool>("right");
    QTest::newRow("same") << Frac{3, 4} << Frac{3, 4} << true;
    QTest::newRow("equal, written otherwise") << Frac{6, 8} << Frac{3, 4} << true;
    QTest::newRow("8/8 for 1/1") << Frac{8, 8} << Frac{1, 1} << true;
    QTest::newRow("9/9 for 4/4") << Frac{9, 9} << Frac{4, 4} << true;
    QTest::newRow("other numerator") << Frac{2, 4} << Frac{3, 4} << false;
    QTest::newRow("other denominator") << Frac{3, 5} << Frac{3, 4} << false;
}

void TestExercise13::check()
{
    QFETCH(Frac, shuttle);
    QFETCH(Frac, shown);
    QFETCH(bool, right);
    QCOMPARE(ex13::isRight(shuttle, shown), right);
}

void TestExercise13::positions_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("i");
    // A row of c shuttles puts its columns at 1/(c+1), 2/(c+1) and so on. Level 1 has one row of 5
    // at 0.4 of the height; level 2 has rows of 4 and level 3 rows of 5, at 0.2 and 0.5. So index
    // 4 starts the second row at level 2 but ends the first at level 3.
    QTest::addColumn<QPointF>("at");  // in stage fractions
    QTest::newRow("level 1, first") << 1 << 0 << QPointF(1 / 6.0, 0.4);
    QTest::newRow("level 1, last") << 1 << 4 << QPointF(5 / 6.0, 0.4);
    QTest::newRow("level 2, end of row 1") << 2 << 3 << QPointF(4 / 5.0, 0.2);
    QTest::newRow("level 2, start of row 2") << 2 << 4 << QPointF(1 / 5.0, 0.5);
    QTest::newRow("level 3, end of row 1") << 3 << 4 << QPointF(5 / 6.0, 0.2);
    QTest::newRow("level 3, last") << 3 << 9 << QPointF(5 / 6.0, 0.5);
}

void TestExercise13::positions()
{
    QFETCH(int, niveau);
    QFETCH(int, i);
    QFETCH(QPointF, at);
    // Round stage sizes keep the products easy to follow: level 2, index 4 gives x = 1200 / 5 =
    // 240 and y = 800 x 0.5 = 400.
    const double W = 1200, H = 800;
    const QPointF p = ex13::position(niveau, i, W, H);
    QCOMPARE(p.x(), at.x() * W);
    QCOMPARE(p.y(), at.y() * H);
    // The box is narrower than the column step, which leaves a gap between neighbours: at level 2
    // it is 1200 / 6 = 200 wide for columns 240 apart, at the other levels about 171 for columns
    // 200 apart.
    QCOMPARE(ex13::fitBox(niveau, W, H), QSizeF(W / (niveau == 2 ? 6 : 7), H / 4));
}

void TestExercise13::claim_data()
{
    QTest::addColumn<QList<int>>("order");  // pairs n, d
    // Number of targets at the front of the list that are already taken. The search starts after
    // them, which is why the last row finds nothing: its only 1/2 sits at index 0 and claimed is
    // 1.
    QTest::addColumn<int>("claimed");
    QTest::addColumn<Frac>("value");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QList<int>>("after");
    QTest::newRow("first unclaimed already of that value")
        << QList<int>{1, 2, 3, 4, 2, 4} << 0 << Frac{2, 4} << true << QList<int>{1, 2, 3, 4, 2, 4};
    // Traced: with one target claimed, the search passes over 1/2 at index 0 and finds 2/4 at
    // index 3. That one moves to index 1, and 3/4 and 5/5 slide back one place in the same order.
    QTest::newRow("a later equal target moves up, the others keep their order")
        << QList<int>{1, 2, 3, 4, 5, 5, 2, 4} << 1 << Frac{1, 2} << true << QList<int>{1, 2, 2, 4, 3, 4, 5, 5};
    QTest::newRow("none left of that value")
        << QList<int>{1, 2, 3, 4} << 1 << Frac{1, 2} << false << QList<int>{1, 2, 3, 4};
}

void TestExercise13::claim()
{
    QFETCH(QList<int>, order);
    QFETCH(int, claimed);
    QFETCH(Frac, value);
    QFETCH(bool, found);
    QFETCH(QList<int>, after);
    std::vector<Frac> v;
    // Rebuilds the fractions from the flat list, two numbers at a time; the result is flattened
    // the same way below, so a mismatch prints as plain integers.
    for (int k = 0; k + 1 < order.size(); k += 2)
        v.push_back({order[k], order[k + 1]});
    // claim reorders v in place, so both its return value and the list it leaves behind are
    // checked. When nothing is found the list must come back untouched.
    QCOMPARE(ex13::claim(v, claimed, value), found);
    QList<int> out;
    for (const Frac& f : v)
        out << f.n << f.d;
    QCOMPARE(out, after);
}

// ---------------------------------------------------------------------------------- played

void TestExercise13::shuttlesClearOfShip_data()
{
    QTest::addColumn<QSize>("stage");
    QTest::addColumn<int>("level");
    // One row for each pairing of stage and level, named after both so that a failure tells which
    // layout broke.
    for (const auto& [name, stage] : scenario::stages())
        for (int level = 1; level <= 3; ++level)
            QTest::addRow("%s, level %d", qPrintable(name), level) << stage << level;
}

// Whatever the designs drawn, every shuttle stands clear of the ship, of the dashboard and of
// the others, at every aspect ratio, and the rows keep their order.
void TestExercise13::shuttlesClearOfShip()
{
    QFETCH(QSize, stage);
    QFETCH(int, level);
    // A new Driver for each seed starts the whole application afresh, and the seed changes what is
    // drawn. Nothing carries over from one pass to the next.
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        Driver d({stage, seed, QStringLiteral("Linux")});
        startLevel(d, level);
        waitLoaded(d);
        d.shootIfAsked(QStringLiteral("13-field-level%1-seed%2").arg(level).arg(seed));
        // Bounds are taken after waitLoaded, when the shuttles are in place; measured earlier they
        // could be those of a shuttle still on its way in.
        const QRectF ship = d.bounds(QStringLiteral("clip2"));
        const QRectF dash = d.bounds(QStringLiteral("clip1"));
        QCOMPARE(ship.top(), 0.0);
        const int n = game(d)->maxNavettes;
        for (int i = 0; i < n; ++i) {
            const QRectF r = d.bounds(QStringLiteral("navette%1").arg(i));
            QVERIFY2(!r.intersects(ship), qPrintable(QStringLiteral("seed %1: navette%2 over the ship").arg(seed).arg(i)));
            QVERIFY2(r.bottom() < dash.top(), qPrintable(QStringLiteral("seed %1: navette%2 on the dashboard").arg(seed).arg(i)));
            // Starting at i + 1 compares each pair of shuttles once and keeps a shuttle from being
            // tested against itself.
            for (int j = i + 1; j < n; ++j)
                QVERIFY(!r.intersects(d.bounds(QStringLiteral("navette%1").arg(j))));
        }
        // The first and last shuttles stand on different rows at levels 2 and 3, so the first must
        // be higher. Level 1 has a single row, hence the exemption.
        QVERIFY(game(d)->navette(0)->y() < game(d)->navette(n - 1)->y() || level == 1);
    }
}

// Goes through the real menus instead of creating the exercise directly, so the scene state is
// what a player would have. On return the level panel is gone and options holds the level chosen,
// but the shuttles are still loading: call waitLoaded before expecting a click to count.
void TestExercise13::startLevel(Driver& d, int level)
{
    d.start();
    QVERIFY(d.click(QStringLiteral("menuApp.bt02")));
    d.advance(800);
    QVERIFY(d.click(QStringLiteral("md.bt03")));
    d.advance(800);
    QCOMPARE(d.scene.screen(), 7);
    QCOMPARE(d.scene.idExo, QStringLiteral("Ex.13"));
    d.shootIfAsked(QStringLiteral("13-level-screen"));
    QVERIFY(d.click(QStringLiteral("menu.boxNiveaux.n%1").arg(level)));
    d.advance(400);
    QCOMPARE(d.text(QStringLiteral("menu.txt_infoNiveau")), d.scene.arrayInfoNiveau.value(level - 1));
    QVERIFY(d.click(QStringLiteral("menu.btValider")));
    d.advance(520);  // the panel fades out, then the game starts
    QVERIFY(!d.scene.menu);
    QCOMPARE(d.scene.options, (QVariantList{0, level}));
}

void TestExercise13::waitLoaded(Driver& d)
{
    // One step of 300 ms for each shuttle plus one more: 1800 ms for 5 shuttles, 2700 for 8 and
    // 3300 for 10. These are the same figures as the rows of clicksIgnoredUntilLoaded.
    d.advance(300.0 * (game(d)->maxNavettes + 1));
    QVERIFY(game(d)->chargement);
}

Frac TestExercise13::shown(Driver& d)
{
    // Reads the target from the dashboard texts, as a player sees it, so above level 1 this is the
    // reduced form. toInt gives 0 for a text that is not a number.
    return {d.text(QStringLiteral("clip1.num01")).toInt(), d.text(QStringLiteral("clip1.deno01")).toInt()};
}

// Returns the lowest matching index, skipping those in hit. Pass right as false to get a shuttle
// that makes an error. The answer holds only as long as the target stays the same, so it is asked
// again before each click.
int TestExercise13::shuttle(Driver& d, bool right, const std::set<int>& hit)
{
    Exercise13* g = game(d);
    for (int i = 0; i < g->maxNavettes; ++i)
        if (!hit.count(i) && ex13::isRight(g->arrayF[size_t(i)], shown(d)) == right)
            return i;
    return -1;
}

void TestExercise13::verifyOnlyHome(Driver& d)
{
    // Leaves time for the closing transitions to end; the zero counts below would fail while a
    // fade was still running.
    d.advance(1500);
    QCOMPARE(d.scene.screen(), 2);
    QCOMPARE(d.topViewNames().size(), 3);  // app menu, title, right-hand panel
    // The scene's pointers must be null as well as the views gone, since a leftover pointer would
    // make the next exercise believe a panel or timer still exists.
    QVERIFY(!d.scene.menu && !d.scene.finExo && !d.scene.fondTrans && !d.scene.background2 && !d.scene.myTimer);
    QCOMPARE(d.tweensRunning(), 0);
    QCOMPARE(d.callsPending(), 0);
    QCOMPARE(d.frameCallbacks(), 0);
}

void TestExercise13::clicksIgnoredUntilLoaded_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("loadedMs");
    QTest::newRow("level 1") << 1 << 1800;
    QTest::newRow("level 2") << 2 << 2700;
    QTest::newRow("level 3") << 3 << 3300;
}

void TestExercise13::clicksIgnoredUntilLoaded()
{
    QFETCH(int, level);
    QFETCH(int, loadedMs);
    Driver d({QSize(1024, 768), 11, QStringLiteral("Linux")});
    startLevel(d, level);
    Exercise13* g = game(d);
    QCOMPARE(g->maxNavettes, ex13::maxNavettes(level));
    // Stops 30 ms short of the end of loading; the 40 ms step further down crosses it. The two
    // steps bracket the moment to within that window.
    d.advance(loadedMs - 30);
    const int right = shuttle(d, true, {});
    // The click does reach the shuttle, but before loading ends it must neither start a flight nor
    // count as an error: the error display stays at 1, its state for no errors.
    QVERIFY(d.click(QStringLiteral("navette%1").arg(right)));
    QCOMPARE(g->flying(), 0);
    QCOMPARE(d.state(QStringLiteral("clip1.erreurs")), 1);
    QVERIFY(!g->chargement);
    d.advance(40);
    QVERIFY(g->chargement);
    QCOMPARE(d.scene.myTimer != nullptr, level == 3);  // the countdown starts with play
    // The same shuttle as before, now accepted, which shows that the early click did not use it
    // up.
    QVERIFY(d.click(QStringLiteral("navette%1").arg(right)));
    QCOMPARE(g->flying(), 1);
}

void TestExercise13::wonAtLevel1ThenRedoThenHome()
{
    Driver d({QSize(1024, 768), 5, QStringLiteral("Linux")});
    startLevel(d, 1);
    waitLoaded(d);
    d.shootIfAsked(QStringLiteral("13-level1"));
    Exercise13* g = game(d);
    // Level 1 shows the targets as drawn.
    QCOMPARE(shown(d), g->arrayF_shuffle[0]);
    std::set<int> hit;
    for (int k = 0; k < 5; ++k) {
        const int i = shuttle(d, true, hit);
        QVERIFY(i >= 0);
        QVERIFY(d.click(QStringLiteral("navette%1").arg(i)));
        hit.insert(i);
        // Lands in mid-flight. The further 550 ms below brings the total to 1050, past the
        // arrival, and only the arrival raises the count and the score.
        d.advance(500);
        QVERIFY(!d.click(QStringLiteral("navette%1").arg(i)));  // a hit shuttle listens no more
        d.advance(550);
        QCOMPARE(g->countNavettes, k + 1);
        QCOMPARE(d.scene.score, (k + 1) / 5.0);
        // The gauge is 238 wide when full, in the units of its parent, and grows by a fifth for
        // each arrival: 47.6 after the first, 95.2 after the second. The parent's scale is applied
        // because the expected width includes it.
        QCOMPARE(d.find(QStringLiteral("clip1.progression.jauge"))->width(), 238.0 * (k + 1) / 5 * d.find(QStringLiteral("clip1.progression"))->scaleX());
    }
    QVERIFY(d.scene.finExo);
    // State 2 of the end panel is the won one; the lost games below end in state 1.
    QCOMPARE(d.state(QStringLiteral("finExo")), 2);
    d.advance(400);
    d.shootIfAsked(QStringLiteral("13-won"));
    QVERIFY(d.visible(QStringLiteral("finExo.btRefaire")));

    // Redo: the level screen again over the same sky, with its title.
    QVERIFY(d.click(QStringLiteral("finExo.btRefaire")));
    d.advance(700);
    QVERIFY(d.visible(QStringLiteral("menu")));
    QVERIFY(d.scene.background2);
    QCOMPARE(d.scene.titreExo->text(), QStringLiteral("Ravud Udozudovi"));
    // Redo must take down the old dashboard and shuttles, otherwise the next game would add a
    // second set under the same names.
    QVERIFY(!d.find(QStringLiteral("clip1")) && !d.find(QStringLiteral("navette0")));
    QVERIFY(d.click(QStringLiteral("menu.btClose")));
    verifyOnlyHome(d);
    QCOMPARE(d.scene.home->idLastMenu, 2);
}

void TestExercise13::bothHalvesDuringOneFlight()
{
    // Level 2 always holds two shuttles worth 1/2: both hit while the first flies, and the
    // game still ends won.
    for (std::uint32_t seed : {3u, 8u, 21u}) {
        Driver d({QSize(1280, 800), seed, QStringLiteral("Linux")});
        startLevel(d, 2);
        waitLoaded(d);
        Exercise13* g = game(d);
        std::vector<int> halves;
        // sameValue rather than a plain comparison, because a shuttle may carry 1/2 in another
        // writing such as 2/4.
        for (int i = 0; i < g->maxNavettes; ++i)
            if (ex13::sameValue(g->arrayF[size_t(i)], {1, 2}))
                halves.push_back(i);
        QCOMPARE(int(halves.size()), 2);
        std::set<int> hit;
        bool both = false;
        // Each pass plays one target, except the one that hits both halves and so advances the
        // count by two. The test on over() ends the loop if the game stops early.
        while (g->countNavettes < g->maxNavettes && !g->over()) {
            if (!both && shown(d) == Frac{1, 2}) {
                QVERIFY(d.click(QStringLiteral("navette%1").arg(halves[0])));
                d.advance(300);
                // At 300 ms the first shuttle has not arrived and the target has not changed, so
                // the second half is a right answer to the same question.
                QVERIFY(d.click(QStringLiteral("navette%1").arg(halves[1])));  // still 1/2 shown
                QCOMPARE(g->flying(), 2);
                hit.insert(halves.begin(), halves.end());
                both = true;
                // Counted from the second click, this is long enough for both flights to land
                // before the next target is read.
                d.advance(1100);
                continue;
            }
            const int i = shuttle(d, true, hit);
            // Both halves are now in hit. If the game asked for 1/2 again no shuttle could answer,
            // so this fails when the second hit did not use up the other target of that value.
            QVERIFY2(i >= 0, "a target with no shuttle left");
            QVERIFY(d.click(QStringLiteral("navette%1").arg(i)));
            hit.insert(i);
            d.advance(1100);
        }
        QVERIFY(both);
        QCOMPARE(g->countNavettes, 8);
        QCOMPARE(d.state(QStringLiteral("clip1.erreurs")), 1);
        QCOMPARE(d.state(QStringLiteral("finExo")), 2);
        if (seed == 3u) {
            d.advance(400);
            d.shootIfAsked(QStringLiteral("13-level2-won"));
        }
    }
}

void TestExercise13::countdownPausedResumedFresh()
{
    Driver d({QSize(2560, 1080), 4, QStringLiteral("Linux")});
    startLevel(d, 3);
    waitLoaded(d);
    Exercise13* g = game(d);
    View* jauge = d.find(QStringLiteral("clip1.timer.jauge"));
    QVERIFY(d.visible(QStringLiteral("clip1.timer")));
    d.advance(1000);
    // The countdown has 60 ticks for 15 s, one each 250 ms, so one second takes off 4 and leaves
    // 56. The gauge scale is the share left.
    QCOMPARE(g->repeat, 56);
    QCOMPARE(jauge->scaleX(), 56 / 60.0);
    d.shootIfAsked(QStringLiteral("13-level3"));

    // A wrong click pauses it, then it resumes where it was.
    std::set<int> hit;
    QVERIFY(d.click(QStringLiteral("navette%1").arg(shuttle(d, false, hit))));
    QCOMPARE(d.state(QStringLiteral("clip1.erreurs")), 2);
    d.advance(1000);
    // Four more ticks in a second: the error neither restarted the count at 60 nor took any extra
    // ticks off.
    QCOMPARE(g->repeat, 52);

    // A hit pauses it for the whole flight, a wrong click during the flight too.
    const int right = shuttle(d, true, hit);
    QVERIFY(d.click(QStringLiteral("navette%1").arg(right)));
    hit.insert(right);
    d.advance(600);
    QCOMPARE(g->repeat, 52);
    // The second error of this game. A third would end it, so the test has none to spare.
    QVERIFY(d.click(QStringLiteral("navette%1").arg(shuttle(d, false, hit))));
    QCOMPARE(d.state(QStringLiteral("clip1.erreurs")), 3);
    d.advance(300);
    QCOMPARE(g->repeat, 52);
    // The arrival starts a fresh 15 s.
    d.advance(120);
    QCOMPARE(g->countNavettes, 1);
    QCOMPARE(g->repeat, 60);
    QCOMPARE(jauge->scaleX(), 1.0);
    d.advance(1000);
    QCOMPARE(g->repeat, 56);
}

void TestExercise13::timeOutExplodesOneByOne()
{
    Driver d({QSize(1280, 800), 6, QStringLiteral("Linux")});
    startLevel(d, 3);
    waitLoaded(d);
    Exercise13* g = game(d);
    // Counts the burst pieces attached to a shuttle by their name. The mark that stays after a
    // burst bears the same name, which is why a finished shuttle counts 1 and not 0.
    auto particles = [&](int i) {
        int n = 0;
        for (View* c : g->navette(i)->childViews())
            n += c->name() == QLatin1String("particule");
        return n;
    };
    // 50 ms before the 60th tick at 15000 ms; the next step of 60 ms goes just beyond it and the
    // first shuttle blows up at once.
    d.advance(14950);
    QVERIFY(!g->over());
    QCOMPARE(particles(0), 0);
    d.advance(60);
    QVERIFY(g->over());
    QVERIFY(!d.scene.myTimer);
    QVERIFY(particles(0) > 0);
    QCOMPARE(particles(1), 0);
    // After the time-out no shuttle listens.
    QVERIFY(!d.click(QStringLiteral("navette5")));
    d.advance(350);
    QVERIFY(particles(1) > 0);
    QCOMPARE(particles(2), 0);
    // Shuttles blow up 350 ms apart, so the tenth goes 9 x 350 = 3150 ms after the time-out. By
    // now 10 + 350 + 2820 = 3180 ms have passed, and the end panel waits one more interval.
    d.advance(350 * 8 + 20);
    QVERIFY(particles(9) > 0);
    d.shootIfAsked(QStringLiteral("13-explosion"));
    QVERIFY(!d.scene.finExo);
    d.advance(350);
    QVERIFY(d.scene.finExo);
    QCOMPARE(d.state(QStringLiteral("finExo")), 1);
    d.advance(1500);
    // The shuttles have faded out: each burst has stopped and left its burn mark alone.
    QCOMPARE(particles(9), 1);
    QCOMPARE(d.frameCallbacks(), 0);
    d.shootIfAsked(QStringLiteral("13-lost"));
}

void TestExercise13::thirdErrorDuringFlightOpensOnePanel()
{
    Driver d({QSize(1024, 768), 9, QStringLiteral("Linux")});
    startLevel(d, 1);
    waitLoaded(d);
    Exercise13* g = game(d);
    std::set<int> hit;
    // A wrongly clicked shuttle is not put in hit, since it still listens; the next call may pick
    // it again.
    for (int k = 0; k < 2; ++k)
        QVERIFY(d.click(QStringLiteral("navette%1").arg(shuttle(d, false, hit))));
    const int right = shuttle(d, true, hit);
    QVERIFY(d.click(QStringLiteral("navette%1").arg(right)));
    hit.insert(right);
    d.advance(400);
    QVERIFY(d.click(QStringLiteral("navette%1").arg(shuttle(d, false, hit))));
    QCOMPARE(d.state(QStringLiteral("clip1.erreurs")), 4);
    // Taken right after the third error, with the shuttle partway along its path. Finding the same
    // position 3 s later proves that the flight was cut and not just hidden.
    const QPointF inFlight = g->navette(right)->pos();
    d.advance(3000);
    // The flying shuttle stopped at the third error, blew up there and never arrived.
    QCOMPARE(g->navette(right)->pos(), inFlight);
    QCOMPARE(g->countNavettes, 0);
    int panels = 0;
    // Counts the panels by name among the top views, because the scene's own pointer could show
    // only one even if two had been opened.
    for (const QString& n : d.topViewNames())
        panels += n == QLatin1String("Fin13");
    QCOMPARE(panels, 1);
    QCOMPARE(d.state(QStringLiteral("finExo")), 1);
}

void TestExercise13::wonAtLevel3ReleasesTheTimer()
{
    Driver d({QSize(1280, 800), 12, QStringLiteral("Linux")});
    startLevel(d, 3);
    waitLoaded(d);
    Exercise13* g = game(d);
    std::set<int> hit;
    while (g->countNavettes < g->maxNavettes) {
        const int i = shuttle(d, true, hit);
        QVERIFY(i >= 0);
        QVERIFY(d.click(QStringLiteral("navette%1").arg(i)));
        hit.insert(i);
        d.advance(1100);
        // The timer exists as long as shuttles are left to hit and must be gone with the last
        // arrival.
        QCOMPARE(d.scene.myTimer != nullptr, g->countNavettes < g->maxNavettes);
    }
    QCOMPARE(d.state(QStringLiteral("finExo")), 2);
    // Longer than a whole 15 s countdown, so one that had survived the win would run out here and
    // turn the panel to lost.
    d.advance(20000);  // no countdown left to run out
    QCOMPARE(d.state(QStringLiteral("finExo")), 2);
    QCOMPARE(d.callsPending(), 0);
}

void TestExercise13::leftThroughTheEndPanel_data()
{
    QTest::addColumn<bool>("redo");
    QTest::newRow("quit") << false;
    QTest::newRow("redo, then close") << true;
}

void TestExercise13::leftThroughTheEndPanel()
{
    QFETCH(bool, redo);
    Driver d({QSize(1280, 800), 2, QStringLiteral("Linux")});
    startLevel(d, 3);
    waitLoaded(d);
    // Lost at the third error, quit while the bursts still burn.
    std::set<int> hit;
    for (int k = 0; k < 3; ++k)
        QVERIFY(d.click(QStringLiteral("navette%1").arg(shuttle(d, false, hit))));
    // Ten bursts 350 ms apart take 3500 ms before the panel opens. Stopping at 3600 leaves the
    // last ones burning, so the exit has live frame callbacks to cancel.
    d.advance(3600);
    QVERIFY(d.scene.finExo);
    QVERIFY(d.frameCallbacks() > 0);
    QVERIFY(d.click(redo ? QStringLiteral("finExo.btRefaire") : QStringLiteral("finExo.btQuitter")));
    if (redo) {
        d.advance(700);
        QVERIFY(d.visible(QStringLiteral("menu")));
        QVERIFY(d.click(QStringLiteral("menu.btClose")));
    }
    verifyOnlyHome(d);
}

// Supplies main() for this test program. The class is declared in a .cpp file, so the generated
// .moc has to be included below it for Q_OBJECT to link.
QTEST_MAIN(TestExercise13)
#include "tst_exercise13.moc"
