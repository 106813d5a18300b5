#pragma once

#include "com/Toolkit/Toolkit.h"
#include "exercises/shared/TableToggleFlow.h"

#include <array>

// A number given by its place values (units to ten-thousandths) and written as one decimal
// fraction: the numbers of exercises 73 and 76.
namespace placevalue {

// Units, tenths, hundredths, thousandths, ten-thousandths.
using Digits = std::array<int, 5>;

// Two or three non-zero digits, in the units and the chosen places only, at least one of them
// a decimal; flag k allows place k (tenths to ten-thousandths).
Digits drawDigits(Random& random, const std::vector<int>& flags);
std::vector<Digits> choixFractions(Random& random, const std::vector<int>& flags, int count);
toolkit::DecimalFraction reference(const Digits& digits);
KeypadToggleFlow::Verdict judge(const Digits& digits, const QStringList& typed);
// The correction's texts t1 to t7: the five digits, then the reference's terms grouped.
QStringList correctionTexts(const Digits& digits);

}  // namespace placevalue

// The flow shared by exercises 73 and 76: the place toggles, the generator, the check and the
// correction; each shows the number its own way.
class PlaceValueFlow : public KeypadToggleFlow {
    Q_OBJECT
public:
    using KeypadToggleFlow::KeypadToggleFlow;

    const std::vector<placevalue::Digits>& questions() const { return questions_; }
    const placevalue::Digits& current() const;

protected:
    QString infosName() const override { return QStringLiteral("Infos73"); }
    const Row& row() const override;
    void prepareQuestions() override;
    int answerLimit() const override { return 5; }
    bool limitEachQuestion() const override { return true; }
    Verdict judge(const QStringList& typed) override { return placevalue::judge(current(), typed); }
    void writeCorrection(View& correction) override;

private:
    std::vector<placevalue::Digits> questions_;
};
