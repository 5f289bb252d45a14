/*
 * Checks where the documents and resource folders are found, using a temporary folder in place of
 * the user's own. The documents folder is created on request, while a missing resource folder
 * gives no value.
 */
#include "platform/files.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/fixtures.hpp"

using test_fixtures::TempFolder;

TEST(Files, DocumentsFolderIsMadeWhereGivenOrUnderTheUsersDataFolder) {
  TempFolder tmp;
  const char* before = std::getenv("XDG_DATA_HOME");
  // Copied into strings before the first setenv, which may invalidate what getenv returned.
  const std::string saved = before ? before : "", home = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("XDG_DATA_HOME", (tmp / "data").c_str(), 1);
  EXPECT_EQ(platform::documentsFolder(), tmp / "data" / "mirevo");
  EXPECT_TRUE(std::filesystem::is_directory(tmp / "data" / "mirevo"));
  EXPECT_EQ(platform::documentsFolder(tmp / "given"), tmp / "given");
  EXPECT_TRUE(std::filesystem::is_directory(tmp / "given"));
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", tmp.path().c_str(), 1);
  EXPECT_EQ(platform::documentsFolder(), tmp / ".local" / "share" / "mirevo");
  // Put back for later tests in the same process; a variable that was unset before stays unset.
  if (before) setenv("XDG_DATA_HOME", saved.c_str(), 1);
  setenv("HOME", home.c_str(), 1);
}

TEST(Files, ResourceFolderIsTheGivenOneOrNoneWhenItIsMissing) {
  TempFolder tmp;
  EXPECT_EQ(platform::resourceFolder(tmp.path()), tmp.path());
  EXPECT_EQ(platform::resourceFolder(tmp / "nothing"), std::nullopt);
  EXPECT_TRUE(std::filesystem::exists(platform::executableFolder() / "platform_tests"));
}
