#include "draw/texture_cache.hpp"

#include <algorithm>
#include <iterator>

#include "draw/copy_tiles.hpp"

namespace draw {

CachedTexture* TextureCache::find(const std::string& key, Use use) {
  auto it = index_.find(key);
  if (it == index_.end()) return nullptr;
  order_.splice(order_.begin(), order_, it->second);
  if (it->second->ahead) spared_ -= it->second->entry.bytes(), it->second->ahead = false;
  waiting_.erase(key);
  used(*it->second, use);
  return &it->second->entry;
}

void TextureCache::used(Node& node, Use use) {
  node.frame = frame_;
  if (use == Use::Needed && node.counted != frame_) frameBytes_ += node.entry.bytes(), node.counted = frame_;
}

void TextureCache::beginFrame() {
  constexpr std::size_t kRecentFrames = 30;
  recentBytes_.push_back(frameBytes_);
  if (recentBytes_.size() > kRecentFrames) recentBytes_.pop_front();
  need_ = *std::max_element(recentBytes_.begin(), recentBytes_.end());
  frameBytes_ = 0;
  ++frame_;
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    const auto node = index_.find(*it);
    if (node == index_.end() || node->second->ahead || spareIfRoom(*node->second))
      it = waiting_.erase(it);
    else
      ++it;
  }
}

void TextureCache::drop(std::list<Node>::iterator node) {
  bytes_ -= node->entry.bytes();
  if (node->ahead) spared_ -= node->entry.bytes();
  copiesFrom_.erase(node->entry.id);
  index_.erase(node->key);
  order_.erase(node);
}

bool TextureCache::feedsACopy(const Node& node) {
  const auto it = copiesFrom_.find(node.entry.id);
  if (it == copiesFrom_.end()) return false;
  // Copies gone, made again from another texture, or whole are forgotten.
  auto& keys = it->second;
  keys.erase(std::remove_if(keys.begin(), keys.end(),
                            [&](const std::string& key) {
                              const auto copy = index_.find(key);
                              return copy == index_.end() || copy->second->entry.from != node.entry.id ||
                                     !copy->second->entry.tiles || copy->second->entry.tiles->whole();
                            }),
             keys.end());
  if (!keys.empty()) return true;
  copiesFrom_.erase(it);
  return false;
}

CachedTexture* TextureCache::put(const std::string& key, CachedTexture entry, Use use) {
  if (auto it = index_.find(key); it != index_.end()) drop(it->second);
  bytes_ += entry.bytes();
  entry.id = ++lastId_;
  if (entry.from) copiesFrom_[entry.from].push_back(key);
  order_.push_front({key, std::move(entry)});
  index_[key] = order_.begin();
  used(order_.front(), use);
  trim();
  return &order_.front().entry;
}

void TextureCache::makeRoom(std::size_t incoming) {
  trim(incoming);
}

void TextureCache::trim(std::size_t incoming) {
  // Stored, the newest entry stays even when it alone is over the budget: it is about to be drawn.
  // Room for entries to come may take them all. Those made ahead go after the others, and those the
  // frame being drawn has used already go last: it would only make them again. A texture that a copy
  // not yet whole is filtered from goes after the copy, which would have to make it again.
  if (order_.empty()) return;
  const std::size_t keep = budget_ - std::min(budget_, incoming);
  auto last = [&] { return incoming ? order_.begin() : std::next(order_.begin()); };
  enum class Pass { Others, Ahead, All };
  for (Pass pass : {Pass::Others, Pass::Ahead, Pass::All}) {
    for (auto it = order_.end(); bytes_ > keep && it != last();) {
      const auto older = std::prev(it);
      const bool kept = (pass == Pass::Others && older->ahead) ||
                        (pass != Pass::All && (older->frame == frame_ || feedsACopy(*older)));
      if (kept) {
        it = older;
        continue;
      }
      drop(older);
    }
  }
}

bool TextureCache::spare(const std::string& key, bool madeAhead) {
  auto it = index_.find(key);
  if (it == index_.end()) return false;
  order_.splice(order_.begin(), order_, it->second);
  Node& node = *it->second;
  if (madeAhead && node.frame == frame_) {
    if (node.counted == frame_) frameBytes_ -= node.entry.bytes();
    node.frame = node.counted = 0;
  }
  if (!node.ahead && !spareIfRoom(node)) waiting_.insert(key);
  return true;
}

std::size_t TextureCache::roomToSpare() const {
  // The frame last drawn counts too: its bytes join the others when the next one begins.
  const std::size_t room = budget_ - std::min(budget_, std::max(need_, frameBytes_) + budget_ / 8);
  const std::size_t most = std::min(room, budget_ / 2);
  return most - std::min(most, spared_);
}

bool TextureCache::spareIfRoom(Node& node) {
  if (node.entry.bytes() > roomToSpare()) return false;
  node.ahead = true;
  spared_ += node.entry.bytes();
  return true;
}

void TextureCache::spareNoLonger() {
  for (auto& node : order_) node.ahead = false;
  spared_ = 0;
  waiting_.clear();
}

void TextureCache::clear() {
  order_.clear();
  index_.clear();
  copiesFrom_.clear();
  waiting_.clear();
  bytes_ = spared_ = 0;
}

}  // namespace draw
