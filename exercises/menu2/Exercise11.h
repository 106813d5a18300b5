#pragma once

#include "exercises/menu2/Figures.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "shell/QuestionFlow.h"

#include <QStringList>

#include <memory>

// Exercise 11, "Fractions et situations de partage": odd questions show a coloured figure to
// read as a fraction, even questions ask to cut, copy and colour a figure for a fraction.
namespace ex11 {

using figures::Draw;

// The lowest numerator of levels 2 and 3: half the denominator, rounded half up.
int lowest(int d);
// The fraction of a question at a level; `previous` is the last denominator, updated.
Draw choixFraction(Random& random, int niveau, int& previous);

// A reading answer N/D for n/d: right when equal and D is not 0; each term against the drawn one.
struct Reading {
    bool right = false;
    bool numRight = false;
    bool denoRight = false;
};
Reading checkReading(int N, int D, int n, int d);

QStringList levelTexts();

}  // namespace ex11

class TextField;

class Exercise11 : public QuestionFlow {
    Q_OBJECT
public:
    using QuestionFlow::QuestionFlow;
    ~Exercise11() override;

    int numerateur() const { return numerateur_; }
    int denominateur() const { return denominateur_; }

protected:
    QString panelName() const override { return QStringLiteral("Menu11"); }
    QVariantList defaultOptions() const override { return {0, 1, 10}; }
    QString infosName() const override { return QStringLiteral("Infos11"); }
    QStringList levelTexts() const override { return ex11::levelTexts(); }
    bool questionAfterInfoBar() const override { return true; }
    void prepareQuestions() override;
    void showQuestion() override { setQuestion11(); }
    void teardownActivity() override;

private:
    void choixFraction11();
    void setQuestion11();
    void setConsigne11_1();
    void setConsigne11_2();
    void selectChamp11(View* field);
    void checkValide11();
    void checkValide11_2();
    void valideRep11_1();
    void valideRep11_2();
    void stopQuestion();
    TextField* field(QStringView name) const;

    int numerateur_ = 0;
    int denominateur_ = 0;
    int ancien_denominateur = 0;
    figures::Kind kind_ = figures::Kind::Disque;
    std::unique_ptr<figures::Coloriage> coloriage_;
    Clock::Handle poll_ = 0;
    QList<QMetaObject::Connection> links_;
};
