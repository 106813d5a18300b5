/*
 * Splits a fraction into a whole part and a remainder over a denominator: it draws the questions,
 * judges the three typed numbers and lists the correction's values. The flow class fills its list
 * in prepareQuestions, and the later steps read the current question from it. showFraction stands
 * apart, as the bracketing exercises use it too.
 */
#include "exercises/shared/Decomposition.h"

#include "com/Toolkit/Toolkit.h"
#include "platform/TextField.h"
#include "shell/ScenePrincipale.h"

#include <algorithm>

namespace decomposition {

// Draws again until the fraction is not whole. d must be at least 2, because every n is a multiple
// of 1 and the loop would not end.
Question draw(Random& random, int d)
{
    int n = 0;
    do {
        n = int(toolkit::alea(random, d + 1, 9 * d - 1, 1, d));
    } while (n % d == 0);
    return {n, d};
}

std::vector<Question> choixFractions(Random& random, const std::vector<int>& chosen, int count)
{
    std::vector<Question> list;
    // An empty choice gives an empty list, so cycled is never called without values.
    for (int i = 0; i < count && !chosen.empty(); ++i)
        list.push_back(draw(random, tabletoggle::cycled(chosen, i)));
    return list;
}

Verdict judge(const Question& question, const QStringList& typed, const Rules& rules)
{
    std::array<std::int64_t, 3> v{};
    // A missing or unreadable text counts as 0, which the tests below turn into a message.
    for (size_t i = 0; i < 3; ++i)
        v[i] = i < size_t(typed.size()) ? typed[qsizetype(i)].toLongLong() : 0;
    const auto [e, a, b] = v;
    Verdict out;
    // These marks compare texts with the reduced-by-division form only, so an equal answer in
    // another form can be right with unmarked fields.
    const std::array<std::int64_t, 3> expected{question.q(), question.r(), question.d};
    for (size_t i = 0; i < 3; ++i)
        out.fieldRight[i] = i < size_t(typed.size()) && typed[qsizetype(i)] == QString::number(expected[i]);

    // The denominator comes first: nothing is divided by a 0.
    const auto& m = rules.messages;
    // An empty allowed list lifts the restriction on denominators. With a list, a zero whole part
    // or numerator gets notDecimal; without one it gets the general message.
    const bool listed = std::find(rules.allowed.begin(), rules.allowed.end(), b) != rules.allowed.end();
    if (b == 0)
        out.message = m.divByZero;
    else if (!rules.allowed.empty() && (!listed || e == 0 || a == 0))
        out.message = m.notDecimal;
    else if (a >= b)
        out.message = m.notBelowOne;
    else if (e == 0 || a == 0 || (e * b + a) * question.d != std::int64_t(question.n) * b)
        out.message = m.wrong;
    else
        out.right = true;
    return out;
}

std::array<std::int64_t, 14> correction(const Question& q)
{
    // For 17/5, e is 3 and r is 2, giving the steps 17/5 = 15/5 + 2/5 = 3 + 2/5.
    const std::int64_t n = q.n, d = q.d, e = q.q(), r = q.r();
    return {n, d, e, r, d, n, d, e * d, d, r, d, e * d, d, e};
}

void showFraction(View* frac, const QString& num, const QString& deno)
{
    auto* t1 = frac ? frac->childAs<TextField>(u"num") : nullptr;
    auto* t2 = frac ? frac->childAs<TextField>(u"deno") : nullptr;
    View* bar = frac ? frac->child(u"trait") : nullptr;
    if (!t1 || !t2 || !bar)
        return;
    t1->setAutoSize(true);
    t2->setAutoSize(true);
    t1->setText(num);
    t2->setText(deno);
    // Both texts and the bar are centred on x 0: widths 30 and 50 put them at -15 and -25, with
    // the bar from -25 to 25.
    const double w = std::max(t1->width(), t2->width());
    t1->setX(-t1->width() / 2);
    t2->setX(-t2->width() / 2);
    bar->setWidth(w);
    bar->setX(-w / 2);
}

}  // namespace decomposition

const decomposition::Question& DecompositionFlow::current() const { return questions_[size_t(scene.numQuestion - 1)]; }

void DecompositionFlow::prepareQuestions()
{
    questions_ = decomposition::choixFractions(scene.random(), recupDenos(), int(scene.nbQuestions));
    storeQuestionList(tabletoggle::fractionRecords(questions_));
}

void DecompositionFlow::askQuestion()
{
    const auto& q = current();
    decomposition::showFraction(work(u"frac"), shown(q.n), shown(q.d));
}

KeypadToggleFlow::Verdict DecompositionFlow::judge(const QStringList& typed)
{
    // Equal forms pass through the cross product: for 17/5, 3 + 4/10 gives 34 × 5 = 17 × 10. 2 +
    // 7/5 is refused earlier, since its fraction is not below one.
    const auto v = decomposition::judge(current(), typed, rules());
    return {v.right, v.message, v.fieldRight};
}

void DecompositionFlow::writeCorrection(View& correction)
{
    const auto c = decomposition::correction(current());
    // Fields are numbered from c1 while the array starts at 0; a field the view lacks is skipped.
    for (size_t i = 0; i < c.size(); ++i)
        if (auto* t = correction.childAs<TextField>(QStringLiteral("c%1").arg(i + 1)))
            t->setText(shown(c[i]));
}
