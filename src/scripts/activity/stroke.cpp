/*
 * Draws straight lines as stacked strokes, and runs the take-and-drop cycle of draggable pieces.
 * Taking a piece locks input and starts its name; dropping it runs that piece's own judge, which
 * can call missed or misplaced to send it home and unlock.
 */
#include "scripts/activity/stroke.hpp"

#include "sources/func.hpp"

namespace mirevo {

std::vector<engine::LineRef> drawLine(engine::Factory& display, engine::Group& group, engine::Point a,
                                      engine::Point b, BandStyle style) {
  std::vector<engine::LineRef> out;
  if (style.edged) {
    // Widest first: each later line covers the middle of the one before, so ink shows only
    // kEdgeLine wide along each side.
    out.push_back(
        display.line(&group, a, b, style.width + 2 * (engine::kEdgeBand + engine::kEdgeLine), engine::kInk));
    out.push_back(display.line(&group, a, b, style.width + 2 * engine::kEdgeBand, {1, 1, 1}));
  }
  out.push_back(display.line(&group, a, b, style.width, style.color));
  for (auto& line : out) line->alpha = style.alpha;
  return out;
}

void Bands::draw(engine::Factory& display, engine::Group& group, const std::vector<engine::Point>& from,
                 engine::Point to, BandStyle style) {
  clear();
  for (auto p : from)
    for (auto& line : drawLine(display, group, p, to, style)) lines_.push_back(line);
}

void Bands::clear() {
  for (auto& l : lines_) l->removeSelf();
  lines_.clear();
}

DragPage::DragPage(App& app, ActivitySetup setup, Channel says, Duration home)
    : Activity(app, setup),
      drag_(app, *this,
            {.pick = [this](std::size_t i) { return pick(i); },
             .drop = [this](std::size_t i) { pieces_[i].judge(); }}),
      says_(says),
      home_(home) {}

void DragPage::draggable(const engine::ObjectRef& piece, SoundRef name, bool press,
                         std::function<void()> judge) {
  // Added to both lists together, so the index the drag hands to pick and drop finds the right
  // entry.
  drag_.add(piece);
  pieces_.push_back({std::move(name), press, std::move(judge)});
}

bool DragPage::pick(std::size_t i) {
  if (locked()) return false;
  func().hideCtr(panel());
  if (pieces_[i].press) eff().click(drag_.piece(i), {.time = 50});
  lock();
  mascot().fnormal();
  stop(says_);
  // Kept for missed, which waits this whole length from the drop, however long the drag took.
  said_ = lengthOf(pieces_[i].name);
  play(pieces_[i].name, says_);
  return true;
}

void DragPage::sendHome(const engine::ObjectRef& piece) {
  // A piece never passed to draggable matches nothing here and stays put.
  for (std::size_t i = 0; i < drag_.size(); ++i)
    if (drag_.piece(i) == piece)
      drag_.flyHome(i, {.time = home_, .easing = engine::Easing::Linear, .bounce = false});
}

void DragPage::missed(const engine::ObjectRef& piece) {
  sendHome(piece);
  after(said_, [this] { unlock(); });
}

void DragPage::misplaced(const engine::ObjectRef& piece) {
  sendHome(piece);
  // Input stays locked until the mascot calls back.
  mascot().flose({}, [this] { unlock(); });
}

}  // namespace mirevo
