#pragma once
// A drawing target without a window: a surface of W x H pixels with SDL's software renderer. Needs no
// display, so the driver and the tests draw the stage exactly as a window would.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "draw/sdl.hpp"

namespace draw {

class Headless {
 public:
  // Null, with the reason in error, when SDL cannot make the surface or the renderer.
  static std::unique_ptr<Headless> open(int width, int height, std::string* error = nullptr);

  SDL_Renderer* renderer() const { return renderer_.get(); }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  // What was drawn, in kPixelFormat.
  const SDL_Surface& surface() const { return *surface_; }
  // 0xAARRGGBB of a pixel, for tests.
  std::uint32_t pixel(int x, int y) const;
  bool savePng(const std::string& path) const;

 private:
  Headless(SurfacePtr surface, RendererPtr renderer)
      : surface_(std::move(surface)), renderer_(std::move(renderer)) {}
  SurfacePtr surface_;
  RendererPtr renderer_;
};

}  // namespace draw
