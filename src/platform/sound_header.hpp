#pragma once
// The length of a sound read from its file's headers, without decoding it: WAV, Ogg Vorbis and MP3
// (frames counted, less the encoder's delay and padding when its tag gives them, as the decoder trims
// them).

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/time.hpp"

namespace platform {

// The largest sound file read at all, in bytes: the longest tune is half a megabyte.
inline constexpr std::uintmax_t kLargestSound = std::uintmax_t{16} << 20;

// Nothing for a file that is missing, not a regular file, larger than kLargestSound, or whose
// headers do not give a length.
std::optional<engine::Duration> soundLength(const std::filesystem::path& file);

}  // namespace platform
