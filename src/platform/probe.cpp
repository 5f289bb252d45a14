#include "platform/probe.hpp"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace platform {

namespace {

// Connects to one address without blocking longer than the time left.
bool connectWithin(const addrinfo& a, std::chrono::steady_clock::time_point deadline) {
  const int fd = ::socket(a.ai_family, a.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a.ai_protocol);
  if (fd < 0) return false;
  bool ok = ::connect(fd, a.ai_addr, a.ai_addrlen) == 0;
  if (!ok && errno == EINPROGRESS) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd p{fd, POLLOUT, 0};
    if (left.count() > 0 && ::poll(&p, 1, static_cast<int>(left.count())) == 1) {
      int error = 0;
      socklen_t len = sizeof error;
      ok = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) == 0 && error == 0;
    }
  }
  ::close(fd);
  return ok;
}

}  // namespace

bool TcpProbe::reachable() {
  if (host_.empty()) return false;
  // The look-up cannot be given a time limit of its own, so the whole probe runs beside the caller,
  // which waits at most the limit. A probe still running then finishes alone and is forgotten.
  struct Outcome {
    std::mutex m;
    std::condition_variable done;
    bool finished = false, reached = false;
  };
  auto outcome = std::make_shared<Outcome>();
  const auto deadline = std::chrono::steady_clock::now() + limit_;
  std::thread([outcome, host = host_, port = std::to_string(port_), deadline] {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    bool reached = false;
    if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) == 0) {
      for (addrinfo* a = found; a && !reached && std::chrono::steady_clock::now() < deadline; a = a->ai_next)
        reached = connectWithin(*a, deadline);
      ::freeaddrinfo(found);
    }
    std::lock_guard lock(outcome->m);
    outcome->finished = true;
    outcome->reached = reached;
    outcome->done.notify_all();
  }).detach();
  std::unique_lock lock(outcome->m);
  outcome->done.wait_until(lock, deadline, [&] { return outcome->finished; });
  return outcome->finished && outcome->reached;
}

}  // namespace platform
