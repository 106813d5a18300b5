/*
 * Checks the proportional-table exercise twice over: its drawing and checking functions called
 * directly, then games played through a simulated pointer. A question holds four values, val1 |
 * val2 over val3 | val4, with val1 × val4 = val2 × val3; one cell is hidden and the other three
 * values become tiles for two factor zones and a divisor zone. The played tests open a game with
 * enter(), lay tiles with place() and answer(), and advance the driver's clock before reading the
 * result. Cells and zones count from 1, tile ranks from 0, hence the shifts by one throughout.
 */
#include "exercises/menu5/Exercise54.h"
#include "platform/TextField.h"
#include "support/Driver.h"
#include "support/Scenario.h"

#include <QTest>

#include <cmath>
#include <set>

using scenario::centreOf;

// Exercise 54: its generator and check as tables, then a pupil dragging values onto the
// computation of the missing cell.
class TestExercise54 : public QObject {
    Q_OBJECT
private slots:
    void labels();
    void drawsOverManySeeds();
    void hiddenCellWeights();
    void check_data();
    void check();
    void playedFromHomeToEnd();
    void leaving_data();
    void leaving();

private:
    static Exercise54* enter(Driver& d, int questions);
    // The tile of that rank dragged onto that zone (1 to 3), and left to settle.
    static void place(Driver& d, int tile, int zone);
    // The tiles laid with `divisor` on z3 and the two others on z1, z2 (swapped on demand).
    static void answer(Driver& d, int divisor, bool swapped);
};

void TestExercise54::labels()
{
    const auto& pairs = ex54::labelPairs();
    // The texts are compared character by character, down to the space before the bracket that
    // pairs[3] has and pairs[5] has not, so a retouched label fails here.
    QCOMPARE(pairs[3].second, QStringLiteral("Masse (kg)"));
    QCOMPARE(pairs[5].first, QStringLiteral("Masse(kg)"));
    QCOMPARE(pairs[5].second, QStringLiteral("Aire (cm²)"));
    QCOMPARE(pairs[8], (ex54::LabelPair{QStringLiteral("Distance parcourue (km)"), QStringLiteral("Durée (min)")}));
    std::set<QString> seen;
    Random random(3);
    // The two labels joined make the key, so the set counts distinct pairs. With nine to find, 400
    // draws leave next to no chance of missing one, and the fixed seed makes the outcome the same
    // on each run.
    for (int i = 0; i < 400; ++i) {
        const ex54::LabelPair p = ex54::choixLabel(random);
        QVERIFY(std::find(pairs.begin(), pairs.end(), p) != pairs.end());
        seen.insert(p.first + p.second);
    }
    QCOMPARE(int(seen.size()), 9);
}

void TestExercise54::drawsOverManySeeds()
{
    int halves = 0;
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        Random random(seed);
        const ex54::Question q = ex54::choixQuestion54(random);
        const auto& v = q.val;
        // Equal cross products are what makes the table proportional, and integers keep rounding
        // out of it: 21 | 63 over 30 | 90 gives 21 × 90 = 63 × 30 = 1890. The seed goes into the
        // failure message so that the draw can be replayed.
        QVERIFY2(qint64(v[0]) * v[3] == qint64(v[1]) * v[2], qPrintable(QString::number(seed)));
        // One pair's values are k times the other's, with the same k for both.
        const bool firstSmall = v[1] > v[0];
        // a and b are the two cells of the smaller column. They come out bottom first when that is
        // the right-hand one, which is harmless because the checks below treat them alike. For 21,
        // 63, 30, 90: a = 21, b = 30, k = 3.
        const int a = firstSmall ? v[0] : v[3], b = firstSmall ? v[2] : v[1];
        const double k = firstSmall ? double(v[1]) / v[0] : double(v[0]) / v[1];
        QVERIFY(a >= 20 && a <= 50 && b >= 20 && b <= 50 && a != b);
        QVERIFY(k >= 2 && k <= 8);
        // k may only move in halves: 2.5 passes, while 2.25 doubles to 4.5 and leaves 0.5. Such
        // quotients are exact in a double, so comparing with 0.0 is sound.
        QCOMPARE(std::fmod(2 * k, 1.0), 0.0);
        if (std::fmod(k, 1.0) != 0) {
            ++halves;
            // With a half in k, only even base values keep the larger column whole: 22 × 2.5 = 55,
            // but 21 × 2.5 = 52.5.
            QVERIFY(a % 2 == 0 && b % 2 == 0);
        }
        // The limits follow from those above: the smallest base is 20 and the largest product is
        // 50 × 8 = 400.
        for (int x : v)
            QVERIFY(x >= 20 && x <= 400);
    }
    // More than a fifth of the draws must have a half in k; without this, a generator that gave
    // whole ratios only would pass the loop.
    QVERIFY(halves > 600);
}

void TestExercise54::hiddenCellWeights()
{
    // Cells are numbered 1 to 4, so the fifth slot lets a cell index its count directly and slot 0
    // stays at zero.
    std::array<int, 5> counts{};
    Random random(8);
    for (int i = 0; i < 6000; ++i) {
        const int c = ex54::valeurInitiale(random);
        QVERIFY(c >= 1 && c <= 4);
        ++counts[size_t(c)];
    }
    // 1/6, 1/3, 1/3, 1/6 of 6000.
    for (int c : {1, 4})
        QVERIFY(std::abs(counts[size_t(c)] - 1000) < 150);
    // The standard deviation is about 37 for an expected 2000 and 29 for an expected 1000, so both
    // margins are over five deviations wide.
    for (int c : {2, 3})
        QVERIFY(std::abs(counts[size_t(c)] - 2000) < 200);
}

void TestExercise54::check_data()
{
    // hidden is a cell from 1 to 4; tile is the rank, 0 to 2, of the tile on the divisor zone, or
    // -1 for none. The tiles carry the remaining cells in order, so with val1 hidden they read 63,
    // 30, 90: b3 divides, while b1 is one of the factors.
    QTest::addColumn<int>("hidden");
    QTest::addColumn<int>("tile");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("divisor");
    // The table 21 | 63 over 30 | 90 (label2 three times label1).
    QTest::newRow("? in val1, b3 divides") << 1 << 2 << true << "63 × 30" << "90";
    QTest::newRow("? in val1, b1 divides") << 1 << 0 << false << "63 × 30" << "90";
    QTest::newRow("? in val2, b2 divides") << 2 << 1 << true << "21 × 90" << "30";
    QTest::newRow("? in val2, b3 divides") << 2 << 2 << false << "21 × 90" << "30";
    QTest::newRow("? in val3, b2 divides") << 3 << 1 << true << "21 × 90" << "63";
    QTest::newRow("? in val3, b1 divides") << 3 << 0 << false << "21 × 90" << "63";
    QTest::newRow("? in val4, b1 divides") << 4 << 0 << true << "63 × 30" << "21";
    QTest::newRow("? in val4, b2 divides") << 4 << 1 << false << "63 × 30" << "21";
    QTest::newRow("nothing on the divisor") << 4 << -1 << false << "63 × 30" << "21";
}

void TestExercise54::check()
{
    QFETCH(int, hidden);
    QFETCH(int, tile);
    QFETCH(bool, right);
    QFETCH(QString, product);
    QFETCH(QString, divisor);
    const ex54::Question q{QStringLiteral("a"), QStringLiteral("b"), {21, 63, 30, 90}};
    QCOMPARE(ex54::verif54(hidden, tile), right);
    const ex54::Correction c = ex54::correction(q, hidden);
    QCOMPARE(c.product, product);
    QCOMPARE(c.divisor, divisor);
    // The right divisor is the cell opposite the hidden one, so the correction is that cell.
    const auto cells = ex54::tileCells(hidden);
    // tileCells() turns a tile rank into a cell number, and the - 1 turns that into an index of
    // val. With cell 3 hidden, rightTile() is 1, its cell is 2, and val[1] is 63.
    QCOMPARE(QString::number(q.val[size_t(cells[size_t(ex54::rightTile(hidden))] - 1)]), divisor);
    // The hidden value is the product over the divisor.
    const QStringList f = c.product.split(QStringLiteral(" × "));
    // The integer division leaves no remainder on this table: with cell 3 hidden, 21 × 90 / 63 =
    // 30.
    QCOMPARE(f[0].toInt() * f[1].toInt() / divisor.toInt(), q.val[size_t(hidden - 1)]);
}

Exercise54* TestExercise54::enter(Driver& d, int questions)
{
    // The cast gives null if the exercise now open is not this one, so callers test the pointer
    // before using it.
    return qobject_cast<Exercise54*>(scenario::startCounted(d, 5, 3, 28, questions));
}

void TestExercise54::place(Driver& d, int tile, int zone)
{
    // Tile ranks count from 0 but the views are named b1 to b3, hence the + 1; zones already count
    // from 1. A failed check here returns from this helper only: the test is marked as failed, yet
    // its caller goes on.
    QVERIFY2(d.drag(QStringLiteral("activite.b%1").arg(tile + 1), centreOf(d, QStringLiteral("activite.z%1").arg(zone))),
             qPrintable(d.error()));
    d.advance(700);
}

void TestExercise54::answer(Driver& d, int divisor, bool swapped)
{
    std::vector<int> factors;
    // Gathers the two other ranks in ascending order. With divisor 2 they are 0 and 1; swapped
    // lays tile 1 on z1 and tile 0 on z2.
    for (int t = 0; t < 3; ++t)
        if (t != divisor)
            factors.push_back(t);
    // The zones may still be full from earlier moves. A tile dropped on a held zone sends its
    // holder home, and the three drops go to three different zones, so none disturbs a tile this
    // call has already laid.
    place(d, divisor, 3);
    place(d, factors[swapped ? 1 : 0], 1);
    place(d, factors[swapped ? 0 : 1], 2);
}

void TestExercise54::playedFromHomeToEnd()
{
    Driver d({QSize(1280, 800), 54, QStringLiteral("Linux")});
    Exercise54* ex = enter(d, 5);
    QVERIFY(ex);
    QCOMPARE(d.scene.options, (QVariantList{0, 0}));
    const double stageClick = 790;
    // Computed anew at each call, because the hidden cell, and with it the right tile, changes
    // from one question to the next.
    auto rightTile = [&] { return ex54::rightTile(ex->valeurInitiale()); };
    auto correcShown = [&] { return d.visible(QStringLiteral("activite.correc")); };

    // 1: the table, "?" in its cell, the tiles at home with the other values in cell order.
    QCOMPARE(d.text(QStringLiteral("infos.compteur1.val")), QStringLiteral("1/5"));
    QCOMPARE(d.text(QStringLiteral("activite.label1")), ex->arrayF().label1);
    QCOMPARE(d.text(QStringLiteral("activite.val%1").arg(ex->valeurInitiale())), QStringLiteral("?"));
    const auto cells = ex54::tileCells(ex->valeurInitiale());
    for (int t = 0; t < 3; ++t) {
        QCOMPARE(d.text(QStringLiteral("activite.b%1.val").arg(t + 1)),
                 QString::number(ex->arrayF().val[size_t(cells[size_t(t)] - 1)]));
        QCOMPARE(ex->tiles()->tile(t)->pos(), QPointF(Exercise54::homeX[size_t(t)], Exercise54::homeY));
    }
    QVERIFY(!correcShown());

    // Released off the tile, which stopped at the drag rectangle: the drag ends and it goes home.
    d.grab(QStringLiteral("activite.b1"));
    d.pointerMove(QPointF(10, 790));
    QCOMPARE(ex->tiles()->tile(0)->pos(), QPointF(0, 117));
    d.pointerRelease(QPointF(10, 790));
    d.advance(400);
    QCOMPARE(ex->tiles()->tile(0)->pos(), ex->tiles()->home(0));
    // A move after the release must not drag the tile along, even though the button came up away
    // from it.
    d.pointerMove(QPointF(600, 300));
    QCOMPARE(ex->tiles()->tile(0)->pos(), ex->tiles()->home(0));

    // Two tiles on z1: the first goes home; the validate button waits for three held zones.
    place(d, 0, 1);
    place(d, 1, 1);
    // tileIn() takes a zone counted from 1 and gives a tile rank counted from 0: zone 1 now holds
    // the second tile.
    QCOMPARE(ex->tiles()->tileIn(1), 1);
    QCOMPARE(ex->tiles()->tile(0)->pos(), ex->tiles()->home(0));
    place(d, 0, 2);
    QVERIFY(!correcShown());
    place(d, 2, 3);
    QVERIFY(correcShown());
    // Picking a tile up hides it; all back, it shows again.
    d.grab(QStringLiteral("activite.b3"));
    QVERIFY(!correcShown());
    d.pointerRelease(centreOf(d, QStringLiteral("activite.z3")));
    d.advance(400);
    QVERIFY(correcShown());
    // The right answer, factors swapped.
    answer(d, rightTile(), true);
    QVERIFY(correcShown());
    QVERIFY(d.click(QStringLiteral("activite.correc.btValider")));
    d.advance(100);
    QCOMPARE(d.state(QStringLiteral("activite.correc")), 2);
    QCOMPARE(d.text(QStringLiteral("infos.compteur2.val")), QStringLiteral("100%"));
    QVERIFY(!d.visible(QStringLiteral("btQuit")));
    // Once validated, the tiles are locked. The result of drag() is left unchecked because the
    // unchanged position is what counts.
    const QPointF fixed = ex->tiles()->tile(0)->pos();
    d.drag(QStringLiteral("activite.b1"), QPointF(100, 100));
    QCOMPARE(ex->tiles()->tile(0)->pos(), fixed);
    d.advance(300);
    d.clickAt(QPointF(20, stageClick));
    QCOMPARE(d.scene.numQuestion, 2);
    QVERIFY(d.visible(QStringLiteral("btQuit")));
    d.advance(600);

    // 2: wrong: the correction, and the success counter kept.
    const int wrong = (rightTile() + 1) % 3;
    answer(d, wrong, false);
    QVERIFY(d.click(QStringLiteral("activite.correc.btValider")));
    d.advance(600);
    QCOMPARE(d.state(QStringLiteral("activite.correc")), 3);
    const ex54::Correction c = ex54::correction(ex->arrayF(), ex->valeurInitiale());
    QCOMPARE(d.text(QStringLiteral("activite.correc.val1")), c.product);
    QCOMPARE(d.text(QStringLiteral("activite.correc.val2")), c.divisor);
    // One right out of two, yet the counter still reads 100%: a wrong answer does not refresh it.
    // The next right answers do, up to 4 out of 5, which is the 80% read after the loop.
    QCOMPARE(d.text(QStringLiteral("infos.compteur2.val")), QStringLiteral("100%"));
    d.clickAt(QPointF(20, stageClick));
    d.advance(600);

    // 3 to 5: right; the counter moves on again.
    for (int k = 3; k <= 5; ++k) {
        QCOMPARE(d.scene.numQuestion, k);
        answer(d, rightTile(), k % 2 == 0);
        QVERIFY(d.click(QStringLiteral("activite.correc.btValider")));
        d.advance(600);
        QCOMPARE(d.state(QStringLiteral("activite.correc")), 2);
        d.clickAt(QPointF(20, stageClick));
        d.advance(600);
    }
    QCOMPARE(d.text(QStringLiteral("infos.compteur2.val")), QStringLiteral("80%"));
    QVERIFY(d.find(QStringLiteral("finExo")));
    d.advance(2000);
    QCOMPARE(scenario::resultCode(d, QStringLiteral("Martin"), QStringLiteral("Zoé")),
             QStringLiteral("22;MARTIN;Zoé;Ex.54;5;0;80%"));

    // Redo: the same title; then home.
    QVERIFY(d.click(QStringLiteral("finExo.btRefaire")));
    d.advance(800);
    QCOMPARE(d.scene.titreExo->text(), QStringLiteral("Quatrième proportionnelle"));
    QCOMPARE(d.scene.idExo, QStringLiteral("Ex.54"));
    QVERIFY(d.click(QStringLiteral("menu.btClose")));
    d.advance(800);
    scenario::verifyOnlyHomeLeft(d);
}

void TestExercise54::leaving_data()
{
    QTest::addColumn<int>("moment");
    QTest::newRow("mid-drag") << 0;
    QTest::newRow("mid-slide") << 1;
    QTest::newRow("after a check") << 2;
    QTest::newRow("during the count-up") << 3;
}

void TestExercise54::leaving()
{
    QFETCH(int, moment);
    Driver d({QSize(1024, 768), 5, QStringLiteral("Linux")});
    Exercise54* ex = enter(d, 5);
    QVERIFY(ex);
    QCOMPARE(d.scene.titreExo->text(), QStringLiteral("Quatrième proportionnelle"));
    if (moment == 0) {
        scenario::stopMidDrag(d, QStringLiteral("activite.b2"), *ex, *ex->tiles());
    } else if (moment == 1) {
        scenario::quitMidSlide(d, QStringLiteral("activite.b1"), QStringLiteral("activite.z1"));
    } else if (moment == 2) {
        answer(d, 0, false);
        QVERIFY(d.click(QStringLiteral("activite.correc.btValider")));
        d.advance(100);
        // The quit button is still hidden during the first question, so the exercise is stopped by
        // a direct call, 100 ms after the validation.
        ex->stopExo();
    } else {
        for (int k = 1; k <= 5; ++k) {
            // Tile 0 always serves as divisor, right or wrong: either way the click at the bottom
            // of the stage moves on, and five answers bring the end panel.
            answer(d, 0, false);
            QVERIFY(d.click(QStringLiteral("activite.correc.btValider")));
            d.advance(400);
            d.clickAt(QPointF(20, 760));
            d.advance(600);
        }
        QVERIFY(d.find(QStringLiteral("finExo")));
        QVERIFY(d.click(QStringLiteral("finExo.btQuitter")));
    }
    d.advance(1500);
    scenario::verifyOnlyHomeLeft(d);
}

QTEST_MAIN(TestExercise54)
#include "tst_exercise54.moc"
