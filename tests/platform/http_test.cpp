// HTTP against a real server on loopback: answers come on the engine's frames, and every way a
// transfer goes wrong is an error, with nothing left on disk.

#include "platform/http.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "support/fakes.hpp"
#include "support/loopback_server.hpp"

namespace {

using testing_support::LoopbackServer;
using testing_support::runUntil;

// Serves one path for each way a transfer can end, and a client with tight limits to meet them.
// The client is declared after the engine and the server, so it is destroyed before them.
struct HttpTest : ::testing::Test {
  HttpTest() {
    auto& s = loopback.server;
    s.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("{\"a\":1}", "text/plain");
    });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    s.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("oops", "text/plain");
    });
    s.Get("/short",
          [](const httplib::Request&, httplib::Response& res) { testing_support::cutShort(res, 1000); });
    // 10000 bytes against the client's limit of 4096.
    s.Get("/large", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(10000, 'x'), "text/plain");
    });
    // Answers after 700 ms, when the client has given up at 300 ms.
    s.Get("/late", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(700));
      res.set_content("late", "text/plain");
    });
  }

  // Turns an asynchronous transfer into a plain call: starts a request, or a download when a file
  // is given, then runs the engine's frames until the completion has stored the reply. If none
  // comes, the test fails and an empty reply is returned.
  engine::HttpReply get(const std::string& path, std::optional<std::filesystem::path> file = {}) {
    std::optional<engine::HttpReply> reply;
    auto done = [&](const engine::HttpReply& r) { reply = r; };
    if (file)
      http.download(loopback.url() + path, *file, done);
    else
      http.request(loopback.url() + path, done);
    EXPECT_FALSE(reply) << "a completion came from inside the call";
    EXPECT_TRUE(runUntil(engine, [&] { return reply.has_value(); }));
    return reply.value_or(engine::HttpReply{});
  }

  LoopbackServer loopback;
  testing_support::FakePictures pictures;
  testing_support::FakeSounds sounds;
  engine::Engine engine{pictures, sounds, 1};
  platform::CurlHttp http{engine, {std::chrono::milliseconds(300), 4096}};
  // The process number keeps test processes that run side by side out of each other's folder.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("mirevo-http-" + std::to_string(::getpid()));
  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }
};

TEST_F(HttpTest, RequestsGiveStatusAndBodyOrAnError) {
  struct Case {
    const char* path;
    bool isError;
    int status;
    const char* body;
  };
  // isError tells whether the transfer failed, not what the server thought: 404 and 500 arrive
  // whole and are no error, yet ok() is false. A short or oversized body keeps its status 200 but
  // loses its text. The late one has status 0, as no header came in time.
  const Case cases[] = {
      {"/ok", false, 200, "{\"a\":1}"}, {"/missing", false, 404, ""}, {"/broken", false, 500, "oops"},
      {"/short", true, 200, ""},        {"/large", true, 200, ""},    {"/late", true, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const auto reply = get(c.path);
    EXPECT_EQ(reply.isError, c.isError) << reply.error;
    EXPECT_EQ(reply.status, c.status);
    EXPECT_EQ(reply.body, c.body);
    EXPECT_EQ(reply.ok(), std::string(c.path) == "/ok");
  }
}

TEST_F(HttpTest, ADownloadGetsItsNameOnlyWhenWholeAndGood) {
  for (const char* path : {"/missing", "/broken", "/short", "/large", "/late"}) {
    SCOPED_TRACE(path);
    // The same name serves every round, as each must leave the folder empty.
    const auto file = folder / "picture.png";
    EXPECT_FALSE(get(path, file).ok());
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << "a part or a bad answer was left behind";
  }
  const auto file = folder / "picture.png";
  EXPECT_TRUE(get("/ok", file).ok());
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\"a\":1}");
}

TEST_F(HttpTest, AClientThatGoesDropsWhatIsPending) {
  bool called = false;
  {
    // Destroyed at the end of the block with its transfer still pending. called and engine live
    // on, so a completion that slipped through would be seen in the frames below.
    platform::CurlHttp brief(engine);
    brief.request(loopback.url() + "/late", [&](const engine::HttpReply&) { called = true; });
  }
  engine.advance(std::chrono::milliseconds(100));
  EXPECT_FALSE(called);
}

TEST_F(HttpTest, OnlyWebAddressesAreFetched) {
  const auto reply = get("/ok");  // warm up: the client works
  ASSERT_TRUE(reply.ok());
  std::optional<engine::HttpReply> file;
  // A scheme libcurl itself can read from disk. The refusal still arrives through the frames, as
  // an error without a body.
  http.request("file:///etc/hostname", [&](const engine::HttpReply& r) { file = r; });
  ASSERT_TRUE(runUntil(engine, [&] { return file.has_value(); }));
  EXPECT_TRUE(file->isError);
  EXPECT_TRUE(file->body.empty());
}

}  // namespace
