#pragma once
// Cases of parameterised suites. A suite says once what a case is, in a PrintTo beside its case
// type: gtest then prints the case so in ctest's list and in failures, and CaseName names each test
// after the same words, so the two never disagree.
//
//   void PrintTo(const Case& c, std::ostream* os) { *os << c.scene << (c.silent ? " silent" : ""); }
//   INSTANTIATE_TEST_SUITE_P(Pages, Suite, testing::ValuesIn(cases()), testing_support::CaseName{});

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace testing_support {

// Words made fit for a test name: "scripts." goes, letters and digits stay, and each run of other
// characters becomes one '_' ("scripts.play_12 at 900 ms" is "play_12_at_900_ms").
inline std::string testName(std::string words) {
  const std::string scenes = "scripts.";
  for (auto at = words.find(scenes); at != std::string::npos; at = words.find(scenes))
    words.erase(at, scenes.size());
  std::string name;
  for (const char c : words) {
    if (std::isalnum(static_cast<unsigned char>(c)))
      name += c;
    else if (!name.empty() && name.back() != '_')
      name += '_';
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

// The name generator of a suite whose cases print as words.
struct CaseName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return testName(testing::PrintToString(info.param));
  }
};

}  // namespace testing_support
