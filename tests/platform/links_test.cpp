// Links go to a program as one argument, with no shell between; its exit says whether it opened.

#include "platform/links.hpp"

#include <gtest/gtest.h>

TEST(SystemOpener, ReportsTheOpenersAnswerAndNeverUsesAShell) {
  EXPECT_TRUE(platform::SystemOpener("true").open("https://example.com/"));
  EXPECT_FALSE(platform::SystemOpener("false").open("https://example.com/"));
  EXPECT_FALSE(platform::SystemOpener("no-such-opener-here").open("https://example.com/"));
  // "test STRING" is true for one non-empty argument; a shell would run the false after it.
  EXPECT_TRUE(platform::SystemOpener("test").open("x; false"));
  EXPECT_FALSE(platform::SystemOpener("true").open("--help")) << "an address that looks like an option";
  EXPECT_FALSE(platform::SystemOpener("true").open(""));
}
