// mirevo-bake: turns assets/ into the resource folder. See README.md beside this file.
#include <libxml/parser.h>

#include <CLI/CLI.hpp>

#include <iostream>

#include "icons.hpp"
#include "pipeline.hpp"

int main(int argc, char** argv) {
  bake::Options o;
  CLI::App app{"Bakes the picture sources under assets/ into the resource folder"};
  app.add_option("--repo", o.repo, "repository root (holds assets/, node_modules/, THIRD_PARTY.md)")
      ->required();
  auto* out = app.add_option("--out", o.out, "the resource folder to fill");
  bake::fs::path icons;
  // Giving both --icons and --out is a parse error, so a run does one or the other.
  app.add_option("--icons", icons, "write only the desktop icons, from the app icon, into this folder")
      ->excludes(out);
  app.add_option("--missing", o.missingList, "write catalogue paths without a source to this file");
  app.add_option("-j,--jobs", o.jobs, "threads (default: one per core)");
  app.add_flag("--strict", o.strict, "fail when a catalogue path has no source");
  bool sourcesOnly = false;
  app.add_flag("--sources-only", sourcesOnly,
               "bake only the drawn sources and copies, no rule-made pictures");
  CLI11_PARSE(app, argc, argv);
  if (!icons.empty()) {
    try {
      bake::bakeIcons(o.repo / "assets/pictures/imgs/_Icon.png.svg", icons, "mirevo");
      return 0;
    } catch (const bake::SourceError& e) {
      std::cerr << "bake: error: " << e.what() << '\n';
      return 1;
    }
  }
  // The parser cannot say "one of the two", so this checks it; exit code 2 sets wrong usage apart
  // from 1, a failed bake.
  if (o.out.empty()) {
    std::cerr << "bake: --out or --icons is required\n";
    return 2;
  }
  o.rules = !sourcesOnly;
  // libxml2's global state is set up here before runBake starts its threads, and torn down only
  // after runBake has joined them; cleaning up earlier would pull it from under a running job.
  xmlInitParser();
  const int rc = bake::runBake(o);
  xmlCleanupParser();
  return rc;
}
