#pragma once

#include "exercises/menu3/PlaceValueFlow.h"

// Exercise 76, "Écrire sous la forme d'une seule fraction décimale": exercise 73's numbers
// shown as a sum, the units then one fraction per decimal digit, answered in a box after it.
namespace ex76 {

// [digit, power of ten] per non-zero digit, units first (power 1).
std::vector<std::array<int, 2>> terms(const placevalue::Digits& digits);

}  // namespace ex76

class Exercise76 : public PlaceValueFlow {
    Q_OBJECT
public:
    using PlaceValueFlow::PlaceValueFlow;

    // Draws one term of the sum at the end of affichage.
    void writeFraction76(const std::array<int, 2>& term);

protected:
    QString panelName() const override { return QStringLiteral("Menu76"); }
    View* makeActivity() override;
    void askQuestion() override { setQuestion76(); }
    QList<TextField*> answerFields() const override;
    void leaveQuestion() override { suite76(); }

private:
    void setQuestion76();
    // The sum and its box go once the question is left.
    void suite76();

    QList<QPointer<View>> arrayF_;
    QPointer<View> boite2_;
};
