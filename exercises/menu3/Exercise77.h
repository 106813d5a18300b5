#pragma once

#include "exercises/menu3/MemoryGame.h"

// The memory game of decimal fractions and mixed numbers: 47/10 pairs with 4 + 7/10.
namespace ex77 {

// A fraction and a mixed number pair when N = e × d + n; the fraction's denominator is not read.
bool compareCards77(const memoire::Face& a, const memoire::Face& b);
const std::array<memoire::Bareme, 3>& baremes77();

}  // namespace ex77

class Exercise77 : public MemoryGame {
    Q_OBJECT
public:
    explicit Exercise77(ScenePrincipale& scene);

protected:
    void ecrireFace(View* face, const memoire::Carte& c) override;
    bool compareCards(const memoire::Face& a, const memoire::Face& b) const override
    {
        return ex77::compareCards77(a, b);
    }
};
