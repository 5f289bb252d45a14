/*
 * Reads the drawing once and renders it anew at each size, so that no icon is scaled from
 * another's pixels.
 */
#include "icons.hpp"

#include "svg.hpp"

namespace bake {

void bakeIcons(const fs::path& svgFile, const fs::path& out, const std::string& name) {
  const std::string svg = readFile(svgFile);
  for (int size : kIconSizes) {
    const std::string edge = std::to_string(size);
    const fs::path file = out / "hicolor" / (edge + "x" + edge) / "apps" / (name + ".png");
    save(renderSvgPixels(svg, svgFile, size, size), file);
  }
}

}  // namespace bake
