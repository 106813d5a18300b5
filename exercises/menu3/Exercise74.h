#pragma once

#include "exercises/shared/TableToggleFlow.h"

#include <array>

// Exercise 74, "Encadrement par 2 entiers consécutifs": a decimal fraction n/d, never whole,
// bracketed as t1 < n/d < t2.
namespace ex74 {

struct Question {
    std::int64_t n = 0, d = 10;
};

// 10, 100, 1 000 and 10 000; 10 000 off at opening.
std::vector<TableToggleFlow::Toggle> toggles();
// n/d below 10 or between 10 and 99, each one time in two; never a multiple of d.
std::int64_t tireNumerateur(Random& random, int d);
std::vector<Question> choixFractions74(Random& random, const std::vector<int>& dens, int nbQuestions);

extern const QString notConsecutive;
extern const QString wrong;
KeypadToggleFlow::Verdict judge(const QStringList& typed, const Question& q);
// The wrong answer's state: 2 over 10, 3 over 100, 4 over 1 000 or 10 000.
int correctionState(std::int64_t d);
// c1-c10: q < n/d < q + 1, with q as (q × d)/d and q + 1 as ((q + 1) × d)/d.
std::array<QString, 10> correction(const Question& q);

}  // namespace ex74

class Exercise74 : public KeypadToggleFlow {
    Q_OBJECT
public:
    using KeypadToggleFlow::KeypadToggleFlow;

    const std::vector<ex74::Question>& questions() const { return questions_; }

protected:
    QString panelName() const override { return QStringLiteral("Menu74"); }
    QString infosName() const override { return QStringLiteral("Infos32"); }
    const Row& row() const override;
    void prepareQuestions() override { choixFractions74(); }
    View* makeActivity() override;
    int answerLimit() const override { return 5; }
    void askQuestion() override { setQuestion74(); }
    Verdict judge(const QStringList& typed) override { return ex74::judge(typed, current()); }
    void writeCorrection(View& correction) override;

private:
    void choixFractions74();
    void setQuestion74();
    const ex74::Question& current() const;

    std::vector<ex74::Question> questions_;
};
