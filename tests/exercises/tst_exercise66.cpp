/*
 * Checks a two-player reversi whose cells are claimed by answering fraction questions, first
 * through the ex66 functions alone, then in games played by clicks. The rule tests pass drawn
 * boards or many seeds straight to those functions and compare what comes back. The game tests
 * press views by name, advance the Driver's clock by set amounts and read texts, states and scene
 * pointers. The waits matter: some checks look at the middle of a transition, others at its end.
 * Each game test builds its own Driver, so no game state passes between tests.
 */
#include "exercises/menu6/Exercise66.h"
#include "platform/Random.h"
#include "support/Driver.h"
#include "support/Scenario.h"

#include <QTest>

#include <map>
#include <set>

using ex66::Plateau;

// The reversi's rules on their own (flips, draws, counts, end texts), then games played from
// the home screen.
class TestExercise66 : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared. A slot ending in _data isn't a test of
    // its own: it fills the table from which the slot of the same name fetches one row per run.
    void flips_data();
    void flips();
    void cellValues();
    void questionDraws_data();
    void questionDraws();
    void poolDraws();
    void countsAndEndTexts_data();
    void countsAndEndTexts();

    void fullGame_data();
    void fullGame();
    void rulesPanel();
    void quitDuringPlay();
    void leaveAnyMoment_data();
    void leaveAnyMoment();

private:
    // Gives null when a step on the way into the game fails, so callers must check the result
    // before using it. QVERIFY can't stand in there, as it returns without a value.
    static Exercise66* enter(Driver& d, int niveau);
    static void playToEnd(Driver& d, Exercise66* ex, bool withMistakes);
};

namespace {
// Rows top to bottom, '.' free, '1' and '2' the players.
Plateau board(const QStringList& rows)
{
    // The braces set every cell to 0, so a picture smaller than the board leaves the cells beyond
    // it free.
    Plateau b{};
    // The text is read row by row but the board is indexed column first: character x of row y goes
    // to b[x][y].
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows[y].size(); ++x)
            b[size_t(x)][size_t(y)] = rows[y][x] == u'.' ? 0 : rows[y][x].digitValue();
    return b;
}

// The inverse of board() for the top left n by n cells. Comparing lists of strings lets a failed
// check show the rows that differ. Tokens outside that square would not be seen.
QStringList rowsOf(const Plateau& b, int n)
{
    QStringList rows;
    for (int y = 0; y < n; ++y) {
        QString r;
        for (int x = 0; x < n; ++x)
            r += b[size_t(x)][size_t(y)] == 0 ? QChar(u'.') : QChar(u'0' + b[size_t(x)][size_t(y)]);
        rows << r;
    }
    return rows;
}
}  // namespace

void TestExercise66::flips_data()
{
    QTest::addColumn<QStringList>("before");  // the token just laid is at (x, y)
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("turned");
    QTest::newRow("a lone token") << QStringList{"....", ".1..", "....", "...."} << 1 << 1
                                  << QStringList{"....", ".1..", "....", "...."} << 0;
    QTest::newRow("a run closed by the player's token")
        << QStringList{"1221", "....", "....", "...."} << 0 << 0 << QStringList{"1111", "....", "....", "...."} << 2;
    // Two 2s follow the token, but the cell after them is free, so nothing closes the run and
    // nothing turns.
    QTest::newRow("a run ended by a free cell")
        << QStringList{"122.", "....", "....", "...."} << 0 << 0 << QStringList{"122.", "....", "....", "...."} << 0;
    QTest::newRow("a run ended by the edge")
        << QStringList{"1222", "....", "....", "...."} << 0 << 0 << QStringList{"1222", "....", "....", "...."} << 0;
    // Around (2, 2) each neighbour is a 2 and each cell two steps away is a 1, so every direction
    // closes on one token: 8 in all.
    QTest::newRow("eight directions at once")
        << QStringList{"1.1.1", ".222.", "12121", ".222.", "1.1.1"} << 2 << 2
        << QStringList{"1.1.1", ".111.", "11111", ".111.", "1.1.1"} << 8;
    // Downwards from (0, 0) the two 1s are closed by the 2 at (0, 3) and turn. On the diagonal the
    // 1s at (1, 1) and (2, 2) run into the free cell (3, 3) and stay.
    QTest::newRow("several lines, one left alone")
        << QStringList{"2...", "11..", "1.1.", "2.2."} << 0 << 0 << QStringList{"2...", "21..", "2.1.", "2.2."} << 2;
    // Two tokens turn to the left and two upwards, 4 in all, which covers steps towards lower
    // indices on both axes.
    QTest::newRow("up and left from the far corner")
        << QStringList{"2..2", "...1", "...1", "2112"} << 3 << 3 << QStringList{"2..2", "...2", "...2", "2222"} << 4;
    QTest::newRow("the player's own tokens never turn")
        << QStringList{"2112", "....", "....", "...."} << 3 << 0 << QStringList{"2222", "....", "....", "...."} << 2;
}

void TestExercise66::flips()
{
    QFETCH(QStringList, before);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QStringList, after);
    QFETCH(int, turned);
    Plateau b = board(before);
    // flipTokens changes b in place and returns the turned tokens, so this call has to come before
    // the board is compared.
    QCOMPARE(int(ex66::flipTokens(b, x, y).size()), turned);
    QCOMPARE(rowsOf(b, int(before.size())), after);
}

void TestExercise66::cellValues()
{
    // Filled across all the seeds: one board may lack a value, but together the 20 boards must
    // show each of 2 to 9.
    std::set<int> seen;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Random r(seed);
        const auto values = ex66::valeursPlateau(r);
        QCOMPARE(int(values.size()), 64);
        for (int v : values) {
            QVERIFY(v >= 2 && v <= 9);
            seen.insert(v);
        }
    }
    QCOMPARE(int(seen.size()), 8);
}

void TestExercise66::questionDraws_data()
{
    // topN and topD are the largest numerator and denominator allowed at that level. They also say
    // how many different ones must turn up.
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("topN");
    QTest::addColumn<int>("topD");
    QTest::newRow("level 1") << 1 << 1 << 9;
    QTest::newRow("level 2") << 2 << 3 << 9;
    QTest::newRow("level 3") << 3 << 6 << 12;
}

void TestExercise66::questionDraws()
{
    QFETCH(int, niveau);
    QFETCH(int, topN);
    QFETCH(int, topD);
    std::set<int> ns, ds;
    bool improper = false;
    // 400 seeds by 8 values make 3200 draws a level, enough for every allowed numerator and
    // denominator to be expected at least once.
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        Random r(seed);
        for (int v = 2; v <= 9; ++v) {
            const ex66::Calcul c = ex66::findCalcul66(r, niveau, v);
            QVERIFY(c.n >= 1 && c.n <= topN);
            QVERIFY(c.d >= 2 && c.d <= topD);
            // Equal terms would make the fraction 1 and the answer plain to see. A fraction that
            // can be reduced, such as 2/4, passes here.
            QVERIFY(c.n != c.d);
            // Compared as products so that no division can round: for v = 6 and 2/3, q must be 9,
            // since 2 * 9 = 3 * 6.
            QCOMPARE(c.n * c.q, c.d * v);  // Q whole and n/d of Q is v
            ns.insert(c.n);
            ds.insert(c.d);
            improper = improper || c.n > c.d;
        }
    }
    // With the bounds checked above, these sizes prove that each value came up: 1 to topN gives
    // topN of them, 2 to topD gives topD - 1.
    QCOMPARE(int(ns.size()), topN);
    QCOMPARE(int(ds.size()), topD - 1);
    // Level 1 has 1 as its only numerator, so it can't exceed the denominator. Levels 2 and 3 must
    // give a fraction above 1 at least once, such as 3/2.
    QCOMPARE(improper, niveau > 1);
}

// The pool is the free cells' values: every draw stands on a free cell, the last one too.
void TestExercise66::poolDraws()
{
    // Tallies by index drawn: 0 and 4 go to firstOrLast, 1 to 3 to inner.
    std::map<int, int> firstOrLast, inner;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        Random r(seed);
        std::vector<int> pool = ex66::valeursPlateau(r);
        // A reference copy that keeps duplicates, which are certain with 64 cells and 8 possible
        // values.
        std::multiset<int> free(pool.begin(), pool.end());
        while (!pool.empty()) {
            const int v = ex66::tireValeur(r, pool);
            auto it = free.find(v);
            QVERIFY(it != free.end());
            // Erasing by iterator removes a single copy. Erasing by value would drop all the equal
            // ones and the next comparison would fail.
            free.erase(it);
            // Both sides are sorted multisets, so tireValeur may reorder the pool as long as
            // exactly the drawn value has left it.
            QCOMPARE(std::multiset<int>(pool.begin(), pool.end()), free);
        }
        std::vector<int> one{7};
        QCOMPARE(ex66::tireValeur(r, one), 7);
        QVERIFY(one.empty());
        // Which index of a pool of 0..4 comes up: the ends half as often.
        for (int k = 0; k < 20; ++k) {
            // Each value equals its index, so the value drawn tells which position was picked.
            std::vector<int> five{0, 1, 2, 3, 4};
            const int v = ex66::tireValeur(r, five);
            (v == 0 || v == 4 ? firstOrLast : inner)[v]++;
        }
    }
    double ends = 0, middles = 0;
    for (auto& [v, n] : firstOrLast)
        ends += n;
    for (auto& [v, n] : inner)
        middles += n;
    // Compares the mean per end with the mean per inner index. Of 6000 draws, half weight for the
    // ends gives about 750 for each end and 1500 for each inner index, a ratio of 0.5. An even
    // draw would give a ratio near 1 and fail the 0.7 limit.
    QVERIFY(ends / 2 < 0.7 * middles / 3 && ends / 2 > 0.3 * middles / 3);
}

void TestExercise66::countsAndEndTexts_data()
{
    QTest::addColumn<int>("one");
    QTest::addColumn<QString>("text");
    QTest::newRow("33-31") << 33 << "Le joueur 1 a gagné, bravo !";
    QTest::newRow("32-32") << 32 << "Egalité parfaite !";
    QTest::newRow("31-33") << 31 << "Le joueur 2 a gagné, bravo !";
}

void TestExercise66::countsAndEndTexts()
{
    QFETCH(int, one);
    QFETCH(QString, text);
    Plateau b{};
    // Fills the board column by column, the first `one` cells for player 1. With 33 that is
    // columns 0 to 3 and the cell (4, 0).
    for (int k = 0; k < 64; ++k)
        b[size_t(k / 8)][size_t(k % 8)] = k < one ? 1 : 2;
    QVERIFY(ex66::isGameOver(b));
    QCOMPARE(ex66::compte(b, 1), one);
    QCOMPARE(ex66::compte(b, 2), 64 - one);
    QCOMPARE(ex66::texteBilan(ex66::compte(b, 1), ex66::compte(b, 2)), text);
    QCOMPARE(ex66::deuxChiffres(ex66::compte(b, 2)), QString::number(64 - one));
    QCOMPARE(ex66::deuxChiffres(5), QStringLiteral("05"));
    // A single free cell is enough for the game to go on.
    b[3][4] = 0;
    QVERIFY(!ex66::isGameOver(b));
}

// ------------------------------------------------------------------------------ scenarios

Exercise66* TestExercise66::enter(Driver& d, int niveau)
{
    scenario::openExercise(d, 6, 7);
    d.advance(500);
    // Checked before any click: the expected level screen is 45, for this exercise, without a
    // title view.
    if (d.scene.screen() != 45 || d.scene.idExo != QLatin1String("Ex.66") || d.scene.titreExo)
        return nullptr;
    // Level 1 is left unclicked because it is the one already selected when the screen opens.
    if (niveau != 1 && !d.click(QStringLiteral("menu.boxNiveaux.n%1").arg(niveau)))
        return nullptr;
    d.advance(400);
    if (!d.click(QStringLiteral("menu.btValider")))
        return nullptr;
    d.advance(1200);
    return qobject_cast<Exercise66*>(d.scene.exercice());
}

// Right moves until the board is full; with mistakes, a taken cell and a wrong cell first.
void TestExercise66::playToEnd(Driver& d, Exercise66* ex, bool withMistakes)
{
    bool tookTaken = false;
    for (int move = 0; move < 64; ++move) {
        // v is a copy and stays comparable after a wrong click. c is read only before the first
        // click of the turn, as a right move may replace the question.
        const int v = ex->valeurInitiale();
        const ex66::Calcul& c = ex->calcul();
        QCOMPARE(d.text(QStringLiteral("bandeau.frac.num")), QString::number(c.n));
        QCOMPARE(d.text(QStringLiteral("bandeau.frac.deno")), QString::number(c.d));
        QCOMPARE(d.text(QStringLiteral("bandeau.val")), QStringLiteral(" de %1").arg(c.q));
        // x = -1 means that no such cell was found. The scan keeps the first right cell but the
        // last wrong and the last taken one.
        QPoint right(-1, -1), wrong(-1, -1), taken(-1, -1);
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y) {
                const bool free = ex->board()[size_t(x)][size_t(y)] == 0;
                if (free && ex->valeurCase(x, y) == v && right.x() < 0)
                    right = {x, y};
                if (free && ex->valeurCase(x, y) != v)
                    wrong = {x, y};
                if (!free)
                    taken = {x, y};
            }
        QVERIFY2(right.x() >= 0, "the asked value stands on a free cell");
        // Possible from the second move on, once a token lies on the board, and done once a game.
        // The press must change neither the turn nor the list of sounds played.
        if (withMistakes && taken.x() >= 0 && !tookTaken) {
            const int player = ex->currentPlayer();
            const int sounds = int(d.platform->sounds.history().size());
            QVERIFY(d.click(QStringLiteral("activite.") + Exercise66::nomCase(taken.x(), taken.y())));
            QCOMPARE(ex->currentPlayer(), player);
            QCOMPARE(int(d.platform->sounds.history().size()), sounds);
            tookTaken = true;
        }
        // Moves 3, 10, 17 and so on up to 59, provided some free cell holds another value. A wrong
        // answer passes the turn and leaves the cell free.
        if (withMistakes && wrong.x() >= 0 && move % 7 == 3) {
            const int player = ex->currentPlayer();
            QVERIFY(d.click(QStringLiteral("activite.") + Exercise66::nomCase(wrong.x(), wrong.y())));
            QCOMPARE(d.platform->sounds.history().last(), QStringLiteral("Erreur02"));
            // 3 - player swaps 1 and 2.
            QCOMPARE(ex->currentPlayer(), 3 - player);
            QCOMPARE(ex->valeurInitiale(), v);  // the same question for the other player
            QCOMPARE(ex->board()[size_t(wrong.x())][size_t(wrong.y())], 0);
            d.advance(600);
            QCOMPARE(d.state(QStringLiteral("affichage")), 3 - player);
            // The mark sits at 130 under player 1 and 358 under player 2. After a mistake by
            // player 1 it must have moved to 358.
            QCOMPARE(qRound(d.find(QStringLiteral("bandeau.coche"))->x()), player == 1 ? 358 : 130);
        }
        // Read again here, because a mistake just above has handed the turn to the other player.
        const int player = ex->currentPlayer();
        QVERIFY(d.click(QStringLiteral("activite.") + Exercise66::nomCase(right.x(), right.y())));
        QCOMPARE(ex->board()[size_t(right.x())][size_t(right.y())], player);
        const int one = ex66::compte(ex->board(), 1), two = ex66::compte(ex->board(), 2);
        // A right move adds exactly one token, while turned tokens only change owner and a wrong
        // click adds none.
        QCOMPARE(one + two, move + 1);
        QCOMPARE(d.text(QStringLiteral("bandeau.score1")), ex66::deuxChiffres(one));
        QCOMPARE(d.text(QStringLiteral("bandeau.score2")), ex66::deuxChiffres(two));
        // After the last move the wait is short, so that the caller can look at the board just as
        // the game ends.
        d.advance(move == 63 ? 100 : 600);
    }
}

void TestExercise66::fullGame_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QSize>("stage");
    QTest::newRow("level 1 at 4:3") << 1 << QSize(1024, 768);
    QTest::newRow("level 2 at 16:10") << 2 << QSize(1280, 800);
    QTest::newRow("level 3 at 21:9") << 3 << QSize(2560, 1080);
}

void TestExercise66::fullGame()
{
    QFETCH(int, niveau);
    QFETCH(QSize, stage);
    Driver d({stage, std::uint32_t(66 + niveau), QStringLiteral("Linux")});
    Exercise66* ex = enter(d, niveau);
    QVERIFY(ex);
    QCOMPARE(d.scene.options, (QVariantList{0, niveau}));
    // Before the first move: both counts at 00, the mark under player 1, player 1's turn.
    QCOMPARE(d.text(QStringLiteral("bandeau.score1")), QStringLiteral("00"));
    QCOMPARE(d.text(QStringLiteral("bandeau.score2")), QStringLiteral("00"));
    QCOMPARE(qRound(d.find(QStringLiteral("bandeau.coche"))->x()), 130);
    QCOMPARE(d.state(QStringLiteral("affichage")), 1);
    const QRectF band = d.bounds(QStringLiteral("bandeau"));
    // Both sides are rounded to whole units: a stage 768 high gives 107.52, so the band must
    // measure 108.
    QCOMPARE(qRound(band.height()), qRound(0.14 * stage.height()));
    QCOMPARE(qRound(band.top()), 0);
    const QRectF board = d.bounds(QStringLiteral("activite"));
    QVERIFY(board.top() >= band.bottom() - 1 && board.bottom() <= stage.height() + 1);
    QCOMPARE(qRound(board.center().x()), stage.width() / 2);
    const QRectF tour = d.bounds(QStringLiteral("affichage"));
    QVERIFY(tour.right() <= board.left() && tour.left() >= 0);
    const QRectF quit = d.bounds(QStringLiteral("btQuit"));
    QVERIFY(quit.right() <= stage.width() + 1 && !quit.intersects(board));

    playToEnd(d, ex, true);
    QVERIFY(ex66::isGameOver(ex->board()));
    QVERIFY(!d.visible(QStringLiteral("bandeau.coche")));
    QVERIFY(!d.visible(QStringLiteral("affichage")));
    d.advance(1000);
    QVERIFY(!d.visible(QStringLiteral("affichage")));  // the turn passing shows it no more
    QCOMPARE(d.platform->sounds.history().last(), QStringLiteral("Win01"));
    const int one = ex66::compte(ex->board(), 1), two = ex66::compte(ex->board(), 2);
    QCOMPARE(d.text(QStringLiteral("finExo.textBilan")), ex66::texteBilan(one, two));
    QCOMPARE(d.scene.fondTrans->alpha(), 0.25);
    // Under the veil the board and the quit button answer no more.
    QVERIFY(!d.click(QStringLiteral("activite.case0_0")));
    QVERIFY(!d.click(QStringLiteral("btQuit")));
    QVERIFY(!d.scene.confirmQuit);
    d.advance(1500);
    QVERIFY(ex->particules() > 100);  // two bursts in the air
    QVERIFY(ex->confetis()->alpha() > 0.99);

    // Again: the level screen over the same backdrop, the dots fading and then gone.
    QVERIFY(d.click(QStringLiteral("finExo.btRefaire")));
    d.advance(400);
    // Tested as pointers: the game's views must be gone from the scene, not merely hidden.
    QVERIFY(d.scene.menu && d.scene.shapeMenu && !d.scene.finExo && !d.scene.activite && !d.scene.bandeau);
    QVERIFY(!d.scene.btQuit && !d.scene.fondTrans);
    QVERIFY(ex->confetis() && ex->confetis()->alpha() < 1);
    d.advance(2000);
    QVERIFY(!ex->confetis());
    QCOMPARE(ex->particules(), 0);
    // No frame callback may outlive the fireworks, nor may the timer go on running behind the
    // level screen.
    QCOMPARE(d.frameCallbacks(), 0);
    QVERIFY(!d.scene.myTimer || !d.scene.myTimer->running());

    // A second game, quit from its end panel at the fireworks' peak.
    QVERIFY(d.click(QStringLiteral("menu.btValider")));
    // The same exercise object plays the second game, so ex stays in use.
    d.advance(1200);
    playToEnd(d, ex, false);
    // As long as the two waits after the first game's end together (1000 + 1500), when the
    // particles were in full flight.
    d.advance(2500);
    QVERIFY(ex->particules() > 0);
    QVERIFY(d.click(QStringLiteral("finExo.btQuitter")));
    // Checked without advancing the clock: quitting must remove the confetti at once, before the
    // screen closes.
    QVERIFY(!ex->confetis());
    d.advance(1500);
    scenario::verifyOnlyHomeLeft(d);
    QVERIFY(!d.scene.shapeMenu && !d.scene.bandeau && !d.scene.affichage);
}

void TestExercise66::rulesPanel()
{
    Driver d({QSize(1280, 800), 3, QStringLiteral("Linux")});
    scenario::openExercise(d, 6, 7);
    d.advance(700);
    QVERIFY(!d.visible(QStringLiteral("menu.regles")));
    QVERIFY(d.click(QStringLiteral("menu.btRegle")));
    d.advance(200);
    QVERIFY(d.clickAt(QPointF(10, 10)));  // still opening: stays
    // 600 after the press the panel is fully open, at scale 1. From then on a click anywhere on
    // the stage closes it.
    d.advance(400);
    QVERIFY(d.visible(QStringLiteral("menu.regles")));
    QCOMPARE(d.find(QStringLiteral("menu.regles"))->scaleX(), 1.0);
    QVERIFY(d.clickAt(QPointF(10, 10)));
    d.advance(700);
    QVERIFY(!d.visible(QStringLiteral("menu.regles")));
    // Closing must also drop the stage-wide click watch, or a later press would still be caught by
    // it.
    QCOMPARE(d.scene.stage.armedStageClicks(), 0);
    // Again, and validate while open: the watch ends with the level screen.
    QVERIFY(d.click(QStringLiteral("menu.btRegle")));
    d.advance(700);
    QCOMPARE(d.scene.stage.armedStageClicks(), 1);
    QVERIFY(d.click(QStringLiteral("menu.btValider")));
    // No time passes between the press and this check, so the watch must end with the press
    // itself, not with the closing animation.
    QCOMPARE(d.scene.stage.armedStageClicks(), 0);
    d.advance(1200);
    QVERIFY(d.scene.activite && !d.scene.menu);
    QCOMPARE(d.scene.options, (QVariantList{0, 1}));
}

void TestExercise66::quitDuringPlay()
{
    Driver d({QSize(1024, 768), 5, QStringLiteral("Linux")});
    Exercise66* ex = enter(d, 2);
    QVERIFY(ex);
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(500);
    QVERIFY(d.click(QStringLiteral("confirmQuit.btContinuer")));
    d.advance(700);
    // Going on must remove both the box and the veil, or the quit button below could not be
    // pressed again.
    QVERIFY(!d.scene.confirmQuit && !d.scene.fondTrans);
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(500);
    QVERIFY(d.click(QStringLiteral("confirmQuit.btQuitter")));
    // The tear-down runs once: the quit button and the cells answer no more.
    QVERIFY(!d.click(QStringLiteral("btQuit")) || !d.scene.confirmQuit);
    d.advance(800);
    scenario::verifyOnlyHomeLeft(d);
    QVERIFY(!d.scene.shapeMenu && !d.scene.bandeau);
}

void TestExercise66::leaveAnyMoment_data()
{
    QTest::addColumn<QString>("moment");
    QTest::newRow("rules open, level screen closed") << "rules";
    QTest::newRow("rules opening, level screen closed") << "opening";
    QTest::newRow("band fading in") << "start";
    QTest::newRow("turn indicator fading") << "turn";
}

void TestExercise66::leaveAnyMoment()
{
    QFETCH(QString, moment);
    Driver d({QSize(1280, 800), 9, QStringLiteral("Linux")});
    scenario::openExercise(d, 6, 7);
    d.advance(700);
    if (moment == QLatin1String("rules") || moment == QLatin1String("opening")) {
        QVERIFY(d.click(QStringLiteral("menu.btRegle")));
        // 700 lets the panel open fully, 100 catches it while it is still growing.
        d.advance(moment == QLatin1String("rules") ? 700 : 100);
        QVERIFY(d.click(QStringLiteral("menu.btClose")));
    } else {
        QVERIFY(d.click(QStringLiteral("menu.btValider")));
        // 550 stops partway through the change to the game, 1200 is the wait enter() uses to reach
        // a playable board.
        d.advance(moment == QLatin1String("start") ? 550 : 1200);
        if (moment == QLatin1String("turn")) {
            // The board is still empty, so this cell is free and the press counts as an answer,
            // right or wrong.
            QVERIFY(d.click(QStringLiteral("activite.case4_4")));
            d.advance(100);
        }
        QVERIFY(d.click(QStringLiteral("btQuit")));
        d.advance(100);  // the box still sliding in
        QVERIFY(d.click(QStringLiteral("confirmQuit.btQuitter")));
    }
    d.advance(1000);
    scenario::verifyOnlyHomeLeft(d);
    QVERIFY(!d.scene.shapeMenu);
}

// Defines this program's main(). The .moc include after it is needed because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_MAIN(TestExercise66)
#include "tst_exercise66.moc"
