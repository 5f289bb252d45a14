// The renderer's frame on the CPU: kept from one draw to the next, and drawn again only where the
// drawing changed.

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "platform/canvas.hpp"
#include "platform/copy_tiles.hpp"
#include "platform/renderer.hpp"
#include "platform/rows_across.hpp"
#include "platform/workers.hpp"

namespace platform {

namespace {

using Kind = engine::DisplayObject::Kind;

// The part of a texture that is surely opaque, for a quad that may hide much of what lies under it:
// found the first time one is drawn, since finding it reads the texture.
SDL_Rect opaqueOf(const CachedTexture& texture, const PixelRect& reach) {
  constexpr long long kLarge = 128 * 128;
  if (reach.area() < kLarge || !texture.pixels) return {0, 0, 0, 0};
  if (!texture.opaqueFound) texture.opaque = opaquePart(*texture.pixels), texture.opaqueFound = true;
  return texture.opaque;
}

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

// The output pixels a quad may touch.
PixelRect spanOf(const engine::Affine& m, const engine::Box& local) {
  if (!(std::abs(m.a * m.d - m.b * m.c) > 1e-12) || local.empty) return {};
  const engine::Box b = m.apply(local);
  return {static_cast<int>(std::floor(b.left)), static_cast<int>(std::floor(b.top)),
          static_cast<int>(std::ceil(b.right)), static_cast<int>(std::ceil(b.bottom))};
}

}  // namespace

bool Renderer::renderCpu() {
  if (!frame_ || frame_->w != std::max(outW_, 1) || frame_->h != std::max(outH_, 1)) {
    frame_.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(outW_, 1), std::max(outH_, 1), 32, kPixelFormat));
    frameTexture_.reset(
        SDL_CreateTexture(output_, kPixelFormat, SDL_TEXTUREACCESS_STREAMING, frame_->w, frame_->h));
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
  std::vector<char> wanted(commands_.size(), 0);
  for (std::size_t i = 0; i < units_.size(); ++i)
    if (changed_[i] || units_[i].hidden)
      std::fill(wanted.begin() + static_cast<std::ptrdiff_t>(units_[i].command),
                wanted.begin() + static_cast<std::ptrdiff_t>(units_[i].end), 1);
  prefetch(wanted);
  for (std::size_t i = 0; i < units_.size(); ++i)
    if (changed_[i]) damage.add(units_[i].reach = unitPiece(i).reach);

  // A large part to draw again is shared among a few threads.
  constexpr long long kShared = 64 * 1024;
  const unsigned helpers = drawingThreads() - 1;
  const bool shared = helpers > 0 && damage.area() >= kShared;
  std::vector<Cell> cells;
  for (const PixelRect& r : damage.rects()) cellsOf(r, shared, cells);
  if (shared) {
    if (!workers_) workers_ = std::make_unique<Workers>(helpers);
    workers_->run(cells.size(), [&](std::size_t k) { drawCell(cells[k]); });
  } else {
    for (const Cell& cell : cells) drawCell(cell);
  }
  const bool shown = !damage.empty() || !keptOutput_;
  if (shown) upload(damage.rects());
  redrawn_ = damage.area();
  keptUnits_.swap(units_);
  pieces_.clear();  // lets go of what left the cache while the frame was drawn
  whole_ = false;
  return shown;
}

void Renderer::listUnits() {
  units_.clear();
  for (std::size_t i = 0; i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    Unit u;
    u.object = c.object, u.command = i, u.end = i + 1;
    if (c.op == Op::BeginMask) u.end = c.end + 1;
    u.hash = std::hash<std::string_view>{}(
        std::string_view(snapshot_.data() + c.snapshotBegin, c.snapshotEnd - c.snapshotBegin));
    units_.push_back(u);
    i = u.end - 1;
  }
}

// A unit of the new frame is the same as one of the kept frame when it is the same object, drawn the
// same, and still above every such unit it was above. Any other is changed, and so is its place: the
// pixels outside every changed place are made by the same units in the same order as before.
std::vector<char> Renderer::compareUnits(Damage& damage) {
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

Renderer::Piece& Renderer::unitPiece(std::size_t unit) {
  if (!pieceMade_[unit] && !hiddenPicture(unit)) {
    const std::size_t index = units_[unit].command;
    const Command& c = commands_[index];
    target_ = frame_.get();
    pieces_[unit] = c.op == Op::Leaf ? piece(leafQuad(c, c.m)) : drawMasked(index, engine::Affine{});
    pieceMade_[unit] = 1;
    units_[unit].hidden = false;
  }
  return pieces_[unit];
}

bool Renderer::atHand(std::size_t unit) {
  const Command& c = commands_[units_[unit].command];
  if (c.op != Op::Leaf) return false;
  if (c.object->kind() == Kind::Rect) return true;
  if (c.object->kind() != Kind::Image) return false;
  const auto& img = static_cast<const engine::Image&>(*c.object);
  const PicturePlan p = plan(img, c.m);
  if (!p.ok || cache_.contains(p.key)) return true;
  engine::Box local;
  SDL_FRect uv;
  int x = 0, y = 0;
  const std::string copy = knownCopyKey(img, p, c.m, local, uv, x, y);
  return !copy.empty() && cache_.contains(copy);
}

bool Renderer::hiddenPicture(std::size_t unit) {
  const Command& c = commands_[units_[unit].command];
  if (c.op != Op::Leaf || c.object->kind() != Kind::Image || pieceMade_[unit] || atHand(unit)) return false;
  const auto& img = static_cast<const engine::Image&>(*c.object);
  const PicturePlan p = plan(img, c.m);
  const SDL_Point size = levelSize(img.path, p.level);
  engine::Box local;
  SDL_FRect uv;
  layout(img, p, size.x, size.y, local, uv);
  // A pixel more on every side, for any rounding of the size the picture is made at.
  PixelRect where = spanOf(c.m, local);
  where = PixelRect{where.x0 - 1, where.y0 - 1, where.x1 + 1, where.y1 + 1}.cut({0, 0, targetW_, targetH_});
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

// Each rectangle is drawn again from black up, with everything that meets it, or from the topmost
// piece that covers it with opaque colour. The edges of large opaque pieces cut it into cells, each
// drawn from its own topmost cover; cells to be shared among threads are cut into bands of rows. The
// pieces the cells draw are all made here, so drawing them makes nothing new.
void Renderer::cellsOf(const PixelRect& r, bool banded, std::vector<Cell>& cells) {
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

void Renderer::drawCell(const Cell& cell) const {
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

void Renderer::upload(const std::vector<PixelRect>& rects) {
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
  if (all || !keptOutput_) {
    SDL_RenderCopy(output_, frameTexture_.get(), nullptr, nullptr);
    return;
  }
  for (const PixelRect& r : rects) {
    const SDL_Rect area{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
    SDL_RenderCopy(output_, frameTexture_.get(), &area, &area);
  }
}

Renderer::Piece Renderer::piece(const Quad& q) {
  Piece p;
  if (!q.shows) return p;
  p.m = q.m, p.local = q.local, p.uv = q.uv, p.color = q.color;
  const PixelRect target{0, 0, targetW_, targetH_};
  auto fromCopy = [&](const CachedTexture& copy, int x, int y) {
    p.how = Piece::How::Copy, p.pixels = copy.pixels, p.tiles = copy.tiles, p.x = x, p.y = y;
    p.reach = PixelRect{x, y, x + copy.width, y + copy.height}.cut(target);
    if (q.color.a == 255)
      p.opaque = {x + copy.opaque.x, y + copy.opaque.y, x + copy.opaque.x + copy.opaque.w,
                  y + copy.opaque.y + copy.opaque.h};
    return p;
  };
  if (q.copy) return fromCopy(*q.copy, q.x, q.y);
  p.reach = spanOf(q.m, q.local).cut(target);
  if (!q.texture) {
    p.how = Piece::How::Fill;
    if (q.color.a == 255 && q.m.b == 0 && q.m.c == 0) p.opaque = p.reach;
    return p;
  }
  if (!q.texture->pixels) return {};
  int x = 0, y = 0;
  const std::string source = q.source.empty() ? "#" + std::to_string(q.texture->id) : q.source;
  const std::string key = copyKey(source, q.m, q.local, q.uv, x, y);
  if (!key.empty()) {
    // Found with its picture, a copy needs no room of its own: the frame could draw from the picture.
    if (const auto* hit = cache_.find(key, TextureCache::Use::Unneeded)) return fromCopy(*hit, x, y);
    // Something that moves is drawn at a new place every frame: a copy of it would not pay.
    const std::size_t hash = std::hash<std::string>{}(key);
    askedCopies_.insert(hash);
    if (askedBefore_.count(hash))
      if (const auto* made = startCopy(key, q, x, y)) return fromCopy(*made, x, y);
  }
  p.how = Piece::How::Filter, p.pixels = q.texture->pixels;
  if (!key.empty()) p.rows = rowsFor(q, source);
  const SDL_Rect o = q.color.a == 255
                         ? opaqueCover(*p.pixels, opaqueOf(*q.texture, p.reach), q.m, q.local, q.uv, q.color)
                         : SDL_Rect{0, 0, 0, 0};
  p.opaque = {o.x, o.y, o.x + o.w, o.y + o.h};
  return p;
}

CachedTexture* Renderer::startCopy(const std::string& key, const Quad& q, int x, int y) {
  const engine::Box box = q.m.apply(q.local);
  const int w = std::min(static_cast<int>(std::ceil(box.right)), targetW_) - x;
  const int h = std::min(static_cast<int>(std::ceil(box.bottom)), targetH_) - y;
  CachedTexture entry;
  entry.pixels = CopyTiles::blank(w, h);
  if (!entry.pixels) return nullptr;
  entry.width = entry.pixels->w, entry.height = entry.pixels->h;
  const SDL_Rect o = opaqueCover(*q.texture->pixels, opaqueOf(*q.texture, spanOf(q.m, q.local)), q.m, q.local,
                                 q.uv, {255, 255, 255, 255});
  const SDL_Rect place{x, y, w, h};
  if (o.w > 0 && SDL_IntersectRect(&o, &place, &entry.opaque)) entry.opaque.x -= x, entry.opaque.y -= y;
  // The tiles hold the quad's texture, which storing may evict.
  entry.tiles =
      std::make_shared<CopyTiles>(q.texture->pixels, q.m, q.local, q.uv, x, y, entry.width, entry.height);
  return cache_.put(key, std::move(entry), TextureCache::Use::Unneeded);
}

void Renderer::drawPiece(const Piece& p, SDL_Surface& target) {
  switch (p.how) {
    case Piece::How::Nothing:
      break;
    case Piece::How::Fill:
      fillQuad(target, p.m, p.local, p.color);
      break;
    case Piece::How::Filter:
      textureQuad(target, *p.pixels, p.m, p.local, p.uv, p.color, {0, 0}, p.rows.get());
      break;
    case Piece::How::Copy: {
      if (!p.tiles) {
        blitPremultiplied(target, *p.pixels, p.x, p.y, p.color);
        break;
      }
      const SDL_Rect& c = target.clip_rect;
      p.tiles->fill(*p.pixels, {c.x - p.x, c.y - p.y, c.x + c.w - p.x, c.y + c.h - p.y});
      p.tiles->blit(target, *p.pixels, p.x, p.y, p.color);
      break;
    }
  }
}

}  // namespace platform
