#include "platform/sound_header.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace platform {
namespace {

std::uint32_t le32(const unsigned char* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24;
}
std::uint32_t be32(const unsigned char* p) {
  return std::uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

// The file seen through a window of one block: the parsers ask for the few bytes of each field, so
// a file is never read whole, and every field is checked to lie within the file before it is read.
class Window {
 public:
  static constexpr std::size_t kBlock = 64 * 1024;

  explicit Window(const std::filesystem::path& file) : in_(file, std::ios::binary | std::ios::ate) {
    if (in_) size_ = static_cast<std::uint64_t>(in_.tellg());
  }
  bool opened() const { return static_cast<bool>(in_); }
  std::uint64_t size() const { return size_; }

  // The n bytes at offset (n at most a block); null when any of them lies past the end of the file.
  const unsigned char* at(std::uint64_t offset, std::size_t n) {
    if (n > kBlock || offset > size_ || n > size_ - offset) return nullptr;
    if (offset < start_ || offset + n > start_ + block_.size()) {
      block_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(kBlock, size_ - offset)));
      in_.clear();
      in_.seekg(static_cast<std::streamoff>(offset));
      if (!in_.read(reinterpret_cast<char*>(block_.data()), static_cast<std::streamsize>(block_.size()))) {
        block_.clear();
        return nullptr;
      }
      start_ = offset;
    }
    return &block_[offset - start_];
  }

 private:
  std::ifstream in_;
  std::uint64_t size_ = 0, start_ = 0;
  std::vector<unsigned char> block_;
};

std::optional<engine::Duration> fromSamples(std::int64_t samples, std::int64_t rate) {
  if (samples < 0 || rate <= 0) return std::nullopt;
  return engine::Duration{samples * 1'000'000 / rate};
}

std::optional<engine::Duration> wavLength(Window& f) {
  std::uint32_t byteRate = 0;
  for (std::uint64_t at = 12;;) {
    const unsigned char* chunk = f.at(at, 8);
    if (!chunk) return std::nullopt;
    const std::uint32_t size = le32(chunk + 4);
    if (!std::memcmp(chunk, "fmt ", 4)) {
      // Format, channels and the sample rate come before the byte rate.
      const unsigned char* format = size >= 12 ? f.at(at + 8, 12) : nullptr;
      if (!format) return std::nullopt;
      byteRate = le32(format + 8);
    }
    if (!std::memcmp(chunk, "data", 4)) {
      if (!byteRate) return std::nullopt;
      const std::uint64_t bytes = std::min<std::uint64_t>(size, f.size() - at - 8);
      return engine::Duration{static_cast<std::int64_t>(bytes * 1'000'000 / byteRate)};
    }
    at += 8 + std::uint64_t{size} + (size & 1);
  }
}

std::optional<engine::Duration> oggLength(Window& f) {
  // The identification header in the first page gives the rate; the last page's granule position
  // is the number of samples.
  static constexpr unsigned char kVorbis[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
  const std::size_t firstPart = static_cast<std::size_t>(std::min<std::uint64_t>(f.size(), 512));
  const unsigned char* head = f.at(0, firstPart);
  if (!head) return std::nullopt;
  const unsigned char* id = std::search(head, head + firstPart, std::begin(kVorbis), std::end(kVorbis));
  if (head + firstPart - id < 16) return std::nullopt;
  const std::uint32_t rate = le32(id + 12);

  const std::size_t lastPart = static_cast<std::size_t>(std::min<std::uint64_t>(f.size(), Window::kBlock));
  const unsigned char* tail = f.at(f.size() - lastPart, lastPart);
  if (!tail || lastPart < 27) return std::nullopt;
  for (std::size_t at = lastPart - 27;; --at) {
    if (!std::memcmp(tail + at, "OggS", 4)) {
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

// The info frame's count of frames when it has one; else the frames counted, by their headers alone.
std::optional<engine::Duration> mp3Length(Window& f) {
  std::uint64_t at = 0;
  if (const unsigned char* id3 = f.at(0, 10); id3 && !std::memcmp(id3, "ID3", 3))
    at = 10 + ((id3[6] & 0x7f) << 21 | (id3[7] & 0x7f) << 14 | (id3[8] & 0x7f) << 7 | (id3[9] & 0x7f));
  std::int64_t samples = 0, trim = 0;
  int rate = 0;
  bool first = true;
  while (const unsigned char* header = f.at(at, 4)) {
    const auto frame = mp3Frame(header);
    if (!frame) {
      if (samples) break;  // trailing tags
      ++at;                // junk before the first frame
      continue;
    }
    if (first) {
      first = false;
      rate = frame->rate;
      // An Info or Xing frame holds no sound; the encoder's tag after it tells its delay and padding.
      const std::uint64_t tag = at + 4 + frame->sideInfo;
      const unsigned char* name = f.at(tag, 4);
      if (name && (!std::memcmp(name, "Info", 4) || !std::memcmp(name, "Xing", 4))) {
        const unsigned char* flagBytes = f.at(tag + 4, 4);
        const std::uint32_t flags = flagBytes ? be32(flagBytes) : 0;
        const unsigned char* count = flags & 1 ? f.at(tag + 8, 4) : nullptr;
        const std::uint64_t lame =
            tag + 8 + (flags & 1 ? 4 : 0) + (flags & 2 ? 4 : 0) + (flags & 4 ? 100 : 0) + (flags & 8 ? 4 : 0);
        if (const unsigned char* encoder = f.at(lame, 24); encoder && !std::memcmp(encoder, "LAME", 4)) {
          const unsigned char* d = encoder + 21;
          const int delay = d[0] << 4 | d[1] >> 4, pad = (d[1] & 0x0f) << 8 | d[2];
          trim = delay + pad;
        }
        if (count)
          return fromSamples(std::max<std::int64_t>(0, std::int64_t{be32(count)} * frame->samples - trim),
                             rate);
        at += frame->bytes;
        continue;
      }
    }
    samples += frame->samples;
    at += frame->bytes;
  }
  if (!rate) return std::nullopt;
  return fromSamples(std::max<std::int64_t>(0, samples - trim), rate);
}

}  // namespace

std::optional<engine::Duration> soundLength(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  Window f(file);
  if (!f.opened() || f.size() > kLargestSound) return std::nullopt;
  const unsigned char* magic = f.at(0, 12);
  if (magic && !std::memcmp(magic, "RIFF", 4))
    return !std::memcmp(magic + 8, "WAVE", 4) ? wavLength(f) : std::nullopt;
  if (magic && !std::memcmp(magic, "OggS", 4)) return oggLength(f);
  return mp3Length(f);
}

}  // namespace platform
