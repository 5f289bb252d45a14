#include "draw/kept_frame.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "draw/canvas.hpp"

namespace draw {

namespace {

using Kind = engine::DisplayObject::Kind;

// Takes cover away from the rectangles: what is left of each, in up to four rectangles above, below
// and beside it. False, leaving them as they are, when more than most would be left.
bool cutAway(std::vector<PixelRect>& rects, const PixelRect& cover, std::size_t most) {
  std::vector<PixelRect> left;
  for (const PixelRect& r : rects) {
    if (!r.meets(cover)) {
      left.push_back(r);
      continue;
    }
    const int top = std::max(r.y0, cover.y0), bottom = std::min(r.y1, cover.y1);
    for (const PixelRect& part : {PixelRect{r.x0, r.y0, r.x1, top}, PixelRect{r.x0, bottom, r.x1, r.y1},
                                  PixelRect{r.x0, top, std::max(r.x0, cover.x0), bottom},
                                  PixelRect{std::min(r.x1, cover.x1), top, r.x1, bottom}})
      if (!part.empty()) left.push_back(part);
  }
  if (left.size() > most) return false;
  rects.swap(left);
  return true;
}

}  // namespace

bool KeptFrame::render() {
  askedBefore_.swap(askedCopies_);
  askedCopies_.clear();
  if (!frame_ || frame_->w != std::max(output_.width, 1) || frame_->h != std::max(output_.height, 1)) {
    frame_.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(output_.width, 1), std::max(output_.height, 1),
                                                32, kPixelFormat));
    frameTexture_.reset(
        SDL_CreateTexture(output_.sdl, kPixelFormat, SDL_TEXTUREACCESS_STREAMING, frame_->w, frame_->h));
    SDL_SetTextureBlendMode(frameTexture_.get(), SDL_BLENDMODE_NONE);
    whole_ = true;
  }
  target_ = frame_.get();
  listUnits();
  Damage damage(frame_->w, frame_->h);
  changed_ = whole_ ? std::vector<char>(units_.size(), 1) : compareUnits(damage);
  if (whole_) damage.addAll();
  pieces_.assign(units_.size(), Piece{});
  pieceMade_.assign(units_.size(), 0);

  // The pictures new to the frame, or left out of the last one, are decoded together; then where each
  // new or changed thing lies.
  std::vector<char> wanted(list_.commands().size(), 0);
  for (std::size_t i = 0; i < units_.size(); ++i)
    if (changed_[i] || units_[i].hidden)
      std::fill(wanted.begin() + static_cast<std::ptrdiff_t>(units_[i].command),
                wanted.begin() + static_cast<std::ptrdiff_t>(units_[i].end), 1);
  quads_.prefetch(
      list_, wanted, [this](std::size_t command) { return hiddenCommand(command); }, helpers_);
  for (std::size_t i = 0; i < units_.size(); ++i)
    if (changed_[i]) damage.add(units_[i].reach = unitPiece(i).reach);

  // A large part to draw again is shared among a few threads.
  constexpr long long kShared = 64 * 1024;
  Workers* helpers = damage.area() >= kShared ? helpers_.get() : nullptr;
  const bool shared = helpers != nullptr;
  std::vector<Cell> cells;
  for (const PixelRect& r : damage.rects()) cellsOf(r, shared, cells);
  if (shared) {
    helpers->run(cells.size(), [&](std::size_t k) { drawCell(cells[k]); });
  } else {
    for (const Cell& cell : cells) drawCell(cell);
  }
  const bool shown = !damage.empty() || !output_.keepsPixels;
  if (shown) upload(damage.rects());
  redrawn_ = damage.area();
  keptUnits_.swap(units_);
  pieces_.clear();  // lets go of what left the cache while the frame was drawn
  whole_ = false;
  return shown;
}

void KeptFrame::listUnits() {
  units_.clear();
  for (std::size_t i = 0; i < list_.commands().size(); ++i) {
    const FrameList::Command& c = list_.commands()[i];
    Unit u;
    u.object = c.object, u.command = i, u.end = i + 1;
    if (c.op == FrameList::Op::BeginMask) u.end = c.end + 1;
    u.hash = std::hash<std::string_view>{}(list_.snapshotOf(c));
    units_.push_back(u);
    i = u.end - 1;
  }
}

// A unit of the new frame is the same as one of the kept frame when it is the same object, drawn the
// same, and still above every such unit it was above. Any other is changed, and so is its place: the
// pixels outside every changed place are made by the same units in the same order as before.
std::vector<char> KeptFrame::compareUnits(Damage& damage) {
  std::vector<char> changed(units_.size(), 0);
  const auto& old = keptUnits_;
  bool inStep = old.size() == units_.size();
  for (std::size_t i = 0; inStep && i < units_.size(); ++i) inStep = old[i].object == units_[i].object;
  if (inStep) {
    for (std::size_t i = 0; i < units_.size(); ++i) {
      if (old[i].hash == units_[i].hash) {
        units_[i].reach = old[i].reach, units_[i].hidden = old[i].hidden;
      } else {
        changed[i] = 1;
        damage.add(old[i].reach);
      }
    }
    return changed;
  }
  std::unordered_map<const engine::DisplayObject*, std::size_t> where;
  where.reserve(old.size());
  for (std::size_t j = 0; j < old.size(); ++j) where.emplace(old[j].object, j);
  std::vector<char> kept(old.size(), 0);
  std::size_t above = 0;  // one past the last old unit kept so far
  for (std::size_t i = 0; i < units_.size(); ++i) {
    const auto it = where.find(units_[i].object);
    if (it != where.end() && it->second >= above && old[it->second].hash == units_[i].hash) {
      kept[it->second] = 1;
      above = it->second + 1;
      units_[i].reach = old[it->second].reach, units_[i].hidden = old[it->second].hidden;
    } else {
      changed[i] = 1;
    }
  }
  for (std::size_t j = 0; j < old.size(); ++j)
    if (!kept[j]) damage.add(old[j].reach);
  return changed;
}

KeptFrame::Piece& KeptFrame::unitPiece(std::size_t unit) {
  if (!pieceMade_[unit] && !hiddenPicture(unit)) {
    const std::size_t index = units_[unit].command;
    const FrameList::Command& c = list_.commands()[index];
    target_ = frame_.get();
    pieces_[unit] = c.op == FrameList::Op::Leaf ? piece(quads_.of(c, c.m)) : masked(index, engine::Affine{});
    pieceMade_[unit] = 1;
    units_[unit].hidden = false;
  }
  return pieces_[unit];
}

bool KeptFrame::atHand(std::size_t unit) {
  const FrameList::Command& c = list_.commands()[units_[unit].command];
  if (c.op != FrameList::Op::Leaf) return false;
  if (c.object->kind() == Kind::Rect) return true;
  if (c.object->kind() != Kind::Image) return false;
  const auto& img = static_cast<const engine::Image&>(*c.object);
  const Textures::PicturePlan p = textures_.plan(img, c.m);
  return !p.ok || textures_.cache().contains(p.key) || quads_.copyAtHand(img, p, c.m);
}

bool KeptFrame::hiddenPicture(std::size_t unit) {
  const FrameList::Command& c = list_.commands()[units_[unit].command];
  if (c.op != FrameList::Op::Leaf || c.object->kind() != Kind::Image || pieceMade_[unit] || atHand(unit))
    return false;
  const auto& img = static_cast<const engine::Image&>(*c.object);
  const Textures::PicturePlan p = textures_.plan(img, c.m);
  const SDL_Point size = textures_.levelSize(p.path, p.level);
  engine::Box local;
  SDL_FRect uv;
  Textures::layout(img, p, size.x, size.y, local, uv);
  // A pixel more on every side, for any rounding of the size the picture is made at.
  PixelRect where = spanOf(c.m, local);
  where = PixelRect{where.x0 - 1, where.y0 - 1, where.x1 + 1, where.y1 + 1}.cut(
      {0, 0, output_.targetWidth, output_.targetHeight});
  // What the opaque pieces above leave of it, a few rectangles at most.
  constexpr std::size_t kMostParts = 16;
  std::vector<PixelRect> left;
  if (!where.empty()) left.push_back(where);
  // Of the units above, only those that may meet it and need no decoding are looked at.
  for (std::size_t j = units_.size(); j-- > unit + 1 && !left.empty();) {
    if (pieceMade_[j] ? !pieces_[j].reach.meets(where) : !changed_[j] && !units_[j].reach.meets(where))
      continue;
    if (!pieceMade_[j] && !atHand(j)) continue;
    const PixelRect o = unitPiece(j).opaque;
    if (o.meets(where) && !cutAway(left, o, kMostParts)) return false;
  }
  if (!left.empty()) return false;
  pieces_[unit] = Piece{};
  pieces_[unit].reach = where;
  pieceMade_[unit] = 1;
  units_[unit].hidden = true;
  return true;
}

bool KeptFrame::hiddenCommand(std::size_t command) {
  const auto unit = std::lower_bound(units_.begin(), units_.end(), command,
                                     [](const Unit& u, std::size_t c) { return u.command < c; });
  return unit != units_.end() && unit->command == command &&
         hiddenPicture(static_cast<std::size_t>(unit - units_.begin()));
}

// Each rectangle is drawn again from black up, with everything that meets it, or from the topmost
// piece that covers it with opaque colour. The edges of large opaque pieces cut it into cells, each
// drawn from its own topmost cover; cells to be shared among threads are cut into bands of rows. The
// pieces the cells draw are all made here, so drawing them makes nothing new.
void KeptFrame::cellsOf(const PixelRect& r, bool banded, std::vector<Cell>& cells) {
  auto covers = [](const PixelRect& o, const PixelRect& b) {
    return o.x0 <= b.x0 && o.x1 >= b.x1 && o.y0 <= b.y0 && o.y1 >= b.y1;
  };
  constexpr std::size_t kMostCovers = 4;
  constexpr int kBand = 48;
  const long long large = std::max<long long>(64 * 64, r.area() / 16);
  std::vector<PixelRect> opaque;  // the largest opaque parts in r, down to the one that covers it all
  std::size_t lowest = 0;         // no piece under the one that covers the whole rectangle is seen
  bool all = false;
  for (std::size_t i = units_.size(); i-- > 0;) {
    if (!units_[i].reach.meets(r)) continue;
    const PixelRect o = unitPiece(i).opaque.cut(r);
    if (o == r) {
      lowest = i, all = true;
      break;
    }
    if (o.area() >= large) opaque.push_back(o);
  }
  std::sort(opaque.begin(), opaque.end(), [](const auto& a, const auto& b) { return a.area() > b.area(); });
  if (opaque.size() > kMostCovers) opaque.resize(kMostCovers);
  std::vector<int> xs{r.x0, r.x1}, ys{r.y0, r.y1};
  for (const PixelRect& o : opaque)
    xs.push_back(o.x0), xs.push_back(o.x1), ys.push_back(o.y0), ys.push_back(o.y1);
  for (auto* cuts : {&xs, &ys}) {
    std::sort(cuts->begin(), cuts->end());
    cuts->erase(std::unique(cuts->begin(), cuts->end()), cuts->end());
  }
  for (std::size_t j = 0; j + 1 < ys.size(); ++j)
    for (std::size_t k = 0; k + 1 < xs.size(); ++k) {
      Cell cell{{xs[k], ys[j], xs[k + 1], ys[j + 1]}, lowest, all};
      for (std::size_t i = units_.size(); i-- > lowest + (all ? 1 : 0);)
        if (units_[i].reach.meets(cell.rect) && covers(unitPiece(i).opaque, cell.rect)) {
          cell.from = i, cell.covered = true;
          break;
        }
      for (std::size_t i = cell.from; i < units_.size(); ++i)
        if (units_[i].reach.meets(cell.rect)) unitPiece(i);
      const int step = banded ? kBand : cell.rect.y1 - cell.rect.y0;
      for (int y = cell.rect.y0; y < cell.rect.y1; y += step) {
        cells.push_back(cell);
        cells.back().rect.y0 = y, cells.back().rect.y1 = std::min(y + step, cell.rect.y1);
      }
    }
}

void KeptFrame::drawCell(const Cell& cell) const {
  const PixelRect& r = cell.rect;
  SDL_Surface view = clippedView(*frame_, {r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0});
  if (!cell.covered)
    for (int y = r.y0; y < r.y1; ++y)
      std::fill_n(
          static_cast<Uint32*>(frame_->pixels) + static_cast<std::ptrdiff_t>(y) * (frame_->pitch / 4) + r.x0,
          r.x1 - r.x0, 0xff000000u);
  for (std::size_t i = cell.from; i < units_.size(); ++i)
    if (units_[i].reach.meets(r)) drawPiece(pieces_[i], view);
}

void KeptFrame::upload(const std::vector<PixelRect>& rects) {
  const bool all = whole_ || rects.empty();
  if (all) {
    SDL_UpdateTexture(frameTexture_.get(), nullptr, frame_->pixels, frame_->pitch);
  } else {
    for (const PixelRect& r : rects) {
      const SDL_Rect area{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
      SDL_UpdateTexture(frameTexture_.get(), &area,
                        static_cast<Uint8*>(frame_->pixels) + r.y0 * frame_->pitch + r.x0 * 4, frame_->pitch);
    }
  }
  // An output that keeps its pixels needs only the rectangles drawn again.
  if (all || !output_.keepsPixels) {
    SDL_RenderCopy(output_.sdl, frameTexture_.get(), nullptr, nullptr);
    return;
  }
  for (const PixelRect& r : rects) {
    const SDL_Rect area{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
    SDL_RenderCopy(output_.sdl, frameTexture_.get(), &area, &area);
  }
}

}  // namespace draw
