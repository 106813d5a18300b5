/*
 * Tests the two memory games first by their rules, called directly, then by whole games played
 * from the home screen. The played games read the card faces out of the view tree and match them
 * with the same comparisons the rule tests check, so they work on any deal. A game passes the
 * level screen, lists the pairs while the cards still lie face down, turns them two by two, and
 * leaves. Each scenario that leaves the game ends by checking that nothing but the home screen
 * remains.
 */
#include "exercises/menu3/Exercise77.h"
#include "exercises/menu3/Exercise78.h"
#include "com/Toolkit/Toolkit.h"
#include "support/Driver.h"
#include "support/Scenario.h"
#include "views/Palette.h"

#include <QTest>

#include <cmath>
#include <set>

using memoire::Carte;
using memoire::Face;

// The test tables store faces in QVariant columns, which needs the type declared to Qt's meta-type
// system, at global scope and ahead of its first use in a column.
Q_DECLARE_METATYPE(Face)

// The memory games' rules on their own (deal, comparisons, decimal faces, points, grid),
// then games played from the home screen and left at every moment.
class TestMemory : public QObject {
    Q_OBJECT

private slots:
    void compare77_data();
    void compare77();
    void compare78_data();
    void compare78();
    void decimalFace_data();
    void decimalFace();
    void points_data();
    void points();
    void decks_data();
    void decks();
    void gridPlacement_data();
    void gridPlacement();
    void wholeGame77Level1();
    void wholeGame78Level3ThenRedo();
    void dealtOutOfSight_data();
    void dealtOutOfSight();
    void leaving_data();
    void leaving();

private:
    // Goes from the home screen to the dealt cards at the given level. It returns null when a step
    // fails or another kind of exercise is open, so callers check the pointer before playing.
    static MemoryGame* enter(Driver& d, int exercise, int niveau);
    // Card indices start at 0 here and in the records, but the views are numbered from 1: index 0
    // is "activite.carte1".
    static QString cardPath(int i) { return QStringLiteral("activite.carte%1").arg(i + 1); }
    static Face shownFace(Driver& d, int i);
    static bool pairs(int exercise, const Face& a, const Face& b);
    // Pairs of the grid as the pupil's eye would match them, in the order of their first card.
    static std::vector<std::pair<int, int>> pairsOnGrid(Driver& d, int exercise, int nbCards);
    static std::pair<int, int> wrongTry(Driver& d, int exercise, int nbCards);
    static void turnPair(Driver& d, int a, int b);
    // The top-level view drawn uppermost at a stage point.
    static const QGraphicsItem* shownAt(Driver& d, QPointF at);
};

namespace {
// The fields of a face are its state, numerator, denominator, whole part and decimal text. State 1
// is the fraction side of a pair; state 2 is the other side, a mixed number in exercise 77 and a
// decimal in 78.
Face fraction(int N, int D) { return {1, QString::number(N), QString::number(D), {}, {}}; }
Face mixte(int e, int n, int d) { return {2, QString::number(n), QString::number(d), QString::number(e), {}}; }
Face decimal(const QString& x) { return {2, {}, {}, {}, x}; }

// Builds the face a record would show, so that a deck can be compared without any view: a record
// with e = 4, n = 7, d = 10 reads 4 + 7/10 in exercise 77 and "4,7" in 78.
Face faceOf(int exercise, const Carte& c)
{
    if (c.etat == 1)
        return fraction(c.N, c.D);
    return exercise == 77 ? mixte(c.e, c.n, c.d) : decimal(ex78::ecritureDecimale(c.e, c.n, c.d));
}
}  // namespace

bool TestMemory::pairs(int exercise, const Face& a, const Face& b)
{
    return exercise == 77 ? ex77::compareCards77(a, b) : ex78::compareCards78(a, b);
}

void TestMemory::compare77_data()
{
    QTest::addColumn<Face>("a");
    QTest::addColumn<Face>("b");
    QTest::addColumn<bool>("paired");
    QTest::newRow("47/10 with 4 + 7/10") << fraction(47, 10) << mixte(4, 7, 10) << true;
    QTest::newRow("in either order") << mixte(4, 7, 10) << fraction(47, 10) << true;
    // The same digits in the other order: 7 + 4/10 is 74/10. Level 1 deals both orders side by
    // side, so the comparison has to tell them apart.
    QTest::newRow("47/10 not with 7 + 4/10") << fraction(47, 10) << mixte(7, 4, 10) << false;
    QTest::newRow("hundredths") << fraction(405, 100) << mixte(4, 5, 100) << true;
    QTest::newRow("thousandths") << fraction(9059, 1000) << mixte(9, 59, 1000) << true;
    QTest::newRow("level 3, t = 0") << fraction(30, 10) << mixte(3, 0, 10) << true;
    // Equal values are not enough: a pair needs one card of each state, which two identical
    // fractions don't have.
    QTest::newRow("two fractions never") << fraction(47, 10) << fraction(47, 10) << false;
    QTest::newRow("two mixed numbers never") << mixte(4, 7, 10) << mixte(4, 7, 10) << false;
}

void TestMemory::compare77()
{
    QFETCH(Face, a);
    QFETCH(Face, b);
    QFETCH(bool, paired);
    QCOMPARE(ex77::compareCards77(a, b), paired);
}

void TestMemory::compare78_data()
{
    QTest::addColumn<Face>("a");
    QTest::addColumn<Face>("b");
    QTest::addColumn<bool>("paired");
    QTest::newRow("47/10 with 4,7") << fraction(47, 10) << decimal(QStringLiteral("4,7")) << true;
    QTest::newRow("in either order") << decimal(QStringLiteral("4,7")) << fraction(47, 10) << true;
    QTest::newRow("47/10 not with 7,4") << fraction(47, 10) << decimal(QStringLiteral("7,4")) << false;
    // 47/100 is 0,47, so matching the digits alone would wrongly pair it with 4,7.
    QTest::newRow("the denominator counts") << fraction(47, 100) << decimal(QStringLiteral("4,7")) << false;
    QTest::newRow("level 3, t = 0") << fraction(30, 10) << decimal(QStringLiteral("3")) << true;
    QTest::newRow("4,56") << fraction(456, 100) << decimal(QStringLiteral("4,56")) << true;
    QTest::newRow("2,014") << fraction(2014, 1000) << decimal(QStringLiteral("2,014")) << true;
    QTest::newRow("two fractions never") << fraction(47, 10) << fraction(47, 10) << false;
    QTest::newRow("two decimals never") << decimal(QStringLiteral("4,7")) << decimal(QStringLiteral("4,7")) << false;
}

void TestMemory::compare78()
{
    QFETCH(Face, a);
    QFETCH(Face, b);
    QFETCH(bool, paired);
    QCOMPARE(ex78::compareCards78(a, b), paired);
}

void TestMemory::decimalFace_data()
{
    QTest::addColumn<int>("e");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("shown");
    QTest::newRow("4 + 56/100") << 4 << 56 << 100 << QStringLiteral("4,56");
    // The numerator is padded with zeros to as many digits as the denominator has zeros: 5/100
    // gives "05" and 14/1000 gives "014". Without the padding, 3 + 5/100 would read as 3,5.
    QTest::newRow("3 + 5/100") << 3 << 5 << 100 << QStringLiteral("3,05");
    QTest::newRow("1 + 14/100") << 1 << 14 << 100 << QStringLiteral("1,14");
    QTest::newRow("2 + 14/1000") << 2 << 14 << 1000 << QStringLiteral("2,014");
    QTest::newRow("7 + 4/1000") << 7 << 4 << 1000 << QStringLiteral("7,004");
    QTest::newRow("4 + 7/10") << 4 << 7 << 10 << QStringLiteral("4,7");
    // Zeros at the end are dropped after the padding, so 50/100 is written "5". When nothing
    // remains, as in 3 + 0/10, the comma goes too.
    QTest::newRow("no trailing zero") << 4 << 50 << 100 << QStringLiteral("4,5");
    QTest::newRow("a whole number alone") << 3 << 0 << 10 << QStringLiteral("3");
}

void TestMemory::decimalFace()
{
    QFETCH(int, e);
    QFETCH(int, n);
    QFETCH(int, d);
    QFETCH(QString, shown);
    QCOMPARE(ex78::ecritureDecimale(e, n, d), shown);
}

void TestMemory::points_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<double>("duree");
    QTest::addColumn<int>("coups");
    QTest::addColumn<int>("erreurs");
    QTest::addColumn<int>("expected");
    // Level 1 of exercise 77 starts from 10000, then adds 100 for each second under 100 and each
    // try under 14: 10000 + 70 x 100 + 8 x 100 = 17800.
    QTest::newRow("77 level 1, 30 s, 6 tries") << 77 << 1 << 30.0 << 6 << 0 << 17800;
    QTest::newRow("78 level 1, 30 s, 6 tries") << 78 << 1 << 30.0 << 6 << 0 << 12600;
    QTest::newRow("77 level 2 with errors") << 77 << 2 << 100.0 << 10 << 2 << 20000 + 3000 + 800 - 80;
    QTest::newRow("78 level 3 with errors") << 78 << 3 << 90.0 << 14 << 4 << 30000 + 1000 + 600 - 120;
    // Time past the allowance is taken off: at 60 s against 50, ten seconds cost 1000, and six
    // tries under 12 bring back 600.
    QTest::newRow("78 level 1 past 50 s") << 78 << 1 << 60.0 << 6 << 0 << 10000 - 1000 + 600;
    // The plain sum is far below zero, 10000 - 30000 - 2600 - 1700 = -24300, so the floor applies.
    // It is 2000 times the level.
    QTest::newRow("77 slow, level 1 floor") << 77 << 1 << 400.0 << 40 << 34 << 2000;
    QTest::newRow("77 slow, level 2 floor") << 77 << 2 << 500.0 << 60 << 52 << 4000;
    QTest::newRow("78 slow, level 3 floor") << 78 << 3 << 600.0 << 80 << 70 << 6000;
    QTest::newRow("78 slow, level 1 floor") << 78 << 1 << 300.0 << 30 << 24 << 2000;
}

void TestMemory::points()
{
    QFETCH(int, exercise);
    QFETCH(int, niveau);
    QFETCH(double, duree);
    QFETCH(int, coups);
    QFETCH(int, erreurs);
    QFETCH(int, expected);
    const auto& table = exercise == 77 ? ex77::baremes77() : ex78::baremes78();
    QCOMPARE(memoire::points(table[size_t(niveau - 1)], niveau, duree, coups, erreurs), expected);
}

void TestMemory::decks_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("niveau");
    for (int ex : {77, 78})
        for (int n = 1; n <= 3; ++n)
            QTest::addRow("%d level %d", ex, n) << ex << n;
}

// Over many seeds: nbCards records, each card has exactly one partner under the game's own
// comparison, and no drawn value comes twice.
void TestMemory::decks()
{
    QFETCH(int, exercise);
    QFETCH(int, niveau);
    const memoire::Grille g = memoire::grillePourNiveau(niveau);
    // The largest denominator of the level. Cards that carry it show the drawn values directly;
    // the level's other cards are built with smaller denominators.
    const int topD = niveau == 1 ? 10 : niveau == 2 ? 100 : 1000;
    bool sawZeroTenths = false;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        Random r(seed);
        const std::vector<Carte> deck = memoire::choixFractions(r, niveau);
        QCOMPARE(int(deck.size()), g.nbCards);
        for (size_t i = 0; i < deck.size(); ++i) {
            int partners = 0;
            for (size_t j = 0; j < deck.size(); ++j)
                if (i != j && pairs(exercise, faceOf(exercise, deck[i]), faceOf(exercise, deck[j])))
                    ++partners;
            // With no partner a card could not be found and the game could not end; with two, a
            // pupil's correct match might leave two cards that don't go together.
            QCOMPARE(partners, 1);
        }
        // The drawn values: every a and b, read from the cards with the largest denominator
        // (at level 1 each group's two mixed cards are (a, b) and (b, a)).
        std::vector<int> drawn;
        int tenths = 0, hundredths = 0;
        for (const Carte& c : deck) {
            if (c.etat != 2)
                continue;
            tenths += c.d == 10;
            hundredths += c.d == 100;
            if (c.d == 10 && c.n == 0)
                sawZeroTenths = true;
            if (c.d != topD)
                continue;
            // At level 1 the whole parts are enough: the mixed cards (4, 7) and (7, 4) already
            // give 4 and 7, and adding n would count each value twice. Above it, e and n are both
            // collected, so four cards give 8 values at level 2 and five give 10 at level 3.
            drawn.push_back(c.e);
            if (niveau > 1)
                drawn.push_back(c.n);
        }
        QCOMPARE(int(std::set<int>(drawn.begin(), drawn.end()).size()), int(drawn.size()));
        QCOMPARE(int(drawn.size()), niveau == 1 ? 6 : niveau == 2 ? 8 : 10);
        for (const Carte& c : deck) {
            if (c.etat != 2)
                continue;
            QVERIFY(c.e >= 1 && c.e <= 9);
            if (c.d == topD) {
                QVERIFY(c.n >= 1 && c.n <= (niveau == 3 ? 59 : 9));
                // A numerator ending in 0 would lose that digit in the decimal writing: 59/1000
                // shows as "059", but 50/1000 would shorten to "05".
                QVERIFY(c.n % 10 != 0);
            }
        }
        if (niveau == 2)
            QCOMPARE(tenths, 4);
        if (niveau == 3) {
            QCOMPARE(hundredths, 2);
            QCOMPARE(tenths, 3);
        }
    }
    if (niveau == 3)
        QVERIFY(sawZeroTenths);
}

void TestMemory::gridPlacement_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QSize>("stage");
    for (int n = 1; n <= 3; ++n)
        for (QSize s : {QSize(1024, 768), QSize(1440, 900), QSize(2340, 1080)})
            QTest::addRow("level %d, %dx%d", n, s.width(), s.height()) << n << s;
}

// Rows centred across the stage, whole-pixel gaps, the last row ending at the stage's foot.
void TestMemory::gridPlacement()
{
    QFETCH(int, niveau);
    QFETCH(QSize, stage);
    const double W = stage.width(), H = stage.height();
    const memoire::Grille g = memoire::grillePourNiveau(niveau);
    // A card is three quarters as wide as it is high, and its height is a share of the stage's
    // height. The stage's width has no part in its size.
    const double cw = 0.75 * g.hauteur * H;
    const int gap = memoire::gapPixels(g, H);
    // The gap is cut down to a whole pixel: at level 1 on a stage 768 high, 0.045 x 768 = 34.56
    // becomes 34.
    QCOMPARE(double(gap), std::floor(g.gap * H));
    const int rows = g.nbCards / g.colonnes;
    for (int r = 0; r < rows; ++r) {
        const QPointF first = memoire::placeCarte(r * g.colonnes, g, W, H, cw);
        const QPointF last = memoire::placeCarte(r * g.colonnes + g.colonnes - 1, g, W, H, cw);
        // x is a card's centre and y its top edge. In a centred row the first and last centres lie
        // equally far from the middle, so they add up to W; with left edges the sum would fall
        // short by one card width.
        QVERIFY(std::abs(first.x() + last.x() - W) < 1e-9);
        QVERIFY(std::abs(memoire::placeCarte(r * g.colonnes + 1, g, W, H, cw).x() - first.x() - (cw + gap)) < 1e-9);
        // Above row r lie the band, a tenth of the stage high, then r + 1 gaps and r cards. Row 0
        // at level 1 on 768 starts at 76.8 + 34 = 110.8.
        QCOMPARE(first.y(), 0.1 * H + gap * (r + 1) + g.hauteur * H * r);
    }
    const double bottom = memoire::placeCarte(g.nbCards - 1, g, W, H, cw).y() + g.hauteur * H;
    QVERIFY(bottom + gap <= H + 1e-9 && bottom + gap > H - 0.1 * H);
}

// ------------------------------------------------------------------------------ scenarios

MemoryGame* TestMemory::enter(Driver& d, int exercise, int niveau)
{
    // The exercise's place in menu 3 is its number less 70: 77 is the seventh, 78 the eighth.
    scenario::openExercise(d, 3, exercise - 70);
    // A failed check inside openExercise returns from that helper alone, so the failure has to be
    // asked for here before going on.
    if (QTest::currentTestFailed())
        return nullptr;
    d.advance(600);
    if (niveau > 1 && !d.click(QStringLiteral("menu.boxNiveaux.n%1").arg(niveau)))
        return nullptr;
    if (!d.click(QStringLiteral("menu.btValider")))
        return nullptr;
    d.advance(800);
    return qobject_cast<MemoryGame*>(d.scene.exercice());
}

Face TestMemory::shownFace(Driver& d, int i)
{
    // The face is read whether or not the card is turned, which is how a whole game can be planned
    // without spending a try.
    const QString face = cardPath(i) + QStringLiteral(".face");
    return {d.state(face), d.text(face + QStringLiteral(".num")), d.text(face + QStringLiteral(".deno")),
            d.text(face + QStringLiteral(".entier")), d.text(face + QStringLiteral(".decimal"))};
}

std::vector<std::pair<int, int>> TestMemory::pairsOnGrid(Driver& d, int exercise, int nbCards)
{
    std::vector<std::pair<int, int>> list;
    std::vector<bool> taken(size_t(nbCards), false);
    for (int i = 0; i < nbCards; ++i) {
        if (taken[size_t(i)])
            continue;
        // Taking the first later match is enough, with no need to try other combinations, because
        // decks() holds each card to exactly one partner. Both cards are then marked as taken, so
        // each pair is listed once.
        for (int j = i + 1; j < nbCards; ++j)
            if (!taken[size_t(j)] && pairs(exercise, shownFace(d, i), shownFace(d, j))) {
                list.emplace_back(i, j);
                taken[size_t(i)] = taken[size_t(j)] = true;
                break;
            }
    }
    return list;
}

std::pair<int, int> TestMemory::wrongTry(Driver& d, int exercise, int nbCards)
{
    for (int j = 1; j < nbCards; ++j)
        if (!pairs(exercise, shownFace(d, 0), shownFace(d, j)))
            return {0, j};
    // Two equal indices mean that no mismatch was found; a real result has a second index above 0.
    return {0, 0};
}

void TestMemory::turnPair(Driver& d, int a, int b)
{
    QVERIFY2(d.click(cardPath(a)), qPrintable(d.error()));
    // The wait lets the first card finish turning before the second press. The one after the
    // second press also takes in the judging, so on return the counts in the band are up to date.
    d.advance(700);
    QVERIFY2(d.click(cardPath(b)), qPrintable(d.error()));
    d.advance(700);
}

void TestMemory::wholeGame77Level1()
{
    Driver d({QSize(1024, 768), 77, QStringLiteral("Linux")});
    scenario::openExercise(d, 3, 7);
    QCOMPARE(d.scene.idExo, QStringLiteral("Ex.77"));
    // The level screen: its title drops into place, its card carries the dark shadow.
    d.advance(700);
    QCOMPARE(d.find(QStringLiteral("menu.titre"))->y(), -210.0);
    QCOMPARE(d.find(QStringLiteral("menu.titre"))->alpha(), 1.0);
    QVERIFY(d.find(QStringLiteral("menu.fond"))->hasShadow());
    QCOMPARE(d.find(QStringLiteral("menu.fond"))->shadow().color, QColor(0x41, 0x40, 0x48));
    QCOMPARE(d.find(QStringLiteral("menu.fond"))->shadow().angle, 45.0);
    QCOMPARE(d.text(QStringLiteral("menu.txt_infoNiveau")), QStringLiteral("12 cartes\nDixièmes uniquement"));
    QCOMPARE(qRound(d.bounds(QStringLiteral("menu")).height()), qRound(0.45 * 768));
    QVERIFY(d.click(QStringLiteral("menu.btValider")));
    d.advance(800);
    auto* ex = qobject_cast<MemoryGame*>(d.scene.exercice());
    QVERIFY(ex);
    // The second option is the level played; the level 3 game below expects 3 in its place.
    QCOMPARE(d.scene.options, (QVariantList{0, 1}));
    QVERIFY(!d.scene.menu);

    // The band and its counts, the quit button at its right end, twelve cards face down.
    QCOMPARE(qRound(d.bounds(QStringLiteral("bandeau")).height()), qRound(76.8));
    for (auto f : {"coups", "erreurs", "paires"})
        QCOMPARE(d.text(QStringLiteral("bandeau.") + QLatin1String(f)), QStringLiteral("0"));
    QCOMPARE(qRound(d.bounds(QStringLiteral("btQuit")).right()), 1024);
    QVERIFY(d.platform->sounds.history().contains(QStringLiteral("Music03")));
    // The design is read from the first card and not fixed, as what matters is that all twelve
    // backs look the same and give nothing away.
    const int design = d.state(cardPath(0) + QStringLiteral(".dos"));
    for (int i = 0; i < 12; ++i) {
        QVERIFY(d.visible(cardPath(i) + QStringLiteral(".dos")));
        QVERIFY(!d.visible(cardPath(i) + QStringLiteral(".face")));
        QCOMPARE(d.state(cardPath(i) + QStringLiteral(".dos")), design);
        QCOMPARE(d.text(cardPath(i) + QStringLiteral(".dos.val")), QString::number(i + 1));
        QCOMPARE(qRound(d.bounds(cardPath(i)).height()), qRound(0.24 * 768));
    }
    const QRectF first = d.bounds(cardPath(0)), second = d.bounds(cardPath(1));
    QCOMPARE(qRound(second.left() - first.right()), int(std::floor(0.045 * 768)));
    QCOMPARE(qRound(first.top()), qRound(0.1 * 768 + std::floor(0.045 * 768)));

    // A wrong try: a third card pressed while the two are judged does nothing.
    const auto [a, b] = wrongTry(d, 77, 12);
    QVERIFY(b > 0);
    // Picks a card outside the try: the first card is index 0, so card 1 serves unless it is the
    // second card, and then card 2.
    const int third = b == 1 ? 2 : 1;
    QVERIFY(d.click(cardPath(a)));
    d.advance(300);
    QVERIFY(!d.click(cardPath(a)));  // already turning
    d.advance(400);
    QVERIFY(d.visible(cardPath(a) + QStringLiteral(".face")));
    QVERIFY(d.click(cardPath(b)));
    // The try is counted as soon as the second card is pressed; the error appears later, once both
    // cards have been judged.
    QCOMPARE(d.text(QStringLiteral("bandeau.coups")), QStringLiteral("1"));
    QVERIFY(!d.click(cardPath(third)));
    d.advance(700);
    QCOMPARE(d.text(QStringLiteral("bandeau.erreurs")), QStringLiteral("1"));
    QCOMPARE(d.platform->sounds.history().last(), QStringLiteral("Erreur02"));
    // After the error sound the two cards stay up for a moment, and the grid still refuses
    // presses. A third card turned here would leave three faces showing.
    QVERIFY(!d.click(cardPath(third)));  // the wait before turning back
    QCOMPARE(d.find(cardPath(third))->rotationY(), 0.0);
    d.advance(1200);
    for (int i : {a, b}) {
        QCOMPARE(d.find(cardPath(i))->rotationY(), 0.0);
        QVERIFY(!d.visible(cardPath(i) + QStringLiteral(".face")));
    }

    // Every pair; found pairs stay up, dimmed, and no longer answer.
    const auto found = pairsOnGrid(d, 77, 12);
    QCOMPARE(int(found.size()), 6);
    for (size_t k = 0; k < found.size(); ++k) {
        turnPair(d, found[k].first, found[k].second);
        QCOMPARE(d.text(QStringLiteral("bandeau.paires")), QString::number(k + 1));
        // The last pair is kept out of these checks, since it ends the game: it plays another
        // sound and brings the end panel.
        if (k + 1 < found.size()) {
            QCOMPARE(d.platform->sounds.history().last(), QStringLiteral("Success02"));
            d.advance(1300);
            QCOMPARE(d.find(cardPath(found[k].first))->alpha(), 0.6);
            QVERIFY(!d.click(cardPath(found[k].first)));
        }
    }
    // The last pair: the quit button takes no press as it fades, the music and time stop.
    QCOMPARE(d.platform->sounds.history().last(), QStringLiteral("Win01"));
    QVERIFY(!d.click(QStringLiteral("btQuit")));
    QVERIFY(!d.scene.myTimer->running());
    // Six pairs and the one wrong try.
    QCOMPARE(d.text(QStringLiteral("bandeau.coups")), QStringLiteral("7"));
    d.advance(350);
    QVERIFY(!d.scene.btQuit);
    QVERIFY(d.scene.finExo);
    // Rebuilds the level 1 points from the game's own time, cut down to whole seconds, with 7
    // tries and one error at 50. A game of 20 s would give 10000 + 8000 + 700 - 50 = 18650.
    const int pts = 10000 + (100 - int(d.scene.duree)) * 100 + (14 - 7) * 100 - 1 * 50;
    QCOMPARE(int(d.scene.score), pts);
    d.advance(1000);
    const int half = d.text(QStringLiteral("finExo.scoreT")).toInt();
    // Part of the way through the count-up the shown score must be between a third and two thirds
    // of the total. The wide range leaves the exact pace open while ruling out a score that
    // appears at once.
    QVERIFY(half > pts / 3 && half < 2 * pts / 3);
    d.advance(1200);
    QCOMPARE(d.text(QStringLiteral("finExo.scoreT")), QString::number(pts));
    QCOMPARE(scenario::resultCode(d, QStringLiteral("Martin"), QStringLiteral("Zoé")),
             QStringLiteral("22;MARTIN;Zoé;Ex.77;-;1;%1").arg(pts));

    QVERIFY(d.click(QStringLiteral("finExo.btQuitter")));
    d.advance(800);
    scenario::verifyOnlyHomeLeft(d);
    QVERIFY(!d.scene.bandeau && !d.scene.shapeMenu);
}

void TestMemory::wholeGame78Level3ThenRedo()
{
    Driver d({QSize(2340, 1080), 78, QStringLiteral("Linux")});
    MemoryGame* ex = enter(d, 78, 3);
    QVERIFY(ex);
    QCOMPARE(d.scene.idExo, QStringLiteral("Ex.78"));
    QCOMPARE(d.scene.options, (QVariantList{0, 3}));
    QVERIFY(d.platform->sounds.history().contains(QStringLiteral("Music05")));
    // The widest stages put the quit button under the band.
    const QRectF band = d.bounds(QStringLiteral("bandeau"));
    QCOMPARE(qRound(d.bounds(QStringLiteral("btQuit")).top()), qRound(band.height()));
    // Twenty cards in five columns, their faces as the records say.
    QCOMPARE(int(ex->cartes().size()), 20);
    // Compares every shown face with the game's record at the same index, so that a card shown in
    // the wrong place would be noticed even if the pairs still matched.
    for (int i = 0; i < 20; ++i) {
        const Carte& c = ex->cartes()[size_t(i)];
        const Face f = shownFace(d, i);
        QCOMPARE(f.etat, c.etat);
        if (c.etat == 2)
            QCOMPARE(f.decimal, ex78::ecritureDecimale(c.e, c.n, c.d));
        else
            QCOMPARE(f.num + u'/' + f.deno, QStringLiteral("%1/%2").arg(c.N).arg(c.D));
        QCOMPARE(qRound(d.bounds(cardPath(i)).height()), qRound(0.2 * 1080));
    }
    // With five columns, index 5 opens the second row right under index 0, and the space between
    // them is 0.02 x 1080 = 21.6 cut down to 21.
    QVERIFY(std::abs(d.bounds(cardPath(5)).top() - d.bounds(cardPath(0)).bottom() - std::floor(0.02 * 1080)) < 1);

    const auto [a, b] = wrongTry(d, 78, 20);
    turnPair(d, a, b);
    QVERIFY(!d.click(cardPath(a == 0 && b == 1 ? 2 : 1)));
    d.advance(1200);
    const auto found = pairsOnGrid(d, 78, 20);
    QCOMPARE(int(found.size()), 10);
    for (const auto& [x, y] : found)
        turnPair(d, x, y);
    QCOMPARE(d.text(QStringLiteral("bandeau.paires")), QStringLiteral("10"));
    QCOMPARE(d.text(QStringLiteral("bandeau.erreurs")), QStringLiteral("1"));
    d.advance(2500);
    // Ten pairs and one wrong try make 11 tries, each one under 20 being worth 100, and the error
    // costs 30 at this level. The maximum keeps the level's floor of 6000.
    const int pts = std::max(6000, 30000 + (100 - int(d.scene.duree)) * 100 + (20 - 11) * 100 - 30);
    QCOMPARE(d.text(QStringLiteral("finExo.scoreT")), QString::number(pts));
    QVERIFY(!d.text(QStringLiteral("finExo.scoreT")).contains(u'%'));
    QCOMPARE(scenario::resultCode(d, QStringLiteral("Durand"), QStringLiteral("Léo")),
             QStringLiteral("22;DURAND;Léo;Ex.78;-;3;%1").arg(pts));

    // Redo: the level screen again over the grey backdrop, at level 1.
    QVERIFY(d.click(QStringLiteral("finExo.btRefaire")));
    d.advance(1000);
    QVERIFY(d.scene.menu && !d.scene.activite && !d.scene.finExo && !d.scene.bandeau);
    QVERIFY(d.scene.shapeMenu);
    QCOMPARE(d.scene.shapeMenu->alpha(), 1.0);
    // The level goes back to 1 although level 3 was just played, so the next deal has 12 cards.
    // The game object survives the redo, which is why ex is still used below.
    QCOMPARE(d.scene.niveau, 1);
    QVERIFY(d.click(QStringLiteral("menu.btValider")));
    d.advance(800);
    QCOMPARE(d.scene.options, (QVariantList{0, 1}));
    QCOMPARE(int(ex->cartes().size()), 12);
    QCOMPARE(d.text(QStringLiteral("bandeau.coups")), QStringLiteral("0"));
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(400);
    QVERIFY(d.click(QStringLiteral("confirmQuit.btQuitter")));
    d.advance(800);
    scenario::verifyOnlyHomeLeft(d);
}

const QGraphicsItem* TestMemory::shownAt(Driver& d, QPointF at)
{
    // The scene lists the items at a point from the top down. Hidden, fully transparent and
    // contentless items are passed over, as they draw nothing; the first one left is traced to its
    // top-level layer, because callers compare layers and not single shapes.
    for (const QGraphicsItem* it : d.scene.stage.items(at))
        if (it->isVisible() && it->effectiveOpacity() > 0 && !(it->flags() & QGraphicsItem::ItemHasNoContents))
            return it->topLevelItem();
    return nullptr;
}

void TestMemory::dealtOutOfSight_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("niveau");
    QTest::newRow("77, level 2") << 77 << 2;
    QTest::newRow("78, level 3") << 78 << 3;
}

// The cards are drawn while the panel fades, beneath the backdrop: none shows or takes a press
// before the deal, and all do from the deal on.
void TestMemory::dealtOutOfSight()
{
    QFETCH(int, exercise);
    QFETCH(int, niveau);
    Driver d({QSize(1920, 1080), 7, QStringLiteral("Linux")});
    scenario::openExercise(d, 3, exercise - 70);
    d.advance(600);
    QVERIFY(d.click(QStringLiteral("menu.boxNiveaux.n%1").arg(niveau)));
    QVERIFY(d.click(QStringLiteral("menu.btValider")));
    auto* ex = qobject_cast<MemoryGame*>(d.scene.exercice());
    QVERIFY(ex);
    const int nbCards = int(ex->cartes().size());
    QCOMPARE(nbCards, memoire::grillePourNiveau(niveau).nbCards);
    int drawnAhead = 0;
    // Steps one frame at a time up to the deal, so that no moment of the fade goes unchecked. The
    // count restarts with each frame, and its last value shows whether all the cards were drawn
    // before the panel went.
    while (d.scene.menu) {
        QVERIFY(!d.find(QStringLiteral("activite")));
        drawnAhead = 0;
        for (int i = 0; i < nbCards; ++i) {
            View* c = ex->carte(i);
            QVERIFY(c && !c->takesPresses() && !c->handCursor());
            if (!c->scene() || !c->QGraphicsItem::isVisible())
                continue;
            ++drawnAhead;
            // Beneath the whole-stage backdrop, opaque all along.
            const QGraphicsItem* layer = c->topLevelItem();
            // What is seen at the card's centre must belong to another layer. The checks after it
            // say why: the backdrop is stacked above the cards, fully opaque and as large as the
            // whole stage.
            QVERIFY(shownAt(d, c->stageBounds().center()) != layer);
            QVERIFY(layer->zValue() < d.scene.shapeMenu->zValue());
            QCOMPARE(d.scene.shapeMenu->effectiveOpacity(), 1.0);
            QCOMPARE(d.scene.shapeMenu->stageBounds(), d.scene.stage.sceneRect());
        }
        d.advance(Clock::frameMs);
    }
    QCOMPARE(drawnAhead, nbCards);
    for (int i = 0; i < nbCards; ++i) {
        View* c = ex->carte(i);
        QVERIFY(d.visible(cardPath(i)));
        QVERIFY(c->handCursor() && c->takesPresses());
        // From the deal on, the topmost layer at each card's centre is the game itself, so nothing
        // left over from the menu covers a card.
        QCOMPARE(shownAt(d, c->stageBounds().center()), d.scene.activite.data());
    }
    QVERIFY2(d.click(cardPath(nbCards - 1)), qPrintable(d.error()));
}

void TestMemory::leaving_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("moment");
    for (int ex : {77, 78})
        for (const char* m : {"level screen", "during a turn", "wait before turning back", "pair animating",
                              "last pair under the quit box", "count-up", "confirmation answered, then quit"})
            QTest::addRow("%d %s", ex, m) << ex << QString::fromLatin1(m);
}

// Every way out leaves only the home screen: the music stopped, no card, panel or count-up,
// no tween, timer or frame callback.
void TestMemory::leaving()
{
    QFETCH(int, exercise);
    QFETCH(QString, moment);
    Driver d({QSize(1440, 900), 7, QStringLiteral("Linux")});
    // Leaves through the quit button and its confirmation box, with a wait for the box to come up.
    // The game goes on meanwhile, so a turn or a judging may still be under way when the cards are
    // removed.
    auto confirmQuit = [&d] {
        QVERIFY2(d.click(QStringLiteral("btQuit")), qPrintable(d.error()));
        d.advance(400);
        QVERIFY2(d.click(QStringLiteral("confirmQuit.btQuitter")), qPrintable(d.error()));
    };
    if (moment == u"level screen") {
        scenario::openExercise(d, 3, exercise - 70);
        d.advance(300);  // the title still bouncing
        QVERIFY(d.click(QStringLiteral("menu.btClose")));
        d.advance(150);
        QCOMPARE(d.scene.shapeMenu->tintColor(), QColor(0xF8, 0xF8, 0xF8));
    } else {
        QVERIFY(enter(d, exercise, 1));
        const auto found = pairsOnGrid(d, exercise, 12);
        if (moment == u"during a turn") {
            QVERIFY(d.click(cardPath(found[0].first)));
            // 200 ms is still inside the turn: a card pressed again after 300 ms is refused as
            // already turning.
            d.advance(200);
            confirmQuit();
        } else if (moment == u"wait before turning back") {
            const auto [a, b] = wrongTry(d, exercise, 12);
            turnPair(d, a, b);
            d.advance(100);
            confirmQuit();
        } else if (moment == u"pair animating") {
            turnPair(d, found[0].first, found[0].second);
            confirmQuit();
        } else if (moment == u"last pair under the quit box") {
            // Stops one pair short. The last pair is opened by hand below, because the quit button
            // has to be pressed right after the second card, before the win takes the button away.
            for (size_t k = 0; k + 1 < found.size(); ++k)
                turnPair(d, found[k].first, found[k].second);
            QVERIFY(d.click(cardPath(found.back().first)));
            d.advance(700);
            QVERIFY(d.click(cardPath(found.back().second)));
            QVERIFY(d.click(QStringLiteral("btQuit")));
            d.advance(1000);  // the last pair is found under the box; the end panel comes
            QVERIFY(d.scene.finExo);
            QVERIFY(!d.click(QStringLiteral("finExo.btRefaire")));  // the box stays on top
            QVERIFY(d.click(QStringLiteral("confirmQuit.btQuitter")));
            // Answering the confirmation must also remove the end panel that came up beneath it,
            // at once and not after a fade.
            QVERIFY(!d.scene.finExo);
        } else if (moment == u"count-up") {
            for (const auto& [x, y] : found)
                turnPair(d, x, y);
            d.advance(1000);
            QVERIFY(d.click(QStringLiteral("finExo.btQuitter")));
            d.advance(100);
            // Leaving from the end panel fades the cards out with it, so the game view still
            // exists here. That is why this case is exempt from the check below, which wants the
            // cards gone at once.
            QCOMPARE(d.find(QStringLiteral("activite"))->alpha() < 1, true);  // fading with the panel
        } else {
            QVERIFY(d.click(cardPath(found[0].first)));
            // The box opens while the first card is still turning. After the pupil chooses to
            // continue, that card must still count as the first of the try, so pressing its
            // partner completes a pair.
            QVERIFY(d.click(QStringLiteral("btQuit")));
            d.advance(400);
            QVERIFY(d.click(QStringLiteral("confirmQuit.btContinuer")));
            d.advance(700);
            QVERIFY(!d.scene.confirmQuit);
            QVERIFY(d.click(cardPath(found[0].second)));
            d.advance(700);
            QCOMPARE(d.text(QStringLiteral("bandeau.paires")), QStringLiteral("1"));
            confirmQuit();
        }
        if (moment != u"count-up")
            QVERIFY(!d.scene.activite);  // the cards go at once
    }
    // Counted just after leaving and again three seconds later: a judging or a turn back that was
    // still waiting would add a sound in between.
    const int sounds = int(d.platform->sounds.history().size());
    d.advance(3000);
    scenario::verifyOnlyHomeLeft(d);
    QVERIFY(!d.scene.bandeau && !d.scene.shapeMenu);
    QVERIFY(!d.scene.channel2.isPlaying());
    QCOMPARE(int(d.platform->sounds.history().size()), sounds);  // no pair check ran after
}

QTEST_MAIN(TestMemory)
#include "tst_memory.moc"
