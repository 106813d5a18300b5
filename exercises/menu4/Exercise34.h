#pragma once

#include "exercises/shared/SignChoice.h"
#include "platform/Random.h"
#include "shell/QuestionFlow.h"

#include <vector>

// Exercise 34, "Comparaison de fractions (par rapport à l'unité)": two fractions settled by
// comparing each with 1, answered with a sign.
namespace ex34 {

// Five kinds, 1 and 5 half as likely: both equal to 1; below 1 against above; above against
// below; equal to 1 against below or above; below or above against equal to 1. Terms 1 to 20.
std::vector<signchoice::Comparison> choixFractions34(Random& random, int count);
// A fraction's line of the correction: its numerator, the sign against its denominator, and
// its place against 1 ("3 < 4" over "La fraction est inférieure à 1.").
QString line(std::int64_t num, std::int64_t den);
// A wrong answer's texts: c1 to c5 (a, b, the true sign, c, d), the lines t1 and t2, msg.
signchoice::Texts correction(const signchoice::Comparison& q);

}  // namespace ex34

class Exercise34 : public QuestionFlow {
    Q_OBJECT
public:
    explicit Exercise34(ScenePrincipale& scene);

    const std::vector<signchoice::Comparison>& questions() const { return questions_; }
    const signchoice::Comparison& current() const;

protected:
    QString panelName() const override { return QStringLiteral("Menu34"); }
    QVariantList defaultOptions() const override { return {0, 10}; }
    QString infosName() const override { return QStringLiteral("Infos52"); }
    void prepareQuestions() override;
    View* makeActivity() override;
    void showQuestion() override { setQuestion34(); }
    void teardownActivity() override { choice_.disarm(); }

private:
    void setQuestion34();
    void valideRep34();

    SignChoice choice_;
    std::vector<signchoice::Comparison> questions_;
};
