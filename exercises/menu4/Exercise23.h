#pragma once

#include "exercises/shared/TableToggleFlow.h"

// Exercise 23, "Écriture décimale d'une fraction": n/d, n from 1 to 20 and d one of 2, 4, 5, 8
// and 10, written as a decimal with the comma keypad in t1.
namespace ex23 {

struct Question {
    int n = 0;
    int d = 1;
    // n/d in thousandths: every denominator divides 1000.
    std::int64_t thousandths() const { return std::int64_t(n) * (1000 / d); }
};

// The five toggles of 2, 4, 5, 8 and 10, all on; 8 blue, the others green.
std::vector<TableToggleFlow::Toggle> denominators();
// The denominators in their fixed order, each chosen one in turn with its numerators 1 to 20
// in an order shuffled once per denominator; a pass is always finished, so the list may hold
// a few more entries than `count`.
std::vector<Question> choixFractions23(Random& random, const std::vector<int>& flags, int count);
// The settings text: the chosen denominators, ending with ".".
QString recupDenoString23(const std::vector<int>& flags);
// A typed decimal (comma) within 0.000001 of n/d.
bool isRight(const Question& q, const QString& typed);
// The shortest decimal writing of n/d with a comma (2,375; 2).
QString decimalWriting(const Question& q);

}  // namespace ex23

class Exercise23 : public KeypadToggleFlow {
    Q_OBJECT
public:
    using KeypadToggleFlow::KeypadToggleFlow;

    const std::vector<ex23::Question>& questions() const { return questions_; }
    const ex23::Question& current() const;

protected:
    QString panelName() const override { return QStringLiteral("Menu23"); }
    QString infosName() const override { return QStringLiteral("Infos22"); }
    const Row& row() const override;
    QString recupDenoString() const override;
    void prepareQuestions() override { choixFractions23(); }
    View* makeActivity() override;
    int answerLimit() const override { return 5; }
    bool limitEachQuestion() const override { return true; }
    void askQuestion() override { setQuestion23(); }
    Verdict judge(const QStringList& typed) override;
    void writeCorrection(View& correction) override;
    View* keypad() const override { return work(u"clavier23"); }
    void armKeypad(View* keypad) override;
    void disarmKeypad(View* keypad) override;
    // A text ending with the comma is refused like an empty one.
    bool answerComplete(const QStringList& typed) const override;

private:
    void choixFractions23();
    void setQuestion23();

    std::vector<ex23::Question> questions_;
};
