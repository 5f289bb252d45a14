#include "platform/texture_cache.hpp"

#include <iterator>

namespace platform {

CachedTexture* TextureCache::find(const std::string& key) {
  auto it = index_.find(key);
  if (it == index_.end()) return nullptr;
  order_.splice(order_.begin(), order_, it->second);
  if (it->second->ahead) spared_ -= it->second->entry.bytes(), it->second->ahead = false;
  return &it->second->entry;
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
  // The newest entry stays even when it alone is over the budget: it is about to be drawn. Those
  // made ahead go last.
  for (bool spareAhead : {true, false}) {
    for (auto it = std::prev(order_.end()); bytes_ > budget_ && it != order_.begin();) {
      const auto older = std::prev(it);
      if (!(spareAhead && it->ahead)) {
        bytes_ -= it->entry.bytes();
        if (it->ahead) spared_ -= it->entry.bytes();
        index_.erase(it->key);
        order_.erase(it);
      }
      it = older;
    }
  }
  return &order_.front().entry;
}

bool TextureCache::spare(const std::string& key) {
  auto it = index_.find(key);
  if (it == index_.end()) return false;
  Node& node = *it->second;
  if (node.ahead) return true;
  if (spared_ + node.entry.bytes() > budget_ / 2) return false;
  node.ahead = true;
  spared_ += node.entry.bytes();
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
