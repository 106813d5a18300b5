#pragma once

#include "exercises/shared/TableToggleFlow.h"

// The panel's row of the small denominators 2, 3, 4, 5 and 10 that exercises 32 and 35 are
// configured by.
namespace smalldenominators {

// The five toggles of 2, 3, 4, 5 and 10, all on; 2, 5 and 10 green, 3 and 4 blue.
std::vector<TableToggleFlow::Toggle> toggles();
// RecupDenos: the chosen denominators, shuffled.
std::vector<int> recupDenos(Random& random, const std::vector<int>& flags);

}  // namespace smalldenominators
