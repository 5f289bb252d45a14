#pragma once
// Textures kept for drawing, under a byte budget: when a new one would go over it, the ones used
// longest ago go first, but for those made ahead of a page that has not yet used them, those the
// frame being drawn has used, and those that a copy not yet whole is still filtered from, which go
// after it. An entry without a texture remembers that a picture could not be made.
//
// On the CPU an entry's pixels are shared, so what a frame is drawing stays whole even if the entry
// leaves the cache before the frame ends.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "draw/sdl.hpp"

namespace draw {

class CopyTiles;
class RowsAcross;

// A surface that the cache and the frames drawing from it share, freed by SDL however it is set.
struct SharedSurface : std::shared_ptr<SDL_Surface> {
  SharedSurface() = default;
  SharedSurface(SurfacePtr s) : std::shared_ptr<SDL_Surface>(std::move(s)) {}
  SharedSurface(std::shared_ptr<SDL_Surface> s) : std::shared_ptr<SDL_Surface>(std::move(s)) {}
  void reset(SDL_Surface* s = nullptr) { std::shared_ptr<SDL_Surface>::reset(s, SdlDeleter{}); }
};

struct CachedTexture {
  TexturePtr texture;    // for a renderer that draws on the GPU
  SharedSurface pixels;  // for drawing on the CPU
  // A copy at the drawn size, filtered a tile at a time as its tiles are drawn, from a texture it does
  // not hold.
  std::shared_ptr<CopyTiles> tiles;
  std::uint64_t from = 0;  // a copy: the id of the entry it is filtered from
  // A texture's rows filtered across, kept for a quad that moves up and down.
  std::shared_ptr<RowsAcross> rows;
  bool valid() const { return texture || pixels || rows; }
  int width = 0, height = 0;  // of the texture, in pixels
  double scale = 1;           // pixels per unit of the thing drawn, for shapes and texts
  int originX = 0, originY = 0;
  // On the CPU: a part of its pixels that are all opaque, found when first asked for.
  mutable SDL_Rect opaque{0, 0, 0, 0};
  mutable bool opaqueFound = false;
  std::uint64_t id = 0;  // given by the cache, never the same twice
  std::size_t bytes() const { return valid() ? static_cast<std::size_t>(width) * height * 4 : 0; }
};

class TextureCache {
 public:
  explicit TextureCache(std::size_t budget) : budget_(budget) {}

  // The entry, now the most recently used; null when there is none. Unneeded: the frame could draw
  // without it from entries it has found already, as a copy of a picture it has drawn from, so it adds
  // nothing to the room that the frames to come need.
  enum class Use { Needed, Unneeded };
  CachedTexture* find(const std::string& key, Use use = Use::Needed);
  // Whether there is an entry, leaving the order of use as it is.
  bool contains(const std::string& key) const { return index_.count(key) > 0; }
  // The entry, leaving the order of use as it is; null when there is none.
  const CachedTexture* peek(const std::string& key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &it->second->entry;
  }
  // Stores the entry and evicts others to stay within the budget; gives the stored entry.
  CachedTexture* put(const std::string& key, CachedTexture entry, Use use = Use::Needed);
  // Evicts as put would, so that entries of so many bytes more stay within the budget: room made
  // before pictures are decoded, so that the cache and what is being made for it are bounded
  // together rather than the cache alone.
  void makeRoom(std::size_t incoming);
  // A frame begins. The most that one of the last half second's frames needed of what it found and
  // made is the room the frames to come need: a frame drawn again in part uses only what lies where it
  // changed, and one that drew nothing, nothing. Entries that could not be spared yet are spared if
  // there is room now.
  void beginFrame();
  // The entry, wanted by a page about to come, becomes the most recently used, and is evicted only
  // when nothing else is left to go, until it is first found or spareNoLonger() is called. At most
  // half the budget is spared so, and never what the frames to come need with an eighth of the budget
  // besides: the page on screen keeps its own. An entry without room is spared once there is room. An
  // entry just made ahead (madeAhead) does not count as used by this frame. False when there is no
  // such entry.
  bool spare(const std::string& key, bool madeAhead = false);
  void spareNoLonger();
  std::size_t spared() const { return spared_; }
  void clear();

  std::size_t bytes() const { return bytes_; }
  std::size_t budget() const { return budget_; }
  std::size_t size() const { return index_.size(); }

 private:
  struct Node {
    std::string key;
    CachedTexture entry;
    bool ahead = false;
    std::uint64_t frame = 0;    // the last frame that used it
    std::uint64_t counted = 0;  // the last frame that needed it
  };
  void used(Node& node, Use use);
  // The bytes that could be spared besides.
  std::size_t roomToSpare() const;
  // Spares the node if there is room; true when it is spared.
  bool spareIfRoom(Node& node);
  void drop(std::list<Node>::iterator node);
  // A copy in the cache, not yet whole, is still filtered from the node's texture.
  bool feedsACopy(const Node& node);
  void trim(std::size_t incoming = 0);
  std::size_t budget_;
  std::size_t bytes_ = 0, spared_ = 0;
  std::uint64_t frame_ = 1;
  std::size_t frameBytes_ = 0;
  std::deque<std::size_t> recentBytes_;      // what each of the last frames used: none if it drew nothing
  std::size_t need_ = 0;                     // the most of them
  std::unordered_set<std::string> waiting_;  // wanted ahead and not yet spared
  std::uint64_t lastId_ = 0;
  std::list<Node> order_;  // most recently used first
  std::unordered_map<std::string, std::list<Node>::iterator> index_;
  std::unordered_map<std::uint64_t, std::vector<std::string>>
      copiesFrom_;  // copy keys by the id they are made from
};

}  // namespace draw
