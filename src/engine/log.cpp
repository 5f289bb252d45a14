/*
 * Hands a line to the sink or standard error, and keeps a copy first when asked to.
 */
#include "engine/log.hpp"

#include <iostream>

namespace engine {

void Log::line(const std::string& text) {
  if (keep_) lines_.push_back(text);
  if (sink_)
    sink_(text);
  else
    std::cerr << text << '\n';
}

}  // namespace engine
