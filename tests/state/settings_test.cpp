// The settings file: what start-up reads from it, and that a save never loses the old file.

#include <gtest/gtest.h>

#include <fstream>

#include "state/settings.hpp"
#include "support/app_harness.hpp"

using namespace testing_support;

namespace {

struct Folder {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("mirevo-settings-" + std::to_string(::getpid()));
  Folder() {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~Folder() { std::filesystem::remove_all(dir); }
  void write(const std::string& text) { std::ofstream(dir / mirevo::kSettingsFile) << text; }
  std::string read() {
    std::ifstream in(dir / mirevo::kSettingsFile);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

}  // namespace

TEST(Settings, StartUpReadsTheSwitchesAndIgnoresWhatIsNotThem) {
  struct Row {
    const char* text;  // nullptr: no file
    bool kidMode, music;
  } rows[] = {
      {nullptr, false, false},
      {R"({"_isKidmode": true})", true, false},
      {R"({"_isKidmode": false, "_bgMusic": true})", false, true},
      {"not json at all", false, false},
      {"[true, true]", false, false},
      {R"({"_isKidmode": "yes", "_bgMusic": 1})", false, false},
  };
  for (const auto& row : rows) {
    Folder folder;
    if (row.text) folder.write(row.text);
    engine::Log log;
    log.setSink([](const std::string&) {});
    mirevo::LocalFiles files(folder.dir, log);
    const auto s = mirevo::readSettings(files);
    EXPECT_EQ(s.kidMode, row.kidMode) << (row.text ? row.text : "no file");
    EXPECT_EQ(s.music, row.music) << (row.text ? row.text : "no file");
  }
}

TEST(Settings, AFailedSaveKeepsTheOldFileAndSaysSo) {
  Folder folder;
  engine::Log log;
  log.keepLines(true);
  log.setSink([](const std::string&) {});
  mirevo::LocalFiles files(folder.dir, log);
  ASSERT_TRUE(mirevo::writeSettings(files, {true, false}));
  const std::string before = folder.read();
  // The temporary file cannot be made: a folder stands in its place.
  std::filesystem::create_directories(folder.dir / (std::string(mirevo::kSettingsFile) + ".tmp"));
  EXPECT_FALSE(mirevo::writeSettings(files, {false, true}));
  EXPECT_EQ(folder.read(), before);
  EXPECT_EQ(log.lines().back(), "Local File Save Fail");
  EXPECT_TRUE(mirevo::readSettings(files).kidMode);
}
