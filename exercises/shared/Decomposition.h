#pragma once

#include "exercises/shared/TableToggleFlow.h"
#include "platform/Random.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

class View;

// A fraction n/d above 1, never whole, written as an integer plus a fraction below 1:
// q + r/d. The draw, the check and the worked correction, configured by each exercise's
// denominators and messages.
namespace decomposition {

struct Question {
    int n = 0;
    int d = 1;
    int q() const { return n / d; }
    int r() const { return n - q() * d; }
};

// n from d + 1 to 9d - 1 (both ends half as likely), drawn again while a multiple of d.
Question draw(Random& random, int d);
// Question i (from 0) over the value at position i mod m of the chosen list.
std::vector<Question> choixFractions(Random& random, const std::vector<int>& chosen, int count);

struct Messages {
    QString divByZero;
    QString notDecimal;
    QString notBelowOne;
    QString wrong;
};
struct Rules {
    // The denominators an answer may use; none listed: any. With a list, a 0 in any field
    // also makes the answer not decimal.
    std::vector<std::int64_t> allowed;
    Messages messages;
};

struct Verdict {
    bool right = false;
    QString message;
    std::vector<bool> fieldRight = std::vector<bool>(3);  // t1 against q, t2 against r, t3 against d, as texts
};
// The three fields as typed (digits only).
Verdict judge(const Question& question, const QStringList& typed, const Rules& rules);

// The correction's numbers c1 to c14: n, d; q, r, d; n, d; q·d, d; r, d; q·d, d, q.
std::array<std::int64_t, 14> correction(const Question& question);

// n over d centred on the view's origin, the bar `trait` as wide as the wider term.
void showFraction(View* frac, const QString& num, const QString& deno);

}  // namespace decomposition

// The table-toggle flow of a decomposition exercise: n/d in `frac`, the answer q + r/d typed
// in t1, t2 and t3, the worked correction in c1 to c14.
class DecompositionFlow : public KeypadToggleFlow {
    Q_OBJECT
public:
    using KeypadToggleFlow::KeypadToggleFlow;

    const std::vector<decomposition::Question>& questions() const { return questions_; }
    const decomposition::Question& current() const;

protected:
    virtual const decomposition::Rules& rules() const = 0;
    // How the question's and the correction's numbers are written.
    virtual QString shown(std::int64_t value) const { return QString::number(value); }

    void prepareQuestions() override;
    void askQuestion() override;
    Verdict judge(const QStringList& typed) override;
    void writeCorrection(View& correction) override;

private:
    std::vector<decomposition::Question> questions_;
};
