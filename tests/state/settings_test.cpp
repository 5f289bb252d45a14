// The settings file: what start-up reads from it, and that a save never loses the old file.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <sys/stat.h>

#include "state/settings.hpp"
#include "support/app_fixture.hpp"
#include "support/app_harness.hpp"

using namespace testing_support;

namespace {

// The name hangs on the process id alone, so every Folder of one test process has the same path.
// Two alive at once would share it, and the second constructor would empty the first's files. The
// tests therefore make one inside each loop round, where the old one is gone before the next
// begins.
struct Folder {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("mirevo-settings-" + std::to_string(::getpid()));
  Folder() {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~Folder() { std::filesystem::remove_all(dir); }
  // The unnamed stream closes at the end of the statement, so the text is in the file before the
  // next line of a test runs.
  void write(const std::string& text) { std::ofstream(dir / mirevo::kSettingsFile) << text; }
  // A file that is missing or cannot be opened reads as an empty string.
  std::string read() {
    std::ifstream in(dir / mirevo::kSettingsFile);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

}  // namespace

// A switch is on only when the file holds a JSON object with a real true under its key. In the
// last row the text "yes" and the number 1 both read as off, and in the second row a key left out
// is off without disturbing the other one.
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
  // Both values differ from the saved ones, so a write that got through would show in the text and
  // again in kidMode below.
  EXPECT_FALSE(mirevo::writeSettings(files, {false, true}));
  EXPECT_EQ(folder.read(), before);
  // Only the last line is compared, because this log also kept the lines of the first save, which
  // succeeded.
  EXPECT_EQ(log.lines().back(), "Local File Save Fail");
  EXPECT_TRUE(mirevo::readSettings(files).kidMode);
}

// Settings files the app did not write: each leaves both switches off, is read no further than the
// cap, never blocks, and the console says what is wrong with it by its full name.
TEST(Settings, ABadFileLeavesTheSwitchesOffAndSaysWhy) {
  namespace fs = std::filesystem;
  // The rows capture this by reference. In the padded row the 70,000 spaces pass 65,536 bytes
  // while the JSON stays valid, so size is the one reason to refuse it.
  const std::string kidsOn = R"({"_isKidmode": true})";
  struct Row {
    const char* what;
    std::function<void(const fs::path& file, const fs::path& elsewhere)> make;
    std::vector<std::string> lines;  // after the file's name
    bool kidMode = false;
  } rows[] = {
      {"a file far larger than the app writes",
       [](const fs::path& f, const fs::path&) { std::ofstream(f) << std::string(100'000, '['); },
       {" is larger than 64 KiB: not read"}},
      {"a good object padded past the cap",
       [&](const fs::path& f, const fs::path&) { std::ofstream(f) << kidsOn << std::string(70'000, ' '); },
       {" is larger than 64 KiB: not read"}},
      {"a link to an endless device",
       [](const fs::path& f, const fs::path&) { fs::create_symlink("/dev/zero", f); },
       {" is a device, not a file: not read", "Local File Not Found"}},
      {"a pipe, which would block an open",
       [](const fs::path& f, const fs::path&) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
       {" is a pipe, not a file: not read", "Local File Not Found"}},
      {"a folder",
       [](const fs::path& f, const fs::path&) { fs::create_directory(f); },
       {" is a folder, not a file: not read", "Local File Not Found"}},
      {"a link to a good file elsewhere, which is read like the file",
       [&](const fs::path& f, const fs::path& elsewhere) {
         std::ofstream(elsewhere) << kidsOn;
         fs::create_symlink(elsewhere, f);
       },
       {"Local File Loaded"},
       true},
  };
  for (const auto& row : rows) {
    Folder folder;
    const fs::path file = folder.dir / mirevo::kSettingsFile;
    // The second path is a sibling of the folder, not inside it, so the Folder does not clean it
    // up. It is removed by hand at the end of the round; for rows that made nothing there, that
    // remove does nothing.
    row.make(file, folder.dir.string() + "-elsewhere");
    engine::Log log;
    log.keepLines(true);
    log.setSink([](const std::string&) {});
    mirevo::LocalFiles files(folder.dir, log);
    EXPECT_EQ(mirevo::readSettings(files).kidMode, row.kidMode) << row.what;
    std::vector<std::string> expected;
    // A line that begins with a space gets the full file name in front, so " is a folder, not a
    // file: not read" becomes the path followed by that text. "Local File Loaded" has no such
    // space and is expected as it stands.
    for (const auto& l : row.lines) expected.push_back(l.starts_with(" ") ? file.string() + l : l);
    // The whole list is compared, so an extra, missing or reordered line fails as well.
    EXPECT_EQ(log.lines(), expected) << row.what;
    fs::remove(folder.dir.string() + "-elsewhere");
  }
}

// A save writes only the settings file itself, inside the folder: never through a link, never over a
// file made read-only, and the file keeps its mode.
TEST(Settings, ASaveWritesNothingButTheFileAndKeepsItsMode) {
  namespace fs = std::filesystem;
  // Every row puts this text in the file outside the folder and expects it back unchanged, whether
  // the save succeeds or fails.
  const std::string outside = "not the app's";
  struct Row {
    const char* what;
    std::function<void(const fs::path& file, const fs::path& elsewhere)> make;
    const char* problem;  // after the file's name; null: the save succeeds
  } rows[] = {
      {"a read-only file",
       [](const fs::path& f, const fs::path&) {
         // The text goes in before the mode changes; the other order could refuse the test's own
         // write.
         std::ofstream(f) << "{}";
         fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       },
       " is read-only"},
      {"a private file",
       [](const fs::path& f, const fs::path&) {
         std::ofstream(f) << "{}";
         // Under a usual umask a new file can also be read by others, so a save that did not carry
         // this mode over would show in the permissions check.
         fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write);
       },
       nullptr},
      {"a link to a file elsewhere", [](const fs::path& f, const fs::path& e) { fs::create_symlink(e, f); },
       " is a symbolic link, which is not replaced"},
      {"a folder", [](const fs::path& f, const fs::path&) { fs::create_directory(f); },
       " is a folder, not a file"},
      {"a link in the temporary file's place",
       [](const fs::path& f, const fs::path& e) { fs::create_symlink(e, f.string() + ".tmp"); }, nullptr},
  };
  for (const auto& row : rows) {
    Folder folder;
    const fs::path file = folder.dir / mirevo::kSettingsFile, elsewhere = folder.dir.string() + "-elsewhere";
    // The target exists before the row makes its link, so a save that wrote through the link would
    // overwrite this text and be seen.
    std::ofstream(elsewhere) << outside;
    row.make(file, elsewhere);
    // Taken before the save and without following links: for a link it describes the link, not its
    // target. In the row that only fills the temporary file's place it says not found.
    const auto before = fs::symlink_status(file);
    engine::Log log;
    log.keepLines(true);
    log.setSink([](const std::string&) {});
    mirevo::LocalFiles files(folder.dir, log);
    EXPECT_EQ(mirevo::writeSettings(files, {true, true}), row.problem == nullptr) << row.what;
    std::ifstream in(elsewhere);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), outside) << row.what;
    if (row.problem) {
      // A refused save logs exactly three lines: that it began, the full file name with the
      // reason, and that it failed.
      EXPECT_EQ(log.lines(), (std::vector<std::string>{"--- Save File ---", file.string() + row.problem,
                                                       "Local File Save Fail"}))
          << row.what;
      // What stood at the path must still be there: a link stays a link and a folder stays a
      // folder.
      EXPECT_EQ(fs::symlink_status(file).type(), before.type()) << row.what;
      EXPECT_EQ(fs::symlink_status(file).permissions(), before.permissions()) << row.what;
    } else {
      EXPECT_EQ(log.lines(), (std::vector<std::string>{"--- Save File ---", "Local File Saved"})) << row.what;
      // Asking without following links makes a link to a regular file fail here.
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << row.what;
      // This asks the status kept from before the save. Where there was no settings file yet,
      // there is no mode to keep and the check is skipped.
      if (fs::exists(before)) {
        EXPECT_EQ(fs::status(file).permissions(), before.permissions()) << row.what;
      }
      EXPECT_TRUE(mirevo::readSettings(files).kidMode) << row.what;
    }
    // Checked after failed saves too. The link itself is asked about, since a plain exists would
    // follow it and call a dangling one absent.
    EXPECT_FALSE(fs::exists(fs::symlink_status(file.string() + ".tmp"))) << row.what;
    fs::remove(elsewhere);
  }
}

// Without a documents folder nothing is read or written anywhere, and each save says it failed.
TEST(Settings, WithoutAFolderNothingIsKept) {
  engine::Log log;
  log.keepLines(true);
  log.setSink([](const std::string&) {});
  mirevo::LocalFiles files({}, log);
  EXPECT_FALSE(mirevo::readSettings(files).kidMode);
  EXPECT_FALSE(mirevo::writeSettings(files, {true, true}));
  // The same reason can be asked for without saving, and is the line the failed save logs below.
  EXPECT_EQ(files.whyNotKept(mirevo::kSettingsFile), "there is no documents folder");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Local File Not Found", "--- Save File ---",
                                                   "there is no documents folder", "Local File Save Fail"}));
  // An empty folder joined with the file name is the bare name, a path in the current directory,
  // so this is where a save that went ahead would leave its file.
  EXPECT_FALSE(std::filesystem::exists(mirevo::kSettingsFile));
}

// A settings file that cannot be written is no reason not to start: the app says so and runs.
TEST(Settings, AnAppWhoseSettingsCannotBeKeptStartsAndSaysSo) {
  // Declared before the app and so destroyed after it: the folder outlasts the app that uses it.
  TempFolder documents;
  const auto file = documents.path / mirevo::kSettingsFile;
  std::ofstream(file) << R"({"_bgMusic": true})";
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  EngineFixture fixture;
  StandIns standIns(fixture.engine);
  // Must come before the app, whose constructor already reports on the settings; a later sink
  // would miss that line.
  QuietConsole quiet(fixture.engine.log);
  mirevo::App app(fixture.engine, standIns.services(documents.path));
  // True before start is called, so the constructor has read the file: being read-only stops
  // saves, not reads.
  EXPECT_TRUE(app.global.music);
  // The line is searched for rather than the whole list compared, so other start-up lines do not
  // matter.
  const auto& lines = fixture.engine.log.lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "the settings will not be kept: " + file.string() + " is read-only"),
            lines.end());
  app.start();
  fixture.play(std::chrono::seconds(3));
  EXPECT_EQ(fixture.engine.scenes.currentName(), "scripts.menu");
}

TEST(SettingsScreen, BackKeepsBothSwitchesForTheNextStart) {
  std::filesystem::path documents;
  {
    AppHarness h(2);
    // Copied because h.documents is pointed elsewhere before the harness ends, and this copy is
    // needed to read the file and to remove the folder.
    documents = h.documents;
    h.runUntilScene("scripts.menu");
    h.engine.scenes.go("scripts.app_settings");
    h.run(std::chrono::milliseconds(500));
    // Each row is one touch target: tap both, then Back (the arrow at the top right).
    h.tap({400, 110});
    // The harness began with an empty folder, so both switches were off and one tap on each turns
    // it on.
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
  // The first app is gone by now, so the values can come only from the file.
  mirevo::LocalFiles files(documents, log);
  const auto s = mirevo::readSettings(files);
  EXPECT_TRUE(s.kidMode);
  EXPECT_TRUE(s.music);
  std::filesystem::remove_all(documents);
}

TEST(BuildSettings, AFileThatIsMissingBrokenOrOfTheWrongShapeTurnsEverythingOff) {
  // The cast gives the list one element type; a bare nullptr beside string literals could not be
  // deduced. In the last text the types are wrong, and the number 80 is dropped, not turned into
  // the host "80".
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
  // Neither a pipe nor a huge file is read; each is named.
  const std::string good = R"({"probeHost": "example.org"})";
  // An ASSERT inside one of these lambdas leaves only the lambda, so the checks in the loop still
  // run after it fails.
  for (const auto& [make, line] :
       std::vector<std::pair<std::function<void(const std::filesystem::path&)>, std::string>>{
           {[](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
            "settings.json is a pipe, not a file; its switches are off"},
           {[&](const std::filesystem::path& f) { std::ofstream(f) << good << std::string(70'000, ' '); },
            "settings.json is larger than 64 KiB; its switches are off"}}) {
    Folder folder;
    make(folder.dir / "settings.json");
    engine::Log log;
    log.keepLines(true);
    log.setSink([](const std::string&) {});
    EXPECT_TRUE(mirevo::readBuildSettings(folder.dir, log).probeHost.empty()) << line;
    // One line is the whole log, and unlike the app's own settings file this one is named without
    // its folder.
    EXPECT_EQ(log.lines(), std::vector<std::string>{line});
  }
  Folder folder;
  // The counterpart to the refusals: a well-formed file gets its values through, so the empty
  // results above are not what the reader gives for everything.
  std::ofstream(folder.dir / "settings.json") << R"({"probeHost": "example.org", "advertPicture": "ad.png"})";
  engine::Log log;
  const auto s = mirevo::readBuildSettings(folder.dir, log);
  EXPECT_EQ(s.probeHost, "example.org");
  EXPECT_EQ(s.advertPicture, "ad.png");
}
