#pragma once

#include "com/Toolkit/Toolkit.h"
#include "exercises/shared/TableToggleFlow.h"

#include <array>

// Exercise 73, "Écrire sous la forme d'une fraction décimale": a number stated by its place
// values, one line per non-zero digit, written as one decimal fraction.
namespace ex73 {

// Units, tenths, hundredths, thousandths, ten-thousandths.
using Digits = std::array<int, 5>;

// Two or three non-zero digits, in the units and the chosen places only, at least one of them
// a decimal; flag k allows place k (tenths to ten-thousandths).
Digits drawDigits(Random& random, const std::vector<int>& flags);
std::vector<Digits> choixFractions(Random& random, const std::vector<int>& flags, int count);
// One line per non-zero digit, in place order ("7 millièmes", "1 unité").
QStringList phrases(const Digits& digits);
toolkit::DecimalFraction reference(const Digits& digits);
KeypadToggleFlow::Verdict judge(const Digits& digits, const QStringList& typed);
// The correction's texts t1 to t7: the five digits, then the reference's terms grouped.
QStringList correctionTexts(const Digits& digits);

}  // namespace ex73

// The flow shared by exercises 73 and 76: the place toggles, the generator, the check and the
// correction; each shows the number its own way.
class PlaceValueFlow : public KeypadToggleFlow {
    Q_OBJECT
public:
    using KeypadToggleFlow::KeypadToggleFlow;

    const std::vector<ex73::Digits>& questions() const { return questions_; }
    const ex73::Digits& current() const;

protected:
    QString infosName() const override { return QStringLiteral("Infos73"); }
    const Row& row() const override;
    void prepareQuestions() override;
    int answerLimit() const override { return 5; }
    bool limitEachQuestion() const override { return true; }
    Verdict judge(const QStringList& typed) override { return ex73::judge(current(), typed); }
    void writeCorrection(View& correction) override;

private:
    std::vector<ex73::Digits> questions_;
};

class Exercise73 : public PlaceValueFlow {
    Q_OBJECT
public:
    using PlaceValueFlow::PlaceValueFlow;

    // The statement's lines for the question on show, shuffled.
    QStringList setPhrase73();

protected:
    QString panelName() const override { return QStringLiteral("Menu73"); }
    View* makeActivity() override;
    void askQuestion() override { setQuestion73(); }

private:
    void setQuestion73();
};
