#pragma once
// The frame as a list: the walk over the display tree that turns each visible leaf into a command
// under its full transform, alpha and tint (a masked group opens and closes round what it holds), and
// the snapshot of all that decides how each command looks. A frame whose snapshot is the last drawn
// one's would look the same.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display.hpp"
#include "engine/engine.hpp"

namespace draw {

// One visible leaf as it is drawn.
struct DrawItem {
  engine::DisplayObject::Kind kind;
  std::string picture;  // the image's path
  std::string text;     // the text's text
  std::string shape;    // "rect", "circle" or "line"
  engine::Box box;      // on the stage
  double alpha = 1;     // with every group's alpha above it
  const engine::DisplayObject* object = nullptr;
};

class FrameList {
 public:
  enum class Op : unsigned char { Leaf, BeginMask, EndMask };
  struct Command {
    Op op = Op::Leaf;
    const engine::DisplayObject* object = nullptr;
    engine::Affine m;  // own units to output pixels
    double alpha = 1;
    engine::Color tint;
    std::size_t end = 0;                             // BeginMask: the index of its EndMask
    std::size_t snapshotBegin = 0, snapshotEnd = 0;  // its part of the snapshot, and a mask's content's
  };

  // The commands of the tree under root on a stage stretched over an output of w x h pixels; with the
  // items too when listing.
  void gather(const engine::DisplayObject* root, engine::StageSize stage, int w, int h, bool listing);
  const std::vector<Command>& commands() const { return commands_; }
  const std::vector<DrawItem>& items() const { return items_; }
  // The part of the snapshot that decides how the command looks: a masked group's holds its content.
  std::string_view snapshotOf(const Command& c) const {
    return std::string_view(snapshot_.data() + c.snapshotBegin, c.snapshotEnd - c.snapshotBegin);
  }
  // Leaves in the frame gathered.
  std::size_t leaves() const { return leaves_; }

  // Whether the frame gathered would look as the one last drawn.
  bool sameAsDrawn() const { return snapshot_ == drawn_; }
  // The frame gathered is drawn; the next gather makes its snapshot anew.
  void drawn() { drawn_.swap(snapshot_); }
  // Nothing is known to be on the output.
  void forget() { drawn_.clear(); }

 private:
  void visit(const engine::DisplayObject& obj, const engine::Affine& parent, double alpha,
             engine::Color tint);
  void record(const Command& c);

  bool listing_ = false;
  std::vector<Command> commands_;
  std::vector<DrawItem> items_;
  std::string snapshot_, drawn_;
  std::size_t leaves_ = 0;
};

}  // namespace draw
