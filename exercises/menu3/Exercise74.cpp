#include "exercises/menu3/Exercise74.h"

#include "exercises/menu3/DecimalAnswer.h"
#include "exercises/menu3/Exercise72.h"
#include "exercises/shared/Bracketing.h"
#include "exercises/shared/Decomposition.h"
#include "shell/ScenePrincipale.h"
#include "views/ViewFactory.h"

using decimalanswer::grouped;

namespace ex74 {

const QString notConsecutive = QStringLiteral("Non ! Tes deux entiers ne sont pas cons\u00E9cutifs...");
const QString wrong = QStringLiteral("Oups ! La r\u00E9ponse n'est pas correcte...");

std::vector<TableToggleFlow::Toggle> toggles()
{
    auto list = ex72::powersOfTen();
    list.back().byDefault = 0;
    return list;
}

std::int64_t tireNumerateur(Random& random, int d)
{
    std::int64_t n = 0;
    do {
        n = random.next() > 0.5 ? std::int64_t(toolkit::alea(random, 1, 10.0 * d - 1, 1, d))
                                : std::int64_t(toolkit::alea(random, 10.0 * d + 1, 99.0 * d - 1, 1, d));
    } while (n % d == 0);
    return n;
}

std::vector<Question> choixFractions74(Random& random, const std::vector<int>& dens, int nbQuestions)
{
    std::vector<Question> list;
    for (int i = 0; i < nbQuestions; ++i) {
        const int d = tabletoggle::cycled(dens, i);
        list.push_back({tireNumerateur(random, d), d});
    }
    return list;
}

KeypadToggleFlow::Verdict judge(const QStringList& typed, const Question& q)
{
    const auto b = bracketing::decide(typed.value(0), typed.value(1), q.n, q.d);
    KeypadToggleFlow::Verdict v{b.right, b.consecutive ? wrong : notConsecutive, {b.lowerRight, b.upperRight}};
    v.wrongState = correctionState(q.d);
    return v;
}

int correctionState(std::int64_t d) { return d == 10 ? 2 : d == 100 ? 3 : 4; }

std::array<QString, 10> correction(const Question& q)
{
    const std::int64_t e = q.n / q.d;
    const QString lo = QString::number(e), hi = QString::number(e + 1), den = grouped(q.d);
    return {lo, grouped(q.n), den, hi, lo, QString::number(e * q.d), den, hi, QString::number((e + 1) * q.d), den};
}

}  // namespace ex74

const TableToggleFlow::Row& Exercise74::row() const
{
    static const Row r{ex74::toggles(), QStringLiteral("validation")};
    return r;
}

void Exercise74::choixFractions74()
{
    questions_ = ex74::choixFractions74(scene.random(), recupDenos(), int(scene.nbQuestions));
    QVariantList records;
    for (const auto& q : questions_)
        records << QStringLiteral("%1/%2").arg(q.n).arg(q.d);
    storeQuestionList(records);
}

const ex74::Question& Exercise74::current() const { return questions_[size_t(scene.numQuestion - 1)]; }

View* Exercise74::makeActivity() { return makeView(QStringLiteral("Exo74")); }

void Exercise74::setQuestion74()
{
    const auto& q = current();
    decomposition::showFraction(work(u"frac"), grouped(q.n), grouped(q.d));
}

void Exercise74::writeCorrection(View& correction)
{
    const auto c = ex74::correction(current());
    for (size_t i = 0; i < c.size(); ++i)
        if (auto* t = correction.childAs<TextField>(QStringLiteral("c%1").arg(i + 1)))
            t->setText(c[i]);
}
