#pragma once

#include "platform/Random.h"
#include "platform/TextField.h"
#include "shell/QuestionFlow.h"

#include <QStringList>

#include <vector>

// Exercise 62, "Fraction d'un nombre": a/b × N typed on the keypad. At levels 1 and 2 the
// product is whole; at level 3 the pupil types it as a fraction or as a whole number.
namespace ex62 {

struct Question {
    int a = 0;  // numerator
    int b = 0;  // denominator
    int n = 0;  // the whole number
};

// The two forms of the answer, numbered as the answer view's states.
enum class Form { Whole = 1, Fraction = 2 };

std::vector<Question> choixFractions(Random& random, int niveau, int count);
QStringList levelTexts();
// "Calcule :" at levels 1 and 2, the longer instruction at level 3.
QString consigne(int niveau);
bool isWhole(const Question& q);

// Error kinds: 0 a plain wrong answer, 1 a whole result typed as a wrong fraction, 2 a whole
// result typed as a right fraction, 3 a fractional result typed as a whole number.
struct Verdict {
    bool right = false;
    int errorKind = 0;
};
// t2 is read only in the fraction form.
Verdict judge(const Question& q, Form form, int t1, int t2);
QString message(int errorKind);

// The worked correction: the state of the correction view and the texts t1, t2, ... (and
// its msg at level 3).
struct Correction {
    int state = 1;
    QStringList fields;
    QString msg;
};
Correction correction(const Question& q, int niveau, const Verdict& v);
// Whether the answer fields turn red; a right computation left as a fraction keeps its tints.
bool fieldsTurnRed(const Verdict& v);

// Where frac, val and rep start so that the row, side by side without gaps, is centred on
// centreX.
std::vector<double> rowPositions(const std::vector<double>& widths, double centreX);

}  // namespace ex62

class Exercise62 : public QuestionFlow {
    Q_OBJECT
public:
    using QuestionFlow::QuestionFlow;

    const std::vector<ex62::Question>& questions() const { return questions_; }
    // From the click on switch1 until the answer has faded back in.
    bool switching() const { return switching_; }

protected:
    QString panelName() const override { return QStringLiteral("Menu62"); }
    QVariantList defaultOptions() const override { return {0, 1, 10}; }
    QString infosName() const override { return QStringLiteral("Infos11"); }
    QStringList levelTexts() const override { return ex62::levelTexts(); }
    void prepareQuestions() override { choixFractions62(); }
    View* makeActivity() override;
    void showQuestion() override { setQuestion62(); }
    void teardownActivity() override;

private:
    void choixFractions62();
    void setQuestion62();
    void placeRow();
    void armFields();
    void disarmFields();
    void switchChamps62(View* field);
    void switchRep62();
    void valideRep62();
    ex62::Form form() const;
    TextField* field(int i) const;
    View* rep() const;
    View* keypad() const;
    const ex62::Question& current() const;

    std::vector<ex62::Question> questions_;
    QList<QMetaObject::Connection> fieldLinks_;
    QMetaObject::Connection switchLink_;
    QMetaObject::Connection validateLink_;
    bool switching_ = false;
};
