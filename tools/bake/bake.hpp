// Shared pieces of the picture baker: what a picture source is, what a job is, and the error that
// names a broken source.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

inline constexpr double kPixelsPerUnit = 2.0;

// A broken source: the file (or resource path) and what is wrong with it.
class SourceError : public std::runtime_error {
 public:
  SourceError(std::string file, std::string reason)
      : std::runtime_error(file + ": " + reason), file_(std::move(file)), reason_(std::move(reason)) {}
  const std::string& file() const { return file_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string file_;
  std::string reason_;
};

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Where things are. Rules read their sources through this.
struct Paths {
  fs::path repo;         // the repository root (THIRD_PARTY.md)
  fs::path assets;       // assets/
  fs::path nodeModules;  // node_modules/
  fs::path font;         // Andika Bold
  fs::path fontDocs;     // the font package's documentation (its licence)
  fs::path apacheText;   // the Apache 2.0 licence text
  fs::path pictures() const { return assets / "pictures"; }
  fs::path script() const { return assets / "voice" / "script.tsv"; }
  fs::path icons() const { return nodeModules / "@iconify-json" / "noto" / "icons.json"; }
};

// How to make one picture: the files it is made from (their contents decide when it is made
// again), a recipe text that names the rule and its settings, and the drawing itself.
struct Picture {
  std::vector<fs::path> inputs;
  std::string recipe;
  std::function<Surface()> draw;
};

// Resource path ("imgs/number/large/7.png") -> how to make it.
using Pictures = std::map<std::string, Picture>;

// A plain file of the resource folder (copies).
struct FileJob {
  std::string output;
  fs::path source;
};

// A blank ARGB surface of w x h stage units, and a context drawing on it in units.
Surface newSurface(double wUnits, double hUnits);
struct ContextDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Context = std::unique_ptr<cairo_t, ContextDeleter>;
Context unitContext(const Surface& s);

// Saves as PNG or, for ".jpg", JPEG (flattened on white).
void save(const Surface& s, const fs::path& file);

// Size of a surface in stage units.
double widthUnits(const Surface& s);
double heightUnits(const Surface& s);

}  // namespace bake
