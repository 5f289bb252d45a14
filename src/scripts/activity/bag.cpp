/*
 * Draws without repeats by removing each pick from a pool stored by name in Global.
 */
#include "scripts/activity/bag.hpp"

namespace mirevo {

int drawFromBag(Global& global, engine::Random& random, const std::string& name,
                const std::vector<int>& full) {
  auto it = global.bags.find(name);
  if (it == global.bags.end() || it->second.empty()) it = global.bags.insert_or_assign(name, full).first;
  auto& bag = it->second;
  // The index runs from 0 to size - 1, so `full` must not be empty.
  const auto at = static_cast<std::size_t>(random.between(0, static_cast<int>(bag.size()) - 1));
  const int value = bag[at];
  bag.erase(bag.begin() + static_cast<std::ptrdiff_t>(at));
  // An absent bag is what makes a later call refill it.
  if (bag.empty()) global.bags.erase(it);
  return value;
}

// upTo(5, 3) gives 3, 4, 5; a start above n gives an empty list.
std::vector<int> upTo(int n, int from) {
  std::vector<int> out;
  for (int i = from; i <= n; ++i) out.push_back(i);
  return out;
}

}  // namespace mirevo
