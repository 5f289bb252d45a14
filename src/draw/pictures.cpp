/*
 * Finds pictures and fonts under the resource folder, measures them in units of kPixelsPerUnit
 * pixels, and decodes pictures into one pixel format. Sizes are read from the PNG or JPEG header
 * where possible, so that a picture need not be decoded to be measured. Sizes, ink rows, names of
 * copies and open fonts are remembered in maps, failures of the first three included; decode
 * remembers nothing.
 */
#include "draw/pictures.hpp"

#include <SDL_image.h>

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "sources/imgs.hpp"

namespace draw {
namespace {

const char* const kDefaultFont = "Andika-Bold.ttf";
const char* const kSystemFontFolder = "/usr/share/fonts/truetype/andika";

// Names that stand for the app's own face rather than a file of their own.
bool isDefaultFontName(const std::string& name) {
  return name.empty() || name == "GosmickSansBold.ttf" || name == "system" || name == "systemFont" ||
         name == "native.systemFont";
}

// The bytes 0x01 0x2c give 300. Four bytes with the top bit set come out negative, which the
// callers' tests for above 0 refuse.
int readBigEndian(const unsigned char* p, int bytes) {
  int v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
  return v;
}

// The first 24 bytes hold it all: 8 of signature, 4 of chunk length, 4 of chunk type, then width
// and height of 4 each.
bool readPngHeader(std::istream& in, int& width, int& height) {
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
  static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(kSignature.begin(), kSignature.end(), head.begin())) return false;
  if (std::string(head.begin() + 12, head.begin() + 16) != "IHDR") return false;
  width = readBigEndian(&head[16], 4), height = readBigEndian(&head[20], 4);
  return width > 0 && height > 0;
}

// The three left out lie in the same range but carry no frame size: Huffman tables, a reserved
// marker and arithmetic coding conditions.
bool isStartOfFrame(int marker) {
  return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Steps from segment to segment until a start of frame gives the size. Reaching the image data or
// the end marker first means there is none to find.
bool readJpegHeader(std::istream& in, int& width, int& height) {
  unsigned char b[2];
  if (!in.read(reinterpret_cast<char*>(b), 2) || b[0] != 0xff || b[1] != 0xd8) return false;
  for (;;) {
    int c = in.get();
    if (c != 0xff) return false;
    int marker;
    // A marker may be preceded by any number of 0xff fill bytes.
    do marker = in.get();
    while (marker == 0xff);
    if (marker == EOF || marker == 0xd9 || marker == 0xda) return false;
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;  // no length
    unsigned char len[2];
    if (!in.read(reinterpret_cast<char*>(len), 2)) return false;
    const int length = readBigEndian(len, 2);
    if (length < 2) return false;
    if (isStartOfFrame(marker)) {
      unsigned char sof[5];
      if (!in.read(reinterpret_cast<char*>(sof), 5)) return false;
      // Byte 0 is the sample precision; the height comes before the width.
      height = readBigEndian(&sof[1], 2), width = readBigEndian(&sof[3], 2);
      return width > 0 && height > 0;
    }
    // The length counts its own two bytes, already read. One below 2 was refused above, as it
    // would step backwards. A step past the end makes the next get fail, which ends the loop.
    in.seekg(length - 2, std::ios::cur);
  }
}

// Never empty: an empty text gives one empty line, so text() can subtract one from the count. A
// newline at the very end adds no line.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  if (lines.empty()) lines.emplace_back();
  return lines;
}

}  // namespace

bool readImageHeader(const std::filesystem::path& file, int& width, int& height) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  if (readPngHeader(in, width, height)) return true;
  // A file shorter than a PNG header leaves the stream failed, and reads would go on failing
  // without this.
  in.clear();
  in.seekg(0);
  return readJpegHeader(in, width, height);
}

// Checks only the header and the last bytes, without decoding, so damage in between is not
// noticed. Bytes added after the proper end also make it false.
bool pictureIsWhole(const std::filesystem::path& file) {
  int width = 0, height = 0;
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error) || !readImageHeader(file, width, height)) return false;
  // A file cut short lacks its end: the PNG's closing chunk, or the JPEG's end marker.
  static constexpr std::array<unsigned char, 12> kPngEnd{0,   0,   0,    0,    'I',  'E',
                                                         'N', 'D', 0xae, 0x42, 0x60, 0x82};
  static constexpr std::array<unsigned char, 2> kJpegEnd{0xff, 0xd9};
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 8> signature{};
  if (!in.read(reinterpret_cast<char*>(signature.data()), signature.size())) return false;
  // The header was already accepted as PNG or JPEG, so the first byte tells which.
  const bool png = signature[0] == 0x89;
  const std::size_t n = png ? kPngEnd.size() : kJpegEnd.size();
  std::array<unsigned char, 12> end{};
  in.seekg(-static_cast<std::streamoff>(n), std::ios::end);
  if (!in.read(reinterpret_cast<char*>(end.data()), static_cast<std::streamsize>(n))) return false;
  return png ? std::equal(kPngEnd.begin(), kPngEnd.end(), end.begin())
             : std::equal(kJpegEnd.begin(), kJpegEnd.end(), end.begin());
}

Pictures::Pictures(std::filesystem::path resources) : root_(std::move(resources)) {
  if (!TTF_WasInit()) TTF_Init();
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

// The map holds plain pointers, so the fonts have to be closed by hand.
Pictures::~Pictures() {
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

// The answer is kept even when it is not ok, so a picture that was missing when first asked for
// stays missing for this object.
engine::PictureSource::Size Pictures::picture(const std::string& path) {
  if (auto it = sizes_.find(path); it != sizes_.end()) return it->second;
  Size size;
  int w = 0, h = 0;
  if (!path.empty() && readImageHeader(root_ / path, w, h)) {
    size = {true, w / kPixelsPerUnit, h / kPixelsPerUnit};
  } else if (!path.empty()) {
    // Neither PNG nor JPEG: let the decoder judge.
    if (auto surface = decode(path)) size = {true, surface->w / kPixelsPerUnit, surface->h / kPixelsPerUnit};
  }
  sizes_[path] = size;
  return size;
}

// For each pixel row, the left edge of its first pixel above half alpha and the right edge of its
// last, or -1 for both when there is none. A picture that does not decode gives no rows, and that
// is kept too.
engine::PictureSource::InkRows Pictures::inkRows(const std::string& path) {
  if (auto it = inks_.find(path); it != inks_.end()) return it->second;
  InkRows ink;
  if (const SurfacePtr s = decode(path)) {
    ink.rowHeight = 1 / kPixelsPerUnit;
    for (int y = 0; y < s->h; ++y) {
      const auto* row =
          reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
      int first = -1, last = -1;
      for (int x = 0; x < s->w; ++x) {
        Uint8 r = 0, g = 0, b = 0, a = 0;
        SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
        if (a <= 128) continue;
        if (first < 0) first = x;
        last = x;
      }
      ink.left.push_back(first < 0 ? -1 : first / kPixelsPerUnit);
      // One past the last column, as this is an edge: ink in columns 3 to 7 runs from 3 to 8
      // pixels.
      ink.right.push_back(last < 0 ? -1 : (last + 1) / kPixelsPerUnit);
    }
  }
  return inks_.emplace(path, std::move(ink)).first->second;
}

// The copy's name counts only if both pictures can be measured and have the same width and height.
// Otherwise an empty string is remembered, meaning no copy.
const std::string& Pictures::copy(std::map<std::string, std::string>& known, const std::string& path,
                                  std::string (*nameOf)(const std::string&)) {
  if (auto it = known.find(path); it != known.end()) return it->second;
  std::string found = nameOf(path);
  const Size own = picture(path), other = picture(found);
  if (!own.ok || !other.ok || own.width != other.width || own.height != other.height) found.clear();
  return known.emplace(path, std::move(found)).first->second;
}

const std::string& Pictures::smallCopy(const std::string& path) {
  return copy(smallCopies_, path, mirevo::smallCopyOf);
}

const std::string& Pictures::largeCopy(const std::string& path) {
  return copy(largeCopies_, path, mirevo::largeCopyOf);
}

// A shrink above kSmallCopyShrink takes the small copy, one at or below kLargeCopyShrink the large
// one, and those between the picture itself, as does a missing copy. The result may refer to the
// path passed in, so it must not outlive that string.
const std::string& Pictures::drawnFrom(const std::string& path, double shrink) {
  if (shrink > kLargeCopyShrink && shrink <= kSmallCopyShrink) return path;
  const std::string& copy = shrink > kSmallCopyShrink ? smallCopy(path) : largeCopy(path);
  return copy.empty() ? path : copy;
}

// Touches no map, only root_, which lets the preparer's threads call it while the drawing thread
// uses the caches. Keep it so. The conversion gives callers 32-bit pixels whatever the file held.
SurfacePtr Pictures::decode(const std::string& path) const {
  if (path.empty()) return nullptr;
  SurfacePtr raw(IMG_Load((root_ / path).c_str()));
  if (!raw) return nullptr;
  return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), kPixelFormat, 0));
}

// Tries the named file, then the default face among the resources, then the system's. The last is
// returned without looking whether it exists, so opening it may still fail.
std::filesystem::path Pictures::fontFile(const std::string& name) const {
  const auto fonts = root_ / "fonts";
  std::error_code ec;
  // A name with ".." could lead out of the fonts folder, so it gets the default face.
  if (!isDefaultFontName(name) && name.find("..") == std::string::npos &&
      std::filesystem::is_regular_file(fonts / name, ec))
    return fonts / name;
  if (std::filesystem::is_regular_file(fonts / kDefaultFont, ec)) return fonts / kDefaultFont;
  return std::filesystem::path(kSystemFontFolder) / kDefaultFont;
}

// Keyed by the file found rather than the name asked for, so that all names of the default face
// share one font. The pointer belongs to the map and lasts only until a later call clears it.
TTF_Font* Pictures::font(const std::string& name, int pixels) {
  const auto file = fontFile(name).string();
  pixels = std::max(pixels, 1);
  const std::pair key{file, pixels};
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  // A text that grows passes through many sizes; no caller keeps a font past its call.
  constexpr std::size_t kOpenFonts = 32;
  // Closes every open font, so a pointer from an earlier call must not be used after another call
  // to font.
  if (fonts_.size() >= kOpenFonts) {
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    fonts_.clear();
  }
  TTF_Font* f = TTF_OpenFont(file.c_str(), pixels);
  const std::string system = (std::filesystem::path(kSystemFontFolder) / kDefaultFont).string();
  if (!f && file != system) {
    // A font file that is there but broken is passed over as a missing one is.
    if (brokenFonts_.insert(file).second && log_)
      log_->line("font " + file + " does not open (" + TTF_GetError() + "): the system's " + kDefaultFont +
                 " is used instead");
    f = TTF_OpenFont(system.c_str(), pixels);
  }
  // Stored under the file first asked for, even when the system's face was opened instead, so the
  // broken file is not tried at each call. A failure of both is not stored.
  if (f) fonts_.emplace(key, f);
  return f;
}

engine::PictureSource::Size Pictures::text(const std::string& fontName, double size,
                                           const std::string& text) {
  // Measured at the pixel density pictures are baked at, for the same precision.
  TTF_Font* f = font(fontName, static_cast<int>(std::lround(size * kPixelsPerUnit)));
  if (!f) return {};
  const auto lines = splitLines(text);
  int widest = 0;
  for (const auto& line : lines) {
    int w = 0, h = 0;
    if (!line.empty() && TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
  }
  // The first line takes the font's height and each further one a line skip: three lines give the
  // height plus two skips. Empty lines count here though they add no width.
  const int height = TTF_FontHeight(f) + TTF_FontLineSkip(f) * static_cast<int>(lines.size() - 1);
  return {true, widest / kPixelsPerUnit, height / kPixelsPerUnit};
}

}  // namespace draw
