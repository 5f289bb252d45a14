// mirevo-drive: the real app and renderer with no window, on virtual time. Reads one command a line
// and answers each with one line of JSON. The app's console goes to standard error.
//
//   open NAME   (the scene at once, built anew also when it is on screen; an activity starts its
//                series as the home menu would, so it closes by the blind or the curtains as in a run)
//   wait MS | down X Y [FINGER] | move X Y [FINGER] | up X Y [FINGER] | shot FILE | look
//   scheme N    (colour scheme 1 to 7 of the pages opened after it; 0 draws it by chance again)
//   resume      (the app comes back to the foreground, as the window tells it)
//   network up|down   (what the reachability probe answers from now on; at first the build's probe)

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "driver.hpp"

int main(int argc, char** argv) {
  CLI::App cli{"mirevo-drive: the app with no window, on virtual time, driven from standard input."};
  std::string size = "800x480", platformName = "desktop", documents, resources;
  std::string seed = "1";
  cli.add_option("--seed", seed, "seed of the random generator, 0 to 2^64 - 1")->capture_default_str();
  cli.add_option("--size", size, "screen size WxH in pixels")->capture_default_str();
  cli.add_option("--platform", platformName, "desktop, ios, android or winphone")->capture_default_str();
  cli.add_option("--documents", documents, "documents folder (default: a throw-away one)");
  cli.add_option("--resources", resources, "the resource folder");
  CLI11_PARSE(cli, argc, argv);

  auto parsed = mirevo::parseSize(size);
  if (!parsed) {
    std::cerr << "mirevo-drive: --size wants WxH, not " << size << '\n';
    return 2;
  }
  if (!mirevo::knownPlatform(platformName)) {
    std::cerr << "mirevo-drive: unknown platform " << platformName << '\n';
    return 2;
  }
  const auto parsedSeed = mirevo::parseSeed(seed);
  if (!parsedSeed) {
    std::cerr << "mirevo-drive: --seed wants a whole number from 0 to 18446744073709551615, not " << seed
              << '\n';
    return 2;
  }
  std::filesystem::path throwAway;
  if (documents.empty()) {
    throwAway = std::filesystem::temp_directory_path() / ("mirevo-drive-" + std::to_string(::getpid()));
    std::filesystem::create_directories(throwAway);
    documents = throwAway.string();
  }
  mirevo::LaunchOptions options;
  options.width = parsed->first, options.height = parsed->second;
  options.platform = platformName;
  options.documents = documents;
  if (!resources.empty()) options.resources = resources;
  options.seed = *parsedSeed;
  options.sound = false;
  options.openLinks = false;
  drive::Network network;
  options.network = &network;
  std::string error;
  auto launch = mirevo::Launch::make(options, &error);
  auto target = launch ? draw::Headless::open(parsed->first, parsed->second, &error) : nullptr;
  if (!launch || !target) {
    std::cerr << "mirevo-drive: " << error << '\n';
    if (!throwAway.empty()) std::filesystem::remove_all(throwAway);
    return 1;
  }
  network.useProbe(*launch->probe);
  drive::Driver driver(*launch, *target, network);
  launch->app->start();
  std::string line;
  while (std::getline(std::cin, line)) std::cout << driver.handle(line).dump() << std::endl;
  launch.reset();
  if (!throwAway.empty()) std::filesystem::remove_all(throwAway);
  return 0;
}
