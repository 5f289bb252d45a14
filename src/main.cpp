// Mirevo: the app in a window.

#include <CLI/CLI.hpp>
#include <iostream>

#include "config.hpp"
#include "draw/preload.hpp"
#include "draw/renderer.hpp"
#include "launch.hpp"
#include "platform/files.hpp"
#include "platform/window.hpp"
#include "scripts/scene_table.hpp"

// Runs from options to checks, window, app and main loop, in that order. It returns 2 for an
// option value it rejects itself, 1 when the app or its window cannot start, and 0 after a normal
// run.
int main(int argc, char** argv) {
  CLI::App cli{"Mirevo: a touch learning app for children of three to six."};
  std::string size = "800x480", platformName = "desktop", scene;
  std::string documents, resources, seed;
  bool fullscreen = false;
  std::string rendererName = "auto";
  cli.add_option("--size", size, "window size WxH in points")->capture_default_str();
  cli.add_flag("--fullscreen", fullscreen, "fill the screen");
  cli.add_option("--renderer", rendererName,
                 "auto: the GPU, or the CPU where GL itself draws in software (llvmpipe, softpipe, swrast);\n"
                 "cpu: SDL's software renderer and the app's own drawing; gpu: SDL's accelerated renderer\n"
                 "always. SDL_RENDER_DRIVER, when set, names SDL's renderer outright")
      ->check(CLI::IsMember({"auto", "cpu", "gpu"}))
      ->capture_default_str();
  cli.add_option("--platform", platformName, "platform: desktop, ios, android, winphone")
      ->capture_default_str();
  cli.add_option("--documents", documents, "folder for the settings file (default: the user's data folder)");
  cli.add_option("--resources", resources, "the resource folder (default: next to the program)");
  cli.add_option("--seed", seed, "seed of the random generator, 0 to 2^64 - 1 (default: the clock)");
  cli.add_option("--scene", scene, "open this scene instead of the loading screen");
  cli.set_version_flag("--version", std::string(mirevo::config::kName) + " " + mirevo::config::kVersion);
  // The macro returns from main by itself after --help, --version or arguments that do not parse,
  // with the library's own exit code.
  CLI11_PARSE(cli, argc, argv);

  // Every option is checked before the window opens.
  auto parsed = mirevo::parseSize(size);
  if (!parsed) {
    std::cerr << "mirevo: --size wants WxH, such as 1280x800, not " << size << '\n';
    return 2;
  }
  if (!mirevo::knownPlatform(platformName)) {
    std::cerr << "mirevo: unknown platform " << platformName << " (desktop, ios, android, winphone)\n";
    return 2;
  }
  const auto parsedSeed = mirevo::parseSeed(seed);
  // parseSeed gives nothing both for no text and for bad text, so the test for empty tells an
  // option left out, which is fine, from a wrong one.
  if (!seed.empty() && !parsedSeed) {
    std::cerr << "mirevo: --seed wants a whole number from 0 to 18446744073709551615, not " << seed << '\n';
    return 2;
  }
  if (!scene.empty() && !mirevo::isSceneName(scene)) {
    std::cerr << "mirevo: --scene: no scene named " << scene << '\n';
    return 2;
  }
  mirevo::LaunchOptions options;
  options.platform = platformName;
  options.messageBoxes = true;
  if (!documents.empty()) options.documents = documents;
  if (!resources.empty()) options.resources = resources;
  if (parsedSeed) options.seed = *parsedSeed;
  // Launch::check would find this too, but testing it here names the option in the message and
  // returns 2 instead of 1.
  if (std::string why; options.documents && !platform::documentsFolder(options.documents, &why)) {
    std::cerr << "mirevo: --documents: cannot make the folder " << why << '\n';
    return 2;
  }
  // Asked before the window opens, so that a broken resource folder is reported without a window
  // appearing first.
  if (auto problem = mirevo::Launch::check(options)) {
    std::cerr << "mirevo: " << *problem << '\n';
    return 1;
  }

  std::string error;
  platform::Window::Options windowOptions;
  windowOptions.width = parsed->first, windowOptions.height = parsed->second;
  windowOptions.fullscreen = fullscreen;
  // The option's IsMember check has already limited the name to auto, cpu or gpu, so there is no
  // failure to handle here.
  platform::parseRendererChoice(rendererName, windowOptions.renderer);
  auto window = platform::Window::open(windowOptions, &error);
  if (!window) {
    std::cerr << "mirevo: " << error << '\n';
    return 1;
  }

  // The size asked for is in points, and fullscreen may override it. The stretch factors need the
  // real output size, so the app is built only after the window.
  const auto out = window->outputSize();
  options.width = out.x, options.height = out.y;
  auto launch = mirevo::Launch::make(options, &error);
  if (!launch) {
    std::cerr << "mirevo: " << error << '\n';
    return 1;
  }
  auto& engine = *launch->engine;

  // The renderer uses the window, the engine's root and the pictures. Locals are destroyed in
  // reverse order, so declaring it after launch and window makes it go before them; the preloader,
  // which uses the renderer, goes earlier still.
  draw::Renderer renderer(window->renderer(), engine.root(), *launch->pictures);
  draw::Preloader preloader(engine, *launch->pictures, renderer, launch->resources / draw::kPagePicturesFile);
  // The handlers capture the engine and launch by reference. Both are locals of main, so the
  // handlers are valid only while main runs, which covers the loop in run below.
  window->setHandlers({
      .touch =
          [&engine](engine::Phase phase, int finger, engine::Point p) {
            if (phase == engine::Phase::Began) engine.touch.down(finger, p);
            if (phase == engine::Phase::Moved) engine.touch.move(finger, p);
            if (phase == engine::Phase::Ended) engine.touch.up(finger, p);
            if (phase == engine::Phase::Cancelled) engine.touch.cancel(finger);
          },
      .focusLost = [&engine] { engine.touch.cancelAll(); },
      .suspend = [&launch] { launch->suspend(); },
      .resume = [&launch] { launch->resume(); },
      .resized = [&launch](int w, int h) { launch->resized(w, h); },
  });

  // The first scene is opened before the loop starts, so the first advance already has it to work
  // on.
  launch->open(scene);
  window->run([&engine](engine::Duration dt) { engine.advance(dt); }, renderer);
  return 0;
}
