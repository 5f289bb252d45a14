#pragma once
// Small pictures and sounds made on the spot in a folder of their own.

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "draw/texture_cache.hpp"

namespace test_fixtures {

// A cache entry of 10 x 10 pixels (400 bytes), for tests of the texture cache's budget.
inline draw::CachedTexture tenByTenEntry() {
  draw::CachedTexture t;
  t.pixels = draw::SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, draw::kPixelFormat));
  t.width = t.height = 10;
  return t;
}

class TempFolder {
 public:
  TempFolder() {
    static int count = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("mirevo-test-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  void write(const std::string& name, const std::vector<unsigned char>& bytes) const {
    std::filesystem::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }

  // A w x h picture whose pixels are colour(x, y) as 0xAARRGGBB; saved as PNG, or JPEG for .jpg.
  void picture(const std::string& name, int w, int h,
               const std::function<std::uint32_t(int, int)>& colour) const {
    std::filesystem::create_directories((path_ / name).parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = colour(x, y);
    const auto file = (path_ / name).string();
    if (name.ends_with(".jpg"))
      IMG_SaveJPG(s, file.c_str(), 90);
    else
      IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
  }
  void plain(const std::string& name, int w, int h, std::uint32_t colour) const {
    picture(name, w, h, [=](int, int) { return colour; });
  }

 private:
  std::filesystem::path path_;
};

// 16-bit stereo PCM of the given number of frames at rate, a quiet tone.
inline std::vector<unsigned char> wav(int frames, int rate = 44100) {
  std::vector<unsigned char> b;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) { b.push_back(v & 0xff), b.push_back(v >> 8); };
  auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
  const std::uint32_t data = static_cast<std::uint32_t>(frames) * 4;
  tag("RIFF"), u32(36 + data), tag("WAVE");
  tag("fmt "), u32(16), u16(1), u16(2), u32(rate), u32(rate * 4), u16(4), u16(16);
  tag("data"), u32(data);
  for (int i = 0; i < frames; ++i) {
    const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>((i % 100 < 50) ? 800 : -800));
    u16(v), u16(v);
  }
  return b;
}

}  // namespace test_fixtures
