#include "draw/preload.hpp"

#include <algorithm>

#include "draw/raster.hpp"

namespace draw {

Preloader::Preloader(engine::Engine& engine, Pictures& pictures, Renderer& renderer,
                     std::filesystem::path lists, Options options)
    : engine_(engine),
      pictures_(pictures),
      renderer_(renderer),
      listFile_(std::move(lists)),
      options_(options),
      preparer_(pictures, options.threads) {
  engine_.scenes.expected = [this](const std::string& scene) { expect(scene); };
  renderer_.beforeDraw = [this] { beforeDraw(); };
  renderer_.pictureMade = [this](const std::string& path, int level) {
    // While scenes change, a frame draws the one leaving too: its pictures are not the new one's.
    if (!engine_.scenes.changing()) remember(engine_.scenes.currentName(), path, {level, level});
  };
}

Preloader::~Preloader() {
  engine_.scenes.expected = nullptr;
  renderer_.beforeDraw = nullptr;
  renderer_.pictureMade = nullptr;
}

void Preloader::expect(const std::string& scene) {
  if (!lists_) lists_ = PagePictures::load(listFile_);
  if (scene != lastExpected_) renderer_.spareNoLonger();
  lastExpected_ = scene;
  expectedOnce_.insert(scene);
  std::size_t budget = options_.budget;
  // What this run showed of the page first: made at this output's own sizes.
  if (auto it = seen_.find(scene); it != seen_.end())
    for (const auto& [path, levels] : it->second) ask(path, levels, budget);
  for (const auto& use : lists_->of(scene)) askDrawn(use.path, use.nearest, use.farthest, budget);
}

void Preloader::beforeDraw() {
  for (auto& made : preparer_.take()) {
    asked_.erase(Renderer::levelKey(made.path, made.level));
    renderer_.keepPictureLevel(made.path, made.level, std::move(made.surface), made.opaque);
  }
  // The cache keeps room for what is being made, so that the two stay within its budget together.
  while (!making_.empty() && !asked_.count(Renderer::levelKey(making_.front().path, making_.front().last)))
    making_.pop_front();
  renderer_.makeRoom(beingMade());
  const engine::Scene* scene = engine_.scenes.current();
  if (scene != looked_) {
    looked_ = scene;
    lookedAt_.clear();
    lookBudget_ = options_.lookBudget;
    nextLook_ = engine_.now();
    framesShown_ = 0;
  }
  // Once the page has drawn its first frame, what it did not draw is spared no longer: it may be
  // another seed's, and the page needs the room. What the looks find is spared again as it comes.
  if (++framesShown_ == 2) renderer_.spareNoLonger();
  if (engine_.now() >= nextLook_ && expectedOnce_.count(engine_.scenes.currentName())) {
    nextLook_ = engine_.now() + options_.lookEvery;
    lookOverStage();
  }
}

// Pictures waiting hidden or transparent, to be shown soon: at the size they stand at when first
// seen, and at the size their own scale would give at 1, where an entrance grows them from nothing.
// Scenes left and kept built wait hidden too, but theirs are not.
void Preloader::lookOverStage() {
  if (!engine_.root()) return;
  const engine::Scene* current = engine_.scenes.current();
  const std::string scene = engine_.scenes.currentName();
  forEachPicture(*engine_.root(), true,
                 [&](const engine::Image& image, const engine::Affine& stage, const engine::Affine& parent) {
                   if (const engine::Scene* owner = engine::sceneOf(image); owner && owner != current) return;
                   // Once a visit: what the cache lets go later is not fought for.
                   if (!lookedAt_.insert(image.path).second) return;
                   const auto size = pictures_.picture(image.path);
                   const double now = stageShrink(image, stage, size);
                   const engine::Affine unscaled = parent * engine::Affine::translate(image.x, image.y) *
                                                   engine::Affine::rotate(image.rotation);
                   const double rest = stageShrink(image, unscaled, size);
                   if (now > 0 && rest > 0)
                     askDrawn(image.path, std::min(now, rest), std::max(now, rest), lookBudget_, &scene);
                 });
}

std::optional<Preloader::Levels> Preloader::levels(const std::string& path, double nearest, double farthest) {
  const auto size = pictures_.picture(path);
  const SDL_Point out = renderer_.outputSize();
  if (!size.ok || out.x <= 0 || out.y <= 0 || nearest <= 0) return std::nullopt;
  const double kx = out.x / engine_.stageSize.width, ky = out.y / engine_.stageSize.height;
  const double pw = size.width * kPixelsPerUnit, ph = size.height * kPixelsPerUnit;
  return Levels{Renderer::levelOf(nearest / std::max(kx, ky), pw, ph),
                Renderer::levelOf(farthest / std::min(kx, ky), pw, ph)};
}

void Preloader::askDrawn(const std::string& path, double nearest, double farthest, std::size_t& budget,
                         const std::string* scene) {
  const auto from = [&](const std::string& file, double least, double most) {
    const auto l = levels(file, least, most);
    if (!l) return;
    ask(file, *l, budget);
    if (scene) remember(*scene, file, *l);
  };
  const std::string none;
  const std::string& small = farthest > kSmallCopyShrink ? pictures_.smallCopy(path) : none;
  const std::string& large = nearest <= kLargeCopyShrink ? pictures_.largeCopy(path) : none;
  // The shrinks each file is drawn at: the large copy's up to its split, the small one's past its.
  const double ownFrom = large.empty() ? nearest : std::max(nearest, kLargeCopyShrink);
  const double ownTo = small.empty() ? farthest : std::min(farthest, kSmallCopyShrink);
  if (!large.empty()) from(large, nearest, std::min(farthest, kLargeCopyShrink));
  if (ownFrom <= ownTo) from(path, ownFrom, ownTo);
  if (!small.empty()) from(small, std::max(nearest, kSmallCopyShrink), farthest);
}

void Preloader::ask(const std::string& path, Levels levels, std::size_t& budget) {
  const auto size = pictures_.picture(path);
  if (!size.ok) return;
  // Only the levels neither made nor asked for; those between come with them, halved on the way.
  int first = levels.last + 1, last = levels.first - 1;
  std::size_t bytes = 0;
  for (int level = levels.first; level <= levels.last; ++level) {
    // One the cache has already is kept there, as if the page drew it.
    if (renderer_.holdPictureLevel(path, level) || asked_.count(Renderer::levelKey(path, level))) continue;
    first = std::min(first, level), last = std::max(last, level);
    bytes += renderer_.pictureLevelBytes(path, level);
  }
  if (first > last || bytes > budget) return;
  budget -= bytes;
  for (int level = first; level <= last; ++level) asked_.insert(Renderer::levelKey(path, level));
  // What making it holds at most: the levels, and the picture decoded whole, in two copies while it
  // is converted and padded.
  making_.push_back({path, last, bytes + renderer_.pictureLevelBytes(path, 0)});
  if (making_.size() <= static_cast<std::size_t>(options_.threads)) renderer_.makeRoom(beingMade());
  preparer_.ask({path, first, last, renderer_.premultipliesTextures()});
}

std::size_t Preloader::beingMade() const {
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < making_.size() && i < static_cast<std::size_t>(options_.threads); ++i)
    bytes += making_[i].bytes;
  return bytes;
}

void Preloader::remember(const std::string& scene, const std::string& path, Levels levels) {
  auto& list = seen_[scene];
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == path; });
  if (it == list.end()) return list.push_back({path, levels});
  it->second.first = std::min(it->second.first, levels.first);
  it->second.last = std::max(it->second.last, levels.last);
}

}  // namespace draw
