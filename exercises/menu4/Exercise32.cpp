/*
 * Supplies a bracketing exercise with its fractions, messages and view. drawQuestions passes the
 * denominators ticked in the settings to choixFractions32, and the base flow takes the resulting
 * list.
 */
#include "exercises/menu4/Exercise32.h"

#include "com/Toolkit/Toolkit.h"
#include "exercises/menu4/SmallDenominators.h"
#include "shell/ScenePrincipale.h"
#include "views/ViewFactory.h"

namespace ex32 {

std::vector<bracketing::Question> choixFractions32(Random& random, const std::vector<int>& chosen, int count)
{
    std::vector<bracketing::Question> out;
    // With no denominator chosen the list stays empty, whatever the count.
    for (int i = 0; i < count && !chosen.empty(); ++i) {
        const int d = tabletoggle::cycled(chosen, i);
        std::int64_t n = 0;
        // Barring d in the draw removes one whole value; the loop rejects the other multiples. For
        // d = 4, 8 is drawn again and 9 is kept as 9/4. A denominator of 1 would never leave this
        // loop.
        do {
            n = std::int64_t(toolkit::alea(random, 1, 10 * d - 1, 1, d));
        } while (n % d == 0);
        out.push_back({n, d});
    }
    return out;
}

const bracketing::Messages& messages()
{
    static const bracketing::Messages m{
        QStringLiteral("Non ! Tes deux entiers ne sont pas cons\u00E9cutifs..."),
        QStringLiteral("Attention, tu te trompes : Le symbole \"<\" signifie \"inf\u00E9rieur\" !"),
        QStringLiteral("Oups, ce n'est pas la bonne r\u00E9ponse !")};
    return m;
}

}  // namespace ex32

const TableToggleFlow::Row& Exercise32::row() const
{
    // Built on the first call and then shared, so the returned reference stays valid.
    static const Row r{smalldenominators::toggles(), QStringLiteral("validation32")};
    return r;
}

View* Exercise32::makeActivity() { return makeView(QStringLiteral("Exo32")); }

std::vector<bracketing::Question> Exercise32::drawQuestions()
{
    return ex32::choixFractions32(scene.random(), recupDenos(), int(scene.nbQuestions));
}
