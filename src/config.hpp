#pragma once
// The stage and the program's name and version.

namespace mirevo::config {

inline constexpr const char* kName = "Mirevo";
inline constexpr const char* kVersion = "0.1.0";
// The stage: 800 by 480 units, landscape, stretched to fill the screen in each direction.
inline constexpr double kStageWidth = 800, kStageHeight = 480;

}  // namespace mirevo::config
