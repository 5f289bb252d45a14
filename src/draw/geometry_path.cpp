#include "draw/geometry_path.hpp"

namespace draw {

using engine::Affine;
using engine::Box;
using Op = FrameList::Op;

void GeometryPath::draw(const FrameList& frame) {
  SDL_Renderer* sdl = output_.sdl;
  SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
  SDL_RenderClear(sdl);
  // For shapes drawn without a texture.
  SDL_SetRenderDrawBlendMode(sdl, output_.premultiplied ? premultipliedBlend() : SDL_BLENDMODE_BLEND);
  drawRange(frame, 0, frame.commands().size(), Affine{});
}

void GeometryPath::drawRange(const FrameList& frame, std::size_t begin, std::size_t end, const Affine& view) {
  const auto& commands = frame.commands();
  for (std::size_t i = begin; i < end; ++i) {
    const FrameList::Command& c = commands[i];
    if (c.op == Op::Leaf) {
      draw(quads_.of(c, view * c.m));
    } else if (c.op == Op::BeginMask) {
      const auto content = [&](SDL_Surface*, const Affine& inner) { drawRange(frame, i + 1, c.end, inner); };
      if (const auto masked = masks_.draw(c, frame.snapshotOf(c), view, content);
          masked && masked->texture->texture)
        draw(Quads::textured(masked->texture, Affine::translate(masked->x0, masked->y0),
                             engine::Box::of(0, 0, masked->x1 - masked->x0, masked->y1 - masked->y0),
                             {255, 255, 255, 255}));
      i = c.end;
    }
  }
}

void GeometryPath::draw(const Quad& q) {
  if (!q.shows) return;
  SDL_Texture* texture = q.texture ? q.texture->texture.get() : nullptr;
  if (q.texture && !texture) return;
  const Box& local = q.local;
  const engine::Point corners[4] = {{local.left, local.top},
                                    {local.right, local.top},
                                    {local.right, local.bottom},
                                    {local.left, local.bottom}};
  const SDL_FRect& uv = q.uv;
  // The quad's colour multiplies the texture's; premultiplied, so must the colour be.
  SDL_Color color = q.color;
  if (output_.premultiplied) {
    auto times = [a = color.a](Uint8 v) { return static_cast<Uint8>((v * a + 127) / 255); };
    color = {times(color.r), times(color.g), times(color.b), color.a};
  }
  const float us[4] = {uv.x, uv.x + uv.w, uv.x + uv.w, uv.x}, vs[4] = {uv.y, uv.y, uv.y + uv.h, uv.y + uv.h};
  SDL_Vertex v[5];
  for (int i = 0; i < 4; ++i) {
    const auto p = q.m.apply(corners[i]);
    v[i] = {{static_cast<float>(p.x), static_cast<float>(p.y)}, color, {us[i], vs[i]}};
  }
  const engine::Affine& m = q.m;
  const bool square = (m.b == 0 && m.c == 0) || (m.a == 0 && m.d == 0);
  const bool upright = m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0;
  if (!output_.software || !texture || !square || upright) {
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(output_.sdl, texture, v, 4, kIndices, 6);
    return;
  }
  // SDL's software renderer draws two triangles that make a rectangle square to the output as a plain
  // copy, which turns a texture running across it wrong and cuts a flipped one short at the output's
  // edge; a quad that is not upright goes to it as four triangles about its centre.
  const auto centre = m.apply(local.center());
  v[4] = {{static_cast<float>(centre.x), static_cast<float>(centre.y)},
          color,
          {uv.x + uv.w / 2, uv.y + uv.h / 2}};
  static constexpr int kFan[12] = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
  SDL_RenderGeometry(output_.sdl, texture, v, 5, kFan, 12);
}

}  // namespace draw
