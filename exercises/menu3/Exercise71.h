#pragma once

#include "com/Toolkit/Toolkit.h"
#include "exercises/shared/TableToggleFlow.h"

#include <array>

// Exercise 71, "Fractions décimales et fractions du cube unité": base-ten pieces (cubes,
// plates, bars, small cubes) written as one decimal fraction over 10, 100 or 1000.
namespace ex71 {

// Cubes, plates, bars, small cubes.
using Counts = std::array<int, 4>;

int compteValNonNulles(const Counts& counts);
// Zeroes one non-zero count among the plates, bars and small cubes (index drawn 1 to 3, the
// middle one twice as likely); at least one of them must be non-zero.
void annule1valeur(Random& random, Counts& counts);
// One question's counts for the chosen tables (among 10, 100, 1000): never more than four
// kinds, always one besides the cubes.
Counts drawCounts(Random& random, const std::vector<int>& tables);
std::vector<Counts> choixFractions(Random& random, const std::vector<int>& flags, int count);
// The quantity over the smallest of 10, 100 and 1000 that leaves a whole numerator.
toolkit::DecimalFraction reference(const Counts& counts);
KeypadToggleFlow::Verdict judge(const Counts& counts, const QStringList& typed);
// "1 plaque", "0 plaque", "2 plaques": below 2 is singular.
QString pieceText(int count, const QString& singular, const QString& plural);

}  // namespace ex71

class Exercise71 : public KeypadToggleFlow {
    Q_OBJECT
public:
    using KeypadToggleFlow::KeypadToggleFlow;

    const std::vector<ex71::Counts>& questions() const { return questions_; }
    const ex71::Counts& current() const;

protected:
    QString panelName() const override { return QStringLiteral("Menu71"); }
    QString infosName() const override { return QStringLiteral("Infos22"); }
    const Row& row() const override;
    void prepareQuestions() override { choixFractions71(); }
    View* makeActivity() override;
    int answerLimit() const override { return 4; }
    void askQuestion() override { setQuestion71(); }
    Verdict judge(const QStringList& typed) override { return ex71::judge(current(), typed); }
    void writeCorrection(View& correction) override;

private:
    void choixFractions71();
    void setQuestion71();

    std::vector<ex71::Counts> questions_;
};
