#pragma once
// Exploration taps: a picture, word or letter that says itself when tapped, judged by nothing. The
// tap locks input, finishes the object's entrance if it is still coming in, presses it, says the
// sound and unlocks when the sound ends (at once when there is none).

#include <memory>

#include "scripts/activity/activity.hpp"
#include "scripts/activity/words.hpp"

namespace mirevo {

template <class Page>
class Explorer : public Page {
 public:
  using Page::Page;

 protected:
  // With a numbered channel, that channel is stopped first.
  void sayOnTap(const engine::ObjectRef& obj, SoundRef sound, Channel channel) {
    std::weak_ptr<engine::DisplayObject> weak = obj;
    this->onTap(
        obj,
        [this, weak, sound, channel] {
          auto o = weak.lock();
          if (!o) return;
          this->lock();
          finishEntrance(*o);
          this->eff().click(o, {.time = 50});
          if (!sound) {
            this->unlock();
            return;
          }
          if (channel != Channel::Any) this->stop(channel);
          this->spawn(sayThenUnlock(this, sound, channel));
        },
        Activity::Tap::Explore);
  }

 private:
  static Script sayThenUnlock(Explorer* page, SoundRef sound, Channel channel) {
    co_await page->say(sound, channel);
    page->unlock();
  }
};

}  // namespace mirevo
