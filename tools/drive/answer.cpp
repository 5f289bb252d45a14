// What the driver answers: the state after a command, and with `look` every visible leaf.

#include "driver.hpp"
#include "engine/inspect.hpp"
#include "state/adverts.hpp"

namespace drive {

namespace {

// Counts the node itself and everything below it, with no test for visibility: a group of two
// rectangles counts as 3.
std::size_t countObjects(const engine::DisplayObject& node) {
  std::size_t n = 1;
  if (node.kind() == engine::DisplayObject::Kind::Group)
    for (const auto& c : static_cast<const engine::Group&>(node).children()) n += countObjects(*c);
  return n;
}

const char* shapeName(engine::DisplayObject::Kind kind) {
  switch (kind) {
    case engine::DisplayObject::Kind::Rect:
      return "rect";
    case engine::DisplayObject::Kind::Circle:
      return "circle";
    case engine::DisplayObject::Kind::Line:
      return "line";
    default:
      return nullptr;
  }
}

}  // namespace

// Gives an object the same number for as long as it lives, so a caller can recognise it from one
// answer to the next. No object gives JSON null.
json TouchIds::of(const engine::DisplayObject* obj) {
  if (!obj) return nullptr;
  // The weak pointer must still lock before addresses are compared; otherwise a new object at a
  // dead one's address would inherit its number.
  for (auto& [weak, id] : known_)
    if (auto live = weak.lock(); live && live.get() == obj) return id;
  std::erase_if(known_, [](const auto& k) { return k.first.expired(); });
  // Needs an object already owned by a shared_ptr, or shared_from_this throws. Numbers only count
  // up, so a dropped entry's number is not given out again.
  auto shared = const_cast<engine::DisplayObject*>(obj)->shared_from_this();
  known_.emplace_back(shared, ++last_);
  return last_;
}

json Driver::answer(bool look) {
  const auto& g = launch_.app->global;
  const auto& ads = launch_.app->adverts();
  json sounds = json::array(), missing = json::array();
  for (const auto& p : engine_.audio.takePlayed())
    sounds.push_back({{"time", engine::toMs(p.time)}, {"name", p.name}, {"channel", p.channel}});
  for (const auto& m : engine_.audio.takeMissing()) missing.push_back(m);
  // Missing sounds and missing display items share one list, the sounds first.
  for (const auto& m : engine_.display.takeMissing()) missing.push_back(m);
  json out = {{"time", engine::toMs(engine_.now())},
              {"scene", engine_.scenes.currentName()},
              {"locked", g.isTouch},
              {"win", g.win},
              {"objects", countObjects(*engine_.root())},
              {"sounds", sounds},
              {"missing", missing},
              {"adverts", {{"started", ads.adIsInit}, {"shown", ads.adIsShown}}}};
  if (look) out["items"] = items();
  return out;
}

// Names a leaf by its picture if it has one, whatever its kind, then by text, then by shape. A
// leaf that fits none of these is still listed, with its box, alpha and touch. Leaves that share a
// touch object carry the same number.
json Driver::items() {
  json items = json::array();
  for (const auto& leaf : engine::visibleLeaves(*engine_.root())) {
    json item;
    if (!leaf.picture.empty())
      item["picture"] = leaf.picture;
    else if (leaf.kind == engine::DisplayObject::Kind::Text)
      item["text"] = leaf.text;
    else if (const char* shape = shapeName(leaf.kind))
      item["shape"] = shape;
    item["box"] = json::array({leaf.box.left, leaf.box.top, leaf.box.right, leaf.box.bottom});
    item["alpha"] = leaf.alpha;
    item["touch"] = ids_.of(leaf.touch);
    items.push_back(item);
  }
  return items;
}

}  // namespace drive
