/*
 * Turns the quad of each draw command into a Piece, which holds what to draw, the pixels it
 * reaches and the part it surely covers, and then draws pieces onto a surface. A piece is a plain
 * fill, a picture filtered straight onto the target, or a blit from a copy kept at the drawn size.
 * Copies and row tables live in the shared texture cache, so pieces hold their surfaces by shared
 * pointers. Masks come back through drawRange, which draws their contents onto another surface.
 */
#include <cmath>

#include "draw/canvas.hpp"
#include "draw/kept_frame.hpp"
#include "draw/keys.hpp"

namespace draw {

using engine::Box;

// The search runs at most once per texture, since opaqueFound is set whatever it finds. A reach
// under 16384 pixels skips it and counts as not opaque: 128 by 128 is searched, 127 by 128 is not.
SDL_Rect KeptFrame::opaqueOf(const CachedTexture& texture, const PixelRect& reach) {
  constexpr long long kLarge = 128 * 128;
  if (reach.area() < kLarge || !texture.pixels) return {0, 0, 0, 0};
  if (!texture.opaqueFound) texture.opaque = opaquePart(*texture.pixels), texture.opaqueFound = true;
  return texture.opaque;
}

PixelRect KeptFrame::spanOf(const engine::Affine& m, const engine::Box& local) {
  // Written as a negated comparison so that a NaN determinant, like a flattened quad, gives an
  // empty span.
  if (!(std::abs(m.a * m.d - m.b * m.c) > 1e-12) || local.empty) return {};
  const engine::Box b = m.apply(local);
  return {static_cast<int>(std::floor(b.left)), static_cast<int>(std::floor(b.top)),
          static_cast<int>(std::ceil(b.right)), static_cast<int>(std::ceil(b.bottom))};
}

KeptFrame::Piece KeptFrame::piece(const Quad& q) {
  Piece p;
  if (!q.shows) return p;
  p.m = q.m, p.local = q.local, p.uv = q.uv, p.color = q.color;
  const PixelRect target{0, 0, output_.targetWidth, output_.targetHeight};
  // A copy not yet whole is drawn with the texture its tiles are filtered from.
  auto fromCopy = [&](const CachedTexture& copy, int x, int y, const std::shared_ptr<SDL_Surface>& source) {
    p.how = Piece::How::Copy, p.pixels = copy.pixels, p.tiles = copy.tiles, p.x = x, p.y = y;
    // The source is held only while tiles remain to be filtered; a whole copy is drawn without it.
    if (p.tiles && !p.tiles->whole()) p.source = source;
    p.reach = PixelRect{x, y, x + copy.width, y + copy.height}.cut(target);
    // The copy's opaque part counts from its own corner, so x and y move it onto the target. Any
    // transparency in the colour leaves nothing opaque.
    if (q.color.a == 255)
      p.opaque = {x + copy.opaque.x, y + copy.opaque.y, x + copy.opaque.x + copy.opaque.w,
                  y + copy.opaque.y + copy.opaque.h};
    return p;
  };
  if (q.copy) return fromCopy(*q.copy, q.x, q.y, q.texture ? q.texture->pixels : SharedSurface{});
  p.reach = spanOf(q.m, q.local).cut(target);
  if (!q.texture) {
    p.how = Piece::How::Fill;
    if (q.color.a == 255 && q.m.b == 0 && q.m.c == 0) p.opaque = p.reach;
    return p;
  }
  if (!q.texture->pixels) return {};
  // Held here: storing a copy may let the texture's entry go.
  const std::shared_ptr<SDL_Surface> texture = q.texture->pixels;
  int x = 0, y = 0;
  const std::string source = q.source.empty() ? "#" + std::to_string(q.texture->id) : q.source;
  // Empty for a turned or skewed quad, one off the target, or output not drawn on the CPU; such a
  // quad gets neither copy nor rows. Otherwise x and y become the copy's corner on the target.
  const std::string key = copyKey(output_, source, q.m, q.local, q.uv, x, y);
  if (!key.empty()) {
    // Found with its picture, a copy needs no room of its own: the frame could draw from the picture.
    if (const auto* hit = textures_.cache().find(key, TextureCache::Use::Unneeded))
      return fromCopy(*hit, x, y, texture);
    // Something that moves is drawn at a new place every frame: a copy of it would not pay.
    const std::size_t hash = std::hash<std::string>{}(key);
    askedCopies_.insert(hash);
    // A key not asked for before is only noted, and the quad is filtered directly this time.
    if (askedBefore_.count(hash))
      if (const auto* made = startCopy(key, q, x, y)) return fromCopy(*made, x, y, texture);
  }
  p.how = Piece::How::Filter, p.pixels = texture;
  const SDL_Rect o = q.color.a == 255
                         ? opaqueCover(*p.pixels, opaqueOf(*q.texture, p.reach), q.m, q.local, q.uv, q.color)
                         : SDL_Rect{0, 0, 0, 0};
  p.opaque = {o.x, o.y, o.x + o.w, o.y + o.h};
  // Comes after opaqueOf has read the texture, because storing rows may let the texture's entry go
  // too.
  if (!key.empty()) p.rows = rowsFor(q, source);
  return p;
}

KeptFrame::Piece KeptFrame::masked(std::size_t index, const engine::Affine& view) {
  const FrameList::Command& c = list_.commands()[index];
  const auto content = [&](SDL_Surface* into, const engine::Affine& inner) {
    SDL_Surface* previous = target_;
    // Drawing goes through target_, so it is switched for the contents and put back after; a mask
    // inside a mask then returns to the outer one's surface.
    target_ = into;
    drawRange(index + 1, c.end, inner);
    target_ = previous;
  };
  const auto drawn = masks_.draw(c, list_.snapshotOf(c), view, content);
  Piece p;
  if (drawn && drawn->texture->pixels)
    p.how = Piece::How::Copy, p.pixels = drawn->texture->pixels, p.x = drawn->x0, p.y = drawn->y0,
    p.reach = {drawn->x0, drawn->y0, drawn->x1, drawn->y1};
  return p;
}

void KeptFrame::drawRange(std::size_t begin, std::size_t end, const engine::Affine& view) {
  const auto& commands = list_.commands();
  for (std::size_t i = begin; i < end; ++i) {
    const FrameList::Command& c = commands[i];
    if (c.op == FrameList::Op::Leaf) {
      drawPiece(piece(quads_.of(c, view * c.m)), *target_);
    } else if (c.op == FrameList::Op::BeginMask) {
      drawPiece(masked(i, view), *target_);
      // With a mask at 3 ending at 7, masked draws 4 to 6 and the loop goes on at 8, so the
      // contents are not drawn twice.
      i = c.end;
    }
  }
}

// Stores a blank copy with its tiles still to be filtered; drawPiece fills them as they are
// needed. Null when no surface can be had, and the caller then filters directly.
CachedTexture* KeptFrame::startCopy(const std::string& key, const Quad& q, int x, int y) {
  const engine::Box box = q.m.apply(q.local);
  const int w = std::min(static_cast<int>(std::ceil(box.right)), output_.targetWidth) - x;
  const int h = std::min(static_cast<int>(std::ceil(box.bottom)), output_.targetHeight) - y;
  CachedTexture entry;
  entry.pixels = CopyTiles::blank(w, h);
  if (!entry.pixels) return nullptr;
  entry.width = entry.pixels->w, entry.height = entry.pixels->h;
  // White, because the key holds no colour: one copy serves every tint, which is applied at the
  // blit.
  const SDL_Rect o = opaqueCover(*q.texture->pixels, opaqueOf(*q.texture, spanOf(q.m, q.local)), q.m, q.local,
                                 q.uv, {255, 255, 255, 255});
  const SDL_Rect place{x, y, w, h};
  if (o.w > 0 && SDL_IntersectRect(&o, &place, &entry.opaque)) entry.opaque.x -= x, entry.opaque.y -= y;
  entry.tiles = std::make_shared<CopyTiles>(q.m, q.local, q.uv, x, y, entry.width, entry.height);
  entry.from = q.texture->id;
  return textures_.cache().put(key, std::move(entry), TextureCache::Use::Unneeded);
}

void KeptFrame::drawPiece(const Piece& p, SDL_Surface& target) {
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
      // The clip moved into the copy's own pixels: a clip from 200 to 264 over a copy at 150 asks
      // for 50 to 114.
      const SDL_Rect& c = target.clip_rect;
      p.tiles->fill(*p.pixels, p.source.get(), {c.x - p.x, c.y - p.y, c.x + c.w - p.x, c.y + c.h - p.y});
      p.tiles->blit(target, *p.pixels, p.x, p.y, p.color);
      break;
    }
  }
}

std::shared_ptr<RowsAcross> KeptFrame::rowsFor(const Quad& q, const std::string& source) {
  const Box box = q.m.apply(q.local);
  const int left = static_cast<int>(std::floor(box.left));
  // All that the rows follow from: where the columns lie, and not where the quad lies up and down.
  std::string key = "rows:" + source;
  // Only the fraction of the left edge counts, so quads at 10.25 and 37.25 share rows if the rest
  // agrees.
  put(key, q.m.a), put(key, box.left - left), put(key, q.local.left), put(key, q.local.right),
      put(key, q.uv.x), put(key, q.uv.w);
  if (const auto* hit = textures_.cache().find(key, TextureCache::Use::Unneeded)) return hit->rows;
  const std::size_t hash = std::hash<std::string>{}(key);
  askedCopies_.insert(hash);
  // As with copies, the first request gets null and is drawn without rows. The "rows:" prefix
  // keeps these keys apart from the copies' in the shared sets and cache.
  if (!askedBefore_.count(hash)) return nullptr;
  CachedTexture entry;
  entry.rows = std::make_shared<RowsAcross>(*q.texture->pixels, q.m, q.local, q.uv);
  if (!entry.rows->ok()) return nullptr;
  // Its size, for the budget, in four-byte pixels.
  entry.width = static_cast<int>(entry.rows->bytes() / 4), entry.height = 1;
  return textures_.cache().put(key, std::move(entry), TextureCache::Use::Unneeded)->rows;
}

}  // namespace draw
