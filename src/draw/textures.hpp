#pragma once
// Every texture a frame draws with, in one cache under a budget: made from surfaces (premultiplied
// where the output's textures are), and the pictures' half-size levels, planned for the size a
// picture is drawn at, decoded, padded and bled, alone or several at once on the drawing's helpers.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "draw/output.hpp"
#include "draw/pictures.hpp"
#include "draw/texture_cache.hpp"
#include "draw/workers.hpp"
#include "engine/display.hpp"

namespace draw {

class Textures {
 public:
  Textures(const Output& output, Pictures& pictures, std::size_t budget);

  TextureCache& cache() { return cache_; }
  const TextureCache& cache() const { return cache_; }
  // A texture from a surface of straight alpha (or already premultiplied, where textures are), or an
  // entry without one when the surface is null.
  CachedTexture* store(const std::string& key, SurfacePtr surface, double scale = 1, int originX = 0,
                       int originY = 0, bool premultiplied = false);

  // Which file and which half-size copy of it a picture is drawn from under m, and its cache key. The
  // file is the picture's small copy where the picture is drawn small on the stage (Pictures::drawnFrom).
  struct PicturePlan {
    bool ok = false;
    double pw = 0, ph = 0;  // the picture's own pixels
    engine::Box part;       // the part drawn, in those pixels
    std::string path;       // the file drawn from
    int level = 0;
    std::string key;
  };
  PicturePlan plan(const engine::Image& img, const engine::Affine& m);
  // The half-size copy drawn for a picture of pw x ph pixels shrunk by shrink texels an output pixel:
  // the smallest that is not enlarged by more than a quarter.
  static int levelOf(double shrink, double pw, double ph);
  static std::string levelKey(const std::string& path, int level);
  // Where the planned picture lies in its copy of w x h pixels, pad included: the quad's own box and
  // the part of the texture it shows.
  static void layout(const engine::Image& img, const PicturePlan& p, int w, int h, engine::Box& local,
                     SDL_FRect& uv);
  // The texture size of a picture level, pad included: as made, or as halving would make it.
  SDL_Point levelSize(const std::string& path, int level);
  // The bytes of a picture level in the cache, made or to be made.
  std::size_t pictureLevelBytes(const std::string& path, int level);
  // The size of the level cached under key when it was last made, which it keeps after it has left
  // the cache; null when it was never made. As many as there are pictures and levels, a few bytes each.
  const SDL_Point* madeSize(const std::string& key) const;

  // The picture halved level times, cached under key.
  CachedTexture* pictureLevel(const std::string& key, const std::string& path, int level);
  // Stores a picture level made elsewhere as pictureLevel makes it, premultiplied where textures are;
  // spared by the cache until first drawn.
  void keepPictureLevel(const std::string& path, int level, SurfacePtr prepared,
                        std::optional<SDL_Rect> opaque);
  // The picture halved level times, padded and bled; on any thread.
  SurfacePtr decodeLevel(const std::string& path, int level) const;

  // Picture levels decoded together, so that a new page waits for the slowest of them rather than for
  // them all: room is made for them first, then they are decoded on the helpers and stored.
  struct LevelJob {
    std::string key, path;
    int level = 0;
    SurfacePtr surface;
    std::optional<SDL_Rect> opaque;  // on the CPU, found while decoding
  };
  void decodeTogether(std::vector<LevelJob>& jobs, LazyWorkers& helpers);

  // Hears of each picture level decoded here, as it starts, once the cache has made room for it and
  // for the picture decoded whole on the way.
  std::function<void(const std::string& path, int level)> pictureMade;

 private:
  // Stores a picture level, with its opaque part when it was found, and remembers its size.
  CachedTexture* storeLevel(const std::string& key, SurfacePtr surface, bool premultiplied,
                            std::optional<SDL_Rect> opaque);

  const Output& output_;
  Pictures& pictures_;
  TextureCache cache_;
  std::unordered_map<std::string, SDL_Point> levelSizes_;
};

}  // namespace draw
