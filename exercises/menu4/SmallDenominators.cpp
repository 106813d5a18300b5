/*
 * Lists the five small denominators once as toggles; recupDenos passes that same list on with the
 * flags, so the row and the choice share one order.
 */
#include "exercises/menu4/SmallDenominators.h"

#include "views/Palette.h"

namespace smalldenominators {

std::vector<TableToggleFlow::Toggle> toggles()
{
    std::vector<TableToggleFlow::Toggle> out;
    for (int d : {2, 3, 4, 5, 10})
        out.push_back({QString::number(d), d, d == 3 || d == 4 ? Palette::blue : Palette::fieldRight});
    return out;
}

std::vector<int> recupDenos(Random& random, const std::vector<int>& flags)
{
    return tabletoggle::recupDenos(random, flags, toggles());
}

}  // namespace smalldenominators
