#pragma once

#include "com/Fraction/Fraction.h"
#include "exercises/menu6/BoxCheck.h"
#include "exercises/menu6/Operations.h"
#include "platform/Random.h"
#include "shell/AnswerBoxes.h"
#include "shell/QuestionFlow.h"
#include "shell/SettingsPanel.h"

#include <QStringList>

#include <memory>
#include <vector>

// Exercise 63, "Additions et soustractions": two fractions added or subtracted, the result
// typed in a one-fraction box or, for unlike denominators with the detail on, after a step at
// a common denominator; with the irreducible option, up to two simplification boxes more.
namespace ex63 {

// The panel's choices, as the run reads them.
struct Settings {
    bool additions = true, subtractions = true;
    int kind = 1;  // of the denominators, 1 to 5
    bool irreductible = false;
    bool relatifs = false;
    int nbQuestions = 10;
    bool detail = true;
};

// The sign of item i, counted from 0: alternating from "+" when both operations are on.
QString chooseSigne63(const Settings& s, int i);
// nbQuestions items of one kind of denominators.
std::vector<Operation> chooseFraction63Niv1(Random& r, const Settings& s);
std::vector<Operation> chooseFraction63Niv2(Random& r, const Settings& s);
std::vector<Operation> chooseFraction63Niv3(Random& r, const Settings& s);
std::vector<Operation> chooseFraction63Niv4(Random& r, const Settings& s);
std::vector<Operation> chooseFraction63Niv5(Random& r, const Settings& s);
// The run's list: question k at index k; index 0 holds the placeholder 15/4, never read.
std::vector<Operation> setFraction63(Random& r, const Settings& s);
// Whether a/b + c/d or a/b - c/d is a whole number.
bool wholeResult(int a, int b, int c, int d);

// The settings panel's lines.
QString str1(const Settings& s);
QString str2(int kind);

// The first box of a question: a step at a common denominator where the denominators differ
// and the detail is asked.
boxcheck::FirstBox firstBox(bool detail, int kind);
// The one-fraction boxes added after the first.
QString addedBox(int kind);

boxcheck::Verdict verif63(const Operation& q, const std::vector<boxcheck::Box>& boxes, bool irreductible);

// The exact and the reduced result.
Fraction exactResult(const Operation& q);

// The worked solution's pieces.
struct Solution {
    bool sameDenominator = true;  // state 2; otherwise state 3
    Operation common;             // both fractions at the least common denominator (state 3)
    int numA = 0, numC = 0, den = 1;  // the one-bar line
    Fraction exact, reduced;
    bool showReduced = false;
};
Solution afficheSol63(const Operation& q, bool irreductible);

}  // namespace ex63

// Beyond the standard flow: the panel's toggles, kinds and sliders, the question list, the row
// of boxes, the check and the worked solution.
class Exercise63 : public QuestionFlow {
    Q_OBJECT
public:
    explicit Exercise63(ScenePrincipale& scene);
    ~Exercise63() override;

    const std::vector<Operation>& arrayFrac51() const { return arrayFrac51_; }
    AnswerBoxes* boxes() const { return boxes_.get(); }
    ex63::Settings settings() const;

protected:
    QString panelName() const override { return QStringLiteral("Menu63"); }
    QVariantList defaultOptions() const override;
    QString infosName() const override { return QStringLiteral("Infos63"); }
    void prepareQuestions() override;
    void showQuestion() override { setQuestion63(); }
    void teardownActivity() override;
    void armPanel() override;
    void disarmPanel() override;
    bool questionAfterInfoBar() const override { return true; }
    void storeOptions() override;
    PanelPlace panelPlace() const override;
    double titleScaleInBand() const override { return 0.7; }
    void infoBarReady(View* infos) override;

private:
    void chooseDeno63(int kind);
    void switchDetail(View* slider);
    void afficheParam63(View& param);
    void setQuestion63();
    void verif63();
    void afficheSol63(View* correction, const ex63::Solution& s);

    std::vector<Operation> arrayFrac51_;
    std::unique_ptr<AnswerBoxes> boxes_;
    SettingsPanel param_;
    QList<QMetaObject::Connection> controlLinks_;
};
