/*
 * Draws numbers of four digits, shows each as a fraction or in decimal writing, and checks the
 * other form when it is typed. choixFractions75 fills questions_ for the whole run; kind() and
 * f1() then work out the current question from the flags and scene.numQuestion, which counts from
 * 1. The kind picks the activity's state, the fields read, the keypad and the judge, so these
 * agree only while the flags and the question number stay put.
 */
#include "exercises/menu3/Exercise75.h"

#include "exercises/menu3/DecimalAnswer.h"
#include "exercises/shared/Decomposition.h"
#include "shell/Keypads.h"
#include "shell/ScenePrincipale.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

#include <cmath>

using decimalanswer::grouped;

namespace ex75 {

// True marks a place to be zeroed: pattern 5 turns 4, 3, 2, 1 into 0, 3, 0, 1. Patterns 13 to 16
// clear nothing. No pattern clears tenths, hundredths and thousandths together, which is what
// keeps the number from being whole.
std::array<bool, 4> clearedPlaces(int p)
{
    constexpr bool X = true, o = false;
    switch (p) {
    case 1: return {X, o, o, o};
    case 2: return {o, X, o, o};
    case 3: return {o, o, X, o};
    case 4: return {o, o, o, X};
    case 5: return {X, o, X, o};
    case 6: return {o, X, o, X};
    case 7: return {o, X, X, o};
    case 8: return {X, o, o, X};
    case 9: return {X, X, X, o};
    case 10: return {X, X, o, X};
    case 11:
    case 12: return {X, o, X, X};
    default: return {o, o, o, o};
    }
}

Digits choixChiffres(Random& random)
{
    Digits d{};
    for (int& v : d)
        v = int(toolkit::alea(random, 1, 9, 1, 0));
    const auto cleared = clearedPlaces(int(toolkit::alea(random, 1, 16, 1, 0)));
    for (size_t i = 0; i < d.size(); ++i)
        if (cleared[i])
            d[i] = 0;
    return d;
}

toolkit::DecimalFraction reference(const Digits& digits)
{
    // Hundredths and thousandths kept even when zero: the smallest power of ten is 10 at least.
    return toolkit::fromPlaceDigits({digits[0], digits[1], digits[2], digits[3]});
}

QString decimalWriting(const toolkit::DecimalFraction& f)
{
    // den must be a power of ten. Rounding, not truncating, guards against a logarithm a hair
    // under the integer: 1000 has to give 3 places, not 2.
    const int places = int(std::lround(std::log10(double(f.den))));
    return QString::fromStdString(toolkit::decimalText(f.num, places));
}

int choixQuestion75(const std::vector<int>& flags, int numQuestion)
{
    // A missing flag counts as not chosen; with neither kind chosen the result is kind 1.
    const bool k1 = !flags.empty() && flags[0] == 1, k2 = flags.size() > 1 && flags[1] == 1;
    if (k1 && k2)
        return numQuestion % 2 == 1 ? 1 : 2;
    return k2 ? 2 : 1;
}

// The header's extern declarations give these constants external linkage; a namespace-scope const
// would otherwise be internal to this unit.
const QString notDecimal = decimalanswer::notDecimal;
const QString wrong = decimalanswer::wrong;

KeypadToggleFlow::Verdict judgeKind1(const QString& typed, const toolkit::DecimalFraction& f)
{
    const int places = int(std::lround(std::log10(double(f.den))));
    const bool right = toolkit::decimalMatches(typed.toStdString(), f.num, places);
    // Kind 1 has one answer field, hence a single mark.
    return {right, wrong, {right}};
}

KeypadToggleFlow::Verdict judgeKind2(const QStringList& typed, const toolkit::DecimalFraction& f)
{
    KeypadToggleFlow::Verdict v = decimalanswer::judge(typed, f, {10, 100, 1000});
    // Set after the shared judge has run, so it replaces whatever state that left in the verdict.
    v.wrongState = 3;
    return v;
}

}  // namespace ex75

const TableToggleFlow::Row& Exercise75::row() const
{
    static const Row r{{{QStringLiteral("Fraction \u2192 nombre"), 1, Palette::fieldRight},
                        {QStringLiteral("Nombre \u2192 fraction"), 2, Palette::blue}},
                       QStringLiteral("validation")};
    return r;
}

// A kind's toggle shows state 1 when chosen, 2 when not.
void Exercise75::showToggle(View& toggle, int k, bool on)
{
    // The state changes before the base call, which then works on the toggle as it will be shown.
    toggle.gotoState(on ? 1 : 2);
    TableToggleFlow::showToggle(toggle, k, on);
}

void Exercise75::fillSettings(View& param)
{
    const auto f = flags();
    // Marks count from 1 and flags from 0; a mark without a flag is shown as not chosen.
    for (int k = 1; k <= 2; ++k)
        if (View* mark = param.child(QStringLiteral("b%1").arg(k)))
            mark->gotoState(size_t(k - 1) < f.size() && f[size_t(k - 1)] == 1 ? 1 : 2);
}

void Exercise75::choixFractions75()
{
    // Emptied first, because f1 indexes by question number and leftovers from an earlier run would
    // be served again.
    questions_.clear();
    QVariantList records;
    for (int i = 0; i < int(scene.nbQuestions); ++i) {
        questions_.push_back(ex75::choixChiffres(scene.random()));
        const auto& d = questions_.back();
        records << QVariant(QVariantList{d[0], d[1], d[2], d[3]});
    }
    storeQuestionList(records);
}

int Exercise75::kind() const { return ex75::choixQuestion75(flags(), scene.numQuestion); }

// scene.numQuestion must lie between 1 and the size of questions_; at 0 the cast would wrap to a
// huge index.
toolkit::DecimalFraction Exercise75::f1() const { return ex75::reference(questions_[size_t(scene.numQuestion - 1)]); }

View* Exercise75::makeActivity()
{
    View* v = makeView(QStringLiteral("Exo75"));
    // Each keypad is looked up while the view is in that keypad's own state. State 1 comes last,
    // so the view is handed over in it.
    v->gotoState(2);
    clavier75_2_ = v->child(u"clavier75_2");
    v->gotoState(1);
    clavier75_ = v->child(u"clavier75");
    return v;
}

View* Exercise75::keypad() const { return kind() == 1 ? clavier75_.data() : clavier75_2_.data(); }

void Exercise75::armKeypad(View* kp)
{
    if (kind() == 1)
        scene.claviers->activeClavierNum4(kp);
    else
        scene.claviers->activeClavierNum3(kp);
}

// The kind is worked out again here, so this undoes armKeypad only if the question is still the
// one it was armed for.
void Exercise75::disarmKeypad(View* kp)
{
    if (kind() == 1)
        scene.claviers->desactiveClavierNum4(kp);
    else
        scene.claviers->desactiveClavierNum3(kp);
}

// Both keypads go, whichever kind is on show: a run of both kinds leaves neither armed.
void Exercise75::disarmBoth()
{
    if (clavier75_)
        scene.claviers->desactiveClavierNum4(clavier75_);
    if (clavier75_2_)
        scene.claviers->desactiveClavierNum3(clavier75_2_);
}

void Exercise75::teardownActivity()
{
    // The base goes first; the QPointers then read null for a keypad it has destroyed, and
    // disarmBoth skips it.
    KeypadToggleFlow::teardownActivity();
    disarmBoth();
}

QList<TextField*> Exercise75::answerFields() const
{
    QList<TextField*> list;
    // t2 is left out in kind 1, so the judge gets one text there and up to two in kind 2.
    for (QStringView n : {u"t1", u"t2"})
        if (auto* t = qobject_cast<TextField*>(work(n)); t && (kind() == 2 || n == u"t1"))
            list << t;
    return list;
}

void Exercise75::setQuestion75()
{
    // The state is set before the lookups below, which need the fields of the kind on show.
    scene.activite->gotoState(kind());
    const toolkit::DecimalFraction f = f1();
    if (kind() == 1)
        decomposition::showFraction(work(u"frac"), QString::number(f.num), QString::number(f.den));
    else if (auto* nombre = qobject_cast<TextField*>(work(u"nombre")))
        nombre->setText(ex75::decimalWriting(f));
}

KeypadToggleFlow::Verdict Exercise75::judge(const QStringList& typed)
{
    // value(0) yields an empty string when nothing was typed into the list, where an index would
    // be out of range.
    return kind() == 1 ? ex75::judgeKind1(typed.value(0), f1()) : ex75::judgeKind2(typed, f1());
}

void Exercise75::writeCorrection(View& correction)
{
    const toolkit::DecimalFraction f = f1();
    // c1 takes the numerator, c2 the denominator and c3 the decimal writing, whichever kind was
    // asked.
    const QStringList texts{grouped(f.num), grouped(f.den), ex75::decimalWriting(f)};
    for (int i = 0; i < 3; ++i)
        if (auto* t = correction.childAs<TextField>(QStringLiteral("c%1").arg(i + 1)))
            t->setText(texts[i]);
}
