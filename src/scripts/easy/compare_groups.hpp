#pragma once
// The framed groups of the group-comparison pages: a choice tile with its count in a circle on its
// top edge, or a pink square. Each holds as many copies of one picture as its count, centred on it.

#include <vector>

#include "engine/display.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"

namespace mirevo {

class App;

struct GroupFrame {
  engine::GroupRef g;                     // centred on its content
  engine::ObjectRef press;                // what bounces when the frame is tapped
  DiscNumberRef num;                      // the count on a choice tile, at alpha 0
  std::vector<engine::ImageRef> arrhinh;  // the copies (on a choice tile at alpha 0)
  int count = 0;
  bool correct = false;
};

// A choice tile: copies in rows of three, the count on top.
GroupFrame choiceTile(App& app, const Path& picture, int count, double scale);
// A pink square: copies in rows of three, shrunk together where a full square would not fit.
GroupFrame pinkSquare(App& app, const Path& picture, int count, double scale);

}  // namespace mirevo
