// mirevo-showcase: draws one of the pieces that no page opens (the parental gate, the keypads, the
// counting widgets, a full sticker strip) on the real renderer, for a developer to look at.
//
//   mirevo-showcase --resources build/dev/resources gate /tmp/gate.png
//   mirevo-showcase --count 7 domino /tmp/domino.png

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include <unistd.h>

#include "draw/headless.hpp"
#include "draw/renderer.hpp"
#include "launch.hpp"
#include "module/parental_gate.hpp"
#include "module/social.hpp"
#include "sources/func.hpp"
#include "sources/keypads.hpp"
#include "sources/widgets.hpp"

namespace {

// Advances virtual time a frame at a time and shortens the last step to what is left. If a frame
// were 16 ms, 40 ms would run as 16, 16 and 8; `left` then drops below zero and ends the loop.
void run(engine::Engine& e, double ms) {
  const engine::Duration frame{1'000'000 / engine::kFramesPerSecond};
  for (engine::Duration left = engine::fromMs(ms); left > engine::Duration::zero(); left -= frame)
    e.advance(std::min(left, frame));
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Draws a piece that no page opens."};
  std::string what, file, resources;
  int count = 5;
  cli.add_option("what", what, "gate, keylet, keynum, domino, balloons, beads, board, social or share")
      ->required();
  cli.add_option("--count", count, "the quantity of a domino, a balloon bunch or a bead string");
  cli.add_option("file", file, "the PNG to write")->required();
  cli.add_option("--resources", resources, "the resource folder");
  CLI11_PARSE(cli, argc, argv);

  // The process number in the name gives runs at the same time a folder each, so that removing one
  // at the end doesn't touch another's.
  const auto documents =
      std::filesystem::temp_directory_path() / ("mirevo-showcase-" + std::to_string(::getpid()));
  std::filesystem::create_directories(documents);
  mirevo::LaunchOptions options;
  options.platform = what == "gate" ? "ios" : "desktop";
  options.documents = documents;
  if (!resources.empty()) options.resources = resources;
  options.seed = 1;
  options.sound = false;
  std::string error;
  auto launch = mirevo::Launch::make(options, &error);
  // The target is opened only after a successful launch, so `error` still holds the launch's
  // message when that is what failed.
  auto target = launch ? draw::Headless::open(800, 480, &error) : nullptr;
  if (!launch || !target) {
    std::cerr << "mirevo-showcase: " << error << '\n';
    return 1;
  }
  auto& app = *launch->app;
  auto& e = *launch->engine;
  app.start();
  // Gives the started app two virtual seconds before the change of scene, and the new scene one
  // more before a piece is laid over it.
  run(e, 2000);
  e.scenes.go("scripts.app_settings");
  run(e, 1000);

  // Kept alive until the picture is drawn.
  std::vector<engine::ObjectRef> shown;
  mirevo::Domino domino(app);
  mirevo::BongBong bongbong(app);
  mirevo::Chuoi chuoi(app);
  mirevo::ClassSocial social(app, {});
  // Puts a piece on the overlay and holds a reference to it until after the drawing. A null piece
  // is skipped, so the result of a factory can be passed straight in.
  auto put = [&](const engine::ObjectRef& obj) {
    if (!obj) return;
    e.overlay().insert(obj);
    shown.push_back(obj);
  };
  if (what == "gate") {
    // The gate is only held here; unlike the other pieces it does not go through `put`.
    shown.push_back(app.mParentalGates().createParentalGates([] {}));
  } else if (what == "keylet" || what == "keynum") {
    // The two keypads take different kinds of value, text and a number, so each is filled through
    // its own type before the shared steps use it as a plain Keypad.
    std::shared_ptr<mirevo::Keypad> pad;
    if (what == "keylet") {
      auto k = mirevo::newKeylet(app);
      k->setvalue("Mirevo");
      pad = k;
    } else {
      auto k = mirevo::newKeynum(app);
      k->setvalue(2025);
      pad = k;
    }
    put(pad);
    pad->zoomshow();
  } else if (what == "domino") {
    put(domino.create(count));
  } else if (what == "balloons") {
    put(bongbong.cretebb(count));
  } else if (what == "beads") {
    // The beads are numbered from 1 up to the count: a count of 3 passes 1, 2, 3. A null string
    // skips this and is then ignored by `put`.
    auto s = chuoi.newChuoi(count, 10);
    if (s) {
      std::vector<int> values;
      for (int i = 1; i <= count; ++i) values.push_back(i);
      s->addnum(values);
      s->alpha = 1;
    }
    put(s);
  } else if (what == "board") {
    // Replaces whatever the list held with nine ones before the scene opens.
    app.global.activewin.assign(9, 1);
    app.func().openAtOnce("scripts.win");
  } else if (what == "social" || what == "share") {
    auto facebook = social.newFacebook(e.overlay(), "app", {.index = 1, .image = "share.png"});
    auto plus = social.newGooglePlus(e.overlay(), 1);
    facebook->moveTo({340, 240});
    plus->moveTo({460, 240});
    // Calls the button's release handler directly, as there is no touch to set it off. This is the
    // sole difference between `share` and `social`.
    if (what == "share" && plus->onRelease) plus->onRelease(*plus);
  } else {
    std::cerr << "mirevo-showcase: nothing named " << what << '\n';
    return 2;
  }
  // The picture shows the piece three virtual seconds after it was put up, not its first frame.
  run(e, 3000);
  draw::Renderer renderer(target->renderer(), e.root(), *launch->pictures);
  renderer.draw();
  const bool saved = target->savePng(file);
  // The pieces are let go before the app they were made from, and the documents folder is removed
  // only once the app that was given it has gone.
  shown.clear();
  launch.reset();
  std::filesystem::remove_all(documents);
  if (!saved) std::cerr << "mirevo-showcase: cannot write " << file << '\n';
  return saved ? 0 : 1;
}
