/*
 * Draws fractions n/d that are never whole numbers and supplies the toggles, messages and
 * wrong-answer states the shared bracketing flow asks for. drawQuestions hands the chosen
 * denominators and the question count to choixFractions74, which picks a denominator for each
 * question and has tireNumerateur draw the numerator.
 */
#include "exercises/menu3/Exercise74.h"

#include "com/Toolkit/Toolkit.h"
#include "exercises/menu3/DecimalAnswer.h"
#include "exercises/menu3/PowersOfTen.h"
#include "shell/ScenePrincipale.h"
#include "views/ViewFactory.h"

namespace ex74 {

std::vector<TableToggleFlow::Toggle> toggles()
{
    auto list = powersoften::toggles();
    // The list must not be empty here; its last toggle starts switched off.
    list.back().byDefault = 0;
    return list;
}

std::int64_t tireNumerateur(Random& random, int d)
{
    std::int64_t n = 0;
    // For d = 10 the bounds are 1 to 99 or 101 to 989. A multiple such as 40 is drawn again, since
    // 40/10 has no two consecutive integers strictly around it. d must be above 1, or the loop
    // would never end.
    do {
        n = random.next() > 0.5 ? std::int64_t(toolkit::alea(random, 1, 10.0 * d - 1, 1, d))
                                : std::int64_t(toolkit::alea(random, 10.0 * d + 1, 99.0 * d - 1, 1, d));
    } while (n % d == 0);
    return n;
}

std::vector<bracketing::Question> choixFractions74(Random& random, const std::vector<int>& dens, int nbQuestions)
{
    std::vector<bracketing::Question> list;
    // With no denominator chosen the list stays empty, and cycled is not called.
    for (int i = 0; i < nbQuestions && !dens.empty(); ++i) {
        const int d = tabletoggle::cycled(dens, i);
        list.push_back({tireNumerateur(random, d), d});
    }
    return list;
}

const bracketing::Messages& messages()
{
    static const QString notConsecutive = QStringLiteral("Non ! Tes deux entiers ne sont pas cons\u00E9cutifs...");
    static const bracketing::Messages m{notConsecutive, notConsecutive,
                                        QStringLiteral("Oups ! La r\u00E9ponse n'est pas correcte...")};
    return m;
}

int correctionState(std::int64_t d) { return d == 10 ? 2 : d == 100 ? 3 : 4; }

}  // namespace ex74

const TableToggleFlow::Row& Exercise74::row() const
{
    static const Row r{ex74::toggles(), QStringLiteral("validation")};
    return r;
}

View* Exercise74::makeActivity() { return makeView(QStringLiteral("Exo74")); }

std::vector<bracketing::Question> Exercise74::drawQuestions()
{
    return ex74::choixFractions74(scene.random(), recupDenos(), int(scene.nbQuestions));
}

// Numerators and denominators grouped by three ("12 345", "1 000").
QString Exercise74::shown(std::int64_t value) const { return decimalanswer::grouped(value); }
