#pragma once
// Draws the display tree into an SDL renderer. The stage is stretched to the whole output in each
// direction on its own, at the output's full pixel resolution.
//
// Every leaf becomes a textured quad under its full transform, so turned and skewed pictures come out
// right. Pictures are drawn from half-size copies when shown small, shapes and texts are rasterised
// smooth at the size they appear, and all textures carry colour into their transparent edges, so
// filtering shows no dark fringe. A frame whose drawing would be the same as the last one's is not
// drawn again.
//
// The renderer coordinates its parts, each with a header of its own:
//   frame_list.hpp     the walk over the tree: the commands of a frame and the snapshot of them
//   textures.hpp       the texture cache, and the pictures' half-size levels planned, decoded, stored
//   quads.hpp          the quad of each kind of leaf, and the pictures a frame decodes together
//   masks.hpp          masked groups, drawn into pixels that the mask multiplies
//   geometry_path.hpp  the quads as SDL geometry, for a renderer that filters (a GPU)
//   kept_frame.hpp     the quads drawn by the CPU into a frame it keeps and draws again where it changed
//   output.hpp         which of the two paths an output takes, and how its textures hold alpha

#include <SDL.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "draw/frame_list.hpp"
#include "draw/geometry_path.hpp"
#include "draw/masks.hpp"
#include "draw/output.hpp"
#include "draw/pictures.hpp"
#include "draw/quads.hpp"
#include "draw/textures.hpp"
#include "draw/workers.hpp"
#include "engine/display.hpp"
#include "engine/engine.hpp"

namespace draw {

class KeptFrame;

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
  void invalidate();
  // Drops every texture, e.g. after the device lost them.
  void resetTextures();

  // The visible leaves of the tree as it is now, in drawing order. Their objects are good until the
  // tree next changes.
  const std::vector<DrawItem>& collect();
  const std::vector<DrawItem>& items() const { return list_.items(); }

  // For getting pictures ready before a frame needs them (preload.hpp). beforeDraw runs on the
  // drawing thread at the start of every frame, drawn or not; pictureMade hears of each picture level
  // the renderer had to decode itself, as it starts, when the cache has made room for it and for the
  // picture decoded whole on the way.
  std::function<void()> beforeDraw;
  std::function<void(const std::string& path, int level)> pictureMade;
  bool drawsOnCpu() const { return output_.cpu; }
  // Textures, and the pictures made ahead for them, hold premultiplied colour.
  bool premultipliesTextures() const { return output_.premultiplied; }
  SDL_Point outputSize() const;
  bool hasPictureLevel(const std::string& path, int level) const {
    return textures_.cache().contains(levelKey(path, level));
  }
  // Spares a cached picture level for a page about to draw it, as if it had just been made ahead;
  // false when it is not cached.
  bool holdPictureLevel(const std::string& path, int level) {
    return textures_.cache().spare(levelKey(path, level));
  }
  // Stores a picture level made elsewhere as the renderer makes it: halved, padded and bled, and
  // premultiplied where textures are. It is spared by the cache until first drawn, or until
  // spareNoLonger() when another page is coming. On the CPU, opaque is its part found all opaque, when
  // it was.
  void keepPictureLevel(const std::string& path, int level, SurfacePtr prepared,
                        std::optional<SDL_Rect> opaque = std::nullopt) {
    textures_.keepPictureLevel(path, level, std::move(prepared), opaque);
  }
  void spareNoLonger() { textures_.cache().spareNoLonger(); }
  // Evicts from the cache so that pictures of so many bytes, being made elsewhere, fit beside it.
  void makeRoom(std::size_t bytes) { textures_.cache().makeRoom(bytes); }
  // The bytes of a picture level in the cache; 0 for a picture that is not there.
  std::size_t pictureLevelBytes(const std::string& path, int level) {
    return textures_.pictureLevelBytes(path, level);
  }
  // The texture size of a picture level, pad included: as made, or as halving would make it.
  SDL_Point levelSize(const std::string& path, int level) { return textures_.levelSize(path, level); }
  static int levelOf(double shrink, double pw, double ph) { return Textures::levelOf(shrink, pw, ph); }
  static std::string levelKey(const std::string& path, int level) { return Textures::levelKey(path, level); }

  std::size_t cacheBytes() const { return textures_.cache().bytes(); }
  std::size_t cacheBudget() const { return textures_.cache().budget(); }
  // Leaves in the tree as last looked at: those of the frame last drawn, when it drew.
  std::size_t drawnLeaves() const { return list_.leaves(); }
  // Output pixels the last draw drew again on the CPU: all of them when it drew the whole frame.
  long long redrawnPixels() const;

 private:
  void gather(bool listing);
  // Draws and presents the frame gathered; false when it would look as the one on the output.
  bool render();

  Output output_;
  engine::GroupRef root_;
  engine::StageSize stage_;
  FrameList list_;
  Textures textures_;
  Quads quads_;
  Masks masks_;
  LazyWorkers helpers_;  // share large frames and decoding
  GeometryPath geometry_;
  std::unique_ptr<KeptFrame> kept_;  // on the CPU
};

}  // namespace draw
