#include "platform/texture_cache.hpp"

namespace platform {

CachedTexture* TextureCache::find(const std::string& key) {
  auto it = index_.find(key);
  if (it == index_.end()) return nullptr;
  order_.splice(order_.begin(), order_, it->second);
  return &it->second->entry;
}

CachedTexture* TextureCache::put(const std::string& key, CachedTexture entry) {
  if (auto it = index_.find(key); it != index_.end()) {
    bytes_ -= it->second->entry.bytes();
    order_.erase(it->second);
    index_.erase(it);
  }
  bytes_ += entry.bytes();
  entry.id = ++lastId_;
  order_.push_front({key, std::move(entry)});
  index_[key] = order_.begin();
  // The newest entry stays even when it alone is over the budget: it is about to be drawn.
  while (bytes_ > budget_ && order_.size() > 1) {
    auto& last = order_.back();
    bytes_ -= last.entry.bytes();
    index_.erase(last.key);
    order_.pop_back();
  }
  return &order_.front().entry;
}

void TextureCache::clear() {
  order_.clear();
  index_.clear();
  bytes_ = 0;
}

}  // namespace platform
