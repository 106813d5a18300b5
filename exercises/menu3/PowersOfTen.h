#pragma once

#include "exercises/shared/TableToggleFlow.h"

// The panel's row of the powers of ten that exercises 71 to 74 and 76 are configured by.
namespace powersoften {

// The four toggles of 10, 100, 1 000 and 10 000, 10 and 100 green, 1 000 and 10 000 blue, all on.
std::vector<TableToggleFlow::Toggle> toggles();
// RecupDenos: the chosen ones among 10, 100, 1000 and 10000, shuffled; flags missing at the
// end count as off.
std::vector<int> recupDenos(Random& random, const std::vector<int>& flags);

}  // namespace powersoften
