#pragma once
// The catalogue of the publisher's other apps: the rows of the cache file that the updater writes,
// and the three lists built into the screen.
//
// The cache "moreapps.txt" is a JSON object {"apps": [rows], "ads": [rows]}; every value of a row is
// text. A row names its picture by a plain file name in the documents folder.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/log.hpp"

namespace mirevo {

inline constexpr const char* kMoreAppsCache = "moreapps.txt";
// A cache larger than this, some thousands of rows, is not read.
inline constexpr std::size_t kLargestCache = std::size_t{1} << 20;

struct AppRow {
  std::string name;                   // the app's title; kept, not shown
  std::string iOSAppId;               // its number in the iOS store; may be empty
  std::string nookAppEAN;             // its number in the nook store; may be empty
  std::string androidAppPackageName;  //
  std::string image;                  // cached rows: a file in documents; built-in: a path under "module/"
  std::string scheme;                 // the app's URL scheme, without "://"
  std::string type;                   // adverts: "app" or "link"
  std::string link;                   // adverts of type "link": the address they open
  bool free = false;                  // built-in story and other rows: wears a "free" badge
  bool isLink() const { return type == "link"; }
};

struct CachedRows {
  std::vector<AppRow> apps, ads;
};

// The cache as the screen reads it. A missing file, or one that is not a JSON object, reads as
// both lists empty; a list that is not an array reads as empty; a row without its fields, with a
// scheme that is no plain scheme name, or whose picture is not in the folder, is left out.
CachedRows readMoreAppsCache(const std::filesystem::path& documents, engine::Log& log);

struct BuiltInRows {
  std::vector<AppRow> education, story, other;
};
const BuiltInRows& builtInRows();

// A scheme name as URLs begin with: a letter, then letters, digits, "+", "-" or ".".
bool plainScheme(const std::string& s);
// A name of a file in one folder: no separators, not "." or "..", nothing hidden.
bool plainFileName(const std::string& s);
// An address that a browser may be given: http or https with a host.
bool webAddress(const std::string& s);

}  // namespace mirevo
