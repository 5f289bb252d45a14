// The app killed while it saves: a child process saves changing settings in a loop and is killed at
// many moments; the file then holds one whole saved version, never an empty, half or mixed one.

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <random>
#include <set>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "state/settings.hpp"
#include "support/app_fixture.hpp"

using namespace testing_support;

namespace {

mirevo::Switches version(unsigned i) {
  return {(i & 1u) != 0, (i & 2u) != 0};
}

std::string textOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(SettingsSave, AKillDuringASaveLeavesTheOldOrTheNewFile) {
  TempFolder folder;
  engine::Log log;
  log.setSink([](const std::string&) {});
  mirevo::LocalFiles files(folder.path, log);
  // Every text a save may leave: the four versions of the two switches.
  std::set<std::string> saved;
  for (unsigned i = 0; i < 4; ++i) {
    ASSERT_TRUE(mirevo::writeSettings(files, version(i)));
    saved.insert(textOf(folder.path / mirevo::kSettingsFile));
  }
  ASSERT_EQ(saved.size(), 4u);

  std::mt19937_64 random(20261229);
  std::set<std::string> seen;
  for (int kill = 0; kill < 150; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (unsigned i = 0;; ++i) mirevo::writeSettings(files, version(i));
    }
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child was killed, it did not end by itself";
    const std::string text = textOf(folder.path / mirevo::kSettingsFile);
    ASSERT_TRUE(saved.count(text)) << "after kill " << kill << " the file reads \"" << text << "\"";
    seen.insert(text);
  }
  EXPECT_GT(seen.size(), 1u) << "the kills fell while the versions were changing";
  // What a killed save leaves beside the file does not stop the next one.
  EXPECT_TRUE(mirevo::writeSettings(files, version(3)));
  EXPECT_EQ(mirevo::readSettings(files).kidMode, true);
}
