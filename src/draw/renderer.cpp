/*
 * Takes a frame from the tree to the screen: the cache's frame begins, beforeDraw runs, the tree
 * is gathered into list_, and the list is drawn and presented. With kept_ set, on the CPU, that
 * object draws the list; otherwise its pictures are decoded together first and it is drawn as
 * geometry. Gathering has to come before rendering, which takes its target size from the output
 * size gathered.
 */
#include "draw/renderer.hpp"

#include "draw/kept_frame.hpp"

namespace draw {

Renderer::Renderer(SDL_Renderer* output, engine::GroupRef root, Pictures& pictures, engine::StageSize stage,
                   std::size_t budget, DrawingPath path)
    : output_(output, path),
      root_(std::move(root)),
      stage_(stage),
      textures_(output_, pictures, budget),
      quads_(output_, textures_, pictures),
      masks_(output_, textures_, pictures),
      geometry_(output_, quads_, masks_) {
  textures_.pictureMade = [this](const std::string& picture, int level) {
    if (pictureMade) pictureMade(picture, level);
  };
  if (output_.cpu) kept_ = std::make_unique<KeptFrame>(output_, list_, textures_, quads_, masks_, helpers_);
}

// Defined here because unique_ptr needs KeptFrame complete to delete it, and the header only
// declares it.
Renderer::~Renderer() = default;

void Renderer::invalidate() {
  list_.forget();
  if (kept_) kept_->drawWhole();
}

void Renderer::resetTextures() {
  // Clearing alone would bring no redraw, since an unchanged tree still compares as drawn.
  textures_.cache().clear();
  invalidate();
}

const std::vector<DrawItem>& Renderer::collect() {
  gather(true);
  return list_.items();
}

long long Renderer::redrawnPixels() const {
  return kept_ ? kept_->redrawn() : 0;
}

SDL_Point Renderer::outputSize() const {
  SDL_Point p{0, 0};
  SDL_GetRendererOutputSize(output_.sdl, &p.x, &p.y);
  return p;
}

void Renderer::gather(bool listing) {
  SDL_GetRendererOutputSize(output_.sdl, &output_.width, &output_.height);
  // Each axis scales alone: an output 1920 wide over a stage 960 wide gives unitX 2, whatever
  // unitY is.
  output_.unitX = output_.width / stage_.width, output_.unitY = output_.height / stage_.height;
  list_.gather(root_.get(), stage_, output_.width, output_.height, listing);
}

bool Renderer::drawIfChanged() {
  textures_.cache().beginFrame();
  if (beforeDraw) beforeDraw();
  gather(false);
  if (list_.sameAsDrawn()) return false;
  return render();
}

void Renderer::draw() {
  textures_.cache().beginFrame();
  if (beforeDraw) beforeDraw();
  gather(false);
  if (kept_) kept_->drawWhole();
  render();
}

bool Renderer::render() {
  output_.targetWidth = output_.width, output_.targetHeight = output_.height;
  bool shown = true;
  if (kept_) {
    shown = kept_->render();
  } else {
    quads_.prefetch(list_, std::vector<char>(list_.commands().size(), 1), nullptr, helpers_);
    geometry_.draw(list_);
  }
  if (shown) SDL_RenderPresent(output_.sdl);
  list_.drawn();
  return shown;
}

}  // namespace draw
