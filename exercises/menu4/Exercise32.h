#pragma once

#include "exercises/shared/Bracketing.h"

// Exercise 32, "Encadrement par 2 entiers consécutifs": n/d between 0 and 10, never whole, d one
// of 2, 3, 4, 5 and 10, bracketed as t1 < n/d < t2.
namespace ex32 {

// Question i over the chosen denominator at i mod m: n from 1 to 10d − 1 (both ends half as
// likely), drawn again while d divides it.
std::vector<bracketing::Question> choixFractions32(Random& random, const std::vector<int>& chosen, int count);
const bracketing::Messages& messages();

}  // namespace ex32

class Exercise32 : public BracketingFlow {
    Q_OBJECT
public:
    using BracketingFlow::BracketingFlow;

protected:
    QString panelName() const override { return QStringLiteral("Menu32"); }
    QString infosName() const override { return QStringLiteral("Infos32"); }
    const Row& row() const override;
    View* makeActivity() override;
    int answerLimit() const override { return 2; }
    std::vector<bracketing::Question> drawQuestions() override;
    const bracketing::Messages& messages() const override { return ex32::messages(); }
};
