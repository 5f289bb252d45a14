/*
 * Reads the cached catalogue into checked rows, and supplies the built-in rows. The reader loads a
 * bounded file, parses it and passes each entry through readRow, which gives either a complete
 * AppRow or nothing, so one bad entry does not cost the others. The pattern checks at the end
 * serve this reader and also the code that opens links and downloads pictures.
 */
#include "module/more_apps_rows.hpp"

#include <regex>

#include <nlohmann/json.hpp>

#include "platform/files.hpp"

namespace mirevo {

namespace {

using nlohmann::json;

// The text of a field, or nothing when the row lacks it or it is not text.
const std::string* field(const json& row, const char* key) {
  // The pointer leads into the row itself, so it is valid only while that row lives unchanged.
  auto it = row.find(key);
  return it != row.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

std::optional<AppRow> readRow(const json& row, bool isAdvert, const std::filesystem::path& documents) {
  if (!row.is_object()) return std::nullopt;
  AppRow r;
  const std::pair<const char*, std::string*> fields[] = {{"name", &r.name},
                                                         {"iOSAppId", &r.iOSAppId},
                                                         {"nookAppEAN", &r.nookAppEAN},
                                                         {"androidAppPackageName", &r.androidAppPackageName},
                                                         {"image", &r.image},
                                                         {"scheme", &r.scheme}};
  // All six keys must be there as text, though the text may be empty where no later check forbids
  // it: a row without "nookAppEAN" is dropped, one with "" is kept.
  for (auto [key, into] : fields) {
    const auto* text = field(row, key);
    if (!text) return std::nullopt;
    *into = *text;
  }
  // Only adverts carry a type. An advert of type "link" must have a link, while one of type "app"
  // may leave it out.
  if (isAdvert) {
    const auto* type = field(row, "type");
    if (!type || (*type != "app" && *type != "link")) return std::nullopt;
    r.type = *type;
    const auto* link = field(row, "link");
    if (r.isLink() && !link) return std::nullopt;
    if (link) r.link = *link;
  }
  // A link advert is let off the scheme check because its tap opens the link and not the scheme.
  if (!r.isLink() && !plainScheme(r.scheme)) return std::nullopt;
  // The name is checked before it is joined to the folder, so the lookup cannot leave documents.
  // With the error code, a failed lookup counts as no file instead of throwing.
  std::error_code ec;
  if (!plainFileName(r.image) || !std::filesystem::is_regular_file(documents / r.image, ec))
    return std::nullopt;
  return r;
}

std::vector<AppRow> readList(const json& cache, const char* key, const std::filesystem::path& documents) {
  std::vector<AppRow> rows;
  auto it = cache.find(key);
  if (it == cache.end() || !it->is_array()) return rows;
  for (const auto& row : *it)
    if (auto r = readRow(row, std::string_view(key) == "ads", documents)) rows.push_back(std::move(*r));
  return rows;
}

// Tile 1 with "countingfarm" gets the store number "900000101", the package
// "com.example.countingfarm", the scheme "examplecountingfarm" and a picture ending in
// "tile01.png". Its nook number, type and link stay empty, so isLink() is false.
AppRow sample(int tile, const char* name, const char* scheme, bool free = false) {
  char picture[40];
  std::snprintf(picture, sizeof picture, "mMoreApps/sample/tile%02d.png", tile);
  AppRow r;
  r.name = name;
  r.iOSAppId = std::to_string(900000100 + tile);
  r.androidAppPackageName = std::string("com.example.") + scheme;
  r.image = picture;
  r.scheme = std::string("example") + scheme;
  r.free = free;
  return r;
}

}  // namespace

CachedRows readMoreAppsCache(const std::filesystem::path& documents, engine::Log& log) {
  // With an empty folder the joined path would be a bare file name, looked up in the working
  // directory, so no read is tried.
  const auto file = documents.empty() ? platform::SmallFile{}
                                      : platform::readSmallFile(documents / kMoreAppsCache, kLargestCache);
  if (file.status != platform::SmallFile::Status::Read) {
    log.line(std::string(kMoreAppsCache) + (file.problem.empty() ? " file not found!" : " " + file.problem));
    return {};
  }
  // With exceptions turned off, broken text parses to a discarded value, which the object check
  // below turns away as well.
  const json cache = json::parse(file.text, nullptr, false);
  if (!cache.is_object()) {
    log.line(std::string(kMoreAppsCache) + " is not a JSON object; no cached apps");
    return {};
  }
  return {readList(cache, "apps", documents), readList(cache, "ads", documents)};
}

// Sample data: the titles are made up and the addresses lie under example.com.
const BuiltInRows& builtInRows() {
  // Built on the first call and kept, so the reference handed out stays valid for later callers.
  static const BuiltInRows rows{
      {sample(1, "Counting Farm", "countingfarm"), sample(2, "Letter Train", "lettertrain"),
       sample(3, "Shape Garden", "shapegarden"), sample(4, "Clock Town", "clocktown"),
       sample(5, "Sum Rockets", "sumrockets"), sample(6, "Colour Splash", "coloursplash"),
       sample(7, "Spelling Bees", "spellingbees"), sample(8, "Tidy Toys", "tidytoys"),
       sample(9, "Piano Pals", "pianopals"), sample(10, "Little Painter", "littlepainter"),
       sample(11, "Bead Patterns", "beadpatterns"), sample(12, "Big and Small", "bigandsmall"),
       sample(13, "Weather Words", "weatherwords"), sample(14, "Fish Count", "fishcount")},
      {sample(15, "The Sleepy Moon", "sleepymoon", true), sample(16, "Pip the Little Boat", "pipboat"),
       sample(17, "Three Kind Bears", "kindbears", true), sample(18, "The Lost Mitten", "lostmitten"),
       sample(19, "Ducky's Big Day", "duckyday"), sample(20, "The Kite That Flew", "kiteflew", true),
       sample(21, "Mouse's House", "mousehouse"), sample(22, "The Snail Race", "snailrace")},
      {sample(23, "Bubble Pop", "bubblepop", true), sample(24, "Jigsaw Zoo", "jigsawzoo")}};
  return rows;
}

bool plainScheme(const std::string& s) {
  static const std::regex scheme("[A-Za-z][A-Za-z0-9+.-]{0,31}");
  return std::regex_match(s, scheme);
}

// The first character cannot be a dot, and the whole name has at most 128 characters. The pattern
// alone would let "a..png" through; the search for ".." refuses it.
bool plainFileName(const std::string& s) {
  static const std::regex name("[A-Za-z0-9_][A-Za-z0-9_.-]{0,127}");
  return std::regex_match(s, name) && s.find("..") == std::string::npos;
}

bool webAddress(const std::string& s) {
  static const std::regex web(R"(https?://[A-Za-z0-9.-]+(:[0-9]{1,5})?([/?#][^\s]*)?)", std::regex::icase);
  return std::regex_match(s, web);
}

}  // namespace mirevo
