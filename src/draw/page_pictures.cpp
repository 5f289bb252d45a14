/*
 * Keeps, for each scene, the pictures it shows with their range of shrink and the number of plays
 * they were seen in, and writes and reads these lists as text. Uses join through add, whether they
 * come from a caller or from a file, so a path stands once in a scene's list. The tree walk and
 * stageShrink give the pictures and shrinks such uses are made of.
 */
#include "draw/page_pictures.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "draw/pictures.hpp"

namespace draw {
namespace {

// A picture drawn smaller than this is past every half-size copy.
constexpr double kNothing = 1e6;

}  // namespace

// A use of shrink 2 to 3 seen once, joined to one of 1.5 to 2.5 seen twice, gives 1.5 to 3 seen
// three times. A new path goes to the end, which keeps the order first seen.
void PagePictures::add(const std::string& scene, const PictureUse& use) {
  auto& list = scenes_[scene];
  auto it = std::find_if(list.begin(), list.end(), [&](const PictureUse& u) { return u.path == use.path; });
  if (it == list.end()) return list.push_back(use);
  it->nearest = std::min(it->nearest, use.nearest);
  it->farthest = std::max(it->farthest, use.farthest);
  it->seen += use.seen;
}

std::vector<PictureUse> PagePictures::of(const std::string& scene) const {
  auto it = scenes_.find(scene);
  if (it == scenes_.end()) return {};
  auto list = it->second;
  // Stable, so that pictures seen equally often stay in the order they were added.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.seen > b.seen; });
  return list;
}

void PagePictures::write(std::ostream& out) const {
  out << "plays " << plays << '\n';
  for (const auto& [scene, list] : scenes_)
    for (const auto& u : list)
      out << scene << ' ' << u.path << ' ' << u.seen << ' ' << u.nearest << ' ' << u.farthest << '\n';
}

bool PagePictures::read(std::istream& in) {
  std::string word;
  // The count leaves the rest of its line unread; the first getline below takes that as an empty
  // line, which is skipped.
  if (!(in >> word >> plays) || word != "plays") return false;
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    std::istringstream fields(line);
    std::string scene;
    PictureUse u;
    // Stops at the first broken line with the earlier ones already added, so after false the lists
    // are partial.
    if (!(fields >> scene >> u.path >> u.seen >> u.nearest >> u.farthest)) return false;
    add(scene, u);
  }
  return true;
}

PagePictures PagePictures::load(const std::filesystem::path& file) {
  PagePictures lists;
  std::ifstream in(file);
  // A new object is returned on failure, so that lists read in part are dropped.
  if (!in || !lists.read(in)) return {};
  return lists;
}

namespace {
void walk(const engine::DisplayObject& obj, const engine::Affine& parent, bool hiddenToo,
          const PictureVisit& fn) {
  // Returning here leaves out everything below a hidden group as well, whatever its children's own
  // flags say.
  if (!hiddenToo && (!obj.isVisible || obj.alpha <= 0)) return;
  const engine::Affine stage = parent * obj.localTransform();
  if (obj.kind() == engine::DisplayObject::Kind::Group) {
    for (const auto& child : static_cast<const engine::Group&>(obj).children())
      walk(*child, stage, hiddenToo, fn);
  } else if (obj.kind() == engine::DisplayObject::Kind::Image) {
    const auto& image = static_cast<const engine::Image&>(obj);
    if (!image.path.empty()) fn(image, stage, parent);
  }
}
}  // namespace

// Starts from the identity, so the root's own transform counts in stage.
void forEachPicture(const engine::DisplayObject& root, bool hiddenToo, const PictureVisit& fn) {
  walk(root, engine::Affine{}, hiddenToo, fn);
}

double stageShrink(const engine::Image& image, const engine::Affine& stage,
                   engine::PictureSource::Size size) {
  if (!size.ok || image.width <= 0 || image.height <= 0) return 0;
  // As the renderer plans it, in stage units instead of output pixels.
  const double pw = size.width * kPixelsPerUnit, ph = size.height * kPixelsPerUnit;
  // With a frame only that part of the picture is stretched over the image, so its texels count,
  // not the whole picture's.
  const double partW = image.frame ? image.frame->width() * kPixelsPerUnit : pw;
  const double partH = image.frame ? image.frame->height() * kPixelsPerUnit : ph;
  const double sx = std::hypot(stage.a, stage.b) * image.width,
               sy = std::hypot(stage.c, stage.d) * image.height;
  // A scale of zero would divide by zero below.
  if (sx <= 0 || sy <= 0) return kNothing;
  // 800 texels over 200 units across and 300 over 100 down give 4 and 3, so 4.
  return std::min(kNothing, std::max(partW / sx, partH / sy));
}

}  // namespace draw
