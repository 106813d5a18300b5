/*
 * Checks maze generation and the dealing of values into the grid with Qt Test. A seeded or
 * scripted random source goes into Labyrinthe::creer, and the finished maze is read back through
 * its path, its grid and its text dumps. The path rules sit in one helper that returns the first
 * broken rule as text, so mazes from many seeds and from a forced restart are judged alike. Other
 * tests pin exact results: neighbour order, the order in which a list is dealt, refused sizes, and
 * which getter gives a copy and which the grid itself.
 */
#include "com/Labyrinthe/Labyrinthe.h"

#include <QTest>

#include <set>
#include <sstream>

using Case = Labyrinthe::Case;
using Valeur = Labyrinthe::Valeur;
Q_DECLARE_METATYPE(std::vector<Case>)

namespace {
// Plays a script of draws first, then the engine's own.
class ScriptedRandom : public Random {
public:
    ScriptedRandom(std::vector<double> script, std::uint32_t seed) : Random(seed), script_(std::move(script)) {}
    double next() override
    {
        // Counts scripted and engine draws alike, so a test can tell that the script was used up
        // or that nothing was drawn.
        ++draws;
        if (pos_ < script_.size())
            return script_[pos_++];
        return Random::next();
    }
    int draws = 0;

private:
    std::vector<double> script_;
    std::size_t pos_ = 0;
};

// Every property a finished maze must have; returns an empty text when all hold.
QString fault(const Labyrinthe& lab)
{
    const int rows = lab.lignes(), cols = lab.colonnes();
    const auto path = lab.getChemin();
    // The empty test has to come first: front() on an empty vector is undefined, and || stops
    // before reaching it.
    if (path.empty() || path.front() != lab.getEntree() || lab.entree.colonne != 0)
        return QStringLiteral("path does not start at the entry");
    if (lab.chemin.size() != path.size())
        return QStringLiteral("getChemin differs from chemin");
    std::set<Case> seen;
    for (const Case& c : path) {
        if (c[0] < 0 || c[0] >= rows || c[1] < 0 || c[1] >= cols)
            return QStringLiteral("cell outside the grid");
        // insert() reports false in second when the cell is already in the set, which means the
        // path crossed itself.
        if (!seen.insert(c).second)
            return QStringLiteral("cell repeated");
    }
    const auto& grid = lab.getValeurs();
    // Marker 1 must stand on exactly the path cells and 0 on the others. A set holds a cell at
    // most once, so count() is 0 or 1 and compares directly with the marker test.
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            if ((grid[size_t(i)][size_t(j)] == Valeur(1)) != seen.count({i, j}) ||
                (grid[size_t(i)][size_t(j)] != Valeur(1) && grid[size_t(i)][size_t(j)] != Valeur(0)))
                return QStringLiteral("markers differ from the path at %1,%2").arg(i).arg(j);
    int rights = 0;
    int verticalInColumn = 0;  // the direction of the vertical run in the current column
    for (size_t k = 1; k < path.size(); ++k) {
        // Down gives dr = 1, up dr = -1, right dc = 1. A step left also has length 1, so dc < 0
        // needs its own test.
        const int dr = path[k][0] - path[k - 1][0], dc = path[k][1] - path[k - 1][1];
        if (std::abs(dr) + std::abs(dc) != 1 || dc < 0)
            return QStringLiteral("step %1 is not up, down or right").arg(k);
        if (dc == 1) {
            if (++rights == 3)
                return QStringLiteral("three rights in a row");
            // A right step enters a new column, where the run may go either way again.
            verticalInColumn = 0;
        } else {
            rights = 0;
            if (verticalInColumn != 0 && verticalInColumn != dr)
                return QStringLiteral("column %1 is not one straight run").arg(path[k][1]);
            verticalInColumn = dr;
        }
    }
    // The final cell is left out, since it alone may lie in the last column: a path ends as soon
    // as it gets there.
    for (size_t k = 0; k + 1 < path.size(); ++k)
        if (path[k][1] == cols - 1)
            return QStringLiteral("the last column reached before the end");
    if (path.back()[1] != cols - 1)
        return QStringLiteral("the last column is not reached");
    // Neighbours along the path always touch, so b starts two places on. Any other pair one step
    // apart would open a shortcut between two stretches.
    for (size_t a = 0; a < path.size(); ++a)
        for (size_t b = a + 2; b < path.size(); ++b)
            if (std::abs(path[a][0] - path[b][0]) + std::abs(path[a][1] - path[b][1]) == 1)
                return QStringLiteral("cells %1 and %2 touch").arg(a).arg(b);
    return {};
}

// "p3": built by appending, as GCC 12 at -O3 reports a false overlap (-Wrestrict) in
// "p" + std::to_string(k).
Valeur label(char prefix, int k)
{
    std::string s(1, prefix);
    s += std::to_string(k);
    return Valeur(std::move(s));
}
}  // namespace

class TestLabyrinthe : public QObject {
    Q_OBJECT

private slots:
    void pathOverManySeeds_data();
    void pathOverManySeeds();
    void startOverKeepsEntryAndPathTogether();
    void refusedSizes_data();
    void refusedSizes();
    void voisins_data();
    void voisins();
    void cheminIsNewValeursIsTheGrid();
    void dealRuleOnShortLists();
    void setValeursDealsPathAndOthers();
    void setValeursWithEmptyListLeavesGrid();
    void dumps();
};

void TestLabyrinthe::pathOverManySeeds_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    // Cells on the shortest path the rules allow: cols - 1 rights, with a vertical step between
    // groups of at most two. For 8 columns, 7 rights split as 2, 2, 2, 1 need 3 vertical steps, so
    // 10 steps and 11 cells.
    QTest::addColumn<int>("minLength");
    QTest::newRow("level 1, 8 x 8") << 8 << 8 << 11;
    QTest::newRow("level 2, 8 x 10") << 8 << 10 << 14;
    QTest::newRow("level 3, 10 x 14") << 10 << 14 << 20;
    QTest::newRow("2 x 1") << 2 << 1 << 1;
    QTest::newRow("2 x 3") << 2 << 3 << 3;
    QTest::newRow("3 x 5") << 3 << 5 << 6;
}

void TestLabyrinthe::pathOverManySeeds()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(int, minLength);
    std::set<int> entries;
    // Starts above any possible length: the largest grid here has 140 cells.
    size_t shortest = 1000;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        Random r(seed);
        auto lab = Labyrinthe::creer(rows, cols, r);
        QVERIFY(lab);
        QCOMPARE(lab->lignes(), rows);
        QCOMPARE(lab->colonnes(), cols);
        const QString f = fault(*lab);
        QVERIFY2(f.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(f)));
        entries.insert(lab->entree.ligne);
        shortest = std::min(shortest, lab->chemin.size());
    }
    QCOMPARE(int(entries.size()), rows);  // every row can be the entry
    QVERIFY(int(shortest) >= minLength);
}

void TestLabyrinthe::startOverKeepsEntryAndPathTogether()
{
    // The entry in the top row, then "haut" a thousand times: every draw refused, the walk
    // starts over from an entry in the bottom row.
    std::vector<double> script(1 + Labyrinthe::maxTirages, 0.0);
    // 0.99 of 8 rows is 7.92, so the second entry lands in row 7. Later draws come from the engine
    // seeded with 5.
    script.push_back(0.99);
    ScriptedRandom r(script, 5);
    auto lab = Labyrinthe::creer(8, 8, r);
    QVERIFY(lab);
    QVERIFY(r.draws > 1 + Labyrinthe::maxTirages);
    QCOMPARE(lab->entree.ligne, 7);
    QCOMPARE(lab->getChemin().front(), lab->getEntree());
    QCOMPARE(lab->getEntree(), (Case{7, 0}));
    QVERIFY2(fault(*lab).isEmpty(), qPrintable(fault(*lab)));
    // The rules in fault would also allow a path that climbs column 0 up to this cell, so this
    // check depends on the seed chosen above.
    QVERIFY(lab->getValeurs()[0][0] == Valeur(0));  // the first entry's marker is gone
}

void TestLabyrinthe::refusedSizes_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::newRow("one row, many columns") << 1 << 6;
    QTest::newRow("one row, one column") << 1 << 1;
    QTest::newRow("no row") << 0 << 5;
    QTest::newRow("no column") << 4 << 0;
    QTest::newRow("negative") << -3 << 4;
}

void TestLabyrinthe::refusedSizes()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    ScriptedRandom r({}, 1);
    QVERIFY(!Labyrinthe::creer(rows, cols, r));
    // Zero draws shows that a bad size is refused before the random source is touched.
    QCOMPARE(r.draws, 0);
}

void TestLabyrinthe::voisins_data()
{
    QTest::addColumn<Case>("cell");
    QTest::addColumn<std::vector<Case>>("expected");
    // The order up, down, right matters: vectors compare item by item, and a draw picks a
    // neighbour by position. Left is never offered, and a cell in the last column has no
    // neighbours.
    QTest::newRow("top row") << Case{0, 3} << std::vector<Case>{{1, 3}, {0, 4}};
    QTest::newRow("bottom row") << Case{7, 3} << std::vector<Case>{{6, 3}, {7, 4}};
    QTest::newRow("inner") << Case{4, 2} << std::vector<Case>{{3, 2}, {5, 2}, {4, 3}};
    QTest::newRow("first column corner") << Case{0, 0} << std::vector<Case>{{1, 0}, {0, 1}};
    QTest::newRow("before the last column") << Case{5, 6} << std::vector<Case>{{4, 6}, {6, 6}, {5, 7}};
    QTest::newRow("last column") << Case{3, 7} << std::vector<Case>{};
    QTest::newRow("last column corner") << Case{7, 7} << std::vector<Case>{};
}

void TestLabyrinthe::voisins()
{
    QFETCH(Case, cell);
    QFETCH(std::vector<Case>, expected);
    Random r(3);
    auto lab = Labyrinthe::creer(8, 8, r);
    QVERIFY(lab->trouveVoisins(cell) == expected);
}

void TestLabyrinthe::cheminIsNewValeursIsTheGrid()
{
    Random r(11);
    auto lab = Labyrinthe::creer(8, 10, r);
    auto first = lab->getChemin();
    const auto second = lab->getChemin();
    QVERIFY(first == second);
    // Overwriting a returned path must not reach the maze, so the next getChemin still gives the
    // old cells.
    first[0] = {99, 99};
    QVERIFY(lab->getChemin() == second);
    // The same address twice means a reference, so the write below changes the maze's own grid.
    QCOMPARE(&lab->getValeurs(), &lab->getValeurs());
    lab->getValeurs()[0][1] = Valeur(std::string("x"));
    QVERIFY(lab->getValeurs()[0][1] == Valeur(std::string("x")));
}

void TestLabyrinthe::dealRuleOnShortLists()
{
    Random r(4);
    std::vector<int> list{10, 11, 12, 13, 14};
    // The deal works on list itself, not on a copy, so the order after a shuffle can be read from
    // list.
    Donne<int> deal(list, r);
    // In order until two remain.
    QCOMPARE(*deal.suivant(), 10);
    QCOMPARE(*deal.suivant(), 11);
    QCOMPARE(*deal.suivant(), 12);
    // Then a shuffle, item 0, and on from item 1.
    const int fourth = *deal.suivant();
    QVERIFY(std::is_permutation(list.begin(), list.end(), std::vector<int>{10, 11, 12, 13, 14}.begin()));
    QCOMPARE(fourth, list[0]);
    const std::vector<int> after = list;
    QCOMPARE(*deal.suivant(), after[1]);
    QCOMPARE(*deal.suivant(), after[2]);

    // Two items or fewer: a shuffle before every cell, both items coming up.
    std::vector<int> pair{1, 2};
    Donne<int> small(pair, r);
    std::set<int> seen;
    for (int k = 0; k < 40; ++k) {
        const int* v = small.suivant();
        // The pointer leads into the caller's vector, always to item 0 here; only the value there
        // changes with each shuffle.
        QCOMPARE(v, &pair[0]);
        seen.insert(*v);
    }
    QCOMPARE(int(seen.size()), 2);

    std::vector<int> empty;
    Donne<int> none(empty, r);
    // An empty list gives a null pointer, so a caller must test the result before reading through
    // it.
    QVERIFY(!none.suivant());
}

void TestLabyrinthe::setValeursDealsPathAndOthers()
{
    Random r(8);
    auto lab = Labyrinthe::creer(8, 8, r);
    std::vector<Case> pathCells;  // in row order, as the grid is visited
    // Collected before setValeurs runs, because dealing replaces the 1 markers that tell path
    // cells apart.
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            if (lab->getValeurs()[size_t(i)][size_t(j)] == Valeur(1))
                pathCells.push_back({i, j});
    // Guarantees that index 8, read below, exists.
    QVERIFY(pathCells.size() >= 11);
    std::vector<Valeur> equal, others;
    for (int k = 0; k < 10; ++k)
        equal.push_back(label('p', k));
    // A hundred labels are enough to avoid a shuffle: at most 64 - 11 = 53 cells lie off the path,
    // so this list is dealt in order throughout.
    for (int k = 0; k < 100; ++k)
        others.push_back(label('o', k));
    lab->setValeurs(equal, others);
    const auto& grid = lab->getValeurs();
    for (int k = 0; k < 8; ++k)
        QVERIFY(grid[size_t(pathCells[size_t(k)][0])][size_t(pathCells[size_t(k)][1])] == label('p', k));
    // The ninth path cell takes item 0 of the shuffled list.
    QVERIFY(grid[size_t(pathCells[8][0])][size_t(pathCells[8][1])] == equal[0]);
    // The others, in row order, from their own list.
    int k = 0;
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            if (std::find(pathCells.begin(), pathCells.end(), Case{i, j}) == pathCells.end())
                QVERIFY(grid[size_t(i)][size_t(j)] == label('o', k++));
}

void TestLabyrinthe::setValeursWithEmptyListLeavesGrid()
{
    Random r(2);
    auto lab = Labyrinthe::creer(3, 5, r);
    // Plain auto drops the reference and copies the grid; with auto& the comparisons below would
    // compare the grid with itself.
    const auto before = lab->getValeurs();
    std::vector<Valeur> none, some{Valeur(std::string("a")), Valeur(std::string("b")), Valeur(std::string("c"))};
    lab->setValeurs(none, some);
    QVERIFY(lab->getValeurs() == before);
    lab->setValeurs(some, none);
    QVERIFY(lab->getValeurs() == before);
}

void TestLabyrinthe::dumps()
{
    ScriptedRandom r({0.0, 0.9, 0.9}, 1);  // entry row 0, then right, right
    // From (0,0) the neighbours are (1,0) then (0,1), and 0.9 of 2 is 1.8, so index 1, the right
    // one, is taken.
    auto lab = Labyrinthe::creer(2, 3, r);
    std::ostringstream path, grid;
    lab->afficherChemin(path);
    lab->afficherGrille(grid);
    QCOMPARE(QString::fromStdString(path.str()),
             QStringLiteral("Ligne : 0, Colonne : 0\nLigne : 0, Colonne : 1\nLigne : 0, Colonne : 2\n"));
    // A tab follows every cell, the last of a row included.
    QCOMPARE(QString::fromStdString(grid.str()), QStringLiteral("1\t1\t1\t\n0\t0\t0\t\n"));
}

// Runs the tests without creating an application object. The moc output is included below because
// the Q_OBJECT class is defined in a .cpp.
QTEST_APPLESS_MAIN(TestLabyrinthe)
#include "tst_labyrinthe.moc"
