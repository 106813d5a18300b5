/*
 * Asks for the decimal writing of a fraction n/d whose denominator is among the chosen ones. The
 * list is drawn when the questions are prepared, and display, check and correction then all read
 * the current entry. Check and correction work from the same count of thousandths, so they cannot
 * disagree on the value.
 */
#include "exercises/menu4/Exercise23.h"

#include "com/Toolkit/Toolkit.h"
#include "exercises/shared/Decomposition.h"
#include "platform/TextField.h"
#include "shell/Keypads.h"
#include "shell/ScenePrincipale.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

namespace ex23 {

namespace {
// Each one divides 1000, so three decimals write any n/d exactly: 3/8 is 0.375. A denominator such
// as 3 would break the check. The order is also that of the toggles, the flags and the numerator
// lists.
constexpr std::array<int, 5> kDenominators{2, 4, 5, 8, 10};
}

std::vector<TableToggleFlow::Toggle> denominators()
{
    std::vector<TableToggleFlow::Toggle> out;
    for (int d : kDenominators)
        out.push_back({QString::number(d), d, d == 8 ? Palette::blue : Palette::fieldRight});
    return out;
}

std::vector<Question> choixFractions23(Random& random, const std::vector<int>& flags, int count)
{
    // Each denominator has its own shuffled list of 1 to 20, read once per pass, so the same
    // fraction never comes twice.
    std::array<std::vector<int>, kDenominators.size()> numerators;
    for (auto& list : numerators) {
        for (int n = 1; n <= 20; ++n)
            list.push_back(n);
        toolkit::randomize(random, list);
    }
    std::vector<Question> out;
    const bool any = toolkit::arraySomme(flags) > 0;
    // The count is tested between passes only, so each chosen denominator appears equally often.
    // Three denominators and a count of 10 take four passes and give 12 questions. The limit of 20
    // is the length of the numerator lists.
    for (size_t pass = 0; any && int(out.size()) < count && pass < 20; ++pass)
        for (size_t k = 0; k < kDenominators.size(); ++k)
            if (k < flags.size() && flags[k] == 1)
                out.push_back({numerators[k][pass], kDenominators[k]});
    return out;
}

QString recupDenoString23(const std::vector<int>& flags)
{
    QStringList texts;
    for (int d : kDenominators)
        texts << QString::number(d);
    return tabletoggle::recupDenoString(flags, texts) + u'.';
}

bool isRight(const Question& q, const QString& typed)
{
    return toolkit::decimalMatches(typed.toStdString(), q.thousandths(), 3);
}

QString decimalWriting(const Question& q) { return QString::fromStdString(toolkit::decimalText(q.thousandths(), 3)); }

}  // namespace ex23

const TableToggleFlow::Row& Exercise23::row() const
{
    static const Row r{ex23::denominators(), QStringLiteral("validation")};
    return r;
}

QString Exercise23::recupDenoString() const { return ex23::recupDenoString23(flags()); }

void Exercise23::choixFractions23()
{
    questions_ = ex23::choixFractions23(scene.random(), flags(), int(scene.nbQuestions));
    storeQuestionList(tabletoggle::fractionRecords(questions_));
}

// numQuestion counts from 1, the list from 0.
const ex23::Question& Exercise23::current() const { return questions_[size_t(scene.numQuestion - 1)]; }

View* Exercise23::makeActivity() { return makeView(QStringLiteral("Exo23")); }

void Exercise23::setQuestion23()
{
    const auto& q = current();
    decomposition::showFraction(work(u"frac"), QString::number(q.n), QString::number(q.d));
}

KeypadToggleFlow::Verdict Exercise23::judge(const QStringList& typed)
{
    // value(0) gives an empty string when nothing was typed, where an index would be out of range.
    return {ex23::isRight(current(), typed.value(0)), QString(), {false}};
}

void Exercise23::writeCorrection(View& correction)
{
    const auto& q = current();
    const auto set = [&](QStringView name, const QString& text) {
        if (auto* t = correction.childAs<TextField>(name))
            t->setText(text);
    };
    set(u"c1", QString::fromStdString(toolkit::formatRealTime(std::to_string(q.n))));
    set(u"c2", QString::fromStdString(toolkit::formatRealTime(std::to_string(q.d))));
    set(u"c3", ex23::decimalWriting(q));
}

// Arming and disarming must name the same kind of keypad, here number 4.
void Exercise23::armKeypad(View* kp) { scene.claviers->activeClavierNum4(kp); }

void Exercise23::disarmKeypad(View* kp) { scene.claviers->desactiveClavierNum4(kp); }

bool Exercise23::answerComplete(const QStringList& typed) const
{
    // A number left at its comma, such as "2,", is not finished, so it is held back on top of the
    // base class's own test.
    return KeypadToggleFlow::answerComplete(typed) && !typed.value(0).endsWith(u',');
}
