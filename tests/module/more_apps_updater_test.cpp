// The cross-promotion updater against a real server on loopback, and the cache as the screen reads
// it. Only a good catalogue changes the cache; pictures are fetched once, under plain names.

#include "module/more_apps_server.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "module/more_apps_rows.hpp"
#include "platform/http.hpp"
#include "startup.hpp"
#include "support/app_harness.hpp"
#include "support/loopback_server.hpp"

namespace {

using nlohmann::json;
using testing_support::runUntil;

// A file that cannot be opened reads as an empty text, so a comparison with expected contents
// fails instead of throwing.
std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::filesystem::path& p, const std::string& text) {
  // The stream lives for this statement only, so the text is written out and the file closed
  // before the next line runs. Earlier contents are replaced.
  std::ofstream(p) << text;
}

// The extra field is not one the screen asks for; it is there to show that the updater carries a
// row's other fields into the cache.
json row(const std::string& name, const std::string& image) {
  return {{"name", name},     {"iOSAppId", "1"},
          {"nookAppEAN", ""}, {"androidAppPackageName", "com.example." + name},
          {"image", image},   {"scheme", "ex" + name},
          {"extra", "kept"}};
}

// The app with real HTTP and a loopback publisher.
struct Updater : ::testing::Test {
  Updater() {
    engine.log.setSink([](const std::string&) {});
    // The lines are kept because runUpdate and the tests read the log to learn what has happened;
    // the sink drops them from the output.
    engine.log.keepLines(true);
    std::filesystem::create_directories(documents);
    auto& s = loopback.server;
    s.Get("/serverapis/moreapps/update.php", [this](const httplib::Request& req, httplib::Response& res) {
      EXPECT_EQ(req.get_param_value("version"), "1");
      // The answer is looked up at request time, so a test can change it between updates. It has
      // to be set before the first one, as an empty function throws when called.
      update(res);
    });
    // The pattern takes one path segment and would match update.php as well; the server tries
    // handlers in the order they were added, so the one above answers that request.
    s.Get(R"(/serverapis/moreapps/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
      const std::string name = req.matches[1];
      // Counted before the outcome is chosen, so a fetch that ends in 404 or 500 counts too.
      ++downloads;
      if (name.find("gone") != std::string::npos) return void(res.status = 404);
      if (name.find("fault") != std::string::npos) return void(res.status = 500);
      res.set_content("picture " + name, "image/png");
    });
  }
  ~Updater() override {
    // The app goes first, while the folder it works in still exists.
    app.reset();
    std::filesystem::remove_all(documents);
  }

  void setReply(const json& body) {
    // The reply is copied into the function, which outlives this call and is used when the request
    // arrives.
    update = [body](httplib::Response& res) { res.set_content(body.dump(), "application/json"); };
  }
  // Runs an update to its end: the reply and every download it started.
  void runUpdate() {
    // Log lines up to here belong to earlier updates. Without this mark a second run would find
    // the old end line and stop at once.
    const auto before = engine.log.lines().size();
    updater.init();
    runUntil(engine, [&] {
      const auto& lines = engine.log.lines();
      // Starts at the number of downloads the test foresees and falls by one for each line about a
      // picture, whether it arrived or failed.
      std::size_t ends = 0, pending = expectedDownloads;
      for (auto i = before; i < lines.size(); ++i) {
        // rfind with position 0 asks whether the line begins with this text.
        if (lines[i].rfind("MoreApps - Get update", 0) == 0) ++ends;
        if (lines[i].rfind("Download ads image", 0) == 0 && pending > 0) --pending;
      }
      // The line about the reply is not enough, since pictures are still on their way when it is
      // written.
      return ends > 0 && pending == 0;
    });
  }
  // Broken text gives a discarded value instead of an exception, which is why the first test asks
  // for an object before reading fields.
  json cache() const { return json::parse(readFile(documents / "moreapps.txt"), nullptr, false); }

  testing_support::LoopbackServer loopback;
  std::function<void(httplib::Response&)> update;
  int downloads = 0;
  // Must equal the fetches the reply will cause. Too few and the checks may run before the last
  // picture; too many and the wait has nothing to end it.
  std::size_t expectedDownloads = 0;
  testing_support::FakePictures pictures;
  testing_support::FakeSounds sounds;
  engine::Engine engine{pictures, sounds, 1};
  testing_support::StandInAdverts adverts;
  testing_support::FixedProbe probe;
  // Replies must arrive within 400 milliseconds and stay within 4096 bytes, small limits that the
  // late and too large cases exceed without slowing the tests.
  platform::CurlHttp http{engine, {std::chrono::milliseconds(400), 4096}};
  testing_support::RecordedLinks links;
  testing_support::RecordedStore store;
  testing_support::RecordedWebView webView;
  testing_support::FixedInstalled installed;
  platform::RecordingAlerts alerts{engine};
  testing_support::ScriptedSocial social;
  // The process number keeps test programs that run side by side out of each other's folders.
  std::filesystem::path documents =
      std::filesystem::temp_directory_path() / ("mirevo-updater-" + std::to_string(::getpid()));
  // The app is handed the services above, so it is declared after them: members are built in this
  // order and destroyed in reverse.
  std::unique_ptr<mirevo::App> app = std::make_unique<mirevo::App>(
      engine, mirevo::AppServices{adverts,
                                  probe,
                                  {},
                                  documents,
                                  {},
                                  {http, links, store, webView, installed, loopback.url()},
                                  alerts,
                                  social});
  mirevo::MoreAppsUpdater updater{*app};
};

TEST_F(Updater, AGoodReplyFillsTheCacheAndFetchesOnlyMissingPictures) {
  writeFile(documents / "moreapps.txt", R"({"apps": [], "ads": [], "note": "mine"})");
  // This text differs from what the server would send, so a needless download would show as
  // changed contents.
  writeFile(documents / "moreapps_have.png", "old");
  json ad = row("adv", "banner.png");
  ad["type"] = "link", ad["link"] = "https://example.com/a";
  setReply({{"apps",
             {row("fetch", "fetch.png"), row("have", "have.png"), row("lost", "gone.png"),
              row("hurt", "fault.png")}},
            {"ads", {ad}}});
  // The pictures of fetch, lost, hurt and the advert; the one of have is already there.
  expectedDownloads = 4;
  runUpdate();

  const json c = cache();
  ASSERT_TRUE(c.is_object());
  // A field of the old cache that is not one of the two lists survives the update.
  EXPECT_EQ(c["note"], "mine");
  ASSERT_EQ(c["apps"].size(), 2u);  // present first, then downloads as they complete
  EXPECT_EQ(c["apps"][0]["image"], "moreapps_have.png");
  EXPECT_EQ(c["apps"][1]["image"], "moreapps_fetch.png");
  EXPECT_EQ(c["apps"][1]["extra"], "kept");
  ASSERT_EQ(c["ads"].size(), 1u);
  // The stored name is a prefix and the server's name, with a different prefix for adverts, so an
  // app and an advert with equal picture names do not share a file.
  EXPECT_EQ(c["ads"][0]["image"], "moreapps_ads_banner.png");
  EXPECT_EQ(readFile(documents / "moreapps_fetch.png"), "picture fetch.png");
  EXPECT_EQ(readFile(documents / "moreapps_have.png"), "old");
  // A failed fetch leaves no file, not even an empty one, and its row stays out of the cache.
  EXPECT_FALSE(std::filesystem::exists(documents / "moreapps_gone.png"));
  EXPECT_FALSE(std::filesystem::exists(documents / "moreapps_fault.png"));
  EXPECT_EQ(downloads, 4);

  // The screen reads both rows back; a second update finds every picture and fetches none.
  const auto rows = mirevo::readMoreAppsCache(documents, engine.log);
  EXPECT_EQ(rows.apps.size(), 2u);
  EXPECT_EQ(rows.ads.size(), 1u);
  setReply({{"apps", {row("fetch", "fetch.png"), row("have", "have.png")}}});
  expectedDownloads = 0;
  runUpdate();
  EXPECT_EQ(downloads, 4);
  // Both pictures are present now, so the rows keep the order of the reply and fetch comes first.
  EXPECT_EQ(cache()["apps"][0]["image"], "moreapps_fetch.png");
  // The reply has no list of adverts at all, which empties the cached one rather than keeping the
  // old advert.
  EXPECT_TRUE(cache()["ads"].empty());
}

TEST_F(Updater, ABadReplyChangesNothingAndSaysSoOnce) {
  struct Case {
    const char* what;
    std::function<void(httplib::Response&)> answer;
  };
  // Several of these bodies would be good catalogues on their own: the 500 is refused for its
  // status, the late one for its time and the large one for its size.
  const Case cases[] = {
      {"404", [](httplib::Response& r) { r.status = 404; }},
      {"500",
       [](httplib::Response& r) { r.status = 500, r.set_content("{\"apps\": []}", "application/json"); }},
      {"cut short", [](httplib::Response& r) { testing_support::cutShort(r, 2000); }},
      {"too large",
       [](httplib::Response& r) {
         // Spaces between the brackets are valid JSON, so only the length, about 8000 bytes
         // against a limit of 4096, is wrong.
         r.set_content("{\"apps\": [" + std::string(8000, ' ') + "]}", "text/plain");
       }},
      {"late",
       [](httplib::Response& r) {
         // 700 milliseconds against a limit of 400.
         std::this_thread::sleep_for(std::chrono::milliseconds(700));
         r.set_content("{\"apps\": []}", "application/json");
       }},
      {"not JSON", [](httplib::Response& r) { r.set_content("<html>hello</html>", "text/html"); }},
      {"not an object", [](httplib::Response& r) { r.set_content("[1, 2]", "application/json"); }},
      {"apps not a list",
       [](httplib::Response& r) { r.set_content(R"({"apps": "none"})", "application/json"); }},
  };
  // Compared as text, so even rewriting the same data in another layout would show.
  const std::string before = R"({"apps":[{"image":"moreapps_a.png"}],"ads":[]})";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile(documents / "moreapps.txt", before);
    update = c.answer;
    const auto lines = engine.log.lines().size();
    runUpdate();
    EXPECT_EQ(readFile(documents / "moreapps.txt"), before);
    // One line for each failed update, the same line that ends the wait in runUpdate.
    EXPECT_EQ(engine.log.lines().size(), lines + 1);
    EXPECT_EQ(downloads, 0);
  }
}

TEST_F(Updater, APictureNameWithAPathIsLeftOut) {
  setReply({{"apps",
             {row("up", "../escape.png"), row("deep", "a/b.png"), row("dot", ".hidden"), row("none", ""),
              row("good", "good.png")}}});
  // Only the last row has a plain name; the others are dropped before any request is made for
  // them.
  expectedDownloads = 1;
  runUpdate();
  EXPECT_EQ(downloads, 1);
  ASSERT_EQ(cache()["apps"].size(), 1u);
  EXPECT_EQ(cache()["apps"][0]["image"], "moreapps_good.png");
  EXPECT_FALSE(std::filesystem::exists(documents.parent_path() / "escape.png"));
}

TEST(MoreAppsCache, BadInputReadsAsEmptyListsOrLeavesTheRowOut) {
  testing_support::AppHarness h;
  const auto& docs = h.documents;
  // The picture exists, so each row below fails for the fault it is meant to show and not for a
  // missing file.
  writeFile(docs / "moreapps_p.png", "picture");
  const json good = row("good", "moreapps_p.png");
  // Both helpers change a copy, so good stays complete for the following cases.
  auto without = [&](const char* key) {
    json r = good;
    r.erase(key);
    return r;
  };
  auto with = [&](const char* key, json value) {
    json r = good;
    r[key] = std::move(value);
    return r;
  };
  json linkAd = good;
  linkAd["type"] = "link", linkAd["link"] = "https://example.com/", linkAd["scheme"] = "";
  struct Case {
    const char* what;
    std::string text;
    std::size_t apps, ads;
  };
  // The two numbers are the app and advert rows that must be read. A bad row is dropped alone, so
  // one good row among faulty ones still gives 1, and the same row given twice gives 2, as
  // duplicates are not merged.
  const Case cases[] = {
      {"not JSON", "{apps: oops", 0, 0},
      {"an array", "[]", 0, 0},
      {"lists of another shape", R"({"apps": {"a": 1}, "ads": 7})", 0, 0},
      {"good rows", json{{"apps", {good, good}}, {"ads", {with("type", "app"), linkAd}}}.dump(), 2, 2},
      {"rows that are not objects", json{{"apps", {1, "x", nullptr, good}}}.dump(), 1, 0},
      {"a field missing", json{{"apps", {without("scheme"), without("name"), good}}}.dump(), 1, 0},
      {"a field not text", json{{"apps", {with("iOSAppId", 12)}}}.dump(), 0, 0},
      {"a scheme that is more than a name",
       json{{"apps", {with("scheme", "http://x"), with("scheme", "a b")}}}.dump(), 0, 0},
      {"a picture not in the folder", json{{"apps", {with("image", "moreapps_q.png")}}}.dump(), 0, 0},
      {"a picture with a path",
       json{{"apps", {with("image", "../moreapps_p.png"), with("image", "/etc/passwd")}}}.dump(), 0, 0},
      {"adverts without a type or a link",
       json{{"ads", {good, with("type", "link"), with("type", "other")}}}.dump(), 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case replaces the whole cache file, so nothing carries over from the one before.
    writeFile(docs / "moreapps.txt", c.text);
    const auto rows = mirevo::readMoreAppsCache(docs, h.engine.log);
    EXPECT_EQ(rows.apps.size(), c.apps);
    EXPECT_EQ(rows.ads.size(), c.ads);
  }
}

}  // namespace
