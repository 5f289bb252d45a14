#pragma once
// The CPU's path: the frame is kept from one draw to the next, and a new one draws again only the
// rectangles where something changed, moved, came or went: the boxes it covered and the boxes it
// covers now. Every pixel comes out as it would in a frame drawn whole.
//
// The frame is made of units (a leaf outside every mask, or a masked group with all it holds),
// matched with the kept frame's by object, snapshot and order. Each unit drawn again becomes a piece:
// its quad ready to be filtered into any part of the frame, or its copy at the drawn size. The
// rectangles drawn again are cut into cells, each drawn from black, or from the topmost piece that
// covers it with opaque colour; a large part is shared in bands among the drawing's helpers. A picture
// wholly under opaque pieces above it, as a page under closed curtains, or off the output, is not
// decoded until it shows.

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "draw/copy_tiles.hpp"
#include "draw/damage.hpp"
#include "draw/frame_list.hpp"
#include "draw/masks.hpp"
#include "draw/output.hpp"
#include "draw/quads.hpp"
#include "draw/rows_across.hpp"
#include "draw/textures.hpp"
#include "draw/workers.hpp"

namespace draw {

class KeptFrame {
 public:
  KeptFrame(Output& output, const FrameList& list, Textures& textures, Quads& quads, Masks& masks,
            LazyWorkers& helpers)
      : output_(output), list_(list), textures_(textures), quads_(quads), masks_(masks), helpers_(helpers) {}

  // Draws the frame listed into the kept frame and copies what changed to the output; false when it
  // would look as the one on the output.
  bool render();
  // The next frame is drawn whole.
  void drawWhole() { whole_ = true; }
  // Output pixels the last render drew again.
  long long redrawn() const { return redrawn_; }

 private:
  // A leaf outside every mask, or a masked group with all it holds: what a kept frame is compared by.
  struct Unit {
    const engine::DisplayObject* object = nullptr;
    std::size_t command = 0, end = 0;  // its commands
    std::size_t hash = 0;              // of its part of the snapshot
    PixelRect reach;                   // the output pixels it may touch
    bool hidden = false;               // a picture left out under opaque pieces, not yet decoded
  };
  // A quad as the CPU draws it, ready to be drawn into any part of the target.
  struct Piece {
    enum class How : unsigned char { Nothing, Fill, Filter, Copy };
    How how = How::Nothing;
    std::shared_ptr<SDL_Surface> pixels;  // Filter: the texture; Copy: the copy
    std::shared_ptr<CopyTiles> tiles;     // Copy: which parts are filtered, and which clear
    std::shared_ptr<SDL_Surface> source;  // Copy not yet whole: the texture its tiles are filtered from
    std::shared_ptr<RowsAcross> rows;     // Filter: the texture's rows filtered across, kept
    engine::Affine m;
    engine::Box local;
    SDL_FRect uv{0, 0, 1, 1};
    SDL_Color color{255, 255, 255, 255};
    int x = 0, y = 0;  // Copy: its top left corner on the target
    PixelRect reach;   // on the target
    PixelRect opaque;  // what it surely covers with opaque colour, on the target
  };
  // A part of the frame drawn again from the piece from up: all of them, on black, unless covered.
  struct Cell {
    PixelRect rect;
    std::size_t from = 0;
    bool covered = false;
  };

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
  // Whether the command begins such a unit.
  bool hiddenCommand(std::size_t command);
  // The unit's piece can be made without decoding a picture.
  bool atHand(std::size_t unit);
  // The cells that draw the rectangle again, leaving out what lies under opaque pieces; banded, each
  // is a few rows high.
  void cellsOf(const PixelRect& r, bool banded, std::vector<Cell>& cells);
  void drawCell(const Cell& cell) const;
  void upload(const std::vector<PixelRect>& rects);

  // Pieces (pieces.cpp). A quad square to the output that was drawn just so in the frame before is
  // drawn from a copy filtered at the size and sub-pixel place it is drawn at.
  Piece piece(const Quad& q);
  // The masked group that the command begins, its content drawn into its own pixels.
  Piece masked(std::size_t index, const engine::Affine& view);
  // Draws the commands into target_.
  void drawRange(std::size_t begin, std::size_t end, const engine::Affine& view);
  // An empty copy of the quad's texture at the drawn size, to be filtered as its parts are drawn.
  CachedTexture* startCopy(const std::string& key, const Quad& q, int x, int y);
  // Draws the part of p inside target's clip rectangle.
  static void drawPiece(const Piece& p, SDL_Surface& target);
  // A quad square to the output that moves up and down alone, drawn just so across in the frame before,
  // keeps its texture's rows filtered across.
  std::shared_ptr<RowsAcross> rowsFor(const Quad& q, const std::string& source);
  // The output pixels a quad may touch.
  static PixelRect spanOf(const engine::Affine& m, const engine::Box& local);
  // The part of a texture that is surely opaque, for a quad that may hide much of what lies under it:
  // found the first time one is drawn, since finding it reads the texture.
  static SDL_Rect opaqueOf(const CachedTexture& texture, const PixelRect& reach);

  Output& output_;
  const FrameList& list_;
  Textures& textures_;
  Quads& quads_;
  Masks& masks_;
  LazyWorkers& helpers_;

  SurfacePtr frame_;
  TexturePtr frameTexture_;
  SDL_Surface* target_ = nullptr;        // what is drawn into now: frame_ or a mask's surface
  std::vector<Unit> units_, keptUnits_;  // of this frame and of the frame kept
  std::vector<Piece> pieces_;            // of this frame's units, made as they are needed
  std::vector<char> pieceMade_;
  std::vector<char> changed_;  // of this frame's units: not as in the kept frame
  bool whole_ = true;          // the next frame is drawn whole
  std::unordered_set<std::size_t> askedCopies_, askedBefore_;  // copy keys asked for, this frame and the last
  long long redrawn_ = 0;
};

}  // namespace draw
