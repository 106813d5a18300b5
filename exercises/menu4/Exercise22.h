#pragma once

#include "exercises/shared/Decomposition.h"

// Exercise 22, "Décomposition d'une fraction": n/d above 1, d one of 2, 3, 4, 5, 6, 8 and 10,
// written as q + r/d, the integer in t1, the fraction part in t2 over t3, over any denominator.
namespace ex22 {

// The seven toggles of 2, 3, 4, 5, 6, 8 and 10, all on; 2, 5 and 10 green, the others blue.
std::vector<TableToggleFlow::Toggle> denominators();
// RecupDenos22: the chosen denominators, shuffled.
std::vector<int> recupDenos(Random& random, const std::vector<int>& flags);
const decomposition::Rules& rules();

}  // namespace ex22

class Exercise22 : public DecompositionFlow {
    Q_OBJECT
public:
    using DecompositionFlow::DecompositionFlow;

protected:
    QString panelName() const override { return QStringLiteral("Menu22"); }
    QString infosName() const override { return QStringLiteral("Infos22"); }
    const Row& row() const override;
    View* makeActivity() override;
    int answerLimit() const override { return 2; }
    const decomposition::Rules& rules() const override { return ex22::rules(); }
};
