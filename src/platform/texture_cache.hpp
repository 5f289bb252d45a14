#pragma once
// Textures kept for drawing, under a byte budget: when a new one would go over it, the ones used
// longest ago go first. An entry without a texture remembers that a picture could not be made.
//
// On the CPU an entry's pixels are shared, so what a frame is drawing stays whole even if the entry
// leaves the cache before the frame ends.

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/sdl.hpp"

namespace platform {

class CopyTiles;
class RowsAcross;

struct CachedTexture {
  TexturePtr texture;                   // for a renderer that draws on the GPU
  std::shared_ptr<SDL_Surface> pixels;  // for drawing on the CPU
  // A copy at the drawn size, filtered a tile at a time as its tiles are drawn.
  std::shared_ptr<CopyTiles> tiles;
  // A texture's rows filtered across, kept for a quad that moves up and down.
  std::shared_ptr<RowsAcross> rows;
  bool valid() const { return texture || pixels || rows; }
  int width = 0, height = 0;  // of the texture, in pixels
  double scale = 1;           // pixels per unit of the thing drawn, for shapes and texts
  int originX = 0, originY = 0;
  SDL_Rect opaque{0, 0, 0, 0};  // on the CPU: a part of its pixels that are all opaque
  std::uint64_t id = 0;         // given by the cache, never the same twice
  std::size_t bytes() const { return valid() ? static_cast<std::size_t>(width) * height * 4 : 0; }
};

class TextureCache {
 public:
  explicit TextureCache(std::size_t budget) : budget_(budget) {}

  // The entry, now the most recently used; null when there is none.
  CachedTexture* find(const std::string& key);
  // Stores the entry and evicts others to stay within the budget; gives the stored entry.
  CachedTexture* put(const std::string& key, CachedTexture entry);
  void clear();

  std::size_t bytes() const { return bytes_; }
  std::size_t budget() const { return budget_; }
  std::size_t size() const { return index_.size(); }

 private:
  struct Node {
    std::string key;
    CachedTexture entry;
  };
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::uint64_t lastId_ = 0;
  std::list<Node> order_;  // most recently used first
  std::unordered_map<std::string, std::list<Node>::iterator> index_;
};

}  // namespace platform
