/*
 * Locks input on a tap, cuts off the name being said and unlocks once the new one ends.
 */
#include "scripts/activity/explore.hpp"

namespace mirevo {

void ExploringChoice::explore(const engine::ObjectRef& obj, std::string word) {
  std::weak_ptr<engine::DisplayObject> weak = obj;
  onTap(
      obj,
      [this, weak, word = std::move(word)] {
        lock();
        if (auto o = weak.lock()) eff().click(o, {.time = 50});
        stop(Channel::Explore);
        spawn(sayThenUnlock(word));
      },
      Tap::Explore);
}

// The word is taken by value, as the coroutine outlives the call that starts it.
Script ExploringChoice::sayThenUnlock(std::string word) {
  co_await say(itemSound(word), Channel::Explore);
  unlock();
}

}  // namespace mirevo
