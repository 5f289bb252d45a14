#pragma once
// Start-up: builds the app on an engine and the outside services, registers every scene, loads the
// shared sounds and opens the loading screen.

#include <memory>

#include "state/adverts.hpp"
#include "state/app.hpp"

namespace mirevo {

// Settings of a build, read from settings.json in the resource folder. Empty addresses mean that the
// app opens no socket.
struct BuildSettings {
  AdConfig adverts;
  std::string probeHost;        // the reachability probe's host (port 80)
  std::string advertPicture;    // the stand-in advert's picture; empty: loads fail
  std::string publisherServer;  // the cross-promotion server
};
BuildSettings readBuildSettings(const std::filesystem::path& resources, engine::Log& log);

}  // namespace mirevo
