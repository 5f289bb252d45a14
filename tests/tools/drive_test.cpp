// The driver as outside scripts see it: a process fed commands on standard input, one JSON answer a
// line on standard output.

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

const std::vector<std::string> kKeys{
    "time", "scene", "locked", "win", "objects", "sounds", "missing", "adverts",
};

class Drive : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("drive-test-" + std::to_string(::getpid()) + "-" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the driver on these commands and returns its answers, each parsed.
  std::vector<json> run(const std::vector<std::string>& commands, const std::string& options = "--seed 1") {
    {
      std::ofstream script(dir_ / "script");
      for (const auto& c : commands) script << c << '\n';
    }
    const std::string shell = std::string("'") + MIREVO_DRIVE + "' " + options + " <'" +
                              (dir_ / "script").string() + "' >'" + (dir_ / "answers").string() + "' 2>'" +
                              (dir_ / "log").string() + "'";
    EXPECT_EQ(std::system(shell.c_str()), 0) << "the driver failed; see " << (dir_ / "log");
    std::vector<json> answers;
    std::ifstream in(dir_ / "answers");
    for (std::string line; std::getline(in, line);) answers.push_back(json::parse(line));
    EXPECT_EQ(answers.size(), commands.size()) << "one answer a command";
    answers.resize(commands.size());
    return answers;
  }

  // How many lines of the app's console, in the last run, hold these words.
  int logLines(const std::string& words) const {
    std::ifstream in(dir_ / "log");
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.find(words) != std::string::npos;
    return n;
  }

  static std::vector<std::string> keysOf(const json& answer) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : answer.items()) keys.push_back(key);
    return keys;
  }

  fs::path dir_;
};

TEST_F(Drive, AnswersEachCommandWithItsKeysInOrder) {
  const std::string shot = (dir_ / "page.png").string();
  const auto a = run({"look", "wait 500", "scheme 7", "scheme 0", "open scripts.play8", "wait 3000",
                      "down 1 1", "move 2 1", "up 2 1 2", "look", "shot " + shot, "resume", "network up"});
  auto withItems = kKeys;
  withItems.emplace_back("items");
  for (std::size_t i = 0; i < a.size(); ++i)
    EXPECT_EQ(keysOf(a[i]), i == 0 || i == 9 ? withItems : kKeys) << "answer " << i << ": " << a[i].dump();

  EXPECT_EQ(a[0]["time"], 0);
  EXPECT_EQ(a[1]["time"], 500);
  EXPECT_EQ(a[4]["time"], 500) << "open takes no time";
  EXPECT_EQ(a[4]["scene"], "scripts.play8");
  EXPECT_EQ(a[5]["time"], 3500);
  EXPECT_TRUE(a[5]["locked"].is_boolean());
  EXPECT_TRUE(a[5]["objects"].is_number_unsigned());
  EXPECT_EQ(a[5]["adverts"], json::parse(R"({"started": false, "shown": false})"));

  // The page speaks as it opens; each sound is told once, by the answer that follows it.
  json sounds = json::array();
  for (const auto& answer : {a[4], a[5]})
    for (const auto& s : answer["sounds"]) sounds.push_back(s);
  ASSERT_FALSE(sounds.empty());
  for (const auto& s : sounds) {
    EXPECT_EQ(keysOf(s), (std::vector<std::string>{"time", "name", "channel"})) << s.dump();
    EXPECT_LE(s["time"].get<double>(), 3500);
  }
  EXPECT_TRUE(a[9]["sounds"].empty() || a[9]["sounds"][0]["time"].get<double>() >= 3500);

  // Every visible leaf: what it is, where, how opaque, and who hears its touches.
  const json& items = a[9]["items"];
  ASSERT_FALSE(items.empty());
  int touchable = 0;
  for (const auto& item : items) {
    const auto keys = keysOf(item);
    ASSERT_EQ(keys.size(), 4u) << item.dump();
    EXPECT_TRUE(keys[0] == "picture" || keys[0] == "text" || keys[0] == "shape") << item.dump();
    if (keys[0] == "shape") {
      EXPECT_TRUE(item["shape"] == "rect" || item["shape"] == "circle" || item["shape"] == "line");
    }
    EXPECT_EQ(std::vector(keys.begin() + 1, keys.end()), (std::vector<std::string>{"box", "alpha", "touch"}));
    const auto box = item["box"].get<std::vector<double>>();
    ASSERT_EQ(box.size(), 4u);
    EXPECT_LE(box[0], box[2]);
    EXPECT_LE(box[1], box[3]);
    EXPECT_GT(item["alpha"].get<double>(), 0);
    EXPECT_LE(item["alpha"].get<double>(), 1);
    EXPECT_TRUE(item["touch"].is_null() || item["touch"].is_number_integer());
    touchable += item["touch"].is_number_integer();
  }
  EXPECT_GT(touchable, 0) << "a page has things to tap";

  std::ifstream png(shot, std::ios::binary);
  std::string magic(8, '\0');
  png.read(magic.data(), 8);
  EXPECT_EQ(magic, "\x89PNG\r\n\x1a\n");
}

TEST_F(Drive, BadCommandsAnswerAnErrorAndChangeNothing) {
  const std::vector<std::string> bad{
      "",        "bogus",           "open",      "open scripts.nosuch",
      "wait",    "wait -1",         "wait soon", "down 10",
      "move",    "up x y",          "shot",      "shot " + (dir_ / "no-such-folder" / "x.png").string(),
      "scheme",  "scheme -1",       "scheme 8",  "scheme pale",
      "network", "network sideways"};
  // Each bad command sits between two looks that must agree: it moved no time, no scene, no object.
  std::vector<std::string> script{"open scripts.play8", "wait 1000", "look"};
  for (const auto& b : bad) {
    script.push_back(b);
    script.emplace_back("look");
  }
  const auto a = run(script);
  const json& before = a[2];
  ASSERT_EQ(before["scene"], "scripts.play8");
  for (std::size_t i = 0; i < bad.size(); ++i) {
    const json& error = a[3 + 2 * i];
    EXPECT_EQ(keysOf(error), std::vector<std::string>{"error"}) << "'" << bad[i] << "': " << error.dump();
    EXPECT_TRUE(error["error"].is_string() && !error["error"].get<std::string>().empty());
    const json& after = a[4 + 2 * i];
    for (const char* key : {"time", "scene", "locked", "win", "objects", "items"})
      EXPECT_EQ(after[key], before[key]) << "'" << bad[i] << "' changed " << key;
  }
}

// The touch ids of what a look shows: a scene built anew shows none of the objects it had.
std::set<int> touchIds(const json& look) {
  std::set<int> ids;
  for (const auto& item : look["items"])
    if (item["touch"].is_number_integer()) ids.insert(item["touch"].get<int>());
  return ids;
}

TEST_F(Drive, OpeningTheSceneOnScreenBuildsItAnew) {
  for (const std::string scene : {"scripts.menu", "scripts.play8"}) {
    SCOPED_TRACE(scene);
    const auto a = run({"open " + scene, "wait 6000", "look", "open " + scene, "wait 6000", "look"});
    const auto before = touchIds(a[2]), after = touchIds(a[5]);
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty());
    const auto kept = std::count_if(after.begin(), after.end(), [&](int id) { return before.count(id) > 0; });
    EXPECT_EQ(kept, 0) << "objects that outlived the reopening";
    EXPECT_EQ(a[3]["scene"], scene);
  }
  // An activity opened again locks input and speaks its instruction again, as on a new visit.
  const auto a = run({"open scripts.play8", "wait 6000", "open scripts.play8", "wait 3000"});
  ASSERT_FALSE(a[1]["locked"].get<bool>());
  EXPECT_TRUE(a[2]["locked"].get<bool>());
  int titles = 0;
  for (const auto& sound : a[3]["sounds"]) titles += sound["name"] == "title8";
  EXPECT_EQ(titles, 1);
}

// An opened activity counts as the first page of its series: when it ends, the next page comes by the
// blind if its row shares the colour group, else by the curtains. Each seed's page is the tile-sum
// quiz, which ends by itself, and the look after the next page opens shows how it came: its blind
// closed over the exercise, or hidden behind closed curtains.
TEST_F(Drive, AnOpenedActivityEndsByTheBlindOrTheCurtainsAsInARun) {
  const std::set<std::string> groupTwo{"scripts.play_1", "scripts.play_3",  "scripts.play_4",
                                       "scripts.play_5", "scripts.play_6",  "scripts.play_7",
                                       "scripts.play_9", "scripts.play_10", "scripts.play_24"};
  std::vector<std::string> script{"open scripts.play_12", "wait 30000"};
  for (int i = 0; i < 200; ++i) script.insert(script.end(), {"wait 100", "look"});
  std::set<bool> kinds;
  for (int seed = 1; seed <= 4; ++seed) {
    const auto a = run(script, "--seed " + std::to_string(seed));
    const auto next = std::find_if(a.begin(), a.end(), [](const json& x) {
      return x.contains("items") && x["scene"] != "scripts.play_12";
    });
    ASSERT_NE(next, a.end()) << "seed " << seed << ": the quiz never ended";
    int slats = 0;
    for (const auto& item : (*next)["items"])
      if (item.value("picture", "").ends_with("mangnho.png") && item["box"][0] < 800 && item["box"][2] > 0)
        ++slats;
    const bool sameGroup = !groupTwo.count((*next)["scene"].get<std::string>());
    EXPECT_EQ(slats, sameGroup ? 9 : 0) << "seed " << seed << ", next " << (*next)["scene"];
    kinds.insert(sameGroup);
  }
  EXPECT_EQ(kinds.size(), 2u) << "the seeds give both kinds of change";
}

// Resuming, end to end: 1000 ms after the app comes back the advert service starts, when Kids
// mode is off, the network is up and it has not started yet.
TEST_F(Drive, TheAdvertServiceStartsASecondAfterAResume) {
  const std::vector<std::string> script{"wait 3000", "network up", "wait 1000", "resume",
                                        "wait 999",  "wait 1",     "resume",    "wait 2000"};
  auto started = [](const json& answer) { return answer["adverts"]["started"].get<bool>(); };
  auto a = run(script);
  EXPECT_FALSE(started(a[2])) << "the menu looked while the network was down";
  EXPECT_FALSE(started(a[4]));
  EXPECT_TRUE(started(a[5]));
  EXPECT_EQ(logLines("advert service started"), 1) << "the second resume finds it started";

  a = run({"wait 3000", "resume", "wait 2000"});
  EXPECT_FALSE(started(a[2])) << "no network";

  {
    std::ofstream settings(dir_ / "app_settings.json");
    settings << R"({"_isKidmode": true, "_bgMusic": true})";
  }
  a = run({"wait 3000", "network up", "resume", "wait 2000"}, "--seed 1 --documents '" + dir_.string() + "'");
  EXPECT_FALSE(started(a[3])) << "Kids mode";
  EXPECT_EQ(logLines("advert service started"), 0);
}

}  // namespace
