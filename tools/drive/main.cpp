// mirevo-drive: the real app and renderer with no window, on virtual time. Reads one command a line
// and answers each with one line of JSON. The app's console goes to standard error.
//
//   open NAME | wait MS | down X Y [FINGER] | move X Y [FINGER] | up X Y [FINGER] | shot FILE | look
//   scheme N   (colour scheme 1 to 7 of the pages opened after it; 0 draws it by chance again)

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/inspect.hpp"
#include "launch.hpp"
#include "platform/headless.hpp"
#include "platform/renderer.hpp"
#include "sources/func.hpp"
#include "sources/imgs.hpp"

namespace {

using json = nlohmann::ordered_json;

// Stable numbers for the objects that listen to touches, for as long as they live.
class TouchIds {
 public:
  json of(const engine::DisplayObject* obj) {
    if (!obj) return nullptr;
    for (auto& [weak, id] : known_)
      if (auto live = weak.lock(); live && live.get() == obj) return id;
    std::erase_if(known_, [](const auto& k) { return k.first.expired(); });
    auto shared = const_cast<engine::DisplayObject*>(obj)->shared_from_this();
    known_.emplace_back(shared, ++last_);
    return last_;
  }

 private:
  std::vector<std::pair<std::weak_ptr<engine::DisplayObject>, int>> known_;
  int last_ = 0;
};

std::size_t countObjects(const engine::DisplayObject& node) {
  std::size_t n = 1;
  if (node.kind() == engine::DisplayObject::Kind::Group)
    for (const auto& c : static_cast<const engine::Group&>(node).children()) n += countObjects(*c);
  return n;
}

const char* shapeName(engine::DisplayObject::Kind kind) {
  switch (kind) {
    case engine::DisplayObject::Kind::Rect:
      return "rect";
    case engine::DisplayObject::Kind::Circle:
      return "circle";
    case engine::DisplayObject::Kind::Line:
      return "line";
    default:
      return nullptr;
  }
}

class Driver {
 public:
  Driver(mirevo::Launch& launch, platform::Headless& target)
      : launch_(launch),
        engine_(*launch.engine),
        renderer_(target.renderer(), engine_.root(), *launch.pictures),
        target_(target) {}

  json handle(const std::string& line);

 private:
  json answer(bool look);
  void waitFor(double ms);

  mirevo::Launch& launch_;
  engine::Engine& engine_;
  int scheme_ = 0;  // the colour scheme given to opened pages, 0 for one drawn by chance
  platform::Renderer renderer_;
  platform::Headless& target_;
  TouchIds ids_;
};

void Driver::waitFor(double ms) {
  const engine::Duration frame{1'000'000 / engine::kFramesPerSecond};
  for (engine::Duration left = engine::fromMs(ms); left > engine::Duration::zero(); left -= frame)
    engine_.advance(std::min(left, frame));
}

json Driver::handle(const std::string& line) {
  std::istringstream in(line);
  std::string command;
  in >> command;
  auto bad = [](const std::string& why) { return json{{"error", why}}; };
  if (command == "open") {
    std::string name;
    if (!(in >> name)) return bad("open wants a scene name");
    if (!engine_.scenes.knows(name)) return bad("no scene named " + name);
    launch_.app->func().openAtOnce(name, scheme_);
    engine_.advance(engine::Duration::zero());
    return answer(false);
  }
  if (command == "wait") {
    double ms = 0;
    if (!(in >> ms) || ms < 0) return bad("wait wants a number of milliseconds");
    waitFor(ms);
    return answer(false);
  }
  if (command == "down" || command == "move" || command == "up") {
    double x = 0, y = 0;
    int finger = 0;
    if (!(in >> x >> y)) return bad(command + " wants X Y [FINGER]");
    in >> finger;
    const engine::Point p{x, y};
    if (command == "down") engine_.touch.down(finger, p);
    if (command == "move") engine_.touch.move(finger, p);
    if (command == "up") engine_.touch.up(finger, p);
    engine_.advance(engine::Duration::zero());
    return answer(false);
  }
  if (command == "shot") {
    std::string file;
    if (!(in >> file)) return bad("shot wants a file name");
    renderer_.draw();
    if (!target_.savePng(file)) return bad("cannot write " + file);
    return answer(false);
  }
  if (command == "scheme") {
    const int schemes = static_cast<int>(launch_.app->imgs().colorplay.size());
    int n = -1;
    if (!(in >> n) || n < 0 || n > schemes) return bad("scheme wants 0 to " + std::to_string(schemes));
    scheme_ = n;
    return answer(false);
  }
  if (command == "look") return answer(true);
  return bad(command.empty() ? "empty command" : "unknown command " + command);
}

json Driver::answer(bool look) {
  const auto& g = launch_.app->global;
  json sounds = json::array(), missing = json::array();
  for (const auto& p : engine_.audio.takePlayed())
    sounds.push_back({{"time", engine::toMs(p.time)}, {"name", p.name}, {"channel", p.channel}});
  for (const auto& m : engine_.audio.takeMissing()) missing.push_back(m);
  for (const auto& m : engine_.display.takeMissing()) missing.push_back(m);
  json out = {{"time", engine::toMs(engine_.now())},
              {"scene", engine_.scenes.currentName()},
              {"locked", g.isTouch},
              {"win", g.win},
              {"objects", countObjects(*engine_.root())},
              {"sounds", sounds},
              {"missing", missing}};
  if (look) {
    json items = json::array();
    for (const auto& leaf : engine::visibleLeaves(*engine_.root())) {
      json item;
      if (!leaf.picture.empty())
        item["picture"] = leaf.picture;
      else if (leaf.kind == engine::DisplayObject::Kind::Text)
        item["text"] = leaf.text;
      else if (const char* shape = shapeName(leaf.kind))
        item["shape"] = shape;
      item["box"] = json::array({leaf.box.left, leaf.box.top, leaf.box.right, leaf.box.bottom});
      item["alpha"] = leaf.alpha;
      item["touch"] = ids_.of(leaf.touch);
      items.push_back(item);
    }
    out["items"] = items;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"mirevo-drive: the app with no window, on virtual time, driven from standard input."};
  std::string size = "800x480", platformName = "desktop", documents, resources;
  std::uint64_t seed = 1;
  cli.add_option("--seed", seed, "seed of the random generator")->capture_default_str();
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
  options.seed = seed;
  options.sound = false;
  options.openLinks = false;
  std::string error;
  auto launch = mirevo::Launch::make(options, &error);
  auto target = launch ? platform::Headless::open(parsed->first, parsed->second, &error) : nullptr;
  if (!launch || !target) {
    std::cerr << "mirevo-drive: " << error << '\n';
    return 1;
  }
  Driver driver(*launch, *target);
  launch->app->start();
  std::string line;
  while (std::getline(std::cin, line)) std::cout << driver.handle(line).dump() << std::endl;
  launch.reset();
  if (!throwAway.empty()) std::filesystem::remove_all(throwAway);
  return 0;
}
