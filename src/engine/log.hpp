#pragma once
// The console: short progress lines. Goes to standard error unless a sink is set.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Log {
 public:
  void line(const std::string& text);
  void setSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
  // Every line since start-up, for tests.
  const std::vector<std::string>& lines() const { return lines_; }
  void keepLines(bool keep) { keep_ = keep; }

 private:
  std::function<void(const std::string&)> sink_;
  std::vector<std::string> lines_;
  bool keep_ = false;
};

}  // namespace engine
