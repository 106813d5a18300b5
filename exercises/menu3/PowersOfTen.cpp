/*
 * Defines the row of four toggles once and draws the chosen denominators from that same row, so
 * flag k has to stand for toggle k.
 */
#include "exercises/menu3/PowersOfTen.h"

#include "views/Palette.h"

namespace powersoften {

std::vector<TableToggleFlow::Toggle> toggles()
{
    return {{QStringLiteral("10"), 10, Palette::fieldRight},
            {QStringLiteral("100"), 100, Palette::fieldRight},
            {QStringLiteral("1 000"), 1000, Palette::blue},
            {QStringLiteral("10 000"), 10000, Palette::blue}};
}

std::vector<int> recupDenos(Random& random, const std::vector<int>& flags)
{
    return tabletoggle::recupDenos(random, flags, toggles());
}

}  // namespace powersoften
