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

TEST(SettingsScreen, BackKeepsBothSwitchesForTheNextStart) {
  std::filesystem::path documents;
  {
    AppHarness h(2);
    documents = h.documents;
    h.runUntilScene("scripts.menu");
    h.engine.scenes.go("scripts.app_settings");
    h.run(std::chrono::milliseconds(500));
    // Each row is one touch target: tap both, then Back (the arrow at the top right).
    h.tap({400, 110});
    h.tap({400, 190});
    EXPECT_FALSE(h.app->global.music) << "the switches are working copies until Back";
    std::optional<engine::Leaf> back;
    for (const auto& l : h.look())
      if (l.picture == "module/mMoreApps/bt_back.png") back = l;
    ASSERT_TRUE(back);
    h.tap(*back);
    EXPECT_TRUE(h.app->global._isKidmode);
    EXPECT_TRUE(h.app->global.music);
    ASSERT_TRUE(h.runUntilScene("scripts.menu"));
    // Keep the folder for the second start.
    h.documents = std::filesystem::temp_directory_path() / "mirevo-kept-nothing";
  }
  engine::Log log;
  log.setSink([](const std::string&) {});
  mirevo::LocalFiles files(documents, log);
  const auto s = mirevo::readSettings(files);
  EXPECT_TRUE(s.kidMode);
  EXPECT_TRUE(s.music);
  std::filesystem::remove_all(documents);
}

TEST(BuildSettings, AFileThatIsMissingBrokenOrOfTheWrongShapeTurnsEverythingOff) {
  for (const char* text : {static_cast<const char*>(nullptr), "{not json", "[1, 2]",
                           R"({"probeHost": 80, "advertApp": true})"}) {
    Folder folder;
    if (text) std::ofstream(folder.dir / "settings.json") << text;
    engine::Log log;
    log.setSink([](const std::string&) {});
    const auto s = mirevo::readBuildSettings(folder.dir, log);
    EXPECT_TRUE(s.probeHost.empty()) << (text ? text : "no file");
    EXPECT_TRUE(s.adverts.appId.empty());
    EXPECT_TRUE(s.advertPicture.empty());
  }
  Folder folder;
  std::ofstream(folder.dir / "settings.json") << R"({"probeHost": "example.org", "advertPicture": "ad.png"})";
  engine::Log log;
  const auto s = mirevo::readBuildSettings(folder.dir, log);
  EXPECT_EQ(s.probeHost, "example.org");
  EXPECT_EQ(s.advertPicture, "ad.png");
}
