/*
 * Gives the memory game its cards of fractions and mixed numbers: how a face is written, when two
 * faces pair and how a game is scored. MemoryGame runs the play, calling ecrireFace during the
 * deal and compareCards once two cards are turned. State 1 is a fraction and state 2 a mixed
 * number in both.
 */
#include "exercises/menu3/Exercise77.h"

#include "shell/ScenePrincipale.h"

namespace ex77 {

bool compareCards77(const memoire::Face& a, const memoire::Face& b)
{
    // Two cards of the same kind never pair, so past this test exactly one of them can be in state
    // 1.
    if (a.etat == b.etat)
        return false;
    const memoire::Face& frac = a.etat == 1 ? a : b;
    const memoire::Face& mixte = a.etat == 1 ? b : a;
    // For 47/10 and 4 + 7/10 this compares 47 with 4 × 10 + 7. toInt reads a text that is no
    // integer as 0.
    return frac.num.toInt() == mixte.entier.toInt() * mixte.deno.toInt() + mixte.num.toInt();
}

const std::array<memoire::Bareme, 3>& baremes77()
{
    static const std::array<memoire::Bareme, 3> table{
        memoire::Bareme{10000, 14, 100, 50}, memoire::Bareme{20000, 18, 130, 40}, memoire::Bareme{30000, 22, 160, 30}};
    return table;
}

}  // namespace ex77

namespace {
constexpr double faceWidth = 168;
}

Exercise77::Exercise77(ScenePrincipale& scene)
    : MemoryGame(scene, {QStringLiteral("Menu77"), QStringLiteral("Card"), QStringLiteral("Music03"), ex77::baremes77()})
{
}

// e + n/d, or n/d + e at levels 1 and 2 one time in two.
void Exercise77::ecrireFace(View* face, const memoire::Carte& c)
{
    if (c.etat == 1) {
        ecrireFraction(face, c.N, c.D);
        return;
    }
    face->gotoState(2);
    auto* entier = face->childAs<TextField>(u"entier");
    auto* plus = face->childAs<TextField>(u"plus");
    auto* num = face->childAs<TextField>(u"num");
    auto* deno = face->childAs<TextField>(u"deno");
    entier->setText(QString::number(c.e));
    num->setText(QString::number(c.n));
    deno->setText(QString::number(c.d));
    // The 30 allows for the plus sign. Widths 60 and 20 leave s = 29, so the first term starts at
    // 29 - 84 = -55 from the card's middle.
    const double s = (faceWidth - (deno->width() + entier->width() + 30)) / 2;
    // At level 3 no random number is drawn, since the first test already decides.
    const bool entierDabord = scene.niveau == 3 || scene.random().next() < 0.5;
    TextField* premier = entierDabord ? static_cast<TextField*>(entier) : deno;
    TextField* second = entierDabord ? static_cast<TextField*>(deno) : entier;
    premier->setX(s - faceWidth / 2);
    plus->setX(premier->x() + premier->width());
    second->setX(plus->x() + 40);
    // Numerator and bar follow the denominator, so they are placed after it, whichever term came
    // first.
    num->setX(deno->x() + (deno->width() - num->width()) / 2);
    View* trait = face->child(u"trait");
    trait->setX(deno->x());
    trait->setWidth(deno->width());
}
