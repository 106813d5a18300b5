#pragma once

#include "exercises/shared/Decomposition.h"

// Exercise 72, "Décomposition d'une fraction décimale": n/d over a power of ten written as
// q + r/d, the integer in t1, the fraction part in t2 over t3.
namespace ex72 {

const decomposition::Rules& rules();
// The work view's state for a denominator: one per size, 1 for 10 to 4 for 10 000.
int stateFor(int d);
// The limit of t2 and t3: the length of the denominator as shown ("1 000" takes 5).
int fractionLimit(int d);

}  // namespace ex72

class Exercise72 : public DecompositionFlow {
    Q_OBJECT
public:
    using DecompositionFlow::DecompositionFlow;

protected:
    QString panelName() const override { return QStringLiteral("Menu72"); }
    QString infosName() const override { return QStringLiteral("Infos22"); }
    const Row& row() const override;
    View* makeActivity() override;
    int answerLimit() const override { return 2; }
    int fieldLimit(int index) const override;
    void askQuestion() override { setQuestion72(); }
    const decomposition::Rules& rules() const override { return ex72::rules(); }
    QString shown(std::int64_t value) const override;

private:
    void setQuestion72();
};
