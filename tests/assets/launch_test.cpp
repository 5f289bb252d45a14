// Starting on resource folders, documents folders and options that are not as they should be.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>

#include "draw/page_pictures.hpp"
#include "launch.hpp"
#include "platform/files.hpp"
#include "scripts/menu.hpp"
#include "sources/imgs.hpp"
#include "state/settings.hpp"
#include "support/app_harness.hpp"

namespace {

namespace fs = std::filesystem;
const fs::path kResources = MIREVO_RESOURCES;

struct Scratch {
  fs::path dir = fs::temp_directory_path() / ("mirevo-launch-" + std::to_string(::getpid()));
  Scratch() { fs::create_directories(dir); }
  ~Scratch() { fs::remove_all(dir); }
};

}  // namespace

TEST(Launch, SizesAndSeedsAreReadWhole) {
  EXPECT_EQ(mirevo::parseSize("1x1"), std::pair(1, 1));
  EXPECT_EQ(mirevo::parseSize("9x9"), std::pair(9, 9));
  EXPECT_EQ(mirevo::parseSize("99999x480"), std::pair(99999, 480));
  for (const char* bad : {"", "x", "0x480", "800x0", "800x", "123456x480", "800 x 480", "-800x480", "08x480"})
    EXPECT_EQ(mirevo::parseSize(bad), std::nullopt) << bad;
  EXPECT_EQ(mirevo::parseSeed("0"), 0u);
  EXPECT_EQ(mirevo::parseSeed("18446744073709551615"), 18446744073709551615u);
  for (const char* bad :
       {"", "-1", "+1", " 1", "1 ", "18446744073709551616", "100000000000000000000000", "1e23", "0x10"})
    EXPECT_EQ(mirevo::parseSeed(bad), std::nullopt) << bad;
}

// The list of what the first two screens need is held to what they show: the loading screen, and the
// menu long enough for its children, trees, clouds and balloon to come by.
TEST(Launch, TheFirstPicturesAreAllThatTheLoadingScreenAndTheMenuShow) {
  const auto list = mirevo::loadingAndMenuPictures(mirevo::getImgs());
  const std::set<std::string> needed(list.begin(), list.end());
  testing_support::AppHarness h;
  std::set<std::string> shown;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    h.run(std::chrono::microseconds(16667));
    draw::forEachPicture(*h.engine.root(), true,
                         [&](const engine::Image& image, const engine::Affine&, const engine::Affine&) {
                           shown.insert(image.path);
                         });
  }
  ASSERT_EQ(h.engine.scenes.currentName(), "scripts.menu");
  for (const auto& path : shown) EXPECT_TRUE(needed.count(path)) << path << " is shown but not checked";
  EXPECT_GT(shown.size(), needed.size() / 2);
}

// A folder that lacks the first pictures, or holds them cut short, is named with what is wrong.
TEST(Launch, AResourceFolderWithoutWholeFirstPicturesCannotStart) {
  Scratch s;
  const auto list = mirevo::loadingAndMenuPictures(mirevo::getImgs());
  draw::Pictures real(kResources);
  EXPECT_EQ(mirevo::checkResources(kResources, real), std::nullopt);

  for (const auto& path : list) {
    fs::create_directories((s.dir / path).parent_path());
    fs::copy_file(kResources / path, s.dir / path);
  }
  draw::Pictures copy(s.dir);
  EXPECT_EQ(mirevo::checkResources(s.dir, copy), std::nullopt) << "the list alone is enough";
  // Cut short by one byte: the header still reads.
  fs::resize_file(s.dir / list[0], fs::file_size(s.dir / list[0]) - 1);
  fs::remove(s.dir / list[1]);
  EXPECT_EQ(mirevo::checkResources(s.dir, copy), "the resource folder " + s.dir.string() +
                                                     " cannot start the app: it lacks " + list[1] +
                                                     "; it has broken or cut short " + list[0]);

  mirevo::LaunchOptions options;
  options.resources = s.dir;
  options.documents = s.dir / "documents";
  std::string error;
  EXPECT_EQ(mirevo::Launch::make(options, &error), nullptr);
  EXPECT_EQ(error, *mirevo::checkResources(s.dir, copy));
}

// With no HOME, or a data folder that cannot be made, the app starts all the same, saying that the
// settings will not be kept, and writes nothing anywhere.
TEST(Launch, WithoutADocumentsFolderTheAppRunsAndKeepsNothing) {
  Scratch s;
  std::ofstream(s.dir / "a-file") << "in the way";
  const char* home = std::getenv("HOME");
  const char* data = std::getenv("XDG_DATA_HOME");
  const std::string savedHome = home ? home : "", savedData = data ? data : "";
  struct Row {
    const char* what;
    std::function<void()> environment;
    std::string line;
  } rows[] = {
      {"no HOME",
       [] {
         unsetenv("HOME");
         unsetenv("XDG_DATA_HOME");
       },
       "cannot make the documents folder (neither XDG_DATA_HOME nor HOME is set)"},
      {"a data folder under a file", [&] { setenv("XDG_DATA_HOME", (s.dir / "a-file").c_str(), 1); },
       "cannot make the documents folder " + (s.dir / "a-file" / "mirevo").string() + " (Not a directory)"},
  };
  for (const auto& row : rows) {
    row.environment();
    mirevo::LaunchOptions options;
    options.resources = kResources;
    options.sound = false;
    options.seed = 1;
    std::string error;
    testing::internal::CaptureStderr();  // the console, before a sink can be set
    auto launch = mirevo::Launch::make(options, &error);
    const std::string console = testing::internal::GetCapturedStderr();
    if (home) setenv("HOME", savedHome.c_str(), 1);
    if (data)
      setenv("XDG_DATA_HOME", savedData.c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(launch) << row.what << ": " << error;
    EXPECT_NE(console.find(row.line + "\n"), std::string::npos) << console;
    EXPECT_NE(console.find("the settings will not be kept: there is no documents folder\n"),
              std::string::npos)
        << console;
    EXPECT_TRUE(launch->documents.empty()) << row.what;
    launch->engine->log.setSink([](const std::string&) {});
    launch->app->start();
    for (int i = 0; i < 180; ++i) launch->engine->advance(std::chrono::microseconds(16667));
    EXPECT_FALSE(mirevo::writeSettings(launch->app->files, {true, true})) << row.what;
    EXPECT_EQ(launch->engine->scenes.currentName(), "scripts.menu") << row.what;
  }
  EXPECT_FALSE(fs::exists(mirevo::kSettingsFile));
}
