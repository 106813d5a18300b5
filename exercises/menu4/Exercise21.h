#pragma once

#include "platform/Random.h"
#include "shell/QuestionFlow.h"

#include <QStringList>

#include <array>
#include <vector>

// Exercise 21, "Fraction quotient": a ÷ b written as a fraction, two of the four terms blank.
// The fields t1 and t4 hold numerators, t2 and t3 denominators: the statement holds when
// t1 × t3 = t2 × t4.
namespace ex21 {

struct Question {
    int a = 0;                   // numerator, 1 to 20
    int b = 0;                   // denominator, 2 to 20, prime to a
    std::array<int, 2> blanks{};  // the blank fields; the first is active first
};

// Question k (from 1) leaves this pair blank: t3 t4, t2 t4, t1 t3, t1 t2, and again.
std::array<int, 2> blankPair(int k);
std::vector<Question> choixFractions(Random& random, int count);
// The value a field shows when given: a for t1 and t4, b for t2 and t3.
int expected(const Question& q, int field);
// The four fields as the pupil sees them; right when the cross products agree and no blank
// denominator is 0.
bool isRight(const Question& q, const std::array<QString, 4>& fields);

}  // namespace ex21

// Beyond the standard flow (setMenu21 ... stopExo21 are the shell's steps), the exercise
// draws its questions, fills its fields and checks the answer.
class Exercise21 : public QuestionFlow {
    Q_OBJECT
public:
    using QuestionFlow::QuestionFlow;

    const std::vector<ex21::Question>& questions() const { return questions_; }

protected:
    QString panelName() const override { return QStringLiteral("Menu21"); }
    QVariantList defaultOptions() const override { return {0, 10}; }
    QString infosName() const override { return QStringLiteral("Infos52"); }
    void prepareQuestions() override { choixFractions21(); }
    View* makeActivity() override;
    void showQuestion() override { setQuestion21(); }
    void teardownActivity() override;

private:
    void choixFractions21();
    void setQuestion21();
    void initChamps21();
    void switchChamps21(View* field);
    void valideRep21();
    void colourField(int field, bool given, bool active);
    View* field(int i) const;
    View* box(int i) const;
    const ex21::Question& current() const;

    std::vector<ex21::Question> questions_;
    QList<QMetaObject::Connection> fieldLinks_;
    QMetaObject::Connection validateLink_;
};
