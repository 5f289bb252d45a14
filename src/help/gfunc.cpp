/*
 * Tells which target a point or a dragged object is over, cuts image paths at their last four
 * characters and schedules sounds back to back. The hit tests come down to one box comparison, and
 * the list forms share one scan in list order, so the earliest target wins where boxes overlap. A
 * sound queue keeps its timers, which is what lets a later call cancel the sounds still to come.
 */
#include "help/gfunc.hpp"

#include <cctype>

#include "engine/engine.hpp"

namespace mirevo::gfunc {

bool posInObj(Point p, const engine::DisplayObject* b, double inset) {
  if (!b) return false;
  const auto box = b->contentBounds();
  // Points on the border miss. A box from 0 to 100 with inset 10 accepts x above 10 and below 90;
  // an inset of 50 or more leaves nothing to hit.
  return box.left + inset < p.x && p.x < box.right - inset && box.top + inset < p.y &&
         p.y < box.bottom - inset;
}

bool objInObj(const engine::DisplayObject& a, const engine::DisplayObject& b, double inset) {
  return posInObj(a.position(), &b, inset);
}

bool _objInObj(const engine::DisplayObject& a, const engine::DisplayObject& b, double inset) {
  return posInObj(getGlobalXY(a), &b, inset);
}

namespace {
template <class Test>
std::optional<std::size_t> firstHit(const std::vector<ObjectRef>& list, Test test) {
  // Null entries are skipped but still counted, so the index, from 0, fits the caller's list.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] && test(*list[i])) return i;
  return std::nullopt;
}
}  // namespace

std::optional<std::size_t> posInArrobj(Point p, const std::vector<ObjectRef>& list, double inset) {
  return firstHit(list, [&](const engine::DisplayObject& b) { return posInObj(p, &b, inset); });
}
std::optional<std::size_t> objInArrobj(const engine::DisplayObject& a, const std::vector<ObjectRef>& list,
                                       double inset) {
  return firstHit(list, [&](const engine::DisplayObject& b) { return objInObj(a, b, inset); });
}
std::optional<std::size_t> _objInArrobj(const engine::DisplayObject& a, const std::vector<ObjectRef>& list,
                                        double inset) {
  return firstHit(list, [&](const engine::DisplayObject& b) { return _objInObj(a, b, inset); });
}

Point getGlobalXY(const engine::DisplayObject& o) {
  return o.contentBounds().center();
}

std::string upperFirst(std::string s) {
  if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
  return s;
}

std::string getNameImg(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  // The dot counts among the four characters, so "a.jpeg" would give "a."; a shorter name gives an
  // empty string.
  return file.size() >= 4 ? file.substr(0, file.size() - 4) : std::string{};
}

std::vector<std::string> createPathImage(const std::string& path, const std::vector<std::string>& names) {
  // "pic/a.png" with the name "1" becomes "pic/a1.png". A path under four characters is dropped
  // and the names stand alone.
  const std::string stem = path.substr(0, path.size() >= 4 ? path.size() - 4 : 0);
  const std::string ext = path.size() >= 4 ? path.substr(path.size() - 4) : std::string{};
  std::vector<std::string> out;
  for (const auto& n : names) out.push_back(stem + n + ext);
  return out;
}

std::vector<std::string> createPathImage(const std::string& path, int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back(std::to_string(i));
  return createPathImage(path, names);
}

SoundQueue playArraud(engine::Engine& engine, engine::Scene& page,
                      const std::vector<engine::SoundRef>& sounds, int channel) {
  SoundQueue queue;
  queue.channel = channel;
  engine::Duration at{};
  for (const auto& sound : sounds) {
    // Sounds of 500 and 300 ms get timers at 0 and 500, and time becomes 800. The engine is
    // captured by reference and must outlive the timers.
    queue.timers.push_back(page.registry().add(engine.clock.after(
        at, [&engine, sound, channel] { engine.audio.play(sound, {.channel = channel}); },
        page.watchActive())));
    at += engine::Audio::lengthOf(sound);
  }
  queue.time = engine::toMs(at);
  return queue;
}

void stopArraud(engine::Engine& engine, SoundQueue& queue) {
  for (auto& t : queue.timers) t->cancel();
  queue.timers.clear();
  // A channel of 0 or less is not stopped; only the pending timers go.
  if (queue.channel > 0) engine.audio.stop(queue.channel);
}

}  // namespace mirevo::gfunc
