#pragma once
// A real HTTP server on 127.0.0.1 at a free port, for tests of the app's HTTP, and a few answers
// that go wrong in the ways a network does.

#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/engine.hpp"

namespace testing_support {

class LoopbackServer {
 public:
  LoopbackServer() {
    port_ = server.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    server.stop();
    thread_.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  httplib::Server server;

 private:
  int port_ = 0;
  std::thread thread_;
};

// Answers that promise length bytes and send only the first few before hanging up.
inline void cutShort(httplib::Response& res, std::size_t length) {
  res.set_content_provider(length, "application/octet-stream",
                           [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                             if (offset > 0) return false;  // hang up after the first piece
                             sink.write("{\"apps\":", 8);
                             return true;
                           });
}

// Runs the engine's frames until done() holds or a few seconds of wall time have passed, so that
// answers from worker threads come in.
template <class Done>
bool runUntil(engine::Engine& engine, Done done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    engine.advance(std::chrono::microseconds(16667));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace testing_support
