#pragma once

#include "exercises/shared/TableToggleFlow.h"

#include <array>
#include <cstdint>
#include <functional>

// A fraction n/d that is not whole, bracketed by the two consecutive integers t1 < n/d < t2:
// the check and the worked correction q < n/d < q + 1, with q = (q·d)/d and q + 1 =
// ((q + 1)·d)/d. Each exercise gives its draw, its messages and how it shows its numbers.
namespace bracketing {

struct Question {
    std::int64_t n = 0;
    std::int64_t d = 1;
    std::int64_t q() const { return n / d; }
};

struct Messages {
    QString notConsecutive;  // the two integers do not differ by one
    QString wrongOrder;      // consecutive, in the wrong order
    QString wrong;           // consecutive and in order, not around the fraction
};

// Right when t2 − t1 is 1 and t1's text is q's: the lower bound is judged by its text ("05" is
// not 5), the upper one only through the difference. Each field is marked against q and q + 1
// as texts.
KeypadToggleFlow::Verdict judge(const Question& question, const QStringList& typed, const Messages& messages);

// The texts c1 to c10: q, n, d, q + 1, q, q·d, d, q + 1, (q + 1)·d, d; n and d as `shown`
// writes them, the products always plain.
using Writer = std::function<QString(std::int64_t)>;
std::array<QString, 10> correction(const Question& question, const Writer& shown);

}  // namespace bracketing

// The table-toggle flow of a bracketing exercise: the fraction in `frac`, the bounds typed in
// t1 and t2, the correction's texts c1 to c10.
class BracketingFlow : public KeypadToggleFlow {
    Q_OBJECT
public:
    using KeypadToggleFlow::KeypadToggleFlow;

    const std::vector<bracketing::Question>& questions() const { return questions_; }
    const bracketing::Question& current() const;

protected:
    // The question list of the run, drawn from the chosen values.
    virtual std::vector<bracketing::Question> drawQuestions() = 0;
    virtual const bracketing::Messages& messages() const = 0;
    // How the question's numerator and denominator are written.
    virtual QString shown(std::int64_t value) const { return QString::number(value); }
    // The correction's state for a wrong answer.
    virtual int wrongState(const bracketing::Question&) const { return 2; }

    void prepareQuestions() override;
    void askQuestion() override;
    Verdict judge(const QStringList& typed) override;
    void writeCorrection(View& correction) override;

private:
    std::vector<bracketing::Question> questions_;
};
