#include "platform/sound_header.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace platform {
namespace {

using Bytes = std::vector<unsigned char>;

std::uint32_t le32(const unsigned char* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24;
}
std::uint32_t be32(const unsigned char* p) {
  return std::uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

std::optional<engine::Duration> fromSamples(std::int64_t samples, std::int64_t rate) {
  if (samples < 0 || rate <= 0) return std::nullopt;
  return engine::Duration{samples * 1'000'000 / rate};
}

std::optional<engine::Duration> wavLength(const Bytes& f, std::uint64_t fileSize) {
  if (f.size() < 12 || std::memcmp(f.data(), "RIFF", 4) != 0 || std::memcmp(f.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  std::uint32_t byteRate = 0;
  for (std::size_t at = 12; at + 8 <= f.size();) {
    const std::uint32_t size = le32(&f[at + 4]);
    if (!std::memcmp(&f[at], "fmt ", 4) && at + 16 <= f.size()) byteRate = le32(&f[at + 16]);
    if (!std::memcmp(&f[at], "data", 4)) {
      if (!byteRate) return std::nullopt;
      const std::uint64_t bytes = std::min<std::uint64_t>(size, fileSize - at - 8);
      return engine::Duration{static_cast<std::int64_t>(bytes * 1'000'000 / byteRate)};
    }
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

std::optional<engine::Duration> oggLength(const Bytes& f, const Bytes& tail) {
  // The identification header in the first page gives the rate; the last page's granule position
  // is the number of samples.
  static constexpr unsigned char kVorbis[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
  const auto id = std::search(f.begin(), f.begin() + std::min<std::size_t>(f.size(), 512),
                              std::begin(kVorbis), std::end(kVorbis));
  if (id == f.begin() + std::min<std::size_t>(f.size(), 512) || f.end() - id < 16) return std::nullopt;
  const std::uint32_t rate = le32(&*(id + 12));
  if (tail.size() < 27) return std::nullopt;
  for (std::size_t at = tail.size() - 27;; --at) {
    if (!std::memcmp(&tail[at], "OggS", 4)) {
      std::int64_t granule = 0;
      for (int i = 7; i >= 0; --i) granule = granule << 8 | tail[at + 6 + i];
      return fromSamples(granule, rate);
    }
    if (at == 0) return std::nullopt;
  }
}

struct Mp3Frame {
  int bytes = 0, samples = 0, rate = 0, sideInfo = 0;
};

std::optional<Mp3Frame> mp3Frame(const unsigned char* h) {
  if (h[0] != 0xff || (h[1] & 0xe0) != 0xe0) return std::nullopt;
  const int version = (h[1] >> 3) & 3;  // 3: MPEG 1, 2: MPEG 2, 0: MPEG 2.5
  const int layer = (h[1] >> 1) & 3;    // 1: layer III
  const int bitrateIndex = h[2] >> 4, rateIndex = (h[2] >> 2) & 3, padding = (h[2] >> 1) & 1;
  if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
    return std::nullopt;
  static constexpr int kBitrates[2][15] = {{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
                                           {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}};
  static constexpr int kRates[3] = {44100, 48000, 32000};
  const bool mpeg1 = version == 3;
  const int rate = kRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
  const int bitrate = kBitrates[mpeg1 ? 0 : 1][bitrateIndex] * 1000;
  const int samples = mpeg1 ? 1152 : 576;
  const bool mono = (h[3] >> 6) == 3;
  const int side = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
  return Mp3Frame{samples / 8 * bitrate / rate + padding, samples, rate, side};
}

// With whole false, f is only the start of the file: enough when the info frame counts the frames.
std::optional<engine::Duration> mp3Length(const Bytes& f, bool whole) {
  std::size_t at = 0;
  if (f.size() >= 10 && !std::memcmp(f.data(), "ID3", 3))
    at = 10 + ((f[6] & 0x7f) << 21 | (f[7] & 0x7f) << 14 | (f[8] & 0x7f) << 7 | (f[9] & 0x7f));
  std::int64_t samples = 0, trim = 0, counted = -1;
  int rate = 0;
  bool first = true;
  while (at + 4 <= f.size()) {
    const auto frame = mp3Frame(&f[at]);
    if (!frame) {
      if (samples) break;  // trailing tags
      ++at;                // junk before the first frame
      continue;
    }
    if (first) {
      first = false;
      rate = frame->rate;
      // An Info or Xing frame holds no sound; the encoder's tag after it tells its delay and padding.
      const std::size_t tag = at + 4 + frame->sideInfo;
      if (tag + 4 <= f.size() && (!std::memcmp(&f[tag], "Info", 4) || !std::memcmp(&f[tag], "Xing", 4))) {
        const std::uint32_t flags = tag + 8 <= f.size() ? be32(&f[tag + 4]) : 0;
        if (flags & 1 && tag + 12 <= f.size()) counted = be32(&f[tag + 8]);
        std::size_t lame =
            tag + 8 + (flags & 1 ? 4 : 0) + (flags & 2 ? 4 : 0) + (flags & 4 ? 100 : 0) + (flags & 8 ? 4 : 0);
        if (lame + 24 <= f.size() && !std::memcmp(&f[lame], "LAME", 4)) {
          const unsigned char* d = &f[lame + 21];
          const int delay = d[0] << 4 | d[1] >> 4, pad = (d[1] & 0x0f) << 8 | d[2];
          trim = delay + pad;
        }
        if (counted >= 0)
          return fromSamples(std::max<std::int64_t>(0, counted * frame->samples - trim), rate);
        at += frame->bytes;
        continue;
      }
    }
    if (!whole) return std::nullopt;
    samples += frame->samples;
    at += frame->bytes;
  }
  if (!rate) return std::nullopt;
  return fromSamples(std::max<std::int64_t>(0, samples - trim), rate);
}

}  // namespace

std::optional<engine::Duration> soundLength(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const auto size = static_cast<std::uint64_t>(in.tellg());
  // The headers are near the start, and for Ogg the length is near the end.
  constexpr std::uint64_t kPart = 64 * 1024;
  auto read = [&](std::uint64_t from, std::uint64_t count) {
    Bytes b(static_cast<std::size_t>(std::min(count, size - std::min(from, size))));
    in.seekg(static_cast<std::streamoff>(from));
    in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return in ? b : Bytes{};
  };
  const Bytes head = read(0, kPart);
  if (head.size() < 4) return std::nullopt;
  if (!std::memcmp(head.data(), "RIFF", 4)) return wavLength(head, size);
  if (!std::memcmp(head.data(), "OggS", 4))
    return oggLength(head, read(size > kPart ? size - kPart : 0, kPart));
  if (auto counted = mp3Length(head, size <= kPart)) return counted;
  return size > kPart ? mp3Length(read(0, size), true) : std::nullopt;
}

}  // namespace platform
