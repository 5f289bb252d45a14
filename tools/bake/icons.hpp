// The desktop icons: the app icon's drawing at the sizes a desktop looks for.
#pragma once

#include <array>

#include "bake.hpp"

namespace bake {

inline constexpr std::array<int, 6> kIconSizes{16, 32, 48, 64, 128, 256};

// Writes <out>/hicolor/<N>x<N>/apps/<name>.png for every size, from the drawing `svgFile`.
// Throws SourceError when the drawing is broken or a picture cannot be written.
void bakeIcons(const fs::path& svgFile, const fs::path& out, const std::string& name);

}  // namespace bake
