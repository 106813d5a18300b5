/*
 * Builds numbers digit by digit from the chosen decimal places, then uses the same digits for the
 * question, the check and the correction. The whole list is drawn at once, and judging and
 * correcting read the current entry. The fraction is not stored: it is derived from the digits
 * whenever it is needed.
 */
#include "exercises/menu3/PlaceValueFlow.h"

#include "exercises/menu3/DecimalAnswer.h"
#include "exercises/menu3/PowersOfTen.h"
#include "shell/ScenePrincipale.h"

namespace placevalue {

Digits drawDigits(Random& random, const std::vector<int>& flags)
{
    Digits d{};
    for (int& digit : d)
        digit = int(toolkit::alea(random, 1, 9, 1, 0));
    int s = 0;
    for (size_t k = 0; k < 4; ++k) {
        const bool on = k < flags.size() && flags[k] == 1;
        s += on ? 1 : 0;
        if (!on)
            d[k + 1] = 0;
    }
    // With s places on, s + 1 digits are non-zero, and z of them are cleared to leave two or
    // three. As z stays below s, at least one decimal survives. With s = 4, r = 0.7 gives z = 3
    // and leaves 5 - 3 = 2 digits.
    const double r = random.next();
    int z = 0;
    switch (s) {
    case 2: z = r > 0.5 ? 1 : 0; break;
    case 3: z = r > 0.7 ? 2 : 1; break;
    case 4: z = r > 0.6 ? 3 : 2; break;
    default: break;
    }
    // Landing on a digit that is already 0 does not count, so the loop draws again. The units can
    // be cleared too: 4, 7, 0, 3, 0 with p = 0 becomes 0.703.
    while (z > 0) {
        const auto p = size_t(toolkit::alea(random, 0, 4, 1, 1000));
        if (d[p] != 0) {
            d[p] = 0;
            --z;
        }
    }
    return d;
}

std::vector<Digits> choixFractions(Random& random, const std::vector<int>& flags, int count)
{
    std::vector<Digits> list;
    if (toolkit::arraySomme(flags) == 0)
        return list;
    for (int i = 0; i < count; ++i)
        list.push_back(drawDigits(random, flags));
    return list;
}

toolkit::DecimalFraction reference(const Digits& digits) { return toolkit::fromPlaceDigits({digits.begin(), digits.end()}); }

KeypadToggleFlow::Verdict judge(const Digits& digits, const QStringList& typed)
{
    return decimalanswer::judge(typed, reference(digits), {10, 100, 1000, 10000});
}

QStringList correctionTexts(const Digits& digits)
{
    QStringList out;
    for (int d : digits)
        out << QString::number(d);
    const auto ref = reference(digits);
    return out << decimalanswer::grouped(ref.num) << decimalanswer::grouped(ref.den);
}

}  // namespace placevalue

const TableToggleFlow::Row& PlaceValueFlow::row() const
{
    static const Row r{powersoften::toggles(), QStringLiteral("validation")};
    return r;
}

const placevalue::Digits& PlaceValueFlow::current() const { return questions_[size_t(scene.numQuestion - 1)]; }

void PlaceValueFlow::prepareQuestions()
{
    questions_ = placevalue::choixFractions(scene.random(), flags(), int(scene.nbQuestions));
    QVariantList records;
    for (const auto& d : questions_)
        records.append(QVariant(QVariantList{d[0], d[1], d[2], d[3], d[4]}));
    storeQuestionList(records);
}

void PlaceValueFlow::writeCorrection(View& correction)
{
    const QStringList texts = placevalue::correctionTexts(current());
    // Text i goes to field t(i + 1), so the order of correctionTexts is tied to the view. A field
    // the view lacks is skipped.
    for (qsizetype i = 0; i < texts.size(); ++i)
        if (auto* t = correction.childAs<TextField>(QStringLiteral("t%1").arg(i + 1)))
            t->setText(texts[i]);
}
