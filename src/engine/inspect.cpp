/*
 * Walks the display tree depth first, handing opacity and the nearest touch listener down from
 * parent to child, and collects what is left at the ends in child order.
 */
#include "engine/inspect.hpp"

namespace engine {

namespace {
void walk(const DisplayObject& node, double alpha, const DisplayObject* listener, std::vector<Leaf>& out) {
  // Returning here drops the whole subtree, so a hidden group hides its children whatever their
  // own flags say.
  if (!node.isVisible || node.alpha <= 0) return;
  // An image of alpha 0.5 in a group of alpha 0.5 is reported as 0.25.
  alpha *= node.alpha;
  if (node.listens()) listener = &node;
  if (node.kind() == DisplayObject::Kind::Group) {
    for (const auto& child : static_cast<const Group&>(node).children()) walk(*child, alpha, listener, out);
    return;
  }
  Leaf leaf{&node, node.kind(), {}, {}, node.contentBounds(), alpha, listener};
  if (node.kind() == DisplayObject::Kind::Image) {
    leaf.picture = static_cast<const Image&>(node).path;
    if (leaf.picture.empty()) return;  // a missing picture shows nothing
  }
  if (node.kind() == DisplayObject::Kind::Text) leaf.text = static_cast<const Text&>(node).text;
  out.push_back(std::move(leaf));
}
}  // namespace

std::vector<Leaf> visibleLeaves(const Group& root) {
  std::vector<Leaf> out;
  walk(root, 1, nullptr, out);
  return out;
}

}  // namespace engine
