#include "draw/output.hpp"

#include "draw/sdl.hpp"

namespace draw {

SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

PathChoice choosePath(DrawingPath asked, bool softwareOutput, bool takesPremultipliedBlend) {
  const bool cpu = asked == DrawingPath::Cpu || (asked == DrawingPath::Automatic && softwareOutput) ||
                   (!softwareOutput && !takesPremultipliedBlend);
  return {cpu, cpu || takesPremultipliedBlend};
}

namespace {

// Whether the output blends textures and shapes by the premultiplied blend mode: asked of a texture,
// as SDL answers only there which modes a renderer takes.
bool takesPremultipliedBlend(SDL_Renderer* output) {
  TexturePtr probe(SDL_CreateTexture(output, kPixelFormat, SDL_TEXTUREACCESS_STATIC, 1, 1));
  return probe && SDL_SetTextureBlendMode(probe.get(), premultipliedBlend()) == 0 &&
         SDL_SetRenderDrawBlendMode(output, premultipliedBlend()) == 0;
}

}  // namespace

Output::Output(SDL_Renderer* renderer, DrawingPath path) : sdl(renderer) {
  SDL_RendererInfo info{};
  software = SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  const bool cpuAsked = path == DrawingPath::Cpu || (path == DrawingPath::Automatic && software);
  const PathChoice choice = choosePath(path, software, !cpuAsked && takesPremultipliedBlend(sdl));
  cpu = choice.cpu, premultiplied = choice.premultiplied;
  // The software renderer draws into the window's own surface, which keeps what was put there; other
  // renderers may hand back any buffer at each present.
  keepsPixels = cpu && software;
}

}  // namespace draw
