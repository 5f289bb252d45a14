/*
 * Keeps entries in a list ordered by last use, with an index from key to list node, and evicts
 * from the back while their bytes exceed the budget. List, index and byte totals have to change
 * together. The bytes used in a frame are summed too, and from the last sum spare() works out how
 * much may be held as made ahead.
 */
#include "platform/texture_cache.hpp"

#include <algorithm>
#include <iterator>

namespace platform {

CachedTexture* TextureCache::find(const std::string& key) {
  auto it = index_.find(key);
  if (it == index_.end()) return nullptr;
  // Splicing moves the node without invalidating its iterator, so the index stays right.
  order_.splice(order_.begin(), order_, it->second);
  if (it->second->ahead) spared_ -= it->second->entry.bytes(), it->second->ahead = false;
  used(*it->second);
  return &it->second->entry;
}

void TextureCache::used(Node& node) {
  // The frame stamp makes an entry count once per frame, however often it is found.
  if (node.frame != frame_) frameBytes_ += node.entry.bytes(), node.frame = frame_;
}

void TextureCache::beginFrame() {
  if (frameBytes_) lastFrameBytes_ = partial_ ? std::max(lastFrameBytes_, frameBytes_) : frameBytes_;
  partial_ = false;
  frameBytes_ = 0;
  ++frame_;
}

CachedTexture* TextureCache::put(const std::string& key, CachedTexture entry) {
  if (auto it = index_.find(key); it != index_.end()) {
    bytes_ -= it->second->entry.bytes();
    if (it->second->ahead) spared_ -= it->second->entry.bytes();
    order_.erase(it->second);
    index_.erase(it);
  }
  bytes_ += entry.bytes();
  entry.id = ++lastId_;
  order_.push_front({key, std::move(entry)});
  index_[key] = order_.begin();
  used(order_.front());
  trim();
  return &order_.front().entry;
}

void TextureCache::makeRoom(std::size_t incoming) {
  trim(incoming);
}

void TextureCache::trim(std::size_t incoming) {
  // Stored, the newest entry stays even when it alone is over the budget: it is about to be drawn.
  // Room for entries to come may take them all. Those made ahead go last.
  if (order_.empty()) return;
  // With a budget of 100 and 30 incoming, entries are evicted down to 70; incoming above the
  // budget gives 0, not a wrapped value.
  const std::size_t keep = budget_ - std::min(budget_, incoming);
  auto last = [&] { return incoming ? order_.begin() : std::next(order_.begin()); };
  for (bool spareAhead : {true, false}) {
    for (auto it = order_.end(); bytes_ > keep && it != last();) {
      const auto older = std::prev(it);
      if (spareAhead && older->ahead) {
        it = older;
        continue;
      }
      bytes_ -= older->entry.bytes();
      if (older->ahead) spared_ -= older->entry.bytes();
      index_.erase(older->key);
      order_.erase(older);
    }
  }
}

bool TextureCache::spare(const std::string& key, bool madeAhead) {
  auto it = index_.find(key);
  if (it == index_.end()) return false;
  order_.splice(order_.begin(), order_, it->second);
  Node& node = *it->second;
  if (madeAhead && node.frame == frame_) frameBytes_ -= node.entry.bytes(), node.frame = 0;
  // With a budget of 80 and 50 used last frame, room is 80 - (50 + 10) = 20, below the cap of half
  // the budget.
  const std::size_t room = budget_ - std::min(budget_, lastFrameBytes_ + budget_ / 8);
  if (!node.ahead && spared_ + node.entry.bytes() <= std::min(budget_ / 2, room)) {
    node.ahead = true;
    spared_ += node.entry.bytes();
  }
  return true;
}

void TextureCache::spareNoLonger() {
  for (auto& node : order_) node.ahead = false;
  spared_ = 0;
}

void TextureCache::clear() {
  order_.clear();
  index_.clear();
  bytes_ = spared_ = 0;
}

}  // namespace platform
