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

class Pictures : public engine::PictureSource {
 public:
  explicit Pictures(std::filesystem::path resources);
  ~Pictures() override;
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;

  // Sizes come from the file's header alone, and are kept.
  Size picture(const std::string& path) override;
  Size text(const std::string& font, double size, const std::string& text) override;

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
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::set<std::string> brokenFonts_;
  engine::Log* log_ = nullptr;
};

// Width and height in pixels from a PNG or JPEG header; false for anything else or a broken header.
bool readImageHeader(const std::filesystem::path& file, int& width, int& height);
// Whether a PNG or JPEG file is there whole: its header reads and it ends as such a file ends.
bool pictureIsWhole(const std::filesystem::path& file);

}  // namespace draw
