// Pictures from the emoji library: the word pictures not drawn for the app, and the balls. A
// picture is one icon, placed in its square.
#include <iostream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "../form.hpp"
#include "../svg.hpp"
#include "icons.hpp"
#include "rules.hpp"

namespace bake::rules {
namespace {

struct Part {
  const char* icon;
  const char* transform;  // in the icon's 128 x 128 square; empty: as it is
};

struct Entry {
  const char* path;
  double size;  // units square
  std::vector<Part> parts;
  // Drawn in flat fills without form of its own: the bake gives it form.
  bool flat = false;
};

const std::vector<Entry>& table() {
  static const std::vector<Entry> t = {
      {"imgs/vocabulary/anchor.png", 140, {{"anchor", ""}}},
      {"imgs/vocabulary/apple.png", 140, {{"red-apple", ""}}},
      {"imgs/vocabulary/banana.png", 140, {{"banana", ""}}},
      {"imgs/vocabulary/cake.png", 140, {{"birthday-cake", ""}}},
      {"imgs/vocabulary/cherry.png", 140, {{"cherries", ""}}},
      {"imgs/vocabulary/dog.png", 140, {{"dog-face", ""}}, true},
      // Laid down flat, as a vegetable lies on a table, rather than standing at a slant.
      {"imgs/vocabulary/eggplant.png",
       140,
       {{"eggplant", "translate(64 64) scale(0.84) rotate(-40) translate(-64 -64)"}}},
      {"imgs/vocabulary/frog.png", 140, {{"frog", ""}}, true},
      {"imgs/vocabulary/grape.png", 140, {{"grapes", ""}}},
      {"imgs/vocabulary/hamburger.png", 140, {{"hamburger", ""}}},
      {"imgs/vocabulary/ice-cream.png", 140, {{"soft-ice-cream", ""}}},
      {"imgs/vocabulary/mushroom.png", 140, {{"mushroom", ""}}},
      {"imgs/vocabulary/rabbit.png", 140, {{"rabbit-face", ""}}, true},
      {"imgs/vocabulary/sandwich.png", 140, {{"sandwich", ""}}},
      {"imgs/vocabulary/star.png", 140, {{"star", ""}}},
      {"imgs/vocabulary/umbrella.png", 140, {{"umbrella", ""}}},
      {"imgs/vocabulary/unicorn.png", 140, {{"unicorn", ""}}, true},
      {"imgs/vocabulary/watermelon.png", 140, {{"watermelon", ""}}},
      // The balls that carry a sum.
      {"imgs/ctrl/play/ball1.png", 250, {{"soccer-ball", "translate(5 5) scale(0.92)"}}},
      {"imgs/ctrl/play/ball2.png", 250, {{"basketball", "translate(5 5) scale(0.92)"}}},
  };
  return t;
}

// A glow (the candles' on the cake) is a shape whose gradient fades out to nothing. It is left out:
// with the edge round it, it would print as a pale cloud on the band, and over the page it would
// tint the page round the item.
std::string withoutGlows(std::string body) {
  static const std::regex gradient(R"re(<(radial|linear)Gradient id="([^"]+)"[^>]*>(.*?)</\1Gradient>)re");
  static const std::regex fadesOut(R"re(stop-opacity="0"/>$)re");
  std::vector<std::string> glows;
  for (auto it = std::sregex_iterator(body.begin(), body.end(), gradient); it != std::sregex_iterator(); ++it)
    if (std::regex_search((*it)[3].str(), fadesOut)) glows.push_back((*it)[2].str());
  for (const std::string& id : glows)
    body = std::regex_replace(body, std::regex("<path fill=\"url\\(#" + id + "\\)\"[^>]*/>"), "");
  return body;
}

}  // namespace

void addEmoji(const Paths& paths, Pictures& out) {
  if (!fs::exists(paths.icons())) {
    std::cout << "bake: the emoji pictures need `npm ci` first; they are left out\n";
    return;
  }
  auto library = std::make_shared<IconLibrary>(paths.icons());
  for (const Entry& e : table()) {
    std::ostringstream recipe;
    recipe << "emoji v2|" << e.size;
    for (const Part& p : e.parts) recipe << "|" << p.icon << "@" << p.transform;
    if (e.flat) recipe << "|form v1";
    offer(out, e.path, Picture{{paths.icons()}, recipe.str(), [library, e, icons = paths.icons()] {
                                 std::ostringstream open;
                                 open << "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                         "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\""
                                      << e.size << "\" height=\"" << e.size << "\" viewBox=\"0 0 128 128\">";
                                 FlatDrawing drawing{open.str(), "", {}, "</svg>"};
                                 for (const Part& p : e.parts) {
                                   const std::string group =
                                       "<g transform=\"" + std::string(p.transform) + "\">";
                                   FlatDrawing part;
                                   splitElements(withoutGlows(library->body(p.icon)), p.icon, part);
                                   drawing.defs += part.defs;
                                   for (const std::string& element : part.elements)
                                     drawing.elements.push_back(group + element + "</g>");
                                 }
                                 if (e.flat) return renderWithForm(drawing, icons);
                                 std::string svg = drawing.open + drawing.defs;
                                 for (const std::string& element : drawing.elements) svg += element;
                                 return renderSvg(svg + drawing.close, icons);
                               }});
  }
}

}  // namespace bake::rules
