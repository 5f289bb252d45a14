#pragma once
// Keeps the cross-promotion cache in step with the publisher's server: asks for the catalogue,
// fetches the tile pictures not yet in the documents folder, and rewrites "moreapps.txt" as rows
// come in. Nothing in the app starts it.
//
// Only a whole 2xx reply that is a JSON object changes the cache; anything else changes nothing
// and prints one line. A server's picture name is used only when it is a plain file name, and a
// row joins the cache only once its picture is whole on disk.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/life.hpp"
#include "engine/log.hpp"
#include "engine/services.hpp"

namespace mirevo {

class App;

class MoreAppsUpdater {
 public:
  explicit MoreAppsUpdater(App& app) : app_(app) {}

  // Starts an update and returns at once; the rest happens as the answers come.
  void init();

 private:
  void answered(int update, const engine::HttpReply& reply);
  // Puts the reply's rows of one list into the cache, as their pictures are there.
  void take(int update, const nlohmann::json& rows, const char* list, const std::string& prefix);
  void append(const char* list, nlohmann::json row);
  void write() const;
  std::filesystem::path file(const std::string& name) const;

  App& app_;
  nlohmann::json cache_;  // the working cache
  int update_ = 0;        // answers of an earlier update are dropped
  engine::Life life_;
};

// The working cache as the updater reads it: an object whose "apps" and "ads" are arrays, keeping
// its other keys. A missing or broken file gives both lists empty.
nlohmann::json readWorkingCache(const std::filesystem::path& file, engine::Log& log);

}  // namespace mirevo
