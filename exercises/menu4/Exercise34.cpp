/*
 * Draws pairs of fractions that can be compared by where each stands against 1, asks for the sign
 * between them and explains a wrong answer. prepareQuestions fills questions_; each question then
 * goes through setQuestion34, whose callback valideRep34 judges the sign, shows the correction and
 * concludes. questions_ counts from 0 and scene.numQuestion from 1, so current() shifts by one and
 * needs a prepared list.
 */
#include "exercises/menu4/Exercise34.h"

#include "com/Toolkit/Toolkit.h"
#include "shell/ScenePrincipale.h"
#include "views/ViewFactory.h"

namespace ex34 {

namespace {
using signchoice::Comparison;

std::int64_t draw(Random& r, double min, double max, double excluded = 0)
{
    return std::int64_t(toolkit::alea(r, min, max, 1, excluded));
}

// Below 1 (a/b) when `below`, above it otherwise; c/d over a denominator other than b.
Comparison belowAndAbove(Random& r, bool firstBelow)
{
    Comparison q;
    // Both terms of a fraction are drawn again together: a lone redraw of one may never end.
    do {
        q.a = draw(r, 1, 20);
        q.b = draw(r, 2, 20, double(q.a));
    } while (firstBelow ? q.a >= q.b : q.a <= q.b);
    // The second pair waits until the first is settled, because its denominator has to avoid the
    // final b. With firstBelow, 3/7 passes the first loop and 9/4 this one; 5/5 is drawn again,
    // since equality fails in both directions.
    do {
        q.c = draw(r, 1, 20);
        q.d = draw(r, 2, 20, double(q.b));
    } while (firstBelow ? q.c <= q.d : q.c >= q.d);
    return q;
}

// A fraction below 1 or above it, even odds.
std::pair<std::int64_t, std::int64_t> notOne(Random& r)
{
    if (r.next() > 0.5) {
        // The lower bound n + 1 keeps the fraction under 1: n = 10 leaves denominators 11 to 20.
        // The upper bound n - 1 further down keeps the other kind over 1.
        const std::int64_t n = draw(r, 2, 10);
        return {n, draw(r, double(n + 1), 20)};
    }
    const std::int64_t n = draw(r, 10, 20);
    return {n, draw(r, 2, double(n - 1))};
}
}  // namespace

std::vector<Comparison> choixFractions34(Random& r, int count)
{
    std::vector<Comparison> out;
    for (int i = 0; i < count; ++i) {
        Comparison q;
        switch (draw(r, 1, 5)) {
        case 1: {
            // k and m differ, so two unlike writings of 1 face each other, such as 5/5 and 8/8.
            const std::int64_t k = draw(r, 2, 20), m = draw(r, 2, 20, double(k));
            q = {k, k, m, m};
            break;
        }
        case 2:
            q = belowAndAbove(r, true);
            break;
        case 3:
            q = belowAndAbove(r, false);
            break;
        case 4: {
            const std::int64_t k = draw(r, 2, 15);
            const auto [c, d] = notOne(r);
            q = {k, k, c, d};
            break;
        }
        default: {
            const auto [a, b] = notOne(r);
            const std::int64_t k = draw(r, 2, 15);
            q = {a, b, k, k};
            break;
        }
        }
        out.push_back(q);
    }
    return out;
}

QString line(std::int64_t num, std::int64_t den)
{
    // Against 1/1 the state is 2, 3 or 4, which picks place[0] to place[2]. With a positive
    // denominator the same sign holds between the two terms.
    const int state = signchoice::trueState({num, den, 1, 1});
    static const QString place[] = {QStringLiteral("inf\u00E9rieure"), QStringLiteral("\u00E9gale"),
                                    QStringLiteral("sup\u00E9rieure")};
    return QStringLiteral("%1 %2 %3\nLa fraction est %4 \u00E0 1.")
        .arg(num)
        .arg(signchoice::signOf(state))
        .arg(den)
        .arg(place[state - 2]);
}

signchoice::Texts correction(const Comparison& q)
{
    return {{"c1", QString::number(q.a)},
            {"c2", QString::number(q.b)},
            {"c3", signchoice::signOf(signchoice::trueState(q))},
            {"c4", QString::number(q.c)},
            {"c5", QString::number(q.d)},
            {"t1", line(q.a, q.b)},
            {"t2", line(q.c, q.d)},
            {"msg", signchoice::wrong}};
}

}  // namespace ex34

Exercise34::Exercise34(ScenePrincipale& s) : QuestionFlow(s), choice_(s) {}

void Exercise34::prepareQuestions()
{
    questions_ = ex34::choixFractions34(scene.random(), int(scene.nbQuestions));
    // The literal takes index 0, so the records start at index 1.
    scene.fraction = QVariantList{QStringLiteral("15/4")} + signchoice::records(questions_);
}

const signchoice::Comparison& Exercise34::current() const { return questions_[size_t(scene.numQuestion - 1)]; }

View* Exercise34::makeActivity() { return makeView(QStringLiteral("Exo34")); }

void Exercise34::setQuestion34()
{
    choice_.ask(scene.activite, current(), [this] { valideRep34(); });
}

void Exercise34::valideRep34()
{
    const auto& q = current();
    const bool right = choice_.take(q);
    signchoice::showCorrection(scene.activite, right ? 1 : 2, right ? signchoice::Texts{} : ex34::correction(q));
    concludeQuestion(right ? 1 : 0);
}
