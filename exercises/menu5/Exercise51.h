#pragma once

#include "platform/Random.h"
#include "shell/AnswerBoxes.h"
#include "shell/QuestionFlow.h"
#include "shell/SettingsPanel.h"

#include <QStringList>

#include <memory>
#include <vector>

// Exercise 51, "Simplifications (avec tables)": a fraction whose terms are products of the
// chosen tables, simplified in one or more steps. Presentation 1 writes each step as a product
// (num × num1 over deno × deno1 = num2 / deno2), presentation 2 as a division shown on an
// arrow, presentation 3 as the fraction alone.
namespace ex51 {

inline constexpr int tableCount = 11;  // tables 2 to 12
using Flags = std::vector<int>;

// The bound of the numbers for a size setting: 100 for 2, 200 for 3, 50 otherwise.
int recupereTaille51(int size);
// The 53 fractions every question is a multiple of.
const QStringList& baseFractions();
// The run's list: "15/10" (signed with relative numbers) then the questions, each a base
// fraction times one to three chosen tables, every term below the bound.
QStringList setFraction51(Random& random, const Flags& tables, bool relatifs, int size, int nbQuestions);

// The configuration panel's choices and what they show.
struct PanelState {
    Flags tables = {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0};
    Flags presentations = {1, 0, 0};
    int tAll = 1;          // 2: all tables on
    bool noValide = false;  // the cover over the validate button
};
void checkvalidation51(PanelState& s);
void selectTables51(PanelState& s, int table);
void switchTables51(PanelState& s);
void selectPresentation51(PanelState& s, int presentation);

// The settings panel's lines.
QString str1(const Flags& tables);
QString str2(int size);

// A presentation among the chosen ones: the middle one weighs twice the others.
int choosePresentation(Random& random, const Flags& presentations);

// One answer box as the pupil filled it (num1, deno1, num2, deno2 only in presentation 1).
struct Step {
    QString num, deno, num1, deno1, num2, deno2;
};
struct Terms {
    QString num, deno;
};
// The fraction a box ends on.
Terms result(int presentation, const Step& s);
// The alert that refuses adding a step after `last`, or nothing. `previous` is the fraction
// the last box starts from; `first` tells whether it is the question itself.
QString stepAlert(int presentation, const Terms& previous, const Step& last, bool first);

// The judgement of a whole answer: right or not, the message of a wrong one, and each
// field's colour (true: green), box by box.
struct Verdict {
    bool right = true;
    QString message;
    std::vector<std::vector<std::pair<QString, bool>>> fields;
};
Verdict verif51(int presentation, const Terms& question, const std::vector<Step>& boxes, bool simplifyFully);

// The worked solution: a/b = g × a/g over g × b/g = a'/b'.
struct Solution {
    int g = 1;
    int numQuot = 0, denoQuot = 0;  // a/g, b/g
    int numRed = 0, denoRed = 1;    // sign on the numerator
};
Solution afficheSol51(const Terms& question);
// A factor as the product writer shows it: a negative one between parentheses.
QString factorText(int n);

}  // namespace ex51

// Beyond the standard flow, the exercise arms its panel's choices, draws its questions, sets
// the row of answer boxes up for the question's presentation, judges it and writes the
// worked solution.
class Exercise51 : public QuestionFlow {
    Q_OBJECT
public:
    explicit Exercise51(ScenePrincipale& scene);
    ~Exercise51() override;

    const QStringList& arrayFrac51() const { return arrayFrac51_; }
    int choixPresentation() const { return choixPresentation_; }
    AnswerBoxes* boxes() const { return boxes_.get(); }

protected:
    QString panelName() const override { return QStringLiteral("Menu51"); }
    QVariantList defaultOptions() const override;
    QString infosName() const override { return QStringLiteral("Infos51"); }
    void prepareQuestions() override;
    void showQuestion() override { setQuestion51(); }
    void teardownActivity() override;
    void armPanel() override;
    void disarmPanel() override;
    bool questionAfterInfoBar() const override { return true; }
    void storeOptions() override;
    PanelPlace panelPlace() const override;
    double titleScaleInBand() const override { return 0.7; }
    void infoBarReady(View* infos) override;

private:
    void setQuestion51();
    void verif51();
    void afficheSol51(View* correction);
    static void writeFractionSimple51(View* view, const ex51::Terms& terms);
    static void writeFraction_Mult51(View* view, const QString& a, const QString& b, const QString& c,
                                     const QString& d);
    void showPanelState();
    void tintTable(int table);
    void afficheParam51(View& param);
    ex51::Step step(View* box) const;
    QString stepAlert51() const;
    ex51::Terms questionTerms() const;

    QStringList arrayFrac51_;
    int choixPresentation_ = 0;
    ex51::PanelState panel_;
    std::unique_ptr<AnswerBoxes> boxes_;
    SettingsPanel param_;
    QList<QMetaObject::Connection> controlLinks_;
};
