#pragma once
// Bags: draw pools kept in the app's state for the whole run, so that a page does not repeat a value
// until all have come. Filled when absent, drawn from at random, cleared when they run out.

#include <string>
#include <vector>

#include "engine/random.hpp"
#include "state/global.hpp"

namespace mirevo {

// Draws one value from the named bag, which is filled with `full` when it is absent.
int drawFromBag(Global& global, engine::Random& random, const std::string& name,
                const std::vector<int>& full);

// 1, 2, ..., n.
std::vector<int> upTo(int n, int from = 1);

}  // namespace mirevo
