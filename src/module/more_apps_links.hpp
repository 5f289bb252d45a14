#pragma once
// Where the cross-promotion screen's tiles and footer buttons lead. Every way out of the app waits
// for the parental gate, except an app tile on Android, which only opens the app or its store page.
// A tile of type "link" opens nothing but a web address.

#include <memory>
#include <string>

#include "module/more_apps_rows.hpp"
#include "module/parental_gate.hpp"

namespace mirevo {

class App;

enum class TileKind { Advert, Cached, Education, Story, Other };
enum class FooterLink { Home, Facebook, GooglePlus, YouTube, Twitter };

class MoreAppsLinks {
 public:
  MoreAppsLinks(App& app, std::unique_ptr<ParentalGate> gate) : app_(app), gate_(std::move(gate)) {}

  void tap(TileKind kind, const AppRow& row);
  void footer(FooterLink link);

 private:
  // Opens the app by its scheme; when nothing opens it, shows its store page.
  void openApp(const AppRow& row);
  void showStore(const AppRow& row);
  void openWeb(const std::string& url);
  App& app_;
  std::unique_ptr<ParentalGate> gate_;
};

}  // namespace mirevo
