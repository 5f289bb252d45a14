#pragma once
// Masked groups: the group is drawn into pixels the size of its mask's box, and the mask's luminance
// multiplies their alpha on the CPU. That works on every renderer, the software one included, and is
// done only when the group or the mask changed: the masked pixels are cached by what they follow from.

#include <SDL.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "draw/frame_list.hpp"
#include "draw/output.hpp"
#include "draw/pictures.hpp"
#include "draw/textures.hpp"

namespace draw {

class Masks {
 public:
  Masks(Output& output, Textures& textures, Pictures& pictures)
      : output_(output), textures_(textures), pictures_(pictures) {}

  // The group's masked pixels and where they go on the target.
  struct Masked {
    const CachedTexture* texture = nullptr;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  // The masked group that command c begins, whose part of the snapshot is snapshot, under view. Its
  // content is drawn, when the cache does not have it, by draw(into, view): on the CPU into the
  // surface given, else into the output's render target (into is then null), under the view given.
  std::optional<Masked> draw(
      const FrameList::Command& c, std::string_view snapshot, const engine::Affine& view,
      const std::function<void(SDL_Surface* into, const engine::Affine& view)>& content);

 private:
  const SDL_Surface* maskSurface(const std::string& path);

  Output& output_;
  Textures& textures_;
  Pictures& pictures_;
  std::map<std::string, SurfacePtr> masks_;
};

}  // namespace draw
