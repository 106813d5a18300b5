/*
 * Deals a closed chain of dominoes, each showing the result of the one before it, and judges how
 * they are laid out. A deal is redrawn as a whole until its results all differ. The slots each
 * domino touches are read in two ways: once to tell whether every slot is filled, once to list the
 * numbers in slot order, which must then be a rotation of 0, 1, 2 and so on. Score, texts, gauge
 * width and the dominoes' places around the track are computed separately.
 */
#include "exercises/menu6/DominoChain.h"

#include "com/Fraction/Fraction.h"
#include "com/Toolkit/Toolkit.h"
#include "platform/Random.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace ex67 {

// The position of a flag selects the operation, and only the value 1 turns it on: {1, 0, 1, 0}
// gives "add" and "mul".
QStringList setOperations(const std::array<int, 4>& flags)
{
    static const std::array<QString, 4> names = {QStringLiteral("add"), QStringLiteral("sous"), QStringLiteral("mul"),
                                                 QStringLiteral("div")};
    QStringList list;
    for (size_t k = 0; k < flags.size(); ++k)
        if (flags[k] == 1)
            list << names[k];
    return list;
}

namespace {
// A denominator from 2 to 9 that divides neither the numerator nor equals `other`.
int denominateur(Random& random, int num, int other)
{
    // num must not be 0, since every d divides 0 and the loop would not end. Passing 0 as other
    // excludes nothing, d being at least 2.
    int d = 0;
    do {
        d = int(toolkit::alea(random, 2, 9, 1, num));
    } while (num % d == 0 || d == other);
    return d;
}

Domino tire(Random& random, const QStringList& operateur, bool nombreRelatif)
{
    Domino m;
    const double bas = nombreRelatif ? -12 : 1;
    m.num1 = int(toolkit::alea(random, bas, 12, 1, 0));
    m.num2 = int(toolkit::alea(random, bas, 12, 1, 0));
    m.deno1 = denominateur(random, m.num1, 0);
    m.deno2 = denominateur(random, m.num2, m.deno1);
    m.ope = operateur.value(int(random.next() * double(operateur.size())));
    // Keeps a difference from going negative when only positive numbers are wanted: 1/3 - 1/2
    // compares 2 < 3 and becomes 1/2 - 1/3. Both denominators are positive, so the cross products
    // order the fractions correctly.
    if (m.ope == u"sous" && !nombreRelatif && m.num1 * m.deno2 < m.num2 * m.deno1) {
        std::swap(m.num1, m.num2);
        std::swap(m.deno1, m.deno2);
    }
    // The calculation uses reduced copies; the domino keeps its terms as drawn.
    Fraction f1 = Fraction(m.num1, m.deno1).reduction();
    Fraction f2 = Fraction(m.num2, m.deno2).reduction();
    Fraction f3 = m.ope == u"add"    ? f1.fracAdd(f2)
                  : m.ope == u"sous" ? f1.fracSub(f2)
                  : m.ope == u"mul"  ? f1.fracMul(f2)
                                     : f1.fracDiv(f2);
    // Results must be stored reduced, because the search for duplicates compares the terms and not
    // the values.
    f3.reduce();
    m.num3 = f3.getNumer();
    m.deno3 = f3.getDenom();
    return m;
}
}  // namespace

std::vector<Domino> choisirValeurs67(Random& random, int nbDominos, const QStringList& operateur, bool nombreRelatif)
{
    std::vector<Domino> deal;
    // Without an operation the deal stays empty, which also ends the loop of setValeurs67, an
    // empty deal having no duplicates.
    if (operateur.isEmpty())
        return deal;
    for (int i = 0; i < nbDominos; ++i)
        deal.push_back(tire(random, operateur, nombreRelatif));
    return deal;
}

bool checkDoublons67_2(const std::vector<Domino>& deal)
{
    std::set<std::pair<int, int>> seen;
    for (const Domino& m : deal)
        if (!seen.insert({m.num3, m.deno3}).second)
            return true;
    return false;
}

// There is no limit on the number of draws, so nbDominos must be small enough for that many
// different results to exist.
std::vector<Domino> setValeurs67(Random& random, int nbDominos, const QStringList& operateur, bool nombreRelatif)
{
    std::vector<Domino> deal;
    do {
        deal = choisirValeurs67(random, nbDominos, operateur, nombreRelatif);
    } while (checkDoublons67_2(deal));
    return deal;
}

const Domino& resultatAffiche(const std::vector<Domino>& deal, int i)
{
    const int n = int(deal.size());
    // Adding n before the modulo closes the chain: with 10 dominoes, i = 0 gives index 9. The deal
    // must not be empty.
    return deal[size_t((i - 1 + n) % n)];
}

QString signe(const QString& ope)
{
    if (ope == u"add")
        return QStringLiteral("+");
    if (ope == u"sous")
        return QStringLiteral("-");
    if (ope == u"mul")
        return QStringLiteral("×");
    return QStringLiteral("÷");
}

// touches[j] lists the slots, numbered from 1, that domino j touches; a place of 0 means it is on
// none. Slots are tried in rising order, so a domino on both 3 and 4 is placed on 4.
Occupation checkSituation(const std::vector<std::vector<int>>& touches, int nbSlots)
{
    Occupation o;
    o.dominoPlace.assign(touches.size(), 0);
    for (int s = 1; s <= nbSlots; ++s)
        for (size_t j = 0; j < touches.size(); ++j)
            if (std::find(touches[j].begin(), touches[j].end(), s) != touches[j].end())
                o.dominoPlace[j] = s;
    std::vector<int> sorted = o.dominoPlace;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> full(static_cast<size_t>(nbSlots));
    std::iota(full.begin(), full.end(), 1);
    // Holds only when each slot has exactly one domino. With three slots, places {2, 0, 3} sort to
    // {0, 2, 3}, not {1, 2, 3}, and fail.
    o.validation = sorted == full;
    o.nbDominosPlaces = int(touches.size()) - compteOccurence(o.dominoPlace, 0);
    return o;
}

int compteOccurence(const std::vector<int>& list, int value) { return int(std::count(list.begin(), list.end(), value)); }

// The full gauge is 190 wide: 4 dominoes out of 10 give 76. A count of 0 dominoes gives 0 instead
// of a division by zero.
double largeurJauge(int nbDominosPlaces, int nbDominos) { return nbDominos > 0 ? 190.0 * nbDominosPlaces / nbDominos : 0; }

// Unlike checkSituation, a domino across two slots is read in both. Where several touch one slot,
// the last in the list wins.
std::vector<int> lectureParCase(const std::vector<std::vector<int>>& touches, const std::vector<int>& nums, int nbSlots)
{
    std::vector<int> lecture(size_t(nbSlots), caseVide);
    for (int s = 1; s <= nbSlots; ++s)
        for (size_t j = 0; j < touches.size() && j < nums.size(); ++j)
            if (std::find(touches[j].begin(), touches[j].end(), s) != touches[j].end())
                lecture[size_t(s - 1)] = nums[j];
    return lecture;
}

bool verification(const std::vector<int>& lecture)
{
    const auto zero = std::find(lecture.begin(), lecture.end(), 0);
    if (zero == lecture.end())
        return false;
    // The chain may start in any slot, so the reading is turned to begin at 0: {3, 4, 0, 1, 2}
    // becomes {0, 1, 2, 3, 4} and passes.
    std::vector<int> tournee(zero, lecture.end());
    tournee.insert(tournee.end(), lecture.begin(), zero);
    for (size_t k = 0; k < tournee.size(); ++k)
        if (tournee[k] != int(k))
            return false;
    return true;
}

// Tries count from 1: the first gives 100, the second 80, the fourth 40.
int scoreEssai(int essai) { return 100 - 20 * (essai - 1); }

QString texteEssais(int essai)
{
    switch (essai) {
    case 1:
        return QStringLiteral("Il reste encore trois essais.");
    case 2:
        return QStringLiteral("Il reste encore deux essais.");
    default:
        return QStringLiteral("Il ne reste plus qu'un essai !");
    }
}

// Returns the centres of the dominoes in one of three layouts chosen by their number. Each layout
// fills a fixed set of places, and at() drops those beyond nbDominos. The largest has 18 places;
// an index above 17 would keep the default point (0, 0).
std::vector<QPointF> placesMaison(int nbDominos, QPointF centre, QSizeF piste, QSizeF domino, double bandeau)
{
    const double px = centre.x(), py = centre.y(), pw = piste.width(), ph = piste.height();
    const double w = domino.width(), h = domino.height();
    std::vector<QPointF> p(size_t(std::max(nbDominos, 0)));
    auto at = [&](int k, double x, double y) {
        if (k < nbDominos)
            p[size_t(k)] = {x, y};
    };
    if (nbDominos <= 10) {
        const double y = bandeau + (py - ph / 2 - bandeau) / 2;
        // Four dominoes leave three gaps, with the outer ones flush with the track's edges: for pw
        // = 700 and w = 100, g is 100 and the centres are at px - 300, -100, +100 and +300.
        const double g = (pw - 4 * w) / 3;
        for (int k = 0; k < 4; ++k)
            at(k, px - pw / 2 + w / 2 + k * (w + g), y);
        const double v = ph / 2 - 2 * h, g2 = (0.75 * pw - 3 * w) / 4;
        for (int k = 0; k < 3; ++k) {
            const double x = px - 3 * pw / 8 + w / 2 + g2 + k * (w + g2);
            at(4 + k, x, py - v / 6 - h / 2);
            at(7 + k, x, py + v / 6 + h / 2);
        }
    } else if (nbDominos <= 14) {
        // Four dominoes and five equal gaps in each direction, inside an area 0.8 of the track's
        // width and two thirds of its height.
        const double gv = (2 * ph / 3 - 4 * h) / 5, gh = (0.8 * pw - 4 * w) / 5;
        std::array<double, 4> x{};
        for (int k = 0; k < 4; ++k)
            x[size_t(k)] = px - 0.4 * pw + gh + w / 2 + k * (w + gh);
        const double y0 = py - ph / 3 + h / 2 + gv, y4 = y0 + h + gv, y8 = y4 + h + gv, y10 = y8 + h + gv;
        for (int k = 0; k < 4; ++k) {
            at(k, x[size_t(k)], y0);
            at(10 + k, x[size_t(k)], y10);
        }
        at(4, x[0], y4);
        at(7, x[3], y4);
        at(8, x[0], y8);
        at(9, x[3], y8);
        // The two inner dominoes sit halfway between the side rows.
        at(5, x[1], (y4 + y8) / 2);
        at(6, x[2], (y4 + y8) / 2);
    } else {
        const double a = (pw / 3 - 2 * w) / 3;
        const double x0 = px - w / 2 - a / 2, x1 = x0 + w + a;
        const double y0 = py - ph / 2 + h / 2, y3 = y0 + h + (ph / 3 - 2 * h) / 2;
        at(0, x0, y0);
        at(1, x1, y0);
        at(3, x0, y3);
        at(4, x1, y3);
        const double gv = (2 * ph / 3 - 4 * h) / 5, b = (pw / 6 - w) / 2;
        const double left = px - pw / 2 + pw / 12 + b + w / 2, right = px + pw / 2 - pw / 12 - b - w / 2;
        // The indices interleave the side columns with the centre block, so they must stay
        // disjoint from 0, 1, 3, 4, 9 to 11 and 14 to 16.
        const std::array<int, 4> gauche{2, 6, 8, 13}, droite{5, 7, 12, 17};
        std::array<double, 4> y{};
        for (size_t k = 0; k < 4; ++k) {
            y[k] = y3 + gv + double(k) * (h + gv);
            at(gauche[k], left, y[k]);
            at(droite[k], right, y[k]);
        }
        const double c = (pw / 2 - 3 * w) / 4;
        for (int k = 0; k < 3; ++k) {
            const double x = px - pw / 4 + c + w / 2 + k * (w + c);
            at(9 + k, x, y[2]);
            at(14 + k, x, y[3]);
        }
    }
    return p;
}

}  // namespace ex67
