/*
 * Turns the display tree into pixels, through SDL's geometry calls or on the CPU. gather walks the
 * tree into a flat list of commands and a byte snapshot of what decides their look; drawIfChanged
 * stops there when the snapshot equals the last one. Otherwise drawRange turns commands into
 * quads, whose textures come from the cache or are made and stored there. A masked group is drawn
 * apart by drawMasked and kept as one texture. Cache keys must name everything their pixels depend
 * on, or an old texture is shown for a new look.
 */
#include "platform/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/canvas.hpp"
#include "platform/raster.hpp"
#include "platform/rows_across.hpp"
#include "platform/workers.hpp"

namespace platform {
namespace {

using engine::Affine;
using engine::Box;
using Kind = engine::DisplayObject::Kind;

template <class T>
void put(std::string& s, const T& v) {
  // Only plain values go in as raw bytes. A struct could bring padding with it, whose bytes may
  // differ between equal values, and a pointer would stand for an address and not for what it
  // points to.
  static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
  s.append(reinterpret_cast<const char*>(&v), sizeof v);
}
void put(std::string& s, const std::string& v) {
  // The length goes first so that neighbouring strings cannot run together: "ab" then "c" must
  // differ from "a" then "bc".
  put(s, v.size());
  s += v;
}
void put(std::string& s, const engine::Color& c) {
  put(s, c.r), put(s, c.g), put(s, c.b);
}
void put(std::string& s, const Affine& m) {
  put(s, m.a), put(s, m.b), put(s, m.c), put(s, m.d), put(s, m.tx), put(s, m.ty);
}

// Pixels per own unit along each axis of m.
double scaleX(const Affine& m) {
  // The length of what one unit along x becomes, so a turn does not change it: a = 0 and b = 2
  // still give 2.
  return std::hypot(m.a, m.b);
}
double scaleY(const Affine& m) {
  return std::hypot(m.c, m.d);
}

// Scales rounded up to steps of about 9%, so a growing object reuses its texture for a while, and is
// drawn a little smaller than rasterised rather than larger.
double quantize(double s) {
  // Eight steps to each doubling: 1 stays 1, while 1.05 has a log2 of 0.07, times 8 is 0.56,
  // rounded up to 1, which gives 2^(1/8), about 1.09.
  return s <= 0 ? 0 : std::exp2(std::ceil(std::log2(s) * 8) / 8);
}

// Shapes and texts are rasterised no larger than this on a side.
constexpr double kMaxRaster = 4096;
// Text that would need larger glyphs is printed at this size and stretched by its quad.
constexpr int kMaxFontPixels = 512;

// m with the terms that rounding left where a turn by a right angle has zeros made zero, so that a
// picture turned by 90 or 180 degrees is square to the output as it is meant to be.
Affine squared(Affine m) {
  // Measured against the matrix's own size, so it works at any scale. A quarter turn may leave
  // 6e-17 where 0 belongs; with the other terms at 1, tiny is 2e-12 and the rest is cleared.
  // geometry and copyKey compare these terms with exactly 0.
  const double size = std::abs(m.a) + std::abs(m.b) + std::abs(m.c) + std::abs(m.d), tiny = size * 1e-12;
  for (double* v : {&m.a, &m.b, &m.c, &m.d})
    if (std::abs(*v) < tiny) *v = 0;
  return m;
}

// The colour is not multiplied by alpha here; geometry does that when the blend needs it. Values
// past the range are clamped, and 0.5 becomes 128.
SDL_Color colorOf(engine::Color c, double alpha) {
  auto byte = [](double v) { return static_cast<Uint8>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(alpha)};
}

Rgba rgba(engine::Color c, double a) {
  return {c.r, c.g, c.b, a};
}

// Reads alpha from the top byte, then red, green and blue. The weights add up to 1, so opaque
// white gives 1, and a transparent pixel counts as black whatever its colour.
double luminance(Uint32 p) {
  const double a = (p >> 24) / 255.0;
  return a * (0.299 * ((p >> 16) & 0xff) + 0.587 * ((p >> 8) & 0xff) + 0.114 * (p & 0xff)) / 255.0;
}

// The mask's luminance at (u, v) in its pixels, filtered; black outside it.
double sampleMask(const SDL_Surface& s, double u, double v) {
  // Pixel centres lie at halves. At u = 2.5 this gives 2 and pixel 2 alone counts; at u = 3 it
  // gives 2.5, and pixels 2 and 3 count half each. At the mask's very edge half of the sum is the
  // black outside.
  u -= 0.5, v -= 0.5;
  const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
  const double fx = u - x0, fy = v - y0;
  auto at = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= s.w || y >= s.h) return 0.0;
    return luminance(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch)[x]);
  };
  return (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
         (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
}

}  // namespace

// The result is the source plus the target times one minus the source's alpha, for colour and
// alpha alike. The source's colour must already be multiplied by its alpha.
SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The CPU draws when asked to, when the choice is automatic on a software output, and when another
// output cannot blend premultiplied textures. A software output asked for neither Cpu nor
// Automatic stays with SDL and falls back to straight alpha if it refuses the blend.
PathChoice choosePath(DrawingPath asked, bool softwareOutput, bool takesPremultipliedBlend) {
  const bool cpu = asked == DrawingPath::Cpu || (asked == DrawingPath::Automatic && softwareOutput) ||
                   (!softwareOutput && !takesPremultipliedBlend);
  // The CPU path is premultiplied whatever the output can do, as SDL's blending is not used for
  // it.
  return {cpu, cpu || takesPremultipliedBlend};
}

namespace {

// Whether the output blends textures and shapes by the premultiplied blend mode: asked of a texture,
// as SDL answers only there which modes a renderer takes.
bool takesPremultipliedBlend(SDL_Renderer* output) {
  // One pixel is enough to ask with; it is freed on return.
  TexturePtr probe(SDL_CreateTexture(output, kPixelFormat, SDL_TEXTUREACCESS_STATIC, 1, 1));
  return probe && SDL_SetTextureBlendMode(probe.get(), premultipliedBlend()) == 0 &&
         SDL_SetRenderDrawBlendMode(output, premultipliedBlend()) == 0;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* output, engine::GroupRef root, Pictures& pictures, engine::StageSize stage,
                   std::size_t budget, DrawingPath path)
    : output_(output), root_(std::move(root)), pictures_(pictures), stage_(stage), cache_(budget) {
  SDL_RendererInfo info{};
  softwareOutput_ = SDL_GetRendererInfo(output_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  // Settled before the blend is tried, so that no probe texture is made when the CPU will draw
  // anyway.
  const bool cpuAsked = path == DrawingPath::Cpu || (path == DrawingPath::Automatic && softwareOutput_);
  const PathChoice choice = choosePath(path, softwareOutput_, !cpuAsked && takesPremultipliedBlend(output_));
  cpu_ = choice.cpu, premultiplied_ = choice.premultiplied;
  // The software renderer draws into the window's own surface, which keeps what was put there; other
  // renderers may hand back any buffer at each present.
  keptOutput_ = cpu_ && softwareOutput_;
}

Renderer::~Renderer() = default;

// Once the cache is empty, the next drawing makes what it needs again from the sources. Sizes in
// levelSizes_ are not cleared here, as they belong to no texture.
void Renderer::resetTextures() {
  cache_.clear();
  invalidate();
}

const std::vector<DrawItem>& Renderer::collect() {
  // Rebuilds snapshot_ but leaves last_ alone, so listing the items does not hide a change from
  // drawIfChanged. The list returned lasts until the next gather, which clears it.
  gather(true);
  return items_;
}

// Works in two passes: visit collects the commands with matrices in stage units, then each is
// turned to output pixels and recorded. The output's size goes in first, so a resized window
// counts as a change.
void Renderer::gather(bool listing) {
  listing_ = listing;
  commands_.clear();
  items_.clear();
  snapshot_.clear();
  SDL_GetRendererOutputSize(output_, &outW_, &outH_);
  put(snapshot_, outW_), put(snapshot_, outH_);
  const Affine toOutput = Affine::scale(outW_ / stage_.width, outH_ / stage_.height);
  if (root_) visit(*root_, Affine{}, 1, engine::Color{});
  // Only now, after visit has used the stage matrices for the items' bounds. squared comes last,
  // as this product is the one the drawing tests for zeros.
  for (auto& c : commands_) c.m = squared(toOutput * c.m);
  std::vector<std::size_t> open;  // masks begun and not yet ended
  drawn_ = 0;
  for (auto& c : commands_) {
    c.snapshotBegin = snapshot_.size();
    // Masks may nest, so the open ones form a stack and an EndMask always closes the latest.
    if (c.op == Op::BeginMask) open.push_back(static_cast<std::size_t>(&c - commands_.data()));
    record(c);
    c.snapshotEnd = snapshot_.size();
    // Stretches the mask's range over its whole group. drawMasked makes its key from these bytes,
    // so a change in a nested child makes the masked texture anew.
    if (c.op == Op::EndMask) commands_[open.back()].snapshotEnd = snapshot_.size(), open.pop_back();
    drawn_ += c.op == Op::Leaf;
  }
}

void Renderer::visit(const engine::DisplayObject& obj, const Affine& parent, double alpha,
                     engine::Color tint) {
  if (!obj.isVisible) return;
  alpha *= obj.alpha;
  if (alpha <= 0) return;
  const Affine stage = parent * obj.localTransform();
  tint = tint * obj.tint;
  if (obj.kind() == Kind::Group) {
    const auto& group = static_cast<const engine::Group&>(obj);
    const std::size_t begin = commands_.size();
    if (group.mask) commands_.push_back({Op::BeginMask, &obj, stage, alpha, tint});
    for (const auto& child : group.children()) visit(*child, stage, alpha, tint);
    if (group.mask) {
      // Reached by index, since pushing the children may have moved the vector. end is the index
      // of the EndMask about to be pushed.
      commands_[begin].end = commands_.size();
      commands_.push_back({Op::EndMask, &obj, stage, alpha, tint});
    }
    return;
  }
  if (obj.kind() == Kind::Image && static_cast<const engine::Image&>(obj).path.empty()) return;
  // The command keeps a bare pointer, so the tree must keep its objects until the drawing is over.
  commands_.push_back({Op::Leaf, &obj, stage, alpha, tint});
  if (!listing_) return;
  // The bounds are in stage units, so a listing does not depend on the window's size.
  DrawItem item{obj.kind(), {}, {}, {}, stage.apply(obj.localBounds()), alpha, &obj};
  switch (obj.kind()) {
    case Kind::Image:
      item.picture = static_cast<const engine::Image&>(obj).path;
      break;
    case Kind::Text:
      item.text = static_cast<const engine::Text&>(obj).text;
      break;
    case Kind::Rect:
      item.shape = "rect";
      break;
    case Kind::Circle:
      item.shape = "circle";
      break;
    case Kind::Line:
      item.shape = "line";
      break;
    case Kind::Group:
      break;
  }
  items_.push_back(std::move(item));
}

// Appends all that decides how the command looks to the snapshot.
void Renderer::record(const Command& c) {
  // A new property that changes how an object looks must be added here as well. Left out, a change
  // to it neither triggers a redraw nor renews a masked group holding the object.
  auto& s = snapshot_;
  put(s, c.op);
  if (c.op == Op::EndMask) return;
  // These are the values after the ancestors' share, so a change to a group shows in each leaf
  // under it.
  put(s, c.m), put(s, c.alpha), put(s, c.tint);
  const auto& obj = *c.object;
  put(s, obj.kind());
  switch (obj.kind()) {
    case Kind::Group: {
      // Only BeginMask commands carry a group this far, and visit pushes them only for groups with
      // a mask.
      const auto& mask = *static_cast<const engine::Group&>(obj).mask;
      put(s, mask.path), put(s, mask.x), put(s, mask.y), put(s, mask.xScale), put(s, mask.yScale);
      put(s, mask.width), put(s, mask.height);
      break;
    }
    case Kind::Image: {
      const auto& img = static_cast<const engine::Image&>(obj);
      // Whether there is a frame goes in before its numbers, so that the bytes after it cannot be
      // read two ways.
      put(s, img.path), put(s, img.width), put(s, img.height), put(s, img.frame.has_value());
      if (img.frame)
        put(s, img.frame->left), put(s, img.frame->top), put(s, img.frame->right), put(s, img.frame->bottom);
      break;
    }
    case Kind::Rect: {
      const auto& r = static_cast<const engine::Rect&>(obj);
      put(s, r.width), put(s, r.height), put(s, r.cornerRadius), put(s, r.fill), put(s, r.fillAlpha);
      put(s, r.strokeWidth), put(s, r.stroke);
      break;
    }
    case Kind::Circle: {
      const auto& r = static_cast<const engine::Circle&>(obj);
      put(s, r.radius), put(s, r.fill), put(s, r.fillAlpha), put(s, r.strokeWidth), put(s, r.stroke);
      break;
    }
    case Kind::Line: {
      const auto& l = static_cast<const engine::Line&>(obj);
      // The count goes first, as the number of points varies.
      put(s, l.points.size());
      for (auto p : l.points) put(s, p.x), put(s, p.y);
      put(s, l.strokeWidth), put(s, l.color);
      break;
    }
    case Kind::Text: {
      const auto& t = static_cast<const engine::Text&>(obj);
      put(s, t.text), put(s, t.font), put(s, t.size), put(s, t.color), put(s, t.outline);
      break;
    }
  }
}

SDL_Point Renderer::outputSize() const {
  SDL_Point p{0, 0};
  SDL_GetRendererOutputSize(output_, &p.x, &p.y);
  return p;
}

int Renderer::levelOf(double shrink, double pw, double ph) {
  // Rounds to the nearest power of two: a shrink of 1.4 has a log2 of 0.49 and stays at level 0,
  // 1.5 goes to level 1 and 3 to level 2. Enlarged pictures use level 0.
  const int level = shrink > 1 ? static_cast<int>(std::lround(std::log2(shrink))) : 0;
  // Stops where the shorter side would fall below one pixel: a side of 10 allows level 3 at most.
  return std::min(level, static_cast<int>(std::log2(std::max(1.0, std::min(pw, ph)))));
}

std::string Renderer::levelKey(const std::string& path, int level) {
  return "pic:" + path + '@' + std::to_string(level);
}

std::size_t Renderer::pictureLevelBytes(const std::string& path, int level) {
  const SDL_Point size = levelSize(path, level);
  // Four bytes to a pixel, pad included. A picture that is not known counts as nothing.
  return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4;
}

SDL_Point Renderer::levelSize(const std::string& path, int level) {
  // The size a stored texture really had comes before the one worked out below, and it stays known
  // after the texture has left the cache.
  if (const auto known = levelSizes_.find(levelKey(path, level)); known != levelSizes_.end())
    return known->second;
  const auto size = pictures_.picture(path);
  if (!size.ok) return {0, 0};
  int w = static_cast<int>(std::lround(size.width * kPixelsPerUnit));
  int h = static_cast<int>(std::lround(size.height * kPixelsPerUnit));
  // Odd sides round up at each halving: 101 becomes 51, then 26, then 13. The pad is added
  // afterwards and so is equally wide at each level.
  for (int i = 0; i < level; ++i) w = std::max(1, (w + 1) / 2), h = std::max(1, (h + 1) / 2);
  return {w + 2 * kPad, h + 2 * kPad};
}

// Takes a level made elsewhere. The surface must be padded already, and premultiplied if the
// renderer is, since it is stored with premultiplied_ and is not multiplied again.
void Renderer::keepPictureLevel(const std::string& path, int level, SurfacePtr prepared,
                                std::optional<SDL_Rect> opaque) {
  const std::string key = levelKey(path, level);
  // A level already held stays, and the prepared one is dropped.
  if (cache_.contains(key)) return;
  storeLevel(key, std::move(prepared), premultiplied_, opaque);
  cache_.spare(key, true);
}

CachedTexture* Renderer::storeLevel(const std::string& key, SurfacePtr surface, bool premultiplied,
                                    std::optional<SDL_Rect> opaque) {
  auto* tex = store(key, std::move(surface), 1, 0, 0, premultiplied);
  // An opaque part found along with the decoding is kept only with CPU pixels; a texture handed to
  // SDL has none.
  if (opaque && tex->pixels) tex->opaque = *opaque, tex->opaqueFound = true;
  // Remembered apart from the cache, so that knownCopyKey can name a finished copy even when its
  // source has gone.
  if (tex->valid()) levelSizes_[key] = {tex->width, tex->height};
  return tex;
}

// Runs on worker threads from prefetch, so it must stay clear of the cache and the output. Padding
// comes after the halving, or the pad would shrink too. A picture that does not decode gives null.
SurfacePtr Renderer::decodeLevel(const std::string& path, int level) const {
  SurfacePtr s = pictures_.decode(path);
  for (int i = 0; i < level && s; ++i) s = halve(*s);
  return s ? padAndBleed(*s) : nullptr;
}

bool Renderer::drawIfChanged() {
  cache_.beginFrame();
  // Comes before gather, so what it changes in the tree is seen in this same frame.
  if (beforeDraw) beforeDraw();
  gather(false);
  // Nothing is drawn or presented, and the last picture stays on the output.
  if (snapshot_ == last_) return false;
  return render();
}

// Draws whether or not the snapshot has changed, unlike drawIfChanged.
void Renderer::draw() {
  cache_.beginFrame();
  if (beforeDraw) beforeDraw();
  gather(false);
  whole_ = true;
  render();
}

bool Renderer::render() {
  // What the previous drawing asked for becomes askedBefore_. Frames skipped as unchanged do not
  // get here, so for rowsFor "before" means the last drawing and not the last frame.
  askedBefore_.swap(askedCopies_);
  askedCopies_.clear();
  targetW_ = outW_, targetH_ = outH_;
  bool shown = true;
  if (cpu_) {
    shown = renderCpu();
  } else {
    // Every command is wanted here, as this path draws the whole output again each time.
    prefetch(std::vector<char>(commands_.size(), 1));
    SDL_SetRenderDrawColor(output_, 0, 0, 0, 255);
    SDL_RenderClear(output_);
    // For shapes drawn without a texture.
    SDL_SetRenderDrawBlendMode(output_, premultiplied_ ? premultipliedBlend() : SDL_BLENDMODE_BLEND);
    drawRange(0, commands_.size(), Affine{});
  }
  // The CPU path may report that there is nothing to present.
  if (shown) SDL_RenderPresent(output_);
  // The snapshot is rebuilt from nothing by the next gather.
  last_.swap(snapshot_);
  return shown;
}

// view leads from output pixels to those of the current target: the identity for the output, a
// shift for a masked group's own texture. It is applied on the left, after the command's matrix.
void Renderer::drawRange(std::size_t begin, std::size_t end, const Affine& view) {
  for (std::size_t i = begin; i < end; ++i) {
    const Command& c = commands_[i];
    if (c.op == Op::Leaf) {
      const Quad q = leafQuad(c, view * c.m);
      if (cpu_)
        drawPiece(piece(q), *target_);
      else
        geometry(q);
    } else if (c.op == Op::BeginMask) {
      // Without the CPU path the group has already been drawn when this returns; with it the piece
      // is still to be put on the target.
      const Piece masked = drawMasked(i, view);
      if (cpu_) drawPiece(masked, *target_);
      // Skips the children, which drawMasked has drawn. With BeginMask at 4 and EndMask at 8, i
      // becomes 8 and the loop goes on at 9.
      i = c.end;
    }
  }
}

// Pictures, rectangles and circles take only the tint, since their own colours are in the texture.
// Texts and lines are rasterised white, so their colour goes in here and a change of it needs no
// new texture.
Renderer::Quad Renderer::leafQuad(const Command& c, const Affine& m) {
  switch (c.object->kind()) {
    case Kind::Image:
      return imageQuad(static_cast<const engine::Image&>(*c.object), m, colorOf(c.tint, c.alpha));
    case Kind::Text: {
      const auto& t = static_cast<const engine::Text&>(*c.object);
      return textQuad(t, m, colorOf(t.color * c.tint, c.alpha));
    }
    case Kind::Rect:
      return rectQuad(static_cast<const engine::Rect&>(*c.object), m, colorOf(c.tint, c.alpha));
    case Kind::Circle:
      return circleQuad(static_cast<const engine::Circle&>(*c.object), m, colorOf(c.tint, c.alpha));
    case Kind::Line: {
      const auto& l = static_cast<const engine::Line&>(*c.object);
      return lineQuad(l, m, colorOf(l.color * c.tint, c.alpha));
    }
    case Kind::Group:
      break;
  }
  return {};
}

void Renderer::geometry(const Quad& q) {
  if (!q.shows) return;
  // No texture entry means a plain filled quad. An entry without an SDL texture is one that
  // failed, and draws nothing rather than a solid block.
  SDL_Texture* texture = q.texture ? q.texture->texture.get() : nullptr;
  if (q.texture && !texture) return;
  const Box& local = q.local;
  const engine::Point corners[4] = {{local.left, local.top},
                                    {local.right, local.top},
                                    {local.right, local.bottom},
                                    {local.left, local.bottom}};
  const SDL_FRect& uv = q.uv;
  // The quad's colour multiplies the texture's; premultiplied, so must the colour be.
  SDL_Color color = q.color;
  if (premultiplied_) {
    // Rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255, which is 100.
    auto times = [a = color.a](Uint8 v) { return static_cast<Uint8>((v * a + 127) / 255); };
    color = {times(color.r), times(color.g), times(color.b), color.a};
  }
  const float us[4] = {uv.x, uv.x + uv.w, uv.x + uv.w, uv.x}, vs[4] = {uv.y, uv.y, uv.y + uv.h, uv.y + uv.h};
  SDL_Vertex v[5];
  for (int i = 0; i < 4; ++i) {
    const auto p = q.m.apply(corners[i]);
    v[i] = {{static_cast<float>(p.x), static_cast<float>(p.y)}, color, {us[i], vs[i]}};
  }
  const engine::Affine& m = q.m;
  // Compared with exactly 0, which works because gather has cleared the rounding left over from
  // right-angle turns.
  const bool square = (m.b == 0 && m.c == 0) || (m.a == 0 && m.d == 0);
  const bool upright = m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0;
  if (!softwareOutput_ || !texture || !square || upright) {
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(output_, texture, v, 4, kIndices, 6);
    return;
  }
  // SDL's software renderer draws two triangles that make a rectangle square to the output as a plain
  // copy, which turns a texture running across it wrong and cuts a flipped one short at the output's
  // edge; a quad that is not upright goes to it as four triangles about its centre.
  const auto centre = m.apply(local.center());
  v[4] = {{static_cast<float>(centre.x), static_cast<float>(centre.y)},
          color,
          {uv.x + uv.w / 2, uv.y + uv.h / 2}};
  // Each triangle joins one side of the quad to vertex 4, the centre, so no two of them make up a
  // rectangle.
  static constexpr int kFan[12] = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
  SDL_RenderGeometry(output_, texture, v, 5, kFan, 12);
}

// Names a picture already scaled to its drawn size, for the CPU path. Flips are allowed, but a
// turned or skewed quad, or one off the target, gives an empty key. x and y are set only along
// with a key.
std::string Renderer::copyKey(const std::string& source, const Affine& m, const Box& local, SDL_FRect uv,
                              int& x, int& y) const {
  if (!cpu_ || m.b != 0 || m.c != 0) return {};
  const Box box = m.apply(local);
  const int left = static_cast<int>(std::floor(box.left)), top = static_cast<int>(std::floor(box.top));
  // Only what lies on the target: a curtain drawn open has a tenth of itself there.
  const PixelRect part =
      PixelRect{left, top, static_cast<int>(std::ceil(box.right)), static_cast<int>(std::ceil(box.bottom))}
          .cut({0, 0, targetW_, targetH_});
  if (part.empty()) return {};
  x = part.x0, y = part.y0;
  // All that its pixels follow from, and nothing of where it lies in whole pixels.
  std::string key = "copy:" + source;
  // Only the fraction of the place counts: left edges at 10.25 and 37.25 share a copy, while one
  // at 37.5 needs its own. A picture moving by whole pixels therefore reuses one copy.
  put(key, m.a), put(key, m.d), put(key, box.left - left), put(key, box.top - top);
  put(key, local.left), put(key, local.top), put(key, local.right), put(key, local.bottom);
  put(key, uv.x), put(key, uv.y), put(key, uv.w), put(key, uv.h);
  // The visible part, counted from the quad's own corner, so a quad sliding off the edge does not
  // reuse a copy cut elsewhere.
  put(key, part.x0 - left), put(key, part.y0 - top), put(key, part.x1 - left), put(key, part.y1 - top);
  return key;
}

// Gives the work shared by rows of a stretched picture, or null while it is not worth keeping. The
// quad must have a texture with CPU pixels. As the key leaves out the vertical scale, a picture
// growing only in height keeps its rows.
std::shared_ptr<RowsAcross> Renderer::rowsFor(const Quad& q, const std::string& source) {
  const Box box = q.m.apply(q.local);
  const int left = static_cast<int>(std::floor(box.left));
  // All that the rows follow from: where the columns lie, and not where the quad lies up and down.
  std::string key = "rows:" + source;
  put(key, q.m.a), put(key, box.left - left), put(key, q.local.left), put(key, q.local.right),
      put(key, q.uv.x), put(key, q.uv.w);
  if (const auto* hit = cache_.find(key, TextureCache::Use::Unneeded)) return hit->rows;
  const std::size_t hash = std::hash<std::string>{}(key);
  askedCopies_.insert(hash);
  // Made only when the last drawing asked for the same rows, so a width that changes at each
  // drawing does not fill the cache with rows used once. Two keys with one hash would merely have
  // them made sooner.
  if (!askedBefore_.count(hash)) return nullptr;
  CachedTexture entry;
  entry.rows = std::make_shared<RowsAcross>(*q.texture->pixels, q.m, q.local, q.uv);
  if (!entry.rows->ok()) return nullptr;
  // Its size, for the budget, in four-byte pixels.
  entry.width = static_cast<int>(entry.rows->bytes() / 4), entry.height = 1;
  // The caller gets a share of the rows, so they live on even if the cache drops the entry
  // meanwhile.
  return cache_.put(key, std::move(entry), TextureCache::Use::Unneeded)->rows;
}

// Puts a surface into the cache in the form this renderer draws from: its pixels for the CPU, an
// SDL texture otherwise. A null surface is stored too, so a failure is not tried again while its
// entry stays; callers test valid() before using the result.
CachedTexture* Renderer::store(const std::string& key, SurfacePtr surface, double scale, int originX,
                               int originY, bool premultiplied) {
  CachedTexture entry;
  // The flag says the surface has been multiplied already; a second time would darken its
  // half-transparent pixels.
  if (surface && premultiplied_ && !premultiplied) premultiply(*surface);
  if (surface && cpu_) {
    entry.width = surface->w, entry.height = surface->h;
    entry.pixels = std::move(surface);
  } else if (surface) {
    entry.texture.reset(SDL_CreateTextureFromSurface(output_, surface.get()));
    if (entry.texture) {
      SDL_SetTextureBlendMode(entry.texture.get(),
                              premultiplied_ ? premultipliedBlend() : SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
      entry.width = surface->w, entry.height = surface->h;
    }
  }
  entry.scale = scale, entry.originX = originX, entry.originY = originY;
  return cache_.put(key, std::move(entry));
}

CachedTexture* Renderer::pictureLevel(const std::string& key, const std::string& path, int level) {
  if (auto* hit = cache_.find(key)) return hit;
  // Room for the level itself and for the whole picture, which is in memory while it is being
  // halved.
  cache_.makeRoom(pictureLevelBytes(path, level) + pictureLevelBytes(path, 0));
  if (pictureMade) pictureMade(path, level);
  return storeLevel(key, decodeLevel(path, level), false, std::nullopt);
}

Renderer::PicturePlan Renderer::plan(const engine::Image& img, const Affine& m) {
  PicturePlan p;
  const auto size = pictures_.picture(img.path);
  if (!size.ok || img.width <= 0 || img.height <= 0) return p;
  // The picture's full size in pixels, at level 0 and without the pad. The frame is turned to the
  // same pixels below.
  p.pw = size.width * kPixelsPerUnit, p.ph = size.height * kPixelsPerUnit;
  p.part = img.frame ? Box::of(img.frame->left * kPixelsPerUnit, img.frame->top * kPixelsPerUnit,
                               img.frame->right * kPixelsPerUnit, img.frame->bottom * kPixelsPerUnit)
                     : Box::of(0, 0, p.pw, p.ph);
  // Texels per output pixel along the more shrunk axis picks the half-size copy to draw from: the
  // nearest in scale, so that no copy is shrunk much more than 1.4 times, and its edge stays soft.
  const double shrink =
      std::max(p.part.width() / (img.width * scaleX(m)), p.part.height() / (img.height * scaleY(m)));
  // A part 400 pixels wide shown at 50 units and a scale of 4 covers 200 output pixels: the shrink
  // is 2, which is level 1.
  p.level = levelOf(shrink, p.pw, p.ph);
  p.key = levelKey(img.path, p.level);
  p.ok = true;
  return p;
}

// Decodes the pictures the wanted commands lack, several at a time. Choosing, making room and
// storing happen on the calling thread; the workers only decode. wanted holds one flag for each
// command.
void Renderer::prefetch(const std::vector<char>& wanted) {
  struct Job {
    std::string key, path;
    int level = 0;
    SurfacePtr surface;
    std::optional<SDL_Rect> opaque;  // on the CPU, found while decoding
  };
  std::vector<Job> jobs;
  std::unordered_set<std::string> asked;
  for (std::size_t i = 0; i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    if (!wanted[i] || c.op != Op::Leaf || c.object->kind() != Kind::Image) continue;
    const auto& img = static_cast<const engine::Image&>(*c.object);
    PicturePlan p = plan(img, c.m);
    // A picture shown many times at one level is decoded once.
    if (!p.ok || !asked.insert(p.key).second) continue;
    // One drawn from its copy needs no decoding. Its picture, kept for when it changes more, adds
    // nothing to the room the frame needs.
    Box local;
    SDL_FRect uv;
    int x = 0, y = 0;
    const std::string copy = knownCopyKey(img, p, c.m, local, uv, x, y);
    const bool fromCopy = !copy.empty() && cache_.contains(copy);
    // The look-up comes before the test of fromCopy, so that the cache hears of the source's use,
    // as unneeded, even when the copy will be drawn.
    if (cache_.find(p.key, fromCopy ? TextureCache::Use::Unneeded : TextureCache::Use::Needed) || fromCopy)
      continue;
    // Nor, on the CPU, one wholly off the output or under opaque pieces: it is left out until it shows.
    if (cpu_) {
      const auto unit =
          std::lower_bound(units_.begin(), units_.end(), i,
                           [](const Unit& u, std::size_t command) { return u.command < command; });
      if (unit != units_.end() && unit->command == i &&
          hiddenPicture(static_cast<std::size_t>(unit - units_.begin())))
        continue;
    }
    jobs.push_back({std::move(p.key), img.path, p.level, nullptr});
  }
  // A single picture gains nothing from threads; pictureLevel decodes it when it is drawn.
  if (jobs.size() < 2) return;
  // The calling thread decodes too: three jobs on eight threads need two others.
  const std::size_t others = std::min<std::size_t>(jobs.size(), drawingThreads()) - 1;
  // Room first: the cache and the pictures being decoded for it stay within its budget together,
  // the levels made and, for each thread, a picture decoded whole in hand.
  std::size_t incoming = 0;
  std::vector<std::size_t> whole;
  for (const auto& job : jobs) {
    incoming += pictureLevelBytes(job.path, job.level);
    whole.push_back(pictureLevelBytes(job.path, 0));
  }
  // Largest first, to allow for the worst case. With whole pictures of 8, 4 and 2 MB and two
  // threads, 12 MB are added. others + 1 is at most the number of jobs, so whole[k] exists.
  std::sort(whole.rbegin(), whole.rend());
  for (std::size_t k = 0; k <= others; ++k) incoming += whole[k];
  cache_.makeRoom(incoming);
  if (pictureMade)
    for (const auto& job : jobs) pictureMade(job.path, job.level);
  // Each call writes to its own job alone, and the vector no longer grows, so no lock is needed.
  auto decode = [&](std::size_t i) {
    SurfacePtr s = decodeLevel(jobs[i].path, jobs[i].level);
    if (s && premultiplied_) premultiply(*s);
    if (s && cpu_) jobs[i].opaque = opaquePart(*s);
    jobs[i].surface = std::move(s);
  };
  // Started the first time they are needed and kept for later frames, hence sized by the machine
  // and not by these jobs.
  if (!workers_ && others > 0) workers_ = std::make_unique<Workers>(drawingThreads() - 1);
  if (workers_)
    workers_->run(jobs.size(), decode);
  else
    for (std::size_t i = 0; i < jobs.size(); ++i) decode(i);
  // SDL's textures and the cache are touched only here, back on the calling thread. The surfaces
  // are multiplied already, which premultiplied_ tells store.
  for (auto& job : jobs) storeLevel(job.key, std::move(job.surface), premultiplied_, job.opaque);
}

// Works out which part of a w by h texture is shown and the box it fills in the image's own units.
// w and h include the pad.
void Renderer::layout(const engine::Image& img, const PicturePlan& p, int w, int h, Box& local,
                      SDL_FRect& uv) {
  const double cw = w - 2 * kPad, ch = h - 2 * kPad;  // the picture in this copy
  // How much smaller this copy is than the full picture: 0.5 at level 1 for an even side. The
  // frame's place shrinks by the same factor.
  const double fx = cw / p.pw, fy = ch / p.ph;
  local = img.localBounds();
  if (img.frame) {
    uv = {static_cast<float>((kPad + p.part.left * fx) / w), static_cast<float>((kPad + p.part.top * fy) / h),
          static_cast<float>(p.part.width() * fx / w), static_cast<float>(p.part.height() * fy / h)};
  } else {
    // The whole texture, pad included, so the edge fades out inside it.
    const double ex = kPad * img.width / cw, ey = kPad * img.height / ch;
    local = Box::of(local.left - ex, local.top - ey, local.right + ex, local.bottom + ey);
    uv = {0, 0, 1, 1};
  }
}

// The key of a copy worked out without its source in the cache, which takes a recorded size.
// Before the level has once been stored, or off the CPU path, it is empty.
std::string Renderer::knownCopyKey(const engine::Image& img, const PicturePlan& p, const Affine& m,
                                   Box& local, SDL_FRect& uv, int& x, int& y) const {
  const auto known = levelSizes_.find(p.key);
  if (!cpu_ || known == levelSizes_.end()) return {};
  layout(img, p, known->second.x, known->second.y, local, uv);
  return copyKey(p.key, m, local, uv, x, y);
}

Renderer::Quad Renderer::imageQuad(const engine::Image& img, const Affine& m, SDL_Color color) {
  const PicturePlan p = plan(img, m);
  if (!p.ok) return {};
  const std::string& key = p.key;
  Quad q;
  q.shows = true, q.m = m, q.color = color, q.source = key;
  // A copy at the drawn size needs no look at its source, which may then leave the cache.
  if (const std::string copy = knownCopyKey(img, p, m, q.local, q.uv, q.x, q.y); !copy.empty())
    if ((q.copy = cache_.find(copy))) return q;
  q.texture = pictureLevel(key, img.path, p.level);
  if (!q.texture || !q.texture->valid()) return {};
  // Laid out again from the texture in hand, since above the size may not have been known.
  layout(img, p, q.texture->width, q.texture->height, q.local, q.uv);
  return q;
}

Renderer::Quad Renderer::textured(const CachedTexture* texture, const Affine& m, const Box& local,
                                  SDL_Color color) {
  Quad q;
  q.shows = true, q.texture = texture, q.m = m, q.local = local, q.color = color;
  return q;
}

Renderer::Quad Renderer::textQuad(const engine::Text& text, const Affine& m, SDL_Color color) {
  if (text.text.empty() || text.size <= 0) return {};
  // A size of 20 under a scale of 2.4 is printed at 48 pixels. The larger axis decides, so that a
  // stretched text is not blurred along it.
  const int pixels = std::clamp(static_cast<int>(std::lround(text.size * std::max(scaleX(m), scaleY(m)))), 1,
                                kMaxFontPixels);
  const std::string file = pictures_.fontFile(text.font).string();
  // The outline grows with the print: 1 unit on size 20 at 48 pixels is 2.4, rounded to 2. One
  // that is asked for never falls below a pixel.
  const int outline =
      text.outline > 0 ? std::max(1, static_cast<int>(std::lround(text.outline * pixels / text.size))) : 0;
  // The colour is left out on purpose, as the print is white and its colour comes from the quad.
  std::string key =
      "text:" + file + '@' + std::to_string(pixels) + 'o' + std::to_string(outline) + ':' + text.text;
  auto* tex = cache_.find(key);
  if (!tex) {
    SurfacePtr s;
    if (TTF_Font* font = pictures_.font(text.font, pixels)) {
      // White, so the colour and the tint come from the vertices; the outline is dark, so that a tint
      // leaves it dark.
      const auto byte = [](double c) { return static_cast<Uint8>(std::lround(c * 255)); };
      const SDL_Color white{255, 255, 255, 255},
          ink{byte(engine::kInk.r), byte(engine::kInk.g), byte(engine::kInk.b), 255};
      auto print = [&](SDL_Color colour) {
        SurfacePtr out;
        // The wrapped call is used only for texts with line breaks; a wrap width of 0 breaks at
        // those alone.
        if (text.text.find('\n') != std::string::npos) {
          TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
          out.reset(TTF_RenderUTF8_Blended_Wrapped(font, text.text.c_str(), colour, 0));
        } else {
          out.reset(TTF_RenderUTF8_Blended(font, text.text.c_str(), colour));
        }
        return out;
      };
      SurfacePtr raw = print(white);
      if (raw && outline > 0) {
        // The font is shared: its outline is set only while this text is printed.
        TTF_SetFontOutline(font, outline);
        SurfacePtr back = print(ink);
        TTF_SetFontOutline(font, 0);
        if (back) {
          SDL_SetSurfaceBlendMode(raw.get(), SDL_BLENDMODE_BLEND);
          // The outlined print is larger by the outline on each side, so the white one goes in by
          // that much to sit in its middle.
          SDL_Rect at{outline, outline, raw->w, raw->h};
          SDL_BlitSurface(raw.get(), nullptr, back.get(), &at);
          raw = std::move(back);
        }
      }
      if (raw) s.reset(SDL_ConvertSurfaceFormat(raw.get(), kPixelFormat, 0));
      if (s) s = padAndBleed(*s);
    }
    // The scale is that of the print as made, after rounding and capping, so the quad below gets
    // the text's true size back.
    tex = store(key, std::move(s), pixels / text.size);
  }
  if (!tex->valid()) return {};
  // Half the size in the text's own units, pad included: 240 pixels at a scale of 2.4 give 50. The
  // box is centred on the object's origin.
  const double hw = tex->width / tex->scale / 2, hh = tex->height / tex->scale / 2;
  return textured(tex, m, Box::of(-hw, -hh, hw, hh), color);
}

namespace {
// The raster scale for a shape extent units wide under m: quantised, and capped.
double shapeScale(const Affine& m, double extent) {
  double s = quantize(std::max(scaleX(m), scaleY(m)));
  // An extent of 3000 at a scale of 2 would make 6000 pixels, so the scale falls to 4096 / 3000,
  // about 1.37, and the quad stretches the rest.
  if (extent * s > kMaxRaster) s = kMaxRaster / extent;
  return s;
}
}  // namespace

Renderer::Quad Renderer::rectQuad(const engine::Rect& rect, const Affine& m, SDL_Color color) {
  if (rect.width <= 0 || rect.height <= 0) return {};
  // No texture is made for such a rectangle, so one that changes size often leaves nothing in the
  // cache. Since there is no texture to hold the fill, it is multiplied into the quad's colour.
  if (rect.cornerRadius <= 0 && rect.strokeWidth <= 0 && m.b == 0 && m.c == 0) {
    // Square to the output: its edges need no smoothing.
    const SDL_Color fill =
        colorOf(rect.fill * engine::Color{color.r / 255.0, color.g / 255.0, color.b / 255.0},
                rect.fillAlpha * color.a / 255.0);
    Quad q;
    q.shows = true, q.m = m, q.local = rect.localBounds(), q.uv = {0, 0, 0, 0}, q.color = fill;
    return q;
  }
  const double sw = std::max(rect.strokeWidth, 0.0);
  // The stroke reaches half its width past each side, so the whole width is added to the extent.
  const double s = shapeScale(m, std::max(rect.width, rect.height) + sw);
  std::string key = "rect:";
  put(key, rect.width), put(key, rect.height), put(key, rect.cornerRadius), put(key, sw), put(key, rect.fill);
  // s ends the key: it moves in steps, so a slowly growing rectangle finds the same texture for
  // several frames. Tint and alpha are not in it, as the quad carries them.
  put(key, rect.fillAlpha), put(key, rect.stroke), put(key, s);
  auto* tex = cache_.find(key);
  if (!tex)
    tex = store(key,
                rasterRoundedRect(rect.width * s, rect.height * s, rect.cornerRadius * s, sw * s,
                                  rgba(rect.fill, rect.fillAlpha), rgba(rect.stroke, 1)),
                s);
  if (!tex->valid()) return {};
  // Taken from the texture and not from the rectangle, so that room for the stroke or the edge
  // does not shrink the shape.
  const double hw = tex->width / s / 2, hh = tex->height / s / 2;
  return textured(tex, m, Box::of(-hw, -hh, hw, hh), color);
}

Renderer::Quad Renderer::circleQuad(const engine::Circle& circle, const Affine& m, SDL_Color color) {
  if (circle.radius <= 0) return {};
  const double sw = std::max(circle.strokeWidth, 0.0), d = 2 * circle.radius;
  const double s = shapeScale(m, d + sw);
  std::string key = "circle:";
  put(key, circle.radius), put(key, sw), put(key, circle.fill), put(key, circle.fillAlpha),
      put(key, circle.stroke);
  put(key, s);
  auto* tex = cache_.find(key);
  if (!tex)
    tex = store(key,
                rasterRoundedRect(d * s, d * s, circle.radius * s, sw * s,
                                  rgba(circle.fill, circle.fillAlpha), rgba(circle.stroke, 1)),
                s);
  if (!tex->valid()) return {};
  const double h = tex->width / s / 2;
  return textured(tex, m, Box::of(-h, -h, h, h), color);
}

Renderer::Quad Renderer::lineQuad(const engine::Line& line, const Affine& m, SDL_Color color) {
  if (line.points.empty() || line.strokeWidth <= 0) return {};
  const Box bounds = line.localBounds();
  // bounds gives the line's reach and the stroke is added, to keep the raster within its cap.
  const double s = shapeScale(m, std::max(bounds.width(), bounds.height()) + line.strokeWidth);
  std::string key = "line:";
  put(key, line.strokeWidth), put(key, s);
  for (auto p : line.points) put(key, p.x), put(key, p.y);
  auto* tex = cache_.find(key);
  if (!tex) {
    std::vector<engine::Point> pts;
    pts.reserve(line.points.size());
    for (auto p : line.points) pts.push_back({p.x * s, p.y * s});
    // White, as leafQuad has put the line's colour into the quad's.
    auto r = rasterPolyline(pts, line.strokeWidth * s, {1, 1, 1, 1});
    tex = store(key, std::move(r.surface), s, r.originX, r.originY);
  }
  if (!tex->valid()) return {};
  // A line is not centred on its origin, so the raster tells where its corner lies: an originX of
  // -6 at a scale of 2 puts the left edge at -3.
  const Box local = Box::of(tex->originX / s, tex->originY / s, (tex->originX + tex->width) / s,
                            (tex->originY + tex->height) / s);
  return textured(tex, m, local, color);
}

const SDL_Surface* Renderer::maskSurface(const std::string& path) {
  if (auto it = masks_.find(path); it != masks_.end()) return it->second.get();
  constexpr std::size_t kMaskPictures = 16;  // masks are few; past this, decode them again
  if (masks_.size() >= kMaskPictures) masks_.clear();
  // A path that does not decode is remembered as null, and its group is then not drawn.
  return masks_.emplace(path, pictures_.decode(path)).first->second.get();
}

// The group is drawn into a texture the size of its mask's box, and the mask's luminance multiplies
// its alpha on the CPU. That works on every renderer, the software one included, and is done only
// when the group or the mask changed.
Renderer::Piece Renderer::drawMasked(std::size_t index, const Affine& view) {
  const Command& c = commands_[index];
  const auto& mask = *static_cast<const engine::Group&>(*c.object).mask;
  const SDL_Surface* maskPixels = maskSurface(mask.path);
  if (!maskPixels || mask.width <= 0 || mask.height <= 0) return {};
  // Leads from the mask's own units, centred on its middle, to pixels of the current target.
  const Affine mm = view * c.m * Affine::translate(mask.x, mask.y) * Affine::scale(mask.xScale, mask.yScale);
  const Box box = mm.apply(Box::of(-mask.width / 2, -mask.height / 2, mask.width / 2, mask.height / 2));
  // Cut to the target, so a mask reaching far past the edge costs no more than what can be seen of
  // it.
  const int x0 = std::max(0, static_cast<int>(std::floor(box.left)));
  const int y0 = std::max(0, static_cast<int>(std::floor(box.top)));
  const int x1 = std::min(targetW_, static_cast<int>(std::ceil(box.right)));
  const int y1 = std::min(targetH_, static_cast<int>(std::ceil(box.bottom)));
  const int w = x1 - x0, h = y1 - y0;
  if (w <= 0 || h <= 0) return {};

  // On the CPU the caller gets a piece to draw; otherwise the texture is drawn at once. Its colour
  // is plain white, since the leaves were drawn with their full alpha and tint.
  auto show = [&](const CachedTexture& t) {
    Piece p;
    if (cpu_ && t.pixels)
      p.how = Piece::How::Copy, p.pixels = t.pixels, p.x = x0, p.y = y0, p.reach = {x0, y0, x1, y1};
    if (!cpu_ && t.texture)
      geometry(textured(&t, Affine::translate(x0, y0), Box::of(0, 0, w, h), {255, 255, 255, 255}));
    return p;
  };
  std::string key = "mask:";
  // The group's share of the snapshot stands for its contents, nested masks included. It must
  // still be whole here, which is why render swaps the snapshots only after drawing.
  const std::string_view part(snapshot_.data() + c.snapshotBegin, c.snapshotEnd - c.snapshotBegin);
  put(key, std::hash<std::string_view>{}(part)), put(key, part.size()), put(key, view), put(key, x0),
      put(key, y0);
  put(key, w), put(key, h);
  if (auto* hit = cache_.find(key)) return show(*hit);

  // The group's own pixels, premultiplied.
  SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kPixelFormat));
  if (!pixels) return {};
  SDL_FillRect(pixels.get(), nullptr, 0);
  // The group's texture is the target for now, and nested masks and copies are cut to its size.
  // Both values must be put back before any return below.
  const int prevW = targetW_, prevH = targetH_;
  targetW_ = w, targetH_ = h;
  if (cpu_) {
    SDL_Surface* previous = target_;
    target_ = pixels.get();
    // Shifted so that the box's corner (x0, y0) falls on pixel (0, 0).
    drawRange(index + 1, c.end, Affine::translate(-x0, -y0) * view);
    target_ = previous;
  } else {
    // Blending onto transparent black leaves the colour multiplied by alpha, as wanted here.
    TexturePtr target(SDL_CreateTexture(output_, kPixelFormat, SDL_TEXTUREACCESS_TARGET, w, h));
    // A nested mask finds its parent's texture here, and must hand it back.
    SDL_Texture* previous = SDL_GetRenderTarget(output_);
    bool read = false;
    if (target && SDL_SetRenderTarget(output_, target.get()) == 0) {
      SDL_SetRenderDrawColor(output_, 0, 0, 0, 0);
      SDL_RenderClear(output_);
      drawRange(index + 1, c.end, Affine::translate(-x0, -y0) * view);
      // Read while the group's texture is still the target, as SDL reads from the current one.
      read = SDL_RenderReadPixels(output_, nullptr, kPixelFormat, pixels->pixels, pixels->pitch) == 0;
    }
    SDL_SetRenderTarget(output_, previous);
    if (!read) {
      targetW_ = prevW, targetH_ = prevH;
      return {};
    }
  }
  targetW_ = prevW, targetH_ = prevH;

  const Affine toMask = (Affine::translate(-x0, -y0) * mm).inverse();
  // Picture pixels for each of the mask's units: 128 pixels on a width of 64 make 2.
  const double ux = maskPixels->w / mask.width, vy = maskPixels->h / mask.height;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch);
    for (int x = 0; x < w; ++x) {
      const Uint32 p = row[x];
      // Transparent pixels stay as they are, which also keeps pa from being 0 in the division
      // below.
      if (!(p >> 24)) continue;
      // Half a pixel in, as the mask is sampled at the pixel's centre.
      const auto q = toMask.apply(engine::Point{x + 0.5, y + 0.5});
      const double shown = sampleMask(*maskPixels, (q.x + mask.width / 2) * ux, (q.y + mask.height / 2) * vy);
      // Colour shrinks along with alpha, so the pixel stays premultiplied: alpha 200 and red 100
      // under a mask of 0.5 become 100 and 50.
      auto scaled = [&](int shift) {
        return static_cast<Uint32>(((p >> shift) & 0xff) * shown + 0.5) << shift;
      };
      const Uint32 a = static_cast<Uint32>((p >> 24) * shown + 0.5);
      if (premultiplied_) {
        row[x] = a << 24 | scaled(16) | scaled(8) | scaled(0);
      } else {
        // Textures are straight alpha here: divide the colour out.
        auto straight = [&](int shift) {
          const Uint32 v = (p >> shift) & 0xff, pa = p >> 24;
          // Red 100 at alpha 200 gives (25500 + 100) / 200, which is 128. The mask is left out, as
          // straight colour does not change with alpha.
          return std::min<Uint32>(255, (v * 255 + pa / 2) / pa) << shift;
        };
        row[x] = a << 24 | straight(16) | straight(8) | straight(0);
      }
    }
  }
  // The pixels already have the form premultiplied_ asks for, so store must not multiply them
  // again.
  return show(*store(key, std::move(pixels), 1, 0, 0, premultiplied_));
}

}  // namespace platform
