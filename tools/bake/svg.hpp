// Turning SVG text into pictures, and the frame sets that make many pictures from one drawing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake.hpp"

namespace bake {

// Renders an SVG whose width and height are its size in stage units, at kPixelsPerUnit.
// `name` is the file the text came from, for errors and for relative links.
Surface renderSvg(const std::string& svg, const fs::path& name);
// The same drawing stretched to exactly width x height pixels, whatever its own size.
Surface renderSvgPixels(const std::string& svg, const fs::path& name, int width, int height);

std::string readFile(const fs::path& file);

// What one frame changes in the drawing.
struct FrameEdit {
  std::vector<std::string> hide;                 // ids that get display:none
  std::vector<std::string> show;                 // ids whose display is removed
  std::map<std::string, std::string> transform;  // id -> transform appended to its own
};

// The drawing with the edit applied. Throws SourceError naming `name` for malformed XML or an id
// that the drawing lacks.
std::string applyFrame(const std::string& svg, const FrameEdit& edit, const std::string& name);

// Reads <name>.frames.json and adds one picture per frame (and per sheet) to `out`, each at
// `folder` (a resource folder such as "imgs/vobli/") + its file name.
void addFrameSet(const fs::path& framesFile, const std::string& folder, Pictures& out);

// Every picture source under assets/pictures: "<resource path>.svg" files and frame sets.
Pictures scanPictureSources(const fs::path& pictures);

}  // namespace bake
