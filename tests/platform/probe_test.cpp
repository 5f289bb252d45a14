// The reachability probe, on loopback only.

#include "platform/probe.hpp"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A listening socket on 127.0.0.1 with a port of the system's choosing.
struct Listener {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
  Listener() {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    // Port 0 in the zeroed address lets the system choose, and getsockname reads the choice back,
    // so it has to come after bind. If any step fails, port stays 0.
    const bool ready = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd, 4) == 0 &&
                       ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0;
    port = ready ? ntohs(a.sin_port) : 0;
  }
  ~Listener() { ::close(fd); }
};

}  // namespace

TEST(Probe, ReachesAListeningHostAndNotAClosedPort) {
  int closedPort = 0;
  {
    Listener listener;
    ASSERT_NE(listener.port, 0) << "no loopback listener";
    // No accept is needed: the system completes the connection for a listening socket.
    EXPECT_TRUE(platform::TcpProbe("127.0.0.1", listener.port).reachable());
    // Kept past the block, whose end closes the socket and leaves a port where nobody listens.
    closedPort = listener.port;
  }
  EXPECT_FALSE(platform::TcpProbe("127.0.0.1", closedPort).reachable());
}

TEST(Probe, NoHostMeansNoSocketAndFalse) {
  EXPECT_FALSE(platform::TcpProbe("").reachable());
}

TEST(Probe, AHostThatCannotBeFoundIsUnreachable) {
  // Names under .invalid are reserved and never resolve.
  EXPECT_FALSE(platform::TcpProbe("no-such-host.invalid", 80, std::chrono::milliseconds(300)).reachable());
}
