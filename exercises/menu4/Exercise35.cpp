/*
 * Sets a fraction against another whose denominator is 2 to 4 times as large, asks for the sign
 * and corrects a wrong answer by multiplying up the smaller denominator. The chosen denominators
 * go into choixFractions35, and setQuestion35 hands the current pair to choice_ with valideRep35
 * as its callback. wrongState and correction split on the same test for equality, so the state
 * shown and the texts filled have to change together.
 */
#include "exercises/menu4/Exercise35.h"

#include "com/Toolkit/Toolkit.h"
#include "exercises/menu4/SmallDenominators.h"
#include "shell/ScenePrincipale.h"
#include "views/ViewFactory.h"

namespace ex35 {

using signchoice::Comparison;

namespace {
std::int64_t draw(Random& r, double min, double max) { return std::int64_t(toolkit::alea(r, min, max, 1, 0)); }
}  // namespace

std::vector<Comparison> choixFractions35(Random& r, const std::vector<int>& chosen, int count)
{
    std::vector<Comparison> out;
    for (int i = 0; i < count && !chosen.empty(); ++i) {
        const std::int64_t m = tabletoggle::cycled(chosen, i);
        const bool tenths = m == 10;
        std::int64_t n = 0;
        do {
            // The draw leaves out m itself; the loop catches its other multiples. For m = 4 the
            // numerators 8, 12 and 16 are drawn again.
            n = std::int64_t(toolkit::alea(r, 1, tenths ? 29 : double(5 * m - 1), 1, double(m)));
        } while (n % m == 0);
        const std::int64_t k = draw(r, 2, tenths ? 3 : 4);
        const std::int64_t outcome = draw(r, 1, 10);
        std::int64_t other = 0;
        // With n/m = 3/4 and k = 2 the other denominator is 8: numerator 6 makes the pair equal, 4
        // or 5 makes it smaller although both exceed 3, and 7 to 21 makes it larger.
        if (outcome < 3)
            other = k * n;
        else if (outcome <= 6)
            // For n = 1 and k = 2 the bounds cross: 1 or 2, each half the time.
            other = draw(r, double(n + 1), double(k * n - 1));
        else
            other = draw(r, double(k * n + 1), double(k * n + 15));
        if (r.next() < 0.5)
            out.push_back({n, m, other, k * m});
        else
            out.push_back({other, k * m, n, m});
    }
    return out;
}

int wrongState(const Comparison& q) { return signchoice::trueState(q) == 3 ? 3 : 2; }

signchoice::Texts correction(const Comparison& q)
{
    const auto t = [](std::int64_t v) { return QString::number(v); };
    // For the pairs of choixFractions35 the denominators are m and k * m with k at least 2, so
    // they never tie and the division gives k back exactly.
    const bool firstSmall = q.b < q.d;
    const std::int64_t k = firstSmall ? q.d / q.b : q.b / q.d;
    signchoice::Texts out{{"c1", t(q.a)}, {"c2", t(q.b)}, {"c4", t(q.c)}, {"c5", t(q.d)}, {"msg", signchoice::wrong}};
    const auto add = [&](signchoice::Texts more) { out.insert(out.end(), more.begin(), more.end()); };
    // Equal pair: 3/4 and 6/8 fill in 3/4, then 3/4 again beside k = 2, then 6/8, in whichever
    // order the question had them.
    if (signchoice::trueState(q) == 3) {
        const std::int64_t s = firstSmall ? q.a : q.c, tt = firstSmall ? q.b : q.d;
        const std::int64_t u = firstSmall ? q.c : q.a, v = firstSmall ? q.d : q.b;
        add({{"c6", t(s)}, {"c7", t(tt)}, {"c8", t(s)}, {"c9", t(tt)}, {"c10", t(k)}, {"c11", t(k)}, {"c12", t(u)},
             {"c13", t(v)}});
        return out;
    }
    const QString sign = signchoice::signOf(signchoice::trueState(q));
    add({{"c3", sign}, {"m0", t(k)}, {"m1", t(k)}, {"c12", sign}});
    // The question's order is kept, so one sign serves both lines: 2/3 < 5/6 becomes 4/6 < 5/6,
    // and 5/6 > 2/3 becomes 5/6 > 4/6.
    if (firstSmall)
        add({{"c6", t(q.a)}, {"c7", t(q.b)}, {"c8", t(q.a * k)}, {"c9", t(q.d)}, {"c10", t(q.a * k)},
             {"c11", t(q.d)}, {"c13", t(q.c)}, {"c14", t(q.d)}});
    else
        add({{"c6", t(q.c)}, {"c7", t(q.d)}, {"c8", t(q.c * k)}, {"c9", t(q.b)}, {"c10", t(q.a)}, {"c11", t(q.b)},
             {"c13", t(q.c * k)}, {"c14", t(q.b)}});
    return out;
}

}  // namespace ex35

Exercise35::Exercise35(ScenePrincipale& s) : TableToggleFlow(s), choice_(s) {}

const TableToggleFlow::Row& Exercise35::row() const
{
    // Static, because the caller receives a reference that has to outlive the call.
    static const Row r{smalldenominators::toggles(), QStringLiteral("validation")};
    return r;
}

void Exercise35::prepareQuestions()
{
    questions_ = ex35::choixFractions35(scene.random(), recupDenos(), int(scene.nbQuestions));
    storeQuestionList(signchoice::records(questions_));
}

const signchoice::Comparison& Exercise35::current() const { return questions_[size_t(scene.numQuestion - 1)]; }

View* Exercise35::makeActivity() { return makeView(QStringLiteral("Exo35")); }

void Exercise35::setQuestion35()
{
    choice_.ask(scene.activite, current(), [this] { valideRep35(); });
}

void Exercise35::valideRep35()
{
    const auto& q = current();
    const bool right = choice_.take(q);
    signchoice::showCorrection(scene.activite, right ? 1 : ex35::wrongState(q),
                               right ? signchoice::Texts{} : ex35::correction(q));
    concludeQuestion(right ? 1 : 0);
}
