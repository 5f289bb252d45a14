/*
 * Refreshes the cached catalogue from the publisher's server. An update loads the old cache, asks
 * for the catalogue, empties each list once a valid answer is in, and refills it row by row as
 * pictures turn out to be on disk. The working cache in memory is the source of each write, and
 * the file is rewritten whole after each change. Callbacks check that the updater still lives and
 * that their update is the latest before they touch the cache.
 */
#include "module/more_apps_server.hpp"

#include <fstream>

#include "engine/engine.hpp"
#include "module/more_apps_rows.hpp"
#include "platform/files.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

using nlohmann::json;

constexpr const char* kUpdatePath = "/serverapis/moreapps/update.php?version=1";
constexpr const char* kPicturePath = "/serverapis/moreapps/";

}  // namespace

// Problems are logged and not returned: the caller gets a usable object in each case. Only "apps"
// and "ads" are repaired if they are missing or not arrays.
json readWorkingCache(const std::filesystem::path& file, engine::Log& log) {
  json cache = json::object();
  if (const auto text = platform::readSmallFile(file, kLargestCache);
      text.status != platform::SmallFile::Status::Read) {
    log.line(file.filename().string() + (text.problem.empty() ? " file not found!" : " " + text.problem));
  } else if (auto read = json::parse(text.text, nullptr, false); read.is_object()) {
    cache = std::move(read);
  } else {
    log.line(file.filename().string() + " is not a JSON object; starting from empty lists");
  }
  for (const char* list : {"apps", "ads"})
    if (!cache.contains(list) || !cache[list].is_array()) cache[list] = json::array();
  return cache;
}

std::filesystem::path MoreAppsUpdater::file(const std::string& name) const {
  return app_.services.documents / name;
}

void MoreAppsUpdater::init() {
  // Its files live in the documents folder, and nowhere else.
  if (app_.services.documents.empty()) {
    app_.engine.log.line("MoreApps - there is no documents folder: the list is not refreshed");
    return;
  }
  // Loaded before the request so that the keys other than the two lists survive the later
  // rewrites.
  cache_ = readWorkingCache(file(kMoreAppsCache), app_.engine.log);
  const auto& server = app_.services.web.publisherServer;
  if (server.empty()) return;
  // Each request carries its own number. If init runs again while request 1 is open, update_
  // becomes 2 and the answer to request 1 is dropped, along with downloads it had started.
  const int update = ++update_;
  app_.services.web.http.request(server + kUpdatePath,
                                 [this, update, alive = life_.watch()](const engine::HttpReply& reply) {
                                   if (alive.alive()) answered(update, reply);
                                 });
}

void MoreAppsUpdater::answered(int update, const engine::HttpReply& reply) {
  auto& log = app_.engine.log;
  if (update != update_) return;
  if (reply.isError) {
    log.line("MoreApps - Get update - Network error! " + std::to_string(reply.status) + " " + reply.error);
    return;
  }
  if (!reply.ok()) {
    log.line("MoreApps - Get update - the server answered " + std::to_string(reply.status));
    return;
  }
  const json body = json::parse(reply.body, nullptr, false);
  // A missing list is accepted and later read as empty; a list present with another type spoils
  // the whole answer. The object check below runs first, before the body is indexed by key.
  auto listOrNone = [&](const char* key) { return !body.contains(key) || body[key].is_array(); };
  if (!body.is_object() || !listOrNone("apps") || !listOrNone("ads")) {
    log.line("MoreApps - Get update - the answer is not a catalogue");
    return;
  }
  log.line("MoreApps - Get update - Successfull!");
  // The emptied list is written at once because append writes only when a row is added: an answer
  // without rows would otherwise leave the old ones on disk. Until the pictures arrive, a reader
  // finds a short list.
  cache_["apps"] = json::array();
  write();
  take(update, body.value("apps", json::array()), "apps", "moreapps_");
  cache_["ads"] = json::array();
  write();
  take(update, body.value("ads", json::array()), "ads", "moreapps_ads_");
}

// Rows whose picture is on disk are added during the loop, the others when their download ends, so
// the order in the cache can differ from the server's. The list name is kept as a pointer in the
// callback, so it must outlive the download; the callers pass literals.
void MoreAppsUpdater::take(int update, const json& rows, const char* list, const std::string& prefix) {
  auto& log = app_.engine.log;
  const auto& server = app_.services.web.publisherServer;
  for (const auto& row : rows) {
    const auto image = row.is_object() && row.contains("image") && row["image"].is_string()
                           ? row["image"].get<std::string>()
                           : std::string{};
    // The name comes from the server and becomes part of both a local path and a request address,
    // so it is checked before either is built.
    if (!plainFileName(image)) {
      log.line("MoreApps - a row without a plain picture name is left out: " + image);
      continue;
    }
    // The row is copied with its other fields as they came; only the picture name changes to the
    // local one. In "apps", "cat.png" becomes "moreapps_cat.png"; in "ads",
    // "moreapps_ads_cat.png". The download still asks for the server's own name.
    json local = row;
    local["image"] = prefix + image;
    std::error_code ec;
    // A picture already on disk is used without comparing it with the server's, so a new picture
    // needs a new name to be fetched.
    if (std::filesystem::is_regular_file(file(prefix + image), ec)) {
      append(list, std::move(local));
      continue;
    }
    app_.services.web.http.download(server + kPicturePath + image, file(prefix + image),
                                    [this, update, list, local = std::move(local),
                                     alive = life_.watch()](const engine::HttpReply& reply) {
                                      if (!alive.alive() || update != update_) return;
                                      if (!reply.ok()) {
                                        app_.engine.log.line("Download ads image fail!");
                                        return;
                                      }
                                      app_.engine.log.line("Download ads image succesful");
                                      append(list, local);
                                    });
  }
}

void MoreAppsUpdater::append(const char* list, json row) {
  cache_[list].push_back(std::move(row));
  write();
}

// The whole cache goes into a fresh file that then takes the cache's name, so a reader never
// sees half of it. A cache that cannot be written is skipped.
void MoreAppsUpdater::write() const {
  const auto target = file(kMoreAppsCache);
  auto fresh = target;
  fresh += ".new";
  {
    // The inner block closes the stream before the rename. If opening or writing fails, the
    // function returns early and the old cache keeps its place.
    std::ofstream out(fresh, std::ios::trunc);
    if (!out || !(out << cache_.dump())) return;
  }
  // A failed rename is ignored. The rows remain in cache_, so the next write tries again with the
  // full content.
  std::error_code ec;
  std::filesystem::rename(fresh, target, ec);
}

}  // namespace mirevo
