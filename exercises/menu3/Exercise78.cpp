/*
 * Gives the memory game its cards of fractions and decimal writings, with their pair test and
 * scoring table. ecrireFace puts the text on a card, and compareCards78 later works from the texts
 * read back from the faces, not from the cards drawn.
 */
#include "exercises/menu3/Exercise78.h"

#include "com/Toolkit/Toolkit.h"
#include "platform/TextField.h"
#include "platform/View.h"

#include <cmath>

namespace ex78 {

QString ecritureDecimale(int e, int n, int d)
{
    const int places = int(std::lround(std::log10(double(d))));
    // 4, 7 and 10 give the numerator 47 with one place. The widening comes before the product, so
    // it cannot overflow an int.
    return QString::fromStdString(toolkit::decimalText(std::int64_t(e) * d + n, places));
}

bool compareCards78(const memoire::Face& a, const memoire::Face& b)
{
    if (a.etat == b.etat)
        return false;
    const memoire::Face& frac = a.etat == 1 ? a : b;
    const memoire::Face& dec = a.etat == 1 ? b : a;
    const double x = toolkit::readDecimal(dec.decimal.toStdString());
    // A text read as NaN or infinity pairs with nothing. The tolerance is needed because a double
    // cannot hold 4.7 exactly.
    return std::isfinite(x) && std::abs(frac.num.toDouble() - x * frac.deno.toDouble()) < 0.00001;
}

const std::array<memoire::Bareme, 3>& baremes78()
{
    static const std::array<memoire::Bareme, 3> table{
        memoire::Bareme{10000, 12, 50, 50}, memoire::Bareme{20000, 16, 70, 40}, memoire::Bareme{30000, 20, 100, 30}};
    return table;
}

}  // namespace ex78

Exercise78::Exercise78(ScenePrincipale& scene)
    : MemoryGame(scene, {QStringLiteral("Menu78"), QStringLiteral("Card78"), QStringLiteral("Music05"), ex78::baremes78()})
{
}

void Exercise78::ecrireFace(View* face, const memoire::Carte& c)
{
    if (c.etat == 1) {
        ecrireFraction(face, c.N, c.D);
        return;
    }
    face->gotoState(2);
    face->childAs<TextField>(u"decimal")->setText(ex78::ecritureDecimale(c.e, c.n, c.d));
}
