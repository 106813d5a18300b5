/*
 * Checks the fraction maze first through its rules, then through games played from the home
 * screen. The rules cover the target fraction, the lists of equal and nearly equal fractions, the
 * placing of cells, and Parcours, which tracks the pupil's path and tells which cells answer. The
 * played tests open a game with enter(), tap cells with tapCell(), and read the hidden path from
 * the maze to win on purpose or, through losingPath(), to lose. They finish with onlyHomeLeft(),
 * which needs the closing animations to have run out first.
 */
#include "exercises/menu5/Exercise55.h"
#include "com/Fraction/Fraction.h"
#include "platform/Shape.h"
#include "support/Driver.h"
#include "views/Palette.h"

#include <QTest>

#include <numeric>
#include <set>

using ex55::Case;

// The maze's rules on their own (fraction, lists, placement, the pupil's path), then games
// played from the home screen.
class TestExercise55 : public QObject {
    Q_OBJECT

private slots:
    void chosenFractionPerLevel_data();
    void chosenFractionPerLevel();
    void equalFractions();
    void nearMissLengths_data();
    void nearMissLengths();
    void nearMissesNeverEqual();
    void cellPlacement_data();
    void cellPlacement();
    void pathStateMachine();
    void wonGame_data();
    void wonGame();
    void lostGameThenSolution();
    void redoGoesBackToLevelOne();  // then a lost game quit from its panel
    void quitBoxWhileTheClockRuns();

private:
    static Exercise55* enter(Driver& d, int niveau, bool startUp = true);
    static void tapCell(Driver& d, Case c);
    static void onlyHomeLeft(Driver& d);
    static std::vector<Case> losingPath(const Labyrinthe& lab);
};

namespace {
// Splits "3/4" into {3, 4}. A part that is absent or not a number comes out as 0 and raises no
// error, so "3" gives {3, 0}; the range checks in the callers catch that.
std::pair<int, int> terms(const QString& f)
{
    const QStringList t = f.split(u'/');
    return {t.value(0).toInt(), t.value(1).toInt()};
}
}  // namespace

void TestExercise55::chosenFractionPerLevel_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("topNumerator");
    QTest::newRow("level 1") << 1 << 5;
    QTest::newRow("level 2") << 2 << 9;
    QTest::newRow("level 3") << 3 << 9;
}

void TestExercise55::chosenFractionPerLevel()
{
    QFETCH(int, niveau);
    QFETCH(int, topNumerator);
    // The sets collect the terms met over the 600 seeds, to show that the whole range is drawn and
    // not merely respected.
    std::set<int> as, bs;
    bool improper = false;
    for (std::uint32_t seed = 1; seed <= 600; ++seed) {
        Random r(seed);
        const auto [a, b] = terms(ex55::choisisFraction55(r, niveau));
        QVERIFY(a >= 2 && a <= topNumerator);
        QVERIFY(b >= 2 && b <= 9);
        QVERIFY(a != b);
        QCOMPARE(std::gcd(a, b), 1);
        as.insert(a);
        bs.insert(b);
        improper = improper || a > b;
    }
    // The numerators run from 2 to topNumerator, which makes topNumerator - 1 values: 4 at level
    // 1, 8 above. The denominators run from 2 to 9 at each level, so 8 values.
    QCOMPARE(int(as.size()), topNumerator - 1);
    QCOMPARE(int(bs.size()), 8);
    QVERIFY(improper);
}

void TestExercise55::equalFractions()
{
    Random r(4);
    for (const auto& [f, m] : {std::pair{QStringLiteral("3/4"), 10}, {QStringLiteral("9/5"), 12}}) {
        const auto list = ex55::fracEgalesDansTableau(r, f, m);
        // The length and the set together rule out duplicates: m items that fill a set of m
        // different fractions must each occur once. The order is left out of the comparison
        // because the list comes shuffled.
        QCOMPARE(int(list.size()), m);
        const auto [a, b] = terms(f);
        std::set<QString> expected, got(list.begin(), list.end());
        for (int k = 1; k <= m; ++k)
            expected.insert(QStringLiteral("%1/%2").arg(k * a).arg(k * b));  // never reduced
        QVERIFY(got == expected);
    }
}

void TestExercise55::nearMissLengths_data()
{
    // The length depends on m and on the fraction's neighbours. 2/3 and 5/2, where a - 1 or b - 1
    // is 1, give 112 items at m = 10, against 149 for 3/4. The head shows that the first group is
    // (a+1)·i / (b+1)·i: from 2/3 come 3/4, then 6/8.
    QTest::addColumn<QString>("fraction");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("head");  // the first items, before the shuffle
    QTest::newRow("2/3, the shortest") << "2/3" << 10 << 112 << QStringList{"3/4", "6/8"};
    QTest::newRow("2/3 at level 3") << "2/3" << 12 << 136 << QStringList{"3/4", "6/8"};
    QTest::newRow("3/4, every group") << "3/4" << 10 << 149 << QStringList{"4/5", "8/10"};
    QTest::newRow("5/2, no b - 1") << "5/2" << 10 << 112 << QStringList{"6/3", "12/6"};
    QTest::newRow("7/9 at level 3") << "7/9" << 12 << 181 << QStringList{"8/10", "16/20"};
}

void TestExercise55::nearMissLengths()
{
    QFETCH(QString, fraction);
    QFETCH(int, m);
    QFETCH(int, length);
    QFETCH(QStringList, head);
    // presqueEgales() takes no random source, so its order is fixed and positions can be checked;
    // only fracPresqueEgalesDansTableau() shuffles.
    const auto list = ex55::presqueEgales(fraction, m);
    QCOMPARE(int(list.size()), length);
    for (int k = 0; k < head.size(); ++k)
        QCOMPARE(list[size_t(k)], head[k]);
    // The groups after the first: a·i / (b+1)·i, then (a+1)·i / b·i.
    const auto [a, b] = terms(fraction);
    // Each of the first groups is m long, so the next ones start at m and 2m. For 2/3 with m = 10,
    // item 10 is 2/4 and item 20 is 3/3.
    QCOMPARE(list[size_t(m)], QStringLiteral("%1/%2").arg(a).arg(b + 1));
    QCOMPARE(list[size_t(2 * m)], QStringLiteral("%1/%2").arg(a + 1).arg(b));
    Random r(7);
    auto shuffled = ex55::fracPresqueEgalesDansTableau(r, fraction, m);
    // A permutation check compares how often each item occurs, so a fraction lost or doubled by
    // the shuffle is caught even where the list holds repeats.
    QVERIFY(std::is_permutation(shuffled.begin(), shuffled.end(), list.begin(), list.end()));
}

void TestExercise55::nearMissesNeverEqual()
{
    // Goes through each irreducible fraction with terms from 2 to 9, which covers what
    // chosenFractionPerLevel() allows at any level.
    for (int a = 2; a <= 9; ++a) {
        for (int b = 2; b <= 9; ++b) {
            if (a == b || std::gcd(a, b) != 1)
                continue;
            const QString f = QStringLiteral("%1/%2").arg(a).arg(b);
            for (int m : {10, 12}) {
                const auto list = ex55::presqueEgales(f, m);
                // 112 and 136 are the lengths found for 2/3 in nearMissLengths(), held here as the
                // minimum for every fraction.
                QVERIFY(int(list.size()) >= (m == 10 ? 112 : 136));
                for (const QString& item : list) {
                    const auto [n, d] = terms(item);
                    QVERIFY2(n >= 2 && d >= 2, qPrintable(f + u' ' + item));
                    // The comparison is by value, not by terms: an item such as 6/8 would be
                    // refused for 3/4 though it is written differently. One equal item among the
                    // near misses would give a cell off the path a right fraction.
                    QVERIFY2(!Fraction(n, d).isEqual(Fraction(a, b)), qPrintable(f + u' ' + item));
                }
            }
        }
    }
}

void TestExercise55::cellPlacement_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("j");
    QTest::addColumn<QPointF>("at");
    // A cell 130 wide and 110 high: columns 130 apart after the entry marker, rows 110 apart.
    QTest::newRow("first cell") << 0 << 0 << QPointF(130, 0);
    QTest::newRow("row 2, column 3") << 2 << 3 << QPointF(520, 220);
    QTest::newRow("last of level 3") << 9 << 13 << QPointF(1820, 990);
}

void TestExercise55::cellPlacement()
{
    QFETCH(int, i);
    QFETCH(int, j);
    QFETCH(QPointF, at);
    // i is the row and j the column, while the point is x then y, so the indices change places:
    // (2, 3) gives x = (3 + 1) × 130 = 520 and y = 2 × 110 = 220.
    QCOMPARE(ex55::placeCase(i, j, QSizeF(130, 110)), at);
    // Neighbours in a row or a column touch without overlapping.
    QCOMPARE(ex55::placeCase(i, j + 1, QSizeF(130, 110)).x() - at.x(), 130.0);
    QCOMPARE(ex55::placeCase(i + 1, j, QSizeF(130, 110)).y() - at.y(), 110.0);
}

void TestExercise55::pathStateMachine()
{
    using E = ex55::Parcours::Effet;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        Random r(seed);
        auto lab = Labyrinthe::creer(8, 8, r);
        const auto hidden = lab->getChemin();
        ex55::Parcours p(*lab);
        const Case entry = lab->getEntree();
        auto armed = [&] {
            // Compared as sets, since the order in which the armed cells are listed is not a rule.
            auto a = p.armees();
            return std::set<Case>(a.begin(), a.end());
        };
        // The rule, worked out separately from the maze: a cell answers if it is a neighbour of
        // the last one and not yet on the path. The last cell answers too, to be taken back,
        // unless it is the entry.
        auto expectArmed = [&](Case last, bool withLast) {
            std::set<Case> want;
            for (const Case& v : lab->trouveVoisins(last))
                if (!p.contient(v))
                    want.insert(v);
            if (withLast)
                want.insert(last);
            return want;
        };
        // At first: the entry's neighbours, never the entry itself.
        QVERIFY(armed() == expectArmed(entry, false));
        // The path starts with the entry already in it, so its size is 1 before any touch, and
        // touching the entry can neither add nor remove it.
        QCOMPARE(p.toucher(entry), E::Rien);
        QCOMPARE(p.cases().size(), size_t(1));
        // A cell that is not armed does nothing.
        QCOMPARE(p.toucher({entry[0], 3}), E::Rien);

        // A step off the hidden path, then taken back.
        const auto firstArmed = p.armees();
        // Any offered cell except the next one of the hidden path will do; the search counts on
        // the entry offering at least one such cell.
        const Case wrong = *std::find_if(firstArmed.begin(), firstArmed.end(), [&](Case c) { return c != hidden[1]; });
        QCOMPARE(p.toucher(wrong), E::Ajout);
        QVERIFY(armed() == expectArmed(wrong, true));
        // The same touch adds a cell and, while that cell is the last, removes it. The armed set
        // must then be the one from before the step.
        QCOMPARE(p.toucher(wrong), E::Retrait);
        QVERIFY(armed() == expectArmed(entry, false));

        // Along the hidden path: the exit shows only at its last cell.
        for (size_t k = 1; k < hidden.size(); ++k) {
            // Checked before each step, so this also proves that the hidden path enters the last
            // column with its final cell and not earlier.
            QVERIFY(!p.sortieVisible());
            QCOMPARE(p.toucher(hidden[k]), E::Ajout);
            QVERIFY(armed() == expectArmed(hidden[k], true));
            // Cells already on the path are never armed again, but for the last.
            for (size_t q = 0; q < k; ++q)
                QVERIFY(!armed().count(hidden[q]));
        }
        QVERIFY(p.sortieVisible());
        QVERIFY(p.armees() == std::vector<Case>{hidden.back()});  // the last column has no neighbours
        QVERIFY(p.estGagnant());

        // Taking the last cell back hides the exit; the path is no longer the hidden one.
        QCOMPARE(p.toucher(hidden.back()), E::Retrait);
        QVERIFY(!p.sortieVisible());
        // Winning needs the entire hidden path, so stopping one cell short of it is not enough.
        QVERIFY(!p.estGagnant());
        // Into the last column through another cell: the exit shows, the path loses.
        const Case before = hidden[hidden.size() - 2];
        // The path now ends at before, which is itself armed for removal and has to be skipped. A
        // free cell above or below it gives a detour of two steps into the last column. The loop
        // stops after one, since the touches have changed the path; a maze with no such cell
        // passes without this check.
        for (const Case& v : p.armees()) {
            if (v[1] == before[1] && v != before) {
                QCOMPARE(p.toucher(v), E::Ajout);
                QCOMPARE(p.toucher({v[0], v[1] + 1}), E::Ajout);
                QVERIFY(p.sortieVisible());
                QVERIFY(!p.estGagnant());
                break;
            }
        }
    }
}

// ------------------------------------------------------------------------------ scenarios

// From the home screen; back on it, menu 5 is already open.
Exercise55* TestExercise55::enter(Driver& d, int niveau, bool startUp)
{
    // The menu is opened only on a fresh start. After a game it is still open, so passing false
    // goes straight to the exercise's button.
    if (startUp) {
        d.start();
        if (!d.click(QStringLiteral("menuApp.bt05")))
            return nullptr;
        d.advance(1000);
    }
    if (!d.click(QStringLiteral("md.bt05")))
        return nullptr;
    d.advance(800);
    // Makes sure the level screen of this exercise is the one showing before anything on it is
    // clicked. Each failed step gives null, which callers test with QVERIFY.
    if (d.scene.screen() != 29 || d.scene.idExo != QLatin1String("Ex.55"))
        return nullptr;
    // Level 1 is selected when the screen opens, so only the other levels need a click.
    if (niveau != 1 && !d.click(QStringLiteral("menu.boxNiveaux.n%1").arg(niveau)))
        return nullptr;
    d.advance(400);
    if (!d.click(QStringLiteral("menu.btValider")))
        return nullptr;
    d.advance(800);
    return qobject_cast<Exercise55*>(d.scene.exercice());
}

void TestExercise55::tapCell(Driver& d, Case c)
{
    // Fails with the driver's own message when the cell cannot be clicked, for instance under a
    // veil. The check returns from this helper only, so the calling test goes on to its next line.
    QVERIFY2(d.click(QStringLiteral("activite.") + Exercise55::nomCase(c)), qPrintable(d.error()));
}

void TestExercise55::onlyHomeLeft(Driver& d)
{
    QCOMPARE(d.scene.screen(), 2);
    QCOMPARE(d.topViewNames().size(), 3);  // app menu, title, right-hand panel
    QVERIFY(!d.scene.menu && !d.scene.activite && !d.scene.finExo && !d.scene.btQuit && !d.scene.bandeau &&
            !d.scene.shapeMenu && !d.scene.fondTrans && !d.scene.confirmQuit);
    QVERIFY(!d.scene.myTimer);  // it went with the band
    QVERIFY(!d.scene.channel2.isPlaying());
    // No animation, delayed call or frame callback may outlive the game. Callers let 1500 ms pass
    // first, so that the closing animations do not count as leftovers.
    QCOMPARE(d.tweensRunning(), 0);
    QCOMPARE(d.callsPending(), 0);
    QCOMPARE(d.frameCallbacks(), 0);
}

void TestExercise55::wonGame_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QSize>("stage");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::newRow("level 1 at 4:3") << 1 << QSize(1024, 768) << 8 << 8;
    QTest::newRow("level 2 at 16:10") << 2 << QSize(1280, 800) << 8 << 10;
    QTest::newRow("level 3 at 21:9") << 3 << QSize(2560, 1080) << 10 << 14;
}

void TestExercise55::wonGame()
{
    QFETCH(int, niveau);
    QFETCH(QSize, stage);
    QFETCH(int, rows);
    QFETCH(int, cols);
    Driver d({stage, std::uint32_t(40 + niveau), QStringLiteral("Linux")});
    Exercise55* ex = enter(d, niveau);
    QVERIFY(ex);
    QCOMPARE(d.scene.options, (QVariantList{0, niveau}));
    QCOMPARE(ex->labyrinthe()->lignes(), rows);
    QCOMPARE(ex->labyrinthe()->colonnes(), cols);
    // The band a tenth of the stage high; the quit button at its right end, or under it on the
    // widest stages.
    const QRectF band = d.bounds(QStringLiteral("bandeau"));
    QCOMPARE(qRound(band.height()), qRound(0.1 * stage.height()));
    QCOMPARE(qRound(band.top()), 0);
    const QRectF quit = d.bounds(QStringLiteral("btQuit"));
    // The expected place depends on the layout the scene chose. On the widest stages the button is
    // as high as the band, hangs just below it and keeps half its width free on the right.
    // Otherwise it sits centred in the band at 0.8 of its height: 64 for a band of 80 on a stage
    // 800 high.
    if (d.scene.ecranXLarge) {
        QCOMPARE(qRound(quit.height()), qRound(band.height()));
        QCOMPARE(qRound(quit.top()), qRound(band.height()));
        QCOMPARE(qRound(quit.right()), qRound(stage.width() - 0.5 * quit.width()));
    } else {
        QCOMPARE(qRound(quit.height()), qRound(0.8 * band.height()));
        QCOMPARE(qRound(quit.center().y()), qRound(band.center().y()));
        QCOMPARE(qRound(quit.right()), stage.width());
    }
    QVERIFY(d.platform->sounds.history().contains(QStringLiteral("Music06")));
    QCOMPARE(d.scene.shapeMenu->tintColor(), Palette::band);

    // The grid fits the stage under the band, the exit hidden.
    const QRectF grid = d.bounds(QStringLiteral("activite"));
    // The half pixel allows for rounding when the grid is scaled to the stage.
    QVERIFY(grid.left() >= 0 && grid.right() <= stage.width() + 0.5);
    QVERIFY(grid.top() >= d.scene.bandeau->height() - 0.5 && grid.bottom() <= stage.height() + 0.5);
    QVERIFY(!d.visible(QStringLiteral("activite.CaseSortie")));

    // The hidden path's cells show equal fractions, the others never.
    const auto path = ex->labyrinthe()->getChemin();
    const auto [a, b] = terms(ex->fraction());
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            // The fraction is read back from the texts on screen, so this checks what the pupil
            // sees. The id property must agree with it: 1 on the hidden path, 0 off it.
            const QString cell = QStringLiteral("activite.") + Exercise55::nomCase({i, j});
            const Fraction shown(d.text(cell + QStringLiteral(".frac.num")).toInt(),
                                 d.text(cell + QStringLiteral(".frac.deno")).toInt());
            const bool onPath = std::find(path.begin(), path.end(), Case{i, j}) != path.end();
            QCOMPARE(shown.isEqual(Fraction(a, b)), onPath);
            QCOMPARE(d.find(cell)->property("id").toInt(), onPath ? 1 : 0);
        }
    const QString entry = QStringLiteral("activite.") + Exercise55::nomCase(path[0]);
    QCOMPARE(d.find(entry + QStringLiteral(".fond"))->tintColor(), Palette::blue);

    // The entry cannot be taken back.
    d.click(entry);
    QCOMPARE(ex->parcours()->cases().size(), size_t(1));

    // A step aside, taken back, then the hidden path.
    const auto offered = ex->parcours()->armees();
    const Case aside = *std::find_if(offered.begin(), offered.end(), [&](Case c) { return c != path[1]; });
    tapCell(d, aside);
    QCOMPARE(d.find(QStringLiteral("activite.") + Exercise55::nomCase(aside) + QStringLiteral(".fond"))->tintColor(),
             Palette::blue);
    tapCell(d, aside);
    QCOMPARE(d.find(QStringLiteral("activite.") + Exercise55::nomCase(aside) + QStringLiteral(".fond"))->tintColor(),
             Palette::grey);
    QCOMPARE(d.find(QStringLiteral("activite.") + Exercise55::nomCase(aside) + QStringLiteral(".frac"))->tintColor(),
             Palette::band);
    for (size_t k = 1; k < path.size(); ++k) {
        // Before each tap the exit must still be hidden, so it cannot appear ahead of the last
        // cell.
        QVERIFY(!d.visible(QStringLiteral("activite.CaseSortie")));
        tapCell(d, path[k]);
    }
    QVERIFY(d.visible(QStringLiteral("activite.CaseSortie")));
    // The exit stands right beside the last cell.
    const QRectF last = d.bounds(QStringLiteral("activite.") + Exercise55::nomCase(path.back()));
    const QRectF exit = d.bounds(QStringLiteral("activite.CaseSortie"));
    QVERIFY(std::abs(exit.top() - last.top()) < 1);
    // Allows one pixel of overlap and a gap of up to a fifth of a cell between the last cell and
    // the exit.
    QVERIFY(exit.left() >= last.right() - 1 && exit.left() - last.right() < last.width() * 0.2);
    QVERIFY(exit.right() <= stage.width() && exit.bottom() <= stage.height());

    d.advance(2500);
    // The time is read with no advance before the click that ends the game, so it is the value at
    // which the clock must stop.
    const QString shown = d.text(QStringLiteral("bandeau.duree"));
    QVERIFY(d.click(QStringLiteral("activite.CaseSortie")));
    d.advance(400);
    // The end panel has state 2 for a won game and 1 for a lost one. Only the lost one offers the
    // solution, and it has the darker veil, 0.75 against 0.25.
    QCOMPARE(d.scene.finExo->state(), 2);
    QVERIFY(d.visible(QStringLiteral("finExo.btRefaire")) && !d.find(QStringLiteral("finExo.btSolution")));
    QVERIFY(!d.scene.btQuit);
    QCOMPARE(d.scene.fondTrans->alpha(), 0.25);
    QCOMPARE(d.platform->sounds.history().last(), QStringLiteral("Win01"));
    QVERIFY(!d.scene.myTimer->running());
    d.advance(3000);
    QCOMPARE(d.text(QStringLiteral("bandeau.duree")), shown);  // the time reached stays
    // The last cell would otherwise still answer, to be taken back, so it is the veil that makes
    // this click fail.
    QVERIFY(!d.click(QStringLiteral("activite.") + Exercise55::nomCase(path.back())));  // under the veil

    QVERIFY(d.click(QStringLiteral("finExo.btQuitter")));
    d.advance(1500);
    onlyHomeLeft(d);
}

// The hidden path up to a cell of the column before the last, then right into a near miss
// (a step up or down off the path first when that column holds one path cell only).
std::vector<Case> TestExercise55::losingPath(const Labyrinthe& lab)
{
    const auto path = lab.getChemin();
    const int lastCol = lab.colonnes() - 1;
    // Starts at the cell before the end of the path and goes back to the first path cell in that
    // column. With an end of (2,6), (3,6), (3,7) and lastCol 7, k stops at (2,6), and stepping
    // right reaches (2,7) instead of (3,7).
    size_t k = path.size() - 2;
    while (k > 0 && path[k - 1][1] == lastCol - 1)
        --k;
    // The entry is left out because it is on the path from the start; path[k] itself is included.
    std::vector<Case> tapped(path.begin() + 1, path.begin() + std::ptrdiff_t(k) + 1);
    // k has not moved, so the column holds a single path cell, and stepping right from it would
    // win. The path leaves it first: from (4,6) it goes up to (3,6), then right to (3,7). In row 0
    // there is nothing above, so it goes down.
    if (k == path.size() - 2) {
        const Case above{path[k][0] - 1, path[k][1]};
        const bool free = above[0] >= 0 && std::find(path.begin(), path.end(), above) == path.end();
        tapped.push_back(free ? above : Case{path[k][0] + 1, path[k][1]});
    }
    tapped.push_back({tapped.back()[0], lastCol});
    return tapped;
}

void TestExercise55::lostGameThenSolution()
{
    Driver d({QSize(1280, 800), 55, QStringLiteral("Linux")});
    Exercise55* ex = enter(d, 1);
    QVERIFY(ex);
    const auto path = ex->labyrinthe()->getChemin();
    const std::vector<Case> tapped = losingPath(*ex->labyrinthe());
    for (const Case& c : tapped)
        tapCell(d, c);
    // Confirms that losingPath() did end on a near miss. The exit shows all the same, since it
    // depends on reaching the last column and not on being right.
    QVERIFY(d.find(QStringLiteral("activite.") + Exercise55::nomCase(tapped.back()))->property("id").toInt() == 0);
    QVERIFY(d.visible(QStringLiteral("activite.CaseSortie")));
    QVERIFY(d.click(QStringLiteral("activite.CaseSortie")));
    d.advance(400);

    QCOMPARE(d.scene.finExo->state(), 1);
    QCOMPARE(d.scene.fondTrans->alpha(), 0.75);
    QCOMPARE(qobject_cast<Shape*>(d.scene.fondTrans.data())->parts().front().fill, Palette::band);
    QCOMPARE(d.platform->sounds.history().last(), QStringLiteral("Fail01"));
    // Unlike after a win, the quit button is still there, only covered; it is used further down
    // once the veil has gone.
    QVERIFY(!d.click(QStringLiteral("btQuit")));  // under the veil
    QVERIFY(d.visible(QStringLiteral("finExo.btSolution")));

    QVERIFY(d.click(QStringLiteral("finExo.btSolution")));
    d.advance(350);
    QVERIFY(!d.scene.finExo && !d.scene.fondTrans);
    // The pupil's cells off the hidden path turn grey; the hidden path turns green.
    for (const Case& c : tapped)
        if (d.find(QStringLiteral("activite.") + Exercise55::nomCase(c))->property("id").toInt() == 0)
            QCOMPARE(d.find(QStringLiteral("activite.") + Exercise55::nomCase(c) + QStringLiteral(".fond"))->tintColor(),
                     Palette::grey);
    QCOMPARE(d.platform->sounds.history().last(), QStringLiteral("Win01"));
    d.advance(600);
    for (const Case& c : path) {
        QCOMPARE(d.find(QStringLiteral("activite.") + Exercise55::nomCase(c) + QStringLiteral(".fond"))->tintColor(),
                 Palette::fieldRight);
        QCOMPARE(d.find(QStringLiteral("activite.") + Exercise55::nomCase(c) + QStringLiteral(".frac"))->tintColor(),
                 Palette::white);
    }
    // No cell answers any more.
    QVERIFY(!d.click(QStringLiteral("activite.") + Exercise55::nomCase(tapped.back())));
    // The extra one is the entry, which tapped does not contain. The pupil's path is kept as it
    // was while the solution shows.
    QCOMPARE(ex->parcours()->cases().size(), tapped.size() + 1);

    // The quit button leads home at once.
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(50);
    // During a game this button opens a confirmation box; once the solution has been shown it
    // leaves without asking.
    QVERIFY(!d.scene.confirmQuit);
    d.advance(1500);
    onlyHomeLeft(d);
}

void TestExercise55::redoGoesBackToLevelOne()
{
    Driver d({QSize(1024, 768), 12, QStringLiteral("Linux")});
    Exercise55* ex = enter(d, 3);
    QVERIFY(ex);
    // Kept as copies, because the same exercise object serves the second game and replaces its
    // maze and fraction.
    const auto firstPath = ex->labyrinthe()->getChemin();
    const QString firstFraction = ex->fraction();
    for (size_t k = 1; k < firstPath.size(); ++k)
        tapCell(d, firstPath[k]);
    QVERIFY(d.click(QStringLiteral("activite.CaseSortie")));
    d.advance(400);
    QVERIFY(d.click(QStringLiteral("finExo.btRefaire")));
    d.advance(900);
    QVERIFY(d.visible(QStringLiteral("menu")));
    QVERIFY(!d.scene.activite && !d.scene.bandeau && !d.scene.finExo && !d.scene.fondTrans);
    QCOMPARE(d.scene.niveau, 1);
    QCOMPARE(d.find(QStringLiteral("menu.boxNiveaux.n1"))->tintColor(), Palette::green);
    QCOMPARE(d.scene.shapeMenu->tintColor(), QColor(0xFC, 0xBA, 0xE0));
    QCOMPARE(d.scene.idExo, QStringLiteral("Ex.55"));

    QVERIFY(d.click(QStringLiteral("menu.btValider")));
    d.advance(800);
    // The level is now 1 in the options too, and the maze goes from 14 columns to 8. ex is still
    // the valid pointer, as redoing did not create another exercise.
    QCOMPARE(d.scene.options, (QVariantList{0, 1}));
    QCOMPARE(ex->labyrinthe()->colonnes(), 8);
    QVERIFY(ex->labyrinthe()->getChemin() != firstPath || ex->fraction() != firstFraction);
    QCOMPARE(ex->parcours()->cases().size(), size_t(1));
    QVERIFY(d.scene.myTimer->running());

    // Lost this time: the panel's quit button goes home, with the quit button it covered.
    for (const Case& c : losingPath(*ex->labyrinthe()))
        tapCell(d, c);
    QVERIFY(d.click(QStringLiteral("activite.CaseSortie")));
    d.advance(400);
    QCOMPARE(d.scene.finExo->state(), 1);
    QVERIFY(d.click(QStringLiteral("finExo.btQuitter")));
    d.advance(1500);
    onlyHomeLeft(d);

    // A second entry without the start-up clicks shows that the home screen left by a lost game
    // can open the exercise again.
    Exercise55* again = enter(d, 1, false);
    QVERIFY(again);
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(400);
    QVERIFY(d.click(QStringLiteral("confirmQuit.btQuitter")));
    d.advance(1500);
    onlyHomeLeft(d);
}

void TestExercise55::quitBoxWhileTheClockRuns()
{
    Driver d({QSize(1280, 800), 8, QStringLiteral("Linux")});
    Exercise55* ex = enter(d, 2);
    QVERIFY(ex);
    const auto path = ex->labyrinthe()->getChemin();
    tapCell(d, path[1]);
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(400);
    QVERIFY(d.visible(QStringLiteral("confirmQuit")));
    // The box covers the game without pausing it, so the displayed time has to differ after three
    // seconds.
    const QString before = d.text(QStringLiteral("bandeau.duree"));
    d.advance(3000);
    QVERIFY(d.scene.myTimer->running());
    QVERIFY(d.text(QStringLiteral("bandeau.duree")) != before);  // the clock runs on
    // path[2] follows the cell just tapped and would answer, so only the veil can explain the
    // refusal. The same cell is tapped with success once the box is closed.
    QVERIFY(!d.click(QStringLiteral("activite.") + Exercise55::nomCase(path[2])));  // under the veil

    QVERIFY(d.click(QStringLiteral("confirmQuit.btContinuer")));
    d.advance(700);
    QVERIFY(!d.scene.confirmQuit && !d.scene.fondTrans);
    tapCell(d, path[2]);
    // The entry, path[1] and path[2]: opening and closing the box has lost nothing of the path.
    QCOMPARE(ex->parcours()->cases().size(), size_t(3));

    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(400);
    QVERIFY(d.click(QStringLiteral("confirmQuit.btQuitter")));
    d.advance(1500);
    onlyHomeLeft(d);

    // Closing the level screen goes home too.
    QVERIFY(d.click(QStringLiteral("md.bt05")));
    d.advance(800);
    QVERIFY(d.click(QStringLiteral("menu.btClose")));
    d.advance(100);
    // The background colour is already back to that of the home screen 100 ms after the click,
    // well before the closing has finished.
    QCOMPARE(d.scene.shapeMenu->tintColor(), QColor(0xF8, 0xF8, 0xF8));
    d.advance(1500);
    onlyHomeLeft(d);
}

QTEST_MAIN(TestExercise55)
#include "tst_exercise55.moc"
