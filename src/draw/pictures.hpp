#pragma once
// Pictures and fonts from the resource folder. Pictures are baked at two pixels per stage unit, so a
// picture's size on the stage is its pixel size halved.

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "draw/sdl.hpp"
#include "engine/log.hpp"
#include "engine/outside.hpp"

namespace draw {

inline constexpr double kPixelsPerUnit = 2;

// A picture drawn under 0.55 of its own size on the stage is drawn from its small copy
// (mirevo::smallCopyOf) where the resource folder has one, its edge baked for those sizes, so that
// the edge is as wide on the stage at every size.
inline constexpr double kSmallCopyUnder = 0.55;
// The shrink, texels of a picture per stage unit on the more shrunk axis, past which it is drawn small.
inline constexpr double kSmallCopyShrink = kPixelsPerUnit / kSmallCopyUnder;
// A picture drawn at 0.95 of its own size and over is drawn from its large copy (mirevo::largeCopyOf)
// where there is one: a few sets (the small digits) are drawn from a third to one and a half times
// their size, too far apart for two widths of edge.
inline constexpr double kLargeCopyFrom = 0.95;
inline constexpr double kLargeCopyShrink = kPixelsPerUnit / kLargeCopyFrom;

class Pictures : public engine::PictureSource {
 public:
  explicit Pictures(std::filesystem::path resources);
  ~Pictures() override;
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;

  // Sizes come from the file's header alone, and are kept.
  Size picture(const std::string& path) override;
  Size text(const std::string& font, double size, const std::string& text) override;
  // Decoded once and kept: the few pictures asked for are small.
  InkRows inkRows(const std::string& path) override;

  // The small or the large copy of a picture; empty where there is none, or where it differs in size.
  const std::string& smallCopy(const std::string& path);
  const std::string& largeCopy(const std::string& path);
  // The file a picture is drawn from at a shrink: its small copy past kSmallCopyShrink and its large
  // one up to kLargeCopyShrink, where there is one, else the picture itself.
  const std::string& drawnFrom(const std::string& path, double shrink);

  // The whole picture, decoded, in kPixelFormat; null when missing or broken.
  SurfacePtr decode(const std::string& path) const;
  // The font at a size in pixels, opened once; the system's default face when the file is missing
  // or does not open; null when that does not open either.
  TTF_Font* font(const std::string& name, int pixels);
  // Where a font file that does not open is reported, once.
  void setLog(engine::Log* log) { log_ = log; }
  // The file a font name stands for.
  std::filesystem::path fontFile(const std::string& name) const;

  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
  std::map<std::string, Size> sizes_;
  std::map<std::string, InkRows> inks_;
  std::map<std::string, std::string> smallCopies_, largeCopies_;
  // A copy of a picture named by nameOf, looked for once.
  const std::string& copy(std::map<std::string, std::string>& known, const std::string& path,
                          std::string (*nameOf)(const std::string&));
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::set<std::string> brokenFonts_;
  engine::Log* log_ = nullptr;
};

// Width and height in pixels from a PNG or JPEG header; false for anything else or a broken header.
bool readImageHeader(const std::filesystem::path& file, int& width, int& height);
// Whether a PNG or JPEG file is there whole: its header reads and it ends as such a file ends.
bool pictureIsWhole(const std::filesystem::path& file);

}  // namespace draw
