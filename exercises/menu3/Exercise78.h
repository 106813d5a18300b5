#pragma once

#include "exercises/menu3/MemoryGame.h"

// The memory game of decimal fractions and decimal writings: 47/10 pairs with 4,7.
namespace ex78 {

// e + n/d written with a comma: at most three decimals, no trailing zero, a whole number alone.
QString ecritureDecimale(int e, int n, int d);
// A fraction N/D and a decimal x pair when |N − x × D| < 0.00001.
bool compareCards78(const memoire::Face& a, const memoire::Face& b);
const std::array<memoire::Bareme, 3>& baremes78();

}  // namespace ex78

class Exercise78 : public MemoryGame {
    Q_OBJECT
public:
    explicit Exercise78(ScenePrincipale& scene);

protected:
    void ecrireFace(View* face, const memoire::Carte& c) override;
    bool compareCards(const memoire::Face& a, const memoire::Face& b) const override
    {
        return ex78::compareCards78(a, b);
    }
};
