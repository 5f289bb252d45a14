// mirevo-page-pictures: plays every activity without a window over a few seeds, and writes which
// pictures each page draws and how large, for the preloader to read among the resources.
//
//   mirevo-page-pictures --resources DIR --out FILE [--plays N] [--seconds S]

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "draw/page_pictures.hpp"
#include "launch.hpp"
#include "scripts/activities.hpp"
#include "sources/func.hpp"

int main(int argc, char** argv) {
  CLI::App cli{"mirevo-page-pictures: which pictures each page draws."};
  std::string resources, out;
  int plays = 8;
  double seconds = 6;
  cli.add_option("--resources", resources, "the resource folder")->required();
  cli.add_option("--out", out, "the file to write")->required();
  cli.add_option("--plays", plays, "plays of each page, each with a seed of its own")->capture_default_str();
  cli.add_option("--seconds", seconds, "virtual seconds of each play")->capture_default_str();
  CLI11_PARSE(cli, argc, argv);

  mirevo::LaunchOptions options;
  options.resources = resources;
  options.documents = std::filesystem::temp_directory_path() / "mirevo-page-pictures";
  options.seed = 1;
  options.sound = false;
  options.openLinks = false;
  std::string error;
  auto launch = mirevo::Launch::make(options, &error);
  if (!launch) {
    std::cerr << "mirevo-page-pictures: " << error << '\n';
    return 1;
  }
  auto& engine = *launch->engine;
  engine.log.setSink([](const std::string&) {});  // the pages' own log lines say nothing here
  auto& pictures = *launch->pictures;
  const engine::Duration frame{1'000'000 / engine::kFramesPerSecond};
  const int frames = static_cast<int>(seconds * engine::kFramesPerSecond);

  draw::PagePictures lists;
  lists.plays = plays;
  int number = 0;
  for (const auto& row : mirevo::activityTable()) {
    ++number;
    for (int play = 1; play <= plays; ++play) {
      // Each play gets a seed that depends only on its row and its number, so a rerun repeats it:
      // row 3, play 2 is 3002. Seeds differ between rows for up to 1000 plays; row 1, play 1001
      // would share 2001 with row 2, play 1. Seeding comes before the page opens, so that chance
      // taken while opening follows it too.
      engine.random.seed(static_cast<std::uint64_t>(number) * 1000 + static_cast<std::uint64_t>(play));
      launch->app->func().openAtOnce(row.scene);
      std::map<std::string, draw::PictureUse> drawn;  // by path, in this play
      // The map sorts by path; this keeps the order in which the pictures were first drawn.
      std::vector<std::string> order;
      for (int f = 0; f <= frames; ++f) {
        // The first round advances by no time, so the page is also looked at as it stands on
        // opening, before a frame has passed.
        engine.advance(f ? frame : engine::Duration::zero());
        draw::forEachPicture(
            *engine.root(), false,
            [&](const engine::Image& image, const engine::Affine& stage, const engine::Affine&) {
              const double shrink = draw::stageShrink(image, stage, pictures.picture(image.path));
              // Without a positive shrink the picture is not recorded for this frame; a later
              // frame may still add it.
              if (shrink <= 0) return;
              auto [it, added] = drawn.try_emplace(image.path);
              if (added) {
                // The final 1 is set once for a picture in a play, however many frames or images
                // show it.
                it->second = {image.path, shrink, shrink, 1};
                order.push_back(image.path);
              }
              // Widens the range over the whole play: shrinks of 0.5, 0.25 and 0.8 leave nearest
              // at 0.25 and farthest at 0.8.
              it->second.nearest = std::min(it->second.nearest, shrink);
              it->second.farthest = std::max(it->second.farthest, shrink);
            });
      }
      // `order` and `drawn` are filled together, so the lookup finds an entry and never creates an
      // empty one.
      for (const auto& path : order) lists.add(row.scene, drawn[path]);
    }
  }
  launch->engine->scenes.removeAll();
  std::ofstream file(out);
  lists.write(file);
  // A file that could not be opened is caught here too, because the stream stays in its failed
  // state through the writing.
  if (!file) {
    std::cerr << "mirevo-page-pictures: cannot write " << out << '\n';
    return 1;
  }
  return 0;
}
