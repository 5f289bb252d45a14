#pragma once
// A choice page whose pictures can also be explored: tapping one says its name on channel 3, with
// input locked until the name has been said. The control panel stays as it is.

#include <string>

#include "scripts/activity/choice.hpp"

namespace mirevo {

class ExploringChoice : public ChoiceActivity {
 public:
  using ChoiceActivity::ChoiceActivity;

 protected:
  // The word's sound is loaded anew on each tap.
  void explore(const engine::ObjectRef& obj, std::string word);

 private:
  Script sayThenUnlock(std::string word);
};

}  // namespace mirevo
