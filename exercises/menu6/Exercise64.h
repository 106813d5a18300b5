#pragma once

#include "com/Fraction/Fraction.h"
#include "exercises/menu6/BoxCheck.h"
#include "exercises/menu6/Level3Slots64.h"
#include "exercises/menu6/Operations.h"
#include "platform/Random.h"
#include "shell/AnswerBoxes.h"
#include "shell/QuestionFlow.h"

#include <QString>
#include <QPointer>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

// Exercise 64, "Multiplications et divisions": products and quotients of two fractions at four
// levels; the boxes of exercise 63, chosen by the level, with a step box that multiplies by the
// inverse.
namespace ex64 {

struct Settings {
    bool mult = true, div = true;
    int niveau = 1;  // 1 to 4
    int nbQuestions = 10;
};

// The sign of item i, counted from 0: alternating from "×" when both flags are equal.
QString chooseSigne64(const Settings& s, int i);
// op of a question: 1 for "×", 2 for "÷".
int opOf(const Operation& q);
// nbQuestions items, in the order drawn.
std::vector<Operation> chooseFraction64Niv1(Random& r, const Settings& s);
std::vector<Operation> chooseFraction64Niv2(Random& r, const Settings& s);
std::vector<Operation> chooseFraction64Niv3(Random& r, const Settings& s);
// The run's list: question k at index k; index 0 holds the placeholder 15/4.
std::vector<Operation> setFraction64(Random& r, const Settings& s);

// The number of prime factors of n, counted with multiplicity.
int primeFactorCount(int n);

// The first box of a question at a level, and the keypad's limit.
boxcheck::FirstBox firstBox64(int niveau, const Operation& q);
// The one-fraction boxes added after the first (level 2 only offers them).
QString addedBox64(int niveau);
// The instruction line of a level.
QString consigne64(int niveau);

// The answer boxes of a question at levels 1, 2 and 4: further steps at level 2 only, up to
// three boxes; a lone "-" counts as unfilled.
AnswerBoxes::Setup boxSetup64(int niveau, const Operation& q);

// The inverse of the second fraction, and the exact and reduced results.
Fraction f5(const Operation& q);
Fraction exactResult64(const Operation& q);
boxcheck::Verdict verif64(const Operation& q, const std::vector<boxcheck::Box>& boxes, int niveau);

// The worked solution's pieces: a product (state 2) or a quotient (state 3).
struct Solution {
    bool quotient = false;
    Operation inverted;  // a/b × d/c (quotients)
    int top1 = 0, top2 = 0, bottom1 = 1, bottom2 = 1;  // the products line
    Fraction exact, reduced;
    bool showReduced = false;
};
Solution afficheSol64(const Operation& q, int niveau);

// Level 3: a number's prime factors as its tiles show them (12 gives 2, 2, 3).
QStringList factors64(int n);
// The correction's middle fraction: the factors of a then c over b then d (a then d over b then
// c for a quotient), joined by " × ".
struct FactorLine {
    QString top, bottom;
};
FactorLine factorLine64(const Operation& q);
// The judgement of level 3's result box: an alert while a field is unfilled, or the verdict.
boxcheck::Verdict verif64niv3(const Operation& q, const QString& num, const QString& deno);

}  // namespace ex64

// Beyond the standard flow: the panel's toggles and levels, the question list, the row of boxes
// chosen by the level, the check and the worked solution.
class DragTiles;

class Exercise64 : public QuestionFlow {
    Q_OBJECT
public:
    explicit Exercise64(ScenePrincipale& scene);
    ~Exercise64() override;

    const std::vector<Operation>& arrayFrac51() const { return arrayFrac51_; }
    AnswerBoxes* boxes() const { return boxes_.get(); }
    ex64::Settings settings() const;
    // Level 3: where the labels stand, and whether the result is being typed (stage 2).
    const ex64::Slots64& labelSlots() const { return slots_; }
    bool isDrop() const { return isDrop_; }
    const DragTiles* labelTiles() const { return tiles_.get(); }

protected:
    QString panelName() const override { return QStringLiteral("Menu64"); }
    QVariantList defaultOptions() const override;
    QString infosName() const override { return QStringLiteral("Infos11"); }
    void prepareQuestions() override;
    void showQuestion() override;
    void teardownActivity() override;
    void armPanel() override;
    void disarmPanel() override;
    bool questionAfterInfoBar() const override { return true; }
    PanelPlace panelPlace() const override;
    double titleScaleInBand() const override { return 0.7; }

private:
    void chooseOptions64(int niveau);
    void setQuestion64();
    void verif64();
    void afficheSol64(View* correction, const ex64::Solution& s);
    const Operation& question() const;

    // Level 3: the labels dragged into the product box's slots, then the result typed.
    void setQuestion64niv3();
    View* label(int id) const;
    View* productBox() const;
    View* makeCopy(int id);
    void releaseNombre64(int id, int slot, View* copy);
    void cancelNombre64(int id);
    void updatePositionNiv3();
    void suite64niv3();
    void barreNombres64(View* tile);
    void verif64niv3();
    void disarmTiles(int slot);
    void disarmNiv3();

    std::vector<Operation> arrayFrac51_;
    std::unique_ptr<AnswerBoxes> boxes_;
    QList<QMetaObject::Connection> controlLinks_;

    ex64::Slots64 slots_;
    std::unique_ptr<DragTiles> tiles_;
    QPointer<View> labels_;  // the layer of the four labels and their copies
    QPointer<View> btApp_;
    bool isDrop_ = false;
    // Per label id: whether its last press found it used (the press of a take-back), and how
    // many of its copies are held or flying back.
    std::array<bool, 5> takeBack_{};
    std::array<int, 5> copiesOut_{};
    QList<QMetaObject::Connection> labelLinks_;
    QMetaObject::Connection continueLink_;
    std::array<QList<QMetaObject::Connection>, 5> tileLinks_;
};
