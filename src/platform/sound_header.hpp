#pragma once
// The length of a sound read from its file's headers, without decoding it: WAV, Ogg Vorbis and MP3
// (frames counted, less the encoder's delay and padding when its tag gives them, as the decoder trims
// them).

#include <filesystem>
#include <optional>

#include "engine/time.hpp"

namespace platform {

std::optional<engine::Duration> soundLength(const std::filesystem::path& file);

}  // namespace platform
