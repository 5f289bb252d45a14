#include "scripts/activities.hpp"

namespace mirevo {

std::vector<ActivityRow> activityTable() {
  return {};
}

}  // namespace mirevo
