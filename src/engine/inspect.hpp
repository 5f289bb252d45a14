#pragma once
// What is on the stage, as a list of the visible leaves in drawing order: for the driver's "look",
// and for tests that play a page as a child would, by what they see.

#include <string>
#include <vector>

#include "engine/display.hpp"

namespace engine {

struct Leaf {
  const DisplayObject* object = nullptr;
  DisplayObject::Kind kind = DisplayObject::Kind::Image;
  std::string picture;                   // images
  std::string text;                      // texts
  Box box;                               // on the stage
  double alpha = 1;                      // as drawn, multiplied down the tree
  const DisplayObject* touch = nullptr;  // the nearest object, itself or above it, that listens to touches
};

// Visible leaves (alpha above 0, every group above them visible) in drawing order.
std::vector<Leaf> visibleLeaves(const Group& root);

}  // namespace engine
