// The driver's commands. A bad command answers an error and changes nothing.

#include "driver.hpp"

#include <sstream>

#include "sources/func.hpp"
#include "sources/imgs.hpp"

namespace drive {

// Advances in whole frames and then by the remainder, so the steps add up to the time asked for.
// At 60 frames a second, 50 ms is three steps of 16666 µs and one of 2 µs; 0 ms takes no step.
void Driver::waitFor(double ms) {
  const engine::Duration frame{1'000'000 / engine::kFramesPerSecond};
  for (engine::Duration left = engine::fromMs(ms); left > engine::Duration::zero(); left -= frame)
    engine_.advance(std::min(left, frame));
}

// Each command reads its arguments as words from the line and checks them before acting; words
// after those it reads are ignored.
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
    // A step of zero length runs the engine without adding virtual time, so the answer comes after
    // that step but at the same time.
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
    // Stays 0 when the line names no finger, so "down 10 20" uses finger 0; a failed read here is
    // not an error.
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
    // Draws first so that the file holds the present state, not that of an earlier shot. The
    // engine is not advanced.
    renderer_.draw();
    if (!target_.savePng(file)) return bad("cannot write " + file);
    return answer(false);
  }
  if (command == "scheme") {
    const int schemes = static_cast<int>(launch_.app->imgs().colorplay.size());
    int n = -1;
    // The upper bound is included: with 7 entries in colorplay, 0 to 7 pass and 8 is refused.
    if (!(in >> n) || n < 0 || n > schemes) return bad("scheme wants 0 to " + std::to_string(schemes));
    // Only stored here; it takes effect at the next "open", not on the scene already showing.
    scheme_ = n;
    return answer(false);
  }
  if (command == "resume") {
    launch_.resume();
    engine_.advance(engine::Duration::zero());
    return answer(false);
  }
  if (command == "network") {
    std::string state;
    if (!(in >> state) || (state != "up" && state != "down")) return bad("network wants up or down");
    network_.fix(state == "up");
    return answer(false);
  }
  if (command == "look") return answer(true);
  return bad(command.empty() ? "empty command" : "unknown command " + command);
}

}  // namespace drive
