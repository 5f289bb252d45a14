// The driver as outside scripts see it: a process fed commands on standard input, one JSON answer a
// line on standard output.

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

const std::vector<std::string> kKeys{"time", "scene", "locked", "win", "objects", "sounds", "missing"};

class Drive : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("drive-test-" + std::to_string(::getpid()) + "-" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the driver on these commands and returns its answers, each parsed.
  std::vector<json> run(const std::vector<std::string>& commands) {
    {
      std::ofstream script(dir_ / "script");
      for (const auto& c : commands) script << c << '\n';
    }
    const std::string shell = std::string("'") + MIREVO_DRIVE + "' --seed 1 <'" + (dir_ / "script").string() +
                              "' >'" + (dir_ / "answers").string() + "' 2>'" + (dir_ / "log").string() + "'";
    EXPECT_EQ(std::system(shell.c_str()), 0) << "the driver failed; see " << (dir_ / "log");
    std::vector<json> answers;
    std::ifstream in(dir_ / "answers");
    for (std::string line; std::getline(in, line);) answers.push_back(json::parse(line));
    EXPECT_EQ(answers.size(), commands.size()) << "one answer a command";
    answers.resize(commands.size());
    return answers;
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
                      "down 1 1", "move 2 1", "up 2 1 2", "look", "shot " + shot});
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
      "",       "bogus",     "open",      "open scripts.nosuch",
      "wait",   "wait -1",   "wait soon", "down 10",
      "move",   "up x y",    "shot",      "shot " + (dir_ / "no-such-folder" / "x.png").string(),
      "scheme", "scheme -1", "scheme 8",  "scheme pale"};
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

}  // namespace
