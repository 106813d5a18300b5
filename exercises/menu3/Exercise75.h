#pragma once

#include "com/Toolkit/Toolkit.h"
#include "exercises/shared/TableToggleFlow.h"

#include <array>

// Exercise 75, "Fractions décimales et écritures décimales": kind 1 writes a decimal fraction
// in decimal writing, kind 2 a decimal writing as a decimal fraction; with both kinds chosen the
// questions alternate, kind 1 first.
namespace ex75 {

// Units, tenths, hundredths, thousandths.
using Digits = std::array<int, 4>;

// The places pattern p (1 to 16) sets to 0, units first.
std::array<bool, 4> clearedPlaces(int p);
// Four digits 1 to 9, then a pattern's places cleared: never whole, 0,001 to 9,999.
Digits choixChiffres(Random& random);
// The number over the smallest of 10, 100 and 1 000 that gives a whole numerator.
toolkit::DecimalFraction reference(const Digits& digits);
QString decimalWriting(const toolkit::DecimalFraction& f);
// 1 or 2: the only kind chosen, or with both odd questions kind 1 and even ones kind 2.
int choixQuestion75(const std::vector<int>& flags, int numQuestion);

extern const QString notDecimal;
extern const QString wrong;
// Kind 1: the typed decimal within 0.000001 of the fraction ("4," reads 4).
KeypadToggleFlow::Verdict judgeKind1(const QString& typed, const toolkit::DecimalFraction& f);
// Kind 2: the same value over 10, 100 or 1 000; each field marked against the fraction's terms.
KeypadToggleFlow::Verdict judgeKind2(const QStringList& typed, const toolkit::DecimalFraction& f);

}  // namespace ex75

class Exercise75 : public KeypadToggleFlow {
    Q_OBJECT
public:
    using KeypadToggleFlow::KeypadToggleFlow;

    const std::vector<ex75::Digits>& questions() const { return questions_; }
    toolkit::DecimalFraction f1() const;
    int kind() const;

protected:
    QString panelName() const override { return QStringLiteral("Menu75"); }
    QString infosName() const override { return QStringLiteral("Infos75"); }
    const Row& row() const override;
    QString toggleName(int k) const override { return QStringLiteral("bt0%1").arg(k); }
    void showToggle(View& toggle, int k, bool on) override;
    void fillSettings(View& param) override;
    void prepareQuestions() override { choixFractions75(); }
    View* makeActivity() override;
    int answerLimit() const override { return kind() == 1 ? 5 : 4; }
    bool limitEachQuestion() const override { return true; }
    QList<TextField*> answerFields() const override;
    void askQuestion() override { setQuestion75(); }
    Verdict judge(const QStringList& typed) override;
    void writeCorrection(View& correction) override;
    View* keypad() const override;
    void armKeypad(View* keypad) override;
    void disarmKeypad(View* keypad) override;
    void teardownActivity() override;
    void leaveQuestion() override { disarmBoth(); }

private:
    void choixFractions75();
    void setQuestion75();
    void disarmBoth();

    std::vector<ex75::Digits> questions_;
    QPointer<View> clavier75_, clavier75_2_;
};
