// Walk sheets of the counting-down animals: four frames of one animal stepping along, a bob and a
// sway, laid in a grid of frame-sized cells. Every animal faces right. Most are emoji animals; the
// lion is our own drawing, since the library's is only a face.
#include <sstream>

#include "../edge.hpp"
#include "../form.hpp"
#include "../svg.hpp"
#include "icons.hpp"
#include "rules.hpp"

namespace bake::rules {
namespace {

struct Sheet {
  const char* name;
  const char* icon;  // the library's icon; none: our drawing, imgs/animal/<name>.svg, facing right
  bool mirror;       // the icon faces left
  int frameW, frameH, sheetW, sheetH;
};

constexpr Sheet kSheets[] = {
    {"elephant", "elephant", true, 245, 233, 735, 466}, {"duck", "duck", true, 245, 233, 735, 466},
    {"dog", "dog", true, 324, 229, 648, 458},           {"cat", "cat", true, 222, 235, 444, 470},
    {"zebra", "zebra", true, 324, 229, 648, 458},       {"lion", nullptr, false, 324, 229, 648, 458},
    {"pig", "pig", true, 324, 229, 648, 458},
};

// Per frame: rise (units of the icon's 128 square) and sway (degrees about the feet).
constexpr double kRise[4] = {0, 5, 0, 5};
constexpr double kSway[4] = {-4, 0, 4, 0};

// What our drawing paints, inside its own <svg> element.
std::string drawingBody(const fs::path& file) {
  const std::string svg = readFile(file);
  const std::size_t open = svg.find("<svg"), start = svg.find('>', open), end = svg.rfind("</svg>");
  if (open == std::string::npos || start == std::string::npos || end == std::string::npos || end < start)
    throw SourceError(file.string(), "not an <svg> drawing");
  return svg.substr(start + 1, end - start - 1);
}

}  // namespace

void addWalkSheets(const Paths& paths, Pictures& out) {
  const bool hasLibrary = fs::exists(paths.icons());
  auto library = std::make_shared<IconLibrary>(paths.icons());
  for (const Sheet& sh : kSheets) {
    const bool drawn = sh.icon == nullptr;
    if (!drawn && !hasLibrary) continue;
    const fs::path source =
        drawn ? paths.pictures() / "imgs" / "animal" / (std::string(sh.name) + ".svg") : paths.icons();
    std::ostringstream recipe;
    recipe << "walk sheet v3|" << kAnimalEdge.reach() << "|" << (drawn ? "drawn" : sh.icon) << sh.mirror
           << sh.frameW << "x" << sh.frameH << "|" << sh.sheetW << "x" << sh.sheetH;
    offer(
        out, std::string("imgs/animal/") + sh.name + ".png",
        Picture{
            {source}, recipe.str(), [library, sh, drawn, source] {
              const int columns = sh.sheetW / sh.frameW;
              // Room left round each frame for the edge, which must stay within the frame's cell.
              const double k = (0.9 * std::min(sh.frameW, sh.frameH) - kAnimalEdge.reach()) / 128.0;
              std::ostringstream open;
              open
                  << "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                     "width=\""
                  << sh.sheetW << "\" height=\"" << sh.sheetH << "\">";
              std::vector<std::string> frames;
              for (int f = 0; f < 4; ++f) {
                const double cx = (f % columns) * sh.frameW, cy = (f / columns) * sh.frameH;
                // The icon's square stands on the cell's floor, centred across.
                const double x = cx + (sh.frameW - 128 * k) / 2,
                             y = cy + sh.frameH - 128 * k - 4 - kAnimalEdge.reach();
                std::ostringstream frame;
                frame << "<g transform=\"translate(" << x << " " << y << ") scale(" << k << ")";
                frame << " rotate(" << kSway[f] << " 64 124) translate(0 " << -kRise[f] << ")";
                if (sh.mirror) frame << " translate(128 0) scale(-1 1)";
                frame << "\">";
                frames.push_back(frame.str());
              }
              // Our drawing carries its own form: it is drawn once and shown in each frame.
              if (drawn) {
                std::string svg =
                    open.str() + "<defs><g id=\"animal\">" + drawingBody(source) + "</g></defs>";
                for (const std::string& frame : frames) svg += frame + "<use xlink:href=\"#animal\"/></g>";
                return renderSvg(svg + "</svg>", source);
              }
              // Each element of the icon is painted in all four frames at once, and takes its
              // form as the word pictures' animals do: the light from the upper left whichever
              // way the animal faces.
              FlatDrawing icon;
              splitElements(library->body(sh.icon), sh.icon, icon);
              FlatDrawing drawing{open.str(), icon.defs, {}, "</svg>"};
              for (const std::string& element : icon.elements) {
                std::string inFrames;
                for (const std::string& frame : frames) inFrames += frame + element + "</g>";
                drawing.elements.push_back(inFrames);
              }
              return renderWithForm(drawing, source);
            }});
  }
}

}  // namespace bake::rules
