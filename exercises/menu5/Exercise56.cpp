/*
 * Deals fractions for a sliding game with four boxes and judges the box chosen for each, both from
 * one table of targets per level. The generator and the judge share the same cross-product test,
 * so a dealt fraction has a box that accepts it. A target of {0, 0} marks the open box, for
 * fractions equal to none of the other targets.
 */
#include "exercises/menu5/Exercise56.h"

#include "com/Toolkit/Toolkit.h"
#include "shell/ScenePrincipale.h"

namespace ex56 {

std::array<int, 4> etiquettes(int level)
{
    switch (level) {
    case 2:
        return {7, 8, 5, 6};
    case 3:
        return {7, 8, 9, 5};
    default:
        return {3, 1, 5, 6};
    }
}

// The {0, 0} entry must stay last: the judge compares a fraction dropped in the open box with the
// first three entries only.
std::array<sliding::Terms, 4> cibles(int level)
{
    switch (level) {
    case 2:
        return {{{3, 5}, {2, 3}, {3, 4}, {0, 0}}};
    case 3:
        return {{{3, 5}, {2, 3}, {5, 7}, {3, 4}}};
    default:
        return {{{1, 4}, {1, 2}, {3, 4}, {0, 0}}};
    }
}

namespace {
// Cross-multiplies, so 6/8 matches 3/4 (24 = 24) without reducing. Without the test on c.den, {0,
// 0} would match every fraction, both products being 0.
bool equals(const sliding::Terms& t, const sliding::Terms& c) { return c.den != 0 && t.num * c.den == c.num * t.den; }
}  // namespace

sliding::Terms genereNombre39(Random& random, int level)
{
    level = std::clamp(level, 1, 3);
    const int kind = int(toolkit::alea(random, 1, 4, 1, 0));
    const int m = int(toolkit::alea(random, 2, 10, 1, 0));
    const std::array<sliding::Terms, 4> c = cibles(level);
    const sliding::Terms& target = c[size_t(kind - 1)];
    if (target.den != 0)
        return {target.num * m, target.den * m};
    // Near twice (level 1) or three times (level 2) the numerator, never a target.
    const int times = level == 1 ? 2 : 3;
    // Reached at levels 1 and 2 only. At level 1, a = 3 with e = -2 gives 3/4, a target, so both
    // are drawn again; a = 4 with e = -2 gives 4/6, which is kept.
    for (;;) {
        const int a = int(toolkit::alea(random, 2, 10, 1, 0));
        const int e = int(toolkit::alea(random, -3, 3, 1, 0));
        const sliding::Terms t{a, times * a + e};
        const bool target = std::any_of(c.begin(), c.end(), [&](const sliding::Terms& x) { return equals(t, x); });
        if (t.den > a && !target)
            return t;
    }
}

// Writes erreur only when it returns false. Level and box are clamped, so an out-of-range number
// is judged as the nearest valid one.
bool testSiBonneBoite39(int level, int box, const sliding::Terms& t, QString& erreur)
{
    level = std::clamp(level, 1, 3);
    const std::array<sliding::Terms, 4> c = cibles(level);
    const QString fraction = QStringLiteral("%1/%2").arg(t.num).arg(t.den);
    const sliding::Terms& target = c[size_t(std::clamp(box, 1, 4) - 1)];
    if (target.den != 0) {
        if (equals(t, target))
            return true;
        erreur = fraction + QStringLiteral(" n'est pas égale à %1/%2 !").arg(target.num).arg(target.den);
        return false;
    }
    // The other fractions' box: wrong for a fraction equal to one of the level's targets.
    for (size_t i = 0; i < 3; ++i) {
        if (!equals(t, c[i]))
            continue;
        // The middle target's message has two blanks before "!".
        erreur = fraction + QStringLiteral(" est égale à %1/%2%3!").arg(c[i].num).arg(c[i].den)
                                .arg(i == 1 ? QStringLiteral("  ") : QStringLiteral(" "));
        return false;
    }
    return true;
}

}  // namespace ex56

void Exercise56::levelShown(View&, int level, bool) { scene.options = {0, level}; }

sliding::Terms Exercise56::genereNombre(int level) { return ex56::genereNombre39(scene.random(), level); }
