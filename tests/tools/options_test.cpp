// The program's answer to bad options and bad folders, as a parent at a terminal sees it: one line
// naming what is wrong, given before any window opens, and a failure status.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Answer {
  int status = -1;
  std::string output;  // standard error and standard output together
};

// Runs a program with no display to open a window on: an option that passed every check reaches
// the window and fails there, so a check made too late shows as the window's error.
Answer run(const std::string& program, const std::string& options, const fs::path& scratch) {
  const fs::path out = scratch / "output";
  const std::string shell = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=nonesuch '" + program + "' " +
                            options + " </dev/null >'" + out.string() + "' 2>&1";
  const int raw = std::system(shell.c_str());
  Answer a;
  a.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(out);
  a.output.assign(std::istreambuf_iterator<char>(in), {});
  return a;
}

class Options : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("mirevo-options-" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "empty");
    std::ofstream(dir_ / "a-file") << "not a folder";
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(Options, EachBadOptionIsRefusedInOneLineBeforeTheWindow) {
  const std::string seedWants = "--seed wants a whole number from 0 to 18446744073709551615, not ";
  struct Row {
    std::string options;
    int status;
    std::string line;  // after "mirevo: "
  } rows[] = {
      {"--seed -1", 2, seedWants + "-1"},
      {"--seed 18446744073709551616", 2, seedWants + "18446744073709551616"},
      {"--seed 100000000000000000000000", 2, seedWants + "100000000000000000000000"},
      {"--seed 1e23", 2, seedWants + "1e23"},
      {"--size 0x480", 2, "--size wants WxH, such as 1280x800, not 0x480"},
      {"--size 800", 2, "--size wants WxH, such as 1280x800, not 800"},
      {"--scene scripts.nowhere", 2, "--scene: no scene named scripts.nowhere"},
      {"--documents '" + (dir_ / "a-file" / "sub").string() + "'", 2,
       "--documents: cannot make the folder " + (dir_ / "a-file" / "sub").string() + " (Not a directory)"},
      {"--resources '" + (dir_ / "nowhere").string() + "'", 1,
       "no resource folder: " + (dir_ / "nowhere").string()},
  };
  for (const auto& row : rows) {
    const auto a = run(MIREVO_APP, row.options, dir_);
    EXPECT_EQ(a.status, row.status) << row.options;
    EXPECT_EQ(a.output, "mirevo: " + row.line + "\n") << row.options;
  }
}

TEST_F(Options, OneDigitSidesAndEveryGoodSeedPassTheChecks) {
  for (const char* options :
       {"--size 1x1", "--size 9x9", "--seed 0", "--seed 18446744073709551615", "--scene scripts.play8"}) {
    const auto a = run(MIREVO_APP, options, dir_);
    EXPECT_EQ(a.status, 1) << options;
    EXPECT_NE(a.output.find("mirevo: "), std::string::npos) << options;
    EXPECT_EQ(a.output.find("wants"), std::string::npos) << options << ": " << a.output;
    EXPECT_EQ(a.output.find("no scene"), std::string::npos) << options << ": " << a.output;
  }
}

// An empty resource folder gave a black window for ever: now it is named, with what it lacks.
TEST_F(Options, AResourceFolderWithoutTheFirstPicturesIsNamedWithWhatItLacks) {
  for (const char* program : {MIREVO_APP, MIREVO_DRIVE}) {
    const auto a = run(program, "--resources '" + (dir_ / "empty").string() + "'", dir_);
    EXPECT_EQ(a.status, 1) << program;
    const std::string name = fs::path(program).filename().string();
    EXPECT_EQ(a.output.rfind(name + ": the resource folder " + (dir_ / "empty").string() +
                                 " cannot start the app: it lacks imgs/ctrl/loading.jpg, ",
                             0),
              0u)
        << a.output;
    EXPECT_EQ(std::count(a.output.begin(), a.output.end(), '\n'), 1) << a.output;
  }
}

TEST_F(Options, TheDriverRefusesABadSeedToo) {
  const auto a = run(MIREVO_DRIVE, "--seed -1", dir_);
  EXPECT_EQ(a.status, 2);
  EXPECT_EQ(a.output, "mirevo-drive: --seed wants a whole number from 0 to 18446744073709551615, not -1\n");
}

}  // namespace
