#pragma once
// `gfunc`: small routines every page leans on: removing a page's objects, hit tests for drags and
// taps, and a few text and path helpers. A page's sweeps of its timers and tweens are its registry's
// (engine::Registry::sweepTimers and sweepTweens).

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio.hpp"
#include "engine/display.hpp"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace mirevo::gfunc {

using engine::ObjectRef;
using engine::Point;

// Removes every object of the list from the display; the list keeps its entries.
template <class List>
void removeArrObj(const List& list) {
  for (const auto& obj : list)
    if (obj) obj->removeSelf();
}
inline void removeObj(const ObjectRef& obj) {
  if (obj) obj->removeSelf();
}

// Hit tests: strictly inside b's box on the stage, shrunk by inset on every side (a negative inset
// widens it). objInObj tests a's own position as it stands; _objInObj the centre of a's box on the
// stage; posInObj a point. A missing target is never hit.
bool posInObj(Point p, const engine::DisplayObject* b, double inset = 0);
bool objInObj(const engine::DisplayObject& a, const engine::DisplayObject& b, double inset = 0);
bool _objInObj(const engine::DisplayObject& a, const engine::DisplayObject& b, double inset = 0);
// The index of the first target of the list that passes, or nothing.
std::optional<std::size_t> posInArrobj(Point p, const std::vector<ObjectRef>& list, double inset = 0);
std::optional<std::size_t> objInArrobj(const engine::DisplayObject& a, const std::vector<ObjectRef>& list,
                                       double inset = 0);
std::optional<std::size_t> _objInArrobj(const engine::DisplayObject& a, const std::vector<ObjectRef>& list,
                                        double inset = 0);

// The centre of o's box on the stage.
Point getGlobalXY(const engine::DisplayObject& o);
// s with its first character in upper case.
std::string upperFirst(std::string s);
// The file name without folders and without its four-character extension: ".../vobli.png" -> "vobli".
std::string getNameImg(const std::string& path);
template <class T>
bool ofArr(const T& v, const std::vector<T>& list) {
  for (const auto& e : list)
    if (e == v) return true;
  return false;
}
// The stem of path, then each name (or 1 to n), then its extension.
std::vector<std::string> createPathImage(const std::string& path, const std::vector<std::string>& names);
std::vector<std::string> createPathImage(const std::string& path, int count);

// A chooser: the case for v, else the default; a case that is a value and not a function is an error.
template <class K, class R>
using Case = std::variant<std::function<R(const K&)>, R>;
template <class K, class R>
std::optional<R> switchOn(const K& v, const std::map<K, Case<K, R>>& cases,
                          const std::optional<Case<K, R>>& fallback, const std::string& shown) {
  const Case<K, R>* picked = nullptr;
  if (auto it = cases.find(v); it != cases.end())
    picked = &it->second;
  else if (fallback)
    picked = &*fallback;
  if (!picked) return std::nullopt;
  if (auto* fn = std::get_if<std::function<R(const K&)>>(picked)) return (*fn)(v);
  throw std::runtime_error("case " + shown + " not a function");
}

// Sounds played one after another on a channel, each from a registered timer.
struct SoundQueue {
  std::vector<engine::TimerRef> timers;
  int channel = 0;
  double time = 0;  // the sum of the sounds' lengths in ms
};
SoundQueue playArraud(engine::Engine& engine, engine::Scene& page,
                      const std::vector<engine::SoundRef>& sounds, int channel);
void stopArraud(engine::Engine& engine, SoundQueue& queue);

}  // namespace mirevo::gfunc
