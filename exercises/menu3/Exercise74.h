#pragma once

#include "exercises/shared/Bracketing.h"

// Exercise 74, "Encadrement par 2 entiers consécutifs": a decimal fraction n/d, never whole,
// bracketed as t1 < n/d < t2 on the shared bracketing check.
namespace ex74 {

// 10, 100, 1 000 and 10 000; 10 000 off at opening.
std::vector<TableToggleFlow::Toggle> toggles();
// n/d below 10 or between 10 and 99, each one time in two; never a multiple of d.
std::int64_t tireNumerateur(Random& random, int d);
std::vector<bracketing::Question> choixFractions74(Random& random, const std::vector<int>& dens, int nbQuestions);
// Two integers in the wrong order are not consecutive either.
const bracketing::Messages& messages();
// The wrong answer's state: 2 over 10, 3 over 100, 4 over 1 000 or 10 000.
int correctionState(std::int64_t d);

}  // namespace ex74

class Exercise74 : public BracketingFlow {
    Q_OBJECT
public:
    using BracketingFlow::BracketingFlow;

protected:
    QString panelName() const override { return QStringLiteral("Menu74"); }
    QString infosName() const override { return QStringLiteral("Infos32"); }
    const Row& row() const override;
    View* makeActivity() override;
    int answerLimit() const override { return 5; }
    std::vector<bracketing::Question> drawQuestions() override;
    const bracketing::Messages& messages() const override { return ex74::messages(); }
    QString shown(std::int64_t value) const override;
    int wrongState(const bracketing::Question& q) const override { return ex74::correctionState(q.d); }
};
