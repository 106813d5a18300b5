#pragma once

#include "exercises/shared/SignChoice.h"
#include "exercises/shared/TableToggleFlow.h"

// Exercise 35, "Comparaison de fractions (dénominateurs multiples)": n/m against N/(k·m), m one
// of 2, 3, 4, 5 and 10, answered with a sign; the correction rewrites the fraction with the
// smaller denominator over the larger one.
namespace ex35 {

// Question i over the chosen small denominator at i mod m: n/m never whole, below 5 (below 3
// for tenths), k from 2 to 4 (2 or 3 for tenths), the other fraction equal, smaller or larger,
// and either fraction first.
std::vector<signchoice::Comparison> choixFractions35(Random& random, const std::vector<int>& chosen, int count);
// A wrong answer's correction state: 3 when the fractions are equal, else 2.
int wrongState(const signchoice::Comparison& q);
// Its texts: the question, then s/t × k/k with s/t the fraction of the smaller denominator.
signchoice::Texts correction(const signchoice::Comparison& q);

}  // namespace ex35

class Exercise35 : public TableToggleFlow {
    Q_OBJECT
public:
    explicit Exercise35(ScenePrincipale& scene);

    const std::vector<signchoice::Comparison>& questions() const { return questions_; }
    const signchoice::Comparison& current() const;

protected:
    QString panelName() const override { return QStringLiteral("Menu35"); }
    QString infosName() const override { return QStringLiteral("Infos32"); }
    const Row& row() const override;
    void prepareQuestions() override;
    View* makeActivity() override;
    void showQuestion() override { setQuestion35(); }
    void teardownActivity() override { choice_.disarm(); }

private:
    void setQuestion35();
    void valideRep35();

    SignChoice choice_;
    std::vector<signchoice::Comparison> questions_;
};
