#pragma once
// Draws the display tree into an SDL renderer. The stage is stretched to the whole output in each
// direction on its own, at the output's full pixel resolution.
//
// Every leaf becomes a textured quad under its full transform, so turned and skewed pictures come out
// right. Pictures are drawn from half-size copies when shown small, shapes and texts are rasterised
// smooth at the size they appear, and all textures carry colour into their transparent edges, so
// filtering shows no dark fringe. On SDL's software renderer, whose triangles are not filtered, the
// same quads are drawn on the CPU instead. A frame whose drawing would be the same as the last one's is not
// drawn again.
//
// On the CPU the last frame is kept, and a new one draws again only the rectangles where something
// changed, moved, came or went: the boxes it covered and the boxes it covers now. Every pixel comes out
// as it would in a frame drawn whole. A picture wholly under opaque pieces above it, as a page under
// closed curtains, or off the output, is not decoded until it shows.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/display.hpp"
#include "engine/engine.hpp"
#include "platform/damage.hpp"
#include "platform/pictures.hpp"
#include "platform/texture_cache.hpp"

namespace platform {

class Workers;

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

// How the quads reach the output: filtered on the CPU into one frame that is then copied out, or as
// SDL geometry, which the renderer filters itself. By default the CPU draws for SDL's software
// renderer, whose triangles sample the nearest texel, and the renderer draws otherwise.
enum class DrawingPath { Automatic, Cpu, Geometry };

// How an output gets its quads. Textures are premultiplied wherever they are filtered: on the CPU, and
// as geometry blended by a premultiplied blend mode, so that a see-through texel filtered beside an
// opaque one adds only its own colour, as much as it covers. A renderer that filters its textures but
// cannot take that blend mode is drawn on the CPU. SDL's software renderer, when made to draw geometry,
// takes the nearest texel and filters nothing, so it may blend straight alpha.
struct PathChoice {
  bool cpu = false;            // the CPU draws the quads
  bool premultiplied = false;  // textures hold premultiplied colour
  friend bool operator==(const PathChoice&, const PathChoice&) = default;
};
PathChoice choosePath(DrawingPath asked, bool softwareOutput, bool takesPremultipliedBlend);
// The blend mode of premultiplied colour: the source as it is, over what lies under it.
SDL_BlendMode premultipliedBlend();

class Renderer {
 public:
  static constexpr std::size_t kDefaultBudget = std::size_t{80} << 20;

  Renderer(SDL_Renderer* output, engine::GroupRef root, Pictures& pictures, engine::StageSize stage = {},
           std::size_t budget = kDefaultBudget, DrawingPath path = DrawingPath::Automatic);
  ~Renderer();

  // Draws and presents the tree unless it would look as it did when last drawn; true when it drew.
  bool drawIfChanged();
  // Draws and presents the tree, changed or not.
  void draw();
  // The next drawIfChanged draws, and draws the whole frame, e.g. after the window was uncovered.
  void invalidate() {
    last_.clear();
    whole_ = true;
  }
  // Drops every texture, e.g. after the device lost them.
  void resetTextures();

  // The visible leaves of the tree as it is now, in drawing order. Their objects are good until the
  // tree next changes.
  const std::vector<DrawItem>& collect();
  const std::vector<DrawItem>& items() const { return items_; }

  // For getting pictures ready before a frame needs them (preload.hpp). beforeDraw runs on the
  // drawing thread at the start of every frame, drawn or not; pictureMade hears of each picture level
  // the renderer had to decode itself, as it starts, when the cache has made room for it and for the
  // picture decoded whole on the way.
  std::function<void()> beforeDraw;
  std::function<void(const std::string& path, int level)> pictureMade;
  bool drawsOnCpu() const { return cpu_; }
  // Textures, and the pictures made ahead for them, hold premultiplied colour.
  bool premultipliesTextures() const { return premultiplied_; }
  SDL_Point outputSize() const;
  bool hasPictureLevel(const std::string& path, int level) const {
    return cache_.contains(levelKey(path, level));
  }
  // Spares a cached picture level for a page about to draw it, as if it had just been made ahead;
  // false when it is not cached.
  bool holdPictureLevel(const std::string& path, int level) { return cache_.spare(levelKey(path, level)); }
  // Stores a picture level made elsewhere as pictureLevel makes it: halved, padded and bled, and
  // premultiplied where textures are. It is spared by the cache until first drawn, or until
  // spareNoLonger() when another page is coming.
  // On the CPU, opaque is its part found all opaque, when it was.
  void keepPictureLevel(const std::string& path, int level, SurfacePtr prepared,
                        std::optional<SDL_Rect> opaque = std::nullopt);
  void spareNoLonger() { cache_.spareNoLonger(); }
  // Evicts from the cache so that pictures of so many bytes, being made elsewhere, fit beside it.
  void makeRoom(std::size_t bytes) { cache_.makeRoom(bytes); }
  // The bytes of a picture level in the cache; 0 for a picture that is not there.
  std::size_t pictureLevelBytes(const std::string& path, int level);
  // The texture size of a picture level, pad included: as made, or as halving would make it.
  SDL_Point levelSize(const std::string& path, int level);
  // The half-size copy drawn for a picture of pw x ph pixels shrunk by shrink texels an output pixel.
  static int levelOf(double shrink, double pw, double ph);
  static std::string levelKey(const std::string& path, int level);

  std::size_t cacheBytes() const { return cache_.bytes(); }
  std::size_t cacheBudget() const { return cache_.budget(); }
  // Leaves in the tree as last looked at: those of the frame last drawn, when it drew.
  std::size_t drawnLeaves() const { return drawn_; }
  // Output pixels the last draw drew again on the CPU: all of them when it drew the whole frame.
  long long redrawnPixels() const { return redrawn_; }

 private:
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
  // A leaf outside every mask, or a masked group with all it holds: what a kept frame is compared by.
  struct Unit {
    const engine::DisplayObject* object = nullptr;
    std::size_t command = 0, end = 0;  // its commands
    std::size_t hash = 0;              // of its part of the snapshot
    PixelRect reach;                   // the output pixels it may touch
    bool hidden = false;               // a picture left out under opaque pieces, not yet decoded
  };
  // What a leaf draws: one quad, of a texture or of one colour.
  struct Quad {
    bool shows = false;
    const CachedTexture* texture = nullptr;  // null: filled with the colour
    engine::Affine m;
    engine::Box local;
    SDL_FRect uv{0, 0, 1, 1};
    SDL_Color color{255, 255, 255, 255};
    std::string source;                   // names the texture for its copies; empty: named by its id
    const CachedTexture* copy = nullptr;  // on the CPU: its copy at the drawn size, found without the texture
    int x = 0, y = 0;                     // where the copy goes
  };
  // A quad as the CPU draws it, ready to be drawn into any part of the target.
  struct Piece {
    enum class How : unsigned char { Nothing, Fill, Filter, Copy };
    How how = How::Nothing;
    std::shared_ptr<SDL_Surface> pixels;  // Filter: the texture; Copy: the copy
    std::shared_ptr<CopyTiles> tiles;     // Copy: which parts are filtered, and which clear
    std::shared_ptr<RowsAcross> rows;     // Filter: the texture's rows filtered across, kept
    engine::Affine m;
    engine::Box local;
    SDL_FRect uv{0, 0, 1, 1};
    SDL_Color color{255, 255, 255, 255};
    int x = 0, y = 0;  // Copy: its top left corner on the target
    PixelRect reach;   // on the target
    PixelRect opaque;  // what it surely covers with opaque colour, on the target
  };

  void gather(bool listing);
  // Draws and presents the frame gathered; false when it would look as the one on the output.
  bool render();
  bool renderCpu();
  void visit(const engine::DisplayObject& obj, const engine::Affine& parent, double alpha,
             engine::Color tint);
  void record(const Command& c);

  // The leaves and masked groups of the frame, and which of them differ from the kept frame's; the
  // boxes of what went or changed are added to damage.
  void listUnits();
  std::vector<char> compareUnits(Damage& damage);
  Piece& unitPiece(std::size_t unit);
  // Whether the unit is a picture that would have to be decoded and lies wholly off the output or under
  // opaque pieces above it that need no decoding: it would add nothing to the frame. When it does, its
  // piece draws nothing and reaches where the picture lies, so that the frame draws there again once
  // the picture shows.
  bool hiddenPicture(std::size_t unit);
  // The unit's piece can be made without decoding a picture.
  bool atHand(std::size_t unit);
  // A part of the frame drawn again from the piece from up: all of them, on black, unless covered.
  struct Cell {
    PixelRect rect;
    std::size_t from = 0;
    bool covered = false;
  };
  // The cells that draw the rectangle again, leaving out what lies under opaque pieces; banded, each
  // is a few rows high.
  void cellsOf(const PixelRect& r, bool banded, std::vector<Cell>& cells);
  void drawCell(const Cell& cell) const;
  void upload(const std::vector<PixelRect>& rects);

  void drawRange(std::size_t begin, std::size_t end, const engine::Affine& view);
  Quad leafQuad(const Command& c, const engine::Affine& m);
  static Quad textured(const CachedTexture* texture, const engine::Affine& m, const engine::Box& local,
                       SDL_Color color);
  Quad imageQuad(const engine::Image& img, const engine::Affine& m, SDL_Color color);
  Quad textQuad(const engine::Text& text, const engine::Affine& m, SDL_Color color);
  Quad rectQuad(const engine::Rect& rect, const engine::Affine& m, SDL_Color color);
  Quad circleQuad(const engine::Circle& circle, const engine::Affine& m, SDL_Color color);
  Quad lineQuad(const engine::Line& line, const engine::Affine& m, SDL_Color color);
  // The masked group's pixels on the CPU, or drawn into the output by the renderer.
  Piece drawMasked(std::size_t index, const engine::Affine& view);
  // A texture from a surface of straight alpha (or already premultiplied, where textures are), or an
  // entry without one when the surface is null.
  CachedTexture* store(const std::string& key, SurfacePtr surface, double scale = 1, int originX = 0,
                       int originY = 0, bool premultiplied = false);
  // Which half-size copy of a picture is drawn under m, and its cache key.
  struct PicturePlan {
    bool ok = false;
    double pw = 0, ph = 0;  // the picture's own pixels
    engine::Box part;       // the part drawn, in those pixels
    int level = 0;
    std::string key;
  };
  PicturePlan plan(const engine::Image& img, const engine::Affine& m);
  // Where the planned picture lies in its copy of w x h pixels, pad included: the quad's own box and
  // the part of the texture it shows.
  static void layout(const engine::Image& img, const PicturePlan& p, int w, int h, engine::Box& local,
                     SDL_FRect& uv);
  // The cache key of the planned picture's copy at the drawn size under m, with the quad's box, the
  // part of the texture it shows and where the copy goes; empty when it gets none or its texture's
  // size is not known yet (on the CPU a copy is found without its texture, which may have left).
  std::string knownCopyKey(const engine::Image& img, const PicturePlan& p, const engine::Affine& m,
                           engine::Box& local, SDL_FRect& uv, int& x, int& y) const;
  // Decodes the pictures that the commands marked wanted draw for the first time on several threads at
  // once, so a new page waits for the slowest of them rather than for them all.
  void prefetch(const std::vector<char>& wanted);
  // The picture halved level times, cached under key.
  CachedTexture* pictureLevel(const std::string& key, const std::string& path, int level);
  // The picture halved level times, padded and bled; on any thread.
  SurfacePtr decodeLevel(const std::string& path, int level) const;
  // Stores a picture level, with its opaque part when it was found, and remembers its size.
  CachedTexture* storeLevel(const std::string& key, SurfacePtr surface, bool premultiplied,
                            std::optional<SDL_Rect> opaque);
  const SDL_Surface* maskSurface(const std::string& path);
  // A quad as the renderer draws it.
  void geometry(const Quad& q);
  // A quad as the CPU draws it. A quad square to the output that was drawn just so in the frame before
  // is drawn from a copy filtered at the size and sub-pixel place it is drawn at.
  Piece piece(const Quad& q);
  // An empty copy of the quad's texture at the drawn size, to be filtered as its parts are drawn.
  CachedTexture* startCopy(const std::string& key, const Quad& q, int x, int y);
  // Draws the part of p inside target's clip rectangle.
  static void drawPiece(const Piece& p, SDL_Surface& target);
  // A quad square to the output that moves up and down alone, drawn just so across in the frame before,
  // keeps its texture's rows filtered across.
  std::shared_ptr<RowsAcross> rowsFor(const Quad& q, const std::string& source);
  // The cache key of such a copy, and its place; empty when the quad gets none.
  std::string copyKey(const std::string& source, const engine::Affine& m, const engine::Box& local,
                      SDL_FRect uv, int& x, int& y) const;

  SDL_Renderer* output_;
  bool softwareOutput_ = false;  // the output is SDL's software renderer
  bool cpu_ = false;             // drawing on the CPU into frame_, for the software renderer
  bool premultiplied_ = false;   // textures hold premultiplied colour (choosePath)
  bool keptOutput_ = false;      // the output keeps its pixels from one present to the next
  SurfacePtr frame_;
  TexturePtr frameTexture_;
  SDL_Surface* target_ = nullptr;  // what the CPU draws into now: frame_ or a mask's surface
  engine::GroupRef root_;
  Pictures& pictures_;
  engine::StageSize stage_;
  TextureCache cache_;
  std::map<std::string, SurfacePtr> masks_;

  int outW_ = 0, outH_ = 0;
  int targetW_ = 0, targetH_ = 0;  // of what is drawn into now: the output or a mask's texture
  bool listing_ = false;           // gather() also lists the items
  std::vector<Command> commands_;
  std::vector<DrawItem> items_;
  std::string snapshot_, last_;
  std::vector<Unit> units_, keptUnits_;  // of this frame and of the frame kept
  std::vector<Piece> pieces_;            // of this frame's units, made as they are needed
  std::vector<char> pieceMade_;
  std::vector<char> changed_;         // of this frame's units: not as in the kept frame
  bool whole_ = true;                 // the next frame on the CPU is drawn whole
  std::unique_ptr<Workers> workers_;  // that share large frames and decoding, made when first needed
  std::unordered_set<std::size_t> askedCopies_, askedBefore_;  // copy keys asked for, this frame and the last
  // The texture size of each picture level made so far, so a copy can be found without its source.
  // As many as there are pictures and levels, a few bytes each.
  std::unordered_map<std::string, SDL_Point> levelSizes_;
  std::size_t drawn_ = 0;
  long long redrawn_ = 0;
};

}  // namespace platform
