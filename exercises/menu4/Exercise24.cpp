/*
 * Draws fractions for a four-box sorting game and judges the box chosen for one. Drawing and
 * judging read the same table of intervals: genereNombre24 redraws until a fraction falls strictly
 * inside the interval it picked, and testSiBonneBoite24 compares a fraction with the interval of
 * the chosen box and words the refusal. Exercise24 supplies the scene's random source and animates
 * the info panel on a level change.
 */
#include "exercises/menu4/Exercise24.h"

#include "com/Toolkit/Toolkit.h"
#include "shell/ScenePrincipale.h"

namespace ex24 {

std::array<int, 4> etiquettes(int level)
{
    switch (level) {
    case 2:
        return {4, 5, 2, 9};
    case 3:
        return {4, 5, 7, 8};
    default:
        return {1, 2, 3, 6};
    }
}

namespace {
struct Bounds {
    double low, high;  // open interval; a side at ±inf is unbounded
};
constexpr double inf = 1e9;

// The boxes' intervals, level by level.
Bounds bounds(int level, int box)
{
    // Indexed directly by level - 1 and box - 1, so level has to be 1 to 3 and box 1 to 4.
    static const Bounds table[3][4] = {
        {{-inf, 1}, {1, 2}, {2, 3}, {3, inf}},
        {{-inf, 0.5}, {0.5, 1}, {1, 2}, {2, inf}},
        {{-inf, 0.5}, {0.5, 1}, {1, 1.5}, {1.5, 2}},
    };
    return table[level - 1][box - 1];
}

// How high the terms go and whether b must differ from 2a (else from a), box by box.
struct Draw {
    int top;
    bool notDouble;
};
Draw drawFor(int level, int box)
{
    if (box == 1)
        return {20, true};
    if (box == 4)
        return {20, false};
    if (level == 1 && box == 3)
        return {20, false};
    return {12, false};
}
}  // namespace

sliding::Terms genereNombre24(Random& random, int level)
{
    // The box is drawn before the fraction, so how often an interval is served doesn't depend on
    // how many fractions fit in it. At level 3, box 4, 7/4 = 1.75 is kept, while 3/2 sits on the
    // bound and is drawn again.
    const int box = int(toolkit::alea(random, 1, 4, 1, 0));
    const Bounds in = bounds(level, box);
    const Draw draw = drawFor(level, box);
    for (;;) {
        const int a = int(toolkit::alea(random, 1, draw.top, 1, 0));
        const int b = int(toolkit::alea(random, 1, draw.top, 1, draw.notDouble ? 2 * a : a));
        const double v = double(a) / b;
        if (v > in.low && v < in.high)
            return {a, b};
    }
}

bool testSiBonneBoite24(int level, int box, const sliding::Terms& t, QString& erreur)
{
    level = std::clamp(level, 1, 3);
    const double v = double(t.num) / t.den;
    const Bounds in = bounds(level, box);
    // Bounds count as inside here, although genereNombre24 never yields one. erreur is left
    // untouched on success.
    if (v >= in.low && v <= in.high)
        return true;
    QString why;
    // The unbounded last box says where the fraction really lies: at level 2, 3/4 gives "entre 0,5
    // et 1".
    if (level < 3 && box == 4) {
        const QString a = level == 1 ? QStringLiteral("1") : QStringLiteral("0,5");
        const QString b = level == 1 ? QStringLiteral("2") : QStringLiteral("1");
        const QString c = level == 1 ? QStringLiteral("3") : QStringLiteral("2");
        const double first = level == 1 ? 1 : 0.5, second = level == 1 ? 2 : 1;
        if (v < first)
            why = QStringLiteral(" est inférieure à %1 !").arg(a);
        else if (v < second)
            why = QStringLiteral(" est comprise entre %1 et %2 !").arg(a, b);
        else
            why = QStringLiteral(" est comprise entre %1 et %2  !").arg(b, c);
    } else {
        // The empty entries are box 4 of levels 1 and 2, which the branch above has already
        // handled.
        static const char* const messages[3][4] = {
            {" n'est pas inférieure à 1!", " n'est pas comprise entre 1 et 2 !", " n'est pas comprise entre 2 et 3", ""},
            {" n'est pas inférieure à 0,5!", " n'est pas comprise entre 0,5 et 1 !", " n'est pas comprise entre 1 et 2",
             ""},
            {" n'est pas inférieure à 0,5!", " n'est pas comprise entre 0,5 et 1 !", " n'est pas comprise entre 1 et 1,5",
             " n'est pas comprise entre 1,5 et 2"},
        };
        why = QString::fromUtf8(messages[level - 1][box - 1]);
    }
    erreur = QStringLiteral("%1/%2").arg(t.num).arg(t.den) + why;
    return false;
}

}  // namespace ex24

void Exercise24::levelShown(View& menu, int level, bool opening)
{
    View* info = menu.child(u"info");
    info->gotoState(level);
    // On opening, the panel only takes its state; the drop-in is kept for later level changes.
    if (opening)
        return;
    info->setAlpha(0);
    info->setY(0);
    scene.tweens().to(info, 0.5).alpha(1).y(38.7).ease(Ease::BackOut);
}

sliding::Terms Exercise24::genereNombre(int level) { return ex24::genereNombre24(scene.random(), level); }
