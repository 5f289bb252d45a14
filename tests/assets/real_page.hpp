#pragma once
// A page of the app on the baked pictures and the real font, for checks that rest on what pictures
// and letters look like: where their ink lies and what colour it is, not only their boxes.

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/inspect.hpp"
#include "launch.hpp"
#include "sources/func.hpp"

namespace real_page {

inline const std::filesystem::path kResources = MIREVO_RESOURCES;

struct Page {
  explicit Page(const std::string& scene, std::uint64_t seed = 3) {
    documents = std::filesystem::temp_directory_path() /
                ("mirevo-real-page-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    mirevo::LaunchOptions options;
    options.resources = kResources;
    options.documents = documents;
    options.seed = seed;
    options.sound = false;
    std::string error;
    launch = mirevo::Launch::make(options, &error);
    if (!launch) return;
    launch->engine->log.setSink([](const std::string&) {});
    launch->app->func().openAtOnce(scene);
  }
  ~Page() {
    launch.reset();
    std::filesystem::remove_all(documents);
  }
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;

  engine::Engine& engine() { return *launch->engine; }
  draw::Pictures& pictures() { return *launch->pictures; }
  void run(double ms) {
    for (double left = ms; left > 0; left -= 1000.0 / 60) engine().advance(std::chrono::microseconds(16667));
  }
  void tap(engine::Point p) {
    engine().touch.down(0, p);
    run(50);
    engine().touch.up(0, p);
  }
  std::vector<engine::Leaf> look() const { return engine::visibleLeaves(*launch->engine->root()); }
  std::vector<engine::Leaf> pictures(const std::string& part) const {
    std::vector<engine::Leaf> out;
    for (const auto& l : look())
      if (l.picture.find(part) != std::string::npos) out.push_back(l);
    return out;
  }

  std::filesystem::path documents;
  std::unique_ptr<mirevo::Launch> launch;
};

// Where a text's letters begin and end, down from the top of its box, in stage units.
struct Letters {
  double top = 0, bottom = 0;
};
inline Letters lettersOf(draw::Pictures& pictures, const engine::Leaf& leaf) {
  const auto& text = static_cast<const engine::Text&>(*leaf.object);
  TTF_Font* font = pictures.font(text.font, static_cast<int>(std::lround(text.size * 2)));
  if (!font) return {};
  int above = 0, below = 0;
  for (unsigned char c : text.text) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (c != ' ' && TTF_GlyphMetrics(font, c, &minx, &maxx, &miny, &maxy, &advance) == 0)
      above = std::max(above, maxy), below = std::min(below, miny);
  }
  // From pixels of the unscaled line to the box as shown.
  const double k = leaf.box.height() / TTF_FontHeight(font);
  const int ascent = TTF_FontAscent(font);
  return {(ascent - above) * k, (ascent - below) * k};
}

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
};
// The pixel of a decoded picture at a point of the stage, the picture shown in box.
inline Rgba pixelAt(SDL_Surface& s, const engine::Box& box, engine::Point p) {
  const int x = std::clamp(static_cast<int>((p.x - box.left) / box.width() * s.w), 0, s.w - 1);
  const int y = std::clamp(static_cast<int>((p.y - box.top) / box.height() * s.h), 0, s.h - 1);
  const auto* row = static_cast<const Uint8*>(s.pixels) + y * s.pitch;
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], s.format, &r, &g, &b, &a);
  return {r, g, b, a};
}

}  // namespace real_page
