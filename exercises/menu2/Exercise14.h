#pragma once

#include "exercises/menu2/Figures.h"
#include "platform/Random.h"
#include "shell/QuestionFlow.h"

#include <array>
#include <memory>

// Exercise 14, "Partages, fractions impropres et fractions mixtes": an improper fraction
// between 1 and 3 to colour on copies of a unit and to write as a whole number plus a
// fraction below one, in three one-digit fields.
namespace ex14 {

using figures::Draw;
// d from 2 to 9, never the previous one (updated); n strictly between d and 3d, never 2d.
Draw choixFraction(Random& random, int& previous);

// a + b/c for n/d: right when b < c, 1 <= a <= 3, c != 0 and the values agree.
bool mixedRight(int a, int b, int c, int n, int d);

// The judgement of one question: points, the instruction view's state, each field against the
// expected whole part w and fraction part r/d.
struct Outcome {
    double points = 0;
    int state = 1;
    bool mixed = false;
    bool figure = false;
    int w = 0;
    int r = 0;
    std::array<bool, 3> fieldRight{};
};
Outcome judge(int n, int d, const std::array<int, 3>& abc, int coloured, int perCopy);

}  // namespace ex14

class TextField;

class Exercise14 : public QuestionFlow {
    Q_OBJECT
public:
    using QuestionFlow::QuestionFlow;
    ~Exercise14() override;

    int numerateur() const { return numerateur_; }
    int denominateur() const { return denominateur_; }

protected:
    QString panelName() const override { return QStringLiteral("Menu14"); }
    QVariantList defaultOptions() const override { return {0, 0, 10}; }
    QString infosName() const override { return QStringLiteral("Infos52"); }
    bool questionAfterInfoBar() const override { return true; }
    // No level: its slot stays 0.
    void storeOptions() override;
    void prepareQuestions() override { ancien_denominateur = 0; }
    void showQuestion() override { setQuestion14(); }
    void teardownActivity() override { stopQuestion(); }

private:
    void setQuestion14();
    void setConsigne14();
    void selectChamp14(View* field);
    void activeTouches14();
    void desactiveTouches14();
    void clickTouche14(View* key);
    void parkClavier14();
    void checkValide14();
    void valideRep14();
    void stopQuestion();
    TextField* field(int i) const;
    View* clavier() const;

    int numerateur_ = 0;
    int denominateur_ = 0;
    int ancien_denominateur = 0;
    std::unique_ptr<figures::Coloriage> coloriage_;
    QList<QMetaObject::Connection> links_;
    QList<QMetaObject::Connection> keyLinks_;
};
