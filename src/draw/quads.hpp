#pragma once
// What each kind of leaf draws: one quad, of a texture or of one colour, under the leaf's transform.
// A picture is drawn from the half-size level that suits its size, or on the CPU from its copy at the
// drawn size when one is at hand; texts and shapes are rasterised smooth at the size they appear.
// Before a frame, the pictures its leaves draw for the first time are decoded together.

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "draw/frame_list.hpp"
#include "draw/output.hpp"
#include "draw/pictures.hpp"
#include "draw/textures.hpp"

namespace draw {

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

// The cache key of the copy of a quad square to the output at its drawn size, and where the copy
// goes; empty when it gets none (only the CPU draws from such copies, and only the part on the target).
std::string copyKey(const Output& output, const std::string& source, const engine::Affine& m,
                    const engine::Box& local, SDL_FRect uv, int& x, int& y);

class Quads {
 public:
  Quads(const Output& output, Textures& textures, Pictures& pictures)
      : output_(output), textures_(textures), pictures_(pictures) {}

  // The quad of a leaf's command drawn under m.
  Quad of(const FrameList::Command& c, const engine::Affine& m);
  static Quad textured(const CachedTexture* texture, const engine::Affine& m, const engine::Box& local,
                       SDL_Color color);
  // The cache key of the planned picture's copy at the drawn size under m, with the quad's box, the
  // part of the texture it shows and where the copy goes; empty when it gets none or its texture's
  // size is not known yet (on the CPU a copy is found without its texture, which may have left).
  std::string knownCopyKey(const engine::Image& img, const Textures::PicturePlan& p, const engine::Affine& m,
                           engine::Box& local, SDL_FRect& uv, int& x, int& y) const;
  // Whether the planned picture is drawn under m from its copy at the drawn size without decoding: the
  // copy is whole, or its picture is cached for the tiles not yet filtered. The order of use stays.
  bool copyAtHand(const engine::Image& img, const Textures::PicturePlan& p, const engine::Affine& m) const;
  // Decodes together the pictures that the commands marked wanted draw and that are not at hand,
  // but for those that leftOut(command) leaves out of the frame.
  void prefetch(const FrameList& frame, const std::vector<char>& wanted,
                const std::function<bool(std::size_t command)>& leftOut, LazyWorkers& helpers);

 private:
  Quad imageQuad(const engine::Image& img, const engine::Affine& m, SDL_Color color);
  Quad textQuad(const engine::Text& text, const engine::Affine& m, SDL_Color color);
  Quad rectQuad(const engine::Rect& rect, const engine::Affine& m, SDL_Color color);
  Quad circleQuad(const engine::Circle& circle, const engine::Affine& m, SDL_Color color);
  Quad lineQuad(const engine::Line& line, const engine::Affine& m, SDL_Color color);

  const Output& output_;
  Textures& textures_;
  Pictures& pictures_;
};

}  // namespace draw
