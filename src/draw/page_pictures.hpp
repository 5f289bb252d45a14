#pragma once
// Which pictures each page shows, and how large: what the preloader reads to get a page's pictures
// ready before the page is built. Building the page early to find out would draw its random numbers
// early too, and change what a seed gives; so the lists are made beforehand, by playing each page
// without a window over a few seeds (tools/page-pictures), and kept as one text file among the
// resources.
//
// A picture's size is kept as its shrink, texels of the picture per stage unit on the more shrunk
// axis, from the largest it was drawn to the smallest; the renderer's half-size copy follows from it
// and the output's size.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "engine/display.hpp"
#include "engine/outside.hpp"

namespace draw {

struct PictureUse {
  std::string path;
  double nearest = 0, farthest = 0;  // the least and the most shrink it was drawn at
  int seen = 1;                      // in how many of the plays
};

class PagePictures {
 public:
  // The plays the lists were made from; a picture seen in all of them is on the page whatever the seed.
  int plays = 0;

  // Joins a use into the scene's list: the shrinks widen, and the plays add up.
  void add(const std::string& scene, const PictureUse& use);
  // The scene's pictures, those seen in the most plays first, then in the order first seen.
  std::vector<PictureUse> of(const std::string& scene) const;
  bool empty() const { return scenes_.empty(); }

  // One line a picture: scene, path, seen, nearest and farthest shrink. False for a broken line.
  void write(std::ostream& out) const;
  bool read(std::istream& in);
  // The lists of a file; empty ones when there is none.
  static PagePictures load(const std::filesystem::path& file);

 private:
  std::map<std::string, std::vector<PictureUse>> scenes_;
};

// The file in the resource folder.
inline constexpr const char* kPagePicturesFile = "page-pictures.txt";

// Calls fn with each picture of the tree, its transform to the stage and its parent's: the ones drawn
// only, or the hidden and transparent ones too.
using PictureVisit =
    std::function<void(const engine::Image&, const engine::Affine& stage, const engine::Affine& parent)>;
void forEachPicture(const engine::DisplayObject& root, bool hiddenToo, const PictureVisit& fn);

// Texels per stage unit on the more shrunk axis of a picture drawn under stage; a large number for a
// picture shrunk to nothing, 0 when it is not drawn at all.
double stageShrink(const engine::Image& image, const engine::Affine& stage, engine::PictureSource::Size size);

}  // namespace draw
