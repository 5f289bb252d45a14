/*
 * Pairs a surface in memory with a software renderer that draws into it, so the result is read
 * back or saved from the surface itself.
 */
#include "draw/headless.hpp"

#include <SDL_image.h>

namespace draw {

std::unique_ptr<Headless> Headless::open(int width, int height, std::string* error) {
  auto fail = [&](const char* what) -> std::unique_ptr<Headless> {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    return nullptr;
  };
  if (width <= 0 || height <= 0) return fail("no surface of that size");
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat));
  if (!surface) return fail("cannot make a surface");
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) return fail("cannot make a software renderer");
  // Both move in together: the renderer draws into the surface without owning it, and as the later
  // member it is destroyed first.
  return std::unique_ptr<Headless>(new Headless(std::move(surface), std::move(renderer)));
}

std::uint32_t Headless::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  // The pitch counts bytes, so the row is found on a byte pointer before x steps in whole pixels:
  // with pitch 400, (3, 2) lies at byte 812.
  return reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(surface_->pixels) +
                                                y * surface_->pitch)[x];
}

bool Headless::savePng(const std::string& path) const {
  // Opaque: the stage has no transparency to keep, and viewers show alpha as a pattern.
  SurfacePtr copy(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGB24, 0));
  return copy && IMG_SavePNG(copy.get(), path.c_str()) == 0;
}

}  // namespace draw
