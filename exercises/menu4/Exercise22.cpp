/*
 * Supplies the decomposition flow with its denominators, its messages and its view; the course of
 * the questions comes from the base class.
 */
#include "exercises/menu4/Exercise22.h"

#include "shell/ScenePrincipale.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

namespace ex22 {

std::vector<TableToggleFlow::Toggle> denominators()
{
    std::vector<TableToggleFlow::Toggle> out;
    for (int d : {2, 3, 4, 5, 6, 8, 10})
        out.push_back({QString::number(d), d, d == 2 || d == 5 || d == 10 ? Palette::fieldRight : Palette::blue});
    return out;
}

std::vector<int> recupDenos(Random& random, const std::vector<int>& flags)
{
    // The flags are matched by position, so this list must keep the order of denominators().
    // Changing one without the other would draw a denominator the pupil did not choose.
    return tabletoggle::recupDenos(random, flags, {2, 3, 4, 5, 6, 8, 10});
}

const decomposition::Rules& rules()
{
    // Any denominator is allowed: 17/4 answered 4 + 2/8 is right.
    static const decomposition::Rules r{
        {},
        {QStringLiteral("Non : On ne peut pas diviser par 0 !!"), QString(),
         QStringLiteral("Non ! Ta fraction n'est pas inf\u00E9rieure \u00E0 1..."),
         QStringLiteral("Oups ! La r\u00E9ponse n'est pas correcte !")}};
    return r;
}

}  // namespace ex22

const TableToggleFlow::Row& Exercise22::row() const
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const Row r{ex22::denominators(), QStringLiteral("validation22")};
    return r;
}

View* Exercise22::makeActivity() { return makeView(QStringLiteral("Exo22")); }
