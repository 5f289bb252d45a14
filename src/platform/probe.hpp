#pragma once
// The reachability probe: a TCP connection to a host on port 80, opened and closed again. It gives
// up after a time limit that covers the name look-up too, so a dead network never freezes the app.
// With no host set it answers false and opens no socket.

#include <chrono>
#include <string>

#include "engine/outside.hpp"

namespace platform {

class TcpProbe : public engine::NetworkProbe {
 public:
  explicit TcpProbe(std::string host, int port = 80,
                    std::chrono::milliseconds limit = std::chrono::milliseconds(1000))
      : host_(std::move(host)), port_(port), limit_(limit) {}
  bool reachable() override;

 private:
  std::string host_;
  int port_;
  std::chrono::milliseconds limit_;
};

}  // namespace platform
