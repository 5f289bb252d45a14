/*
 * Runs HTTP transfers with libcurl, into memory or into a file, and hands the answers back in the
 * engine's frames. Both request and download go through start, which gives each transfer an id and
 * a thread running fetch. The worker leaves its reply in finished_, and deliver joins the thread
 * and calls the completion. The mutex guards finished_ alone: running_ and nextId_ have no lock,
 * so start and deliver must run on the same thread.
 */
#include "platform/http.hpp"

#include <curl/curl.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <thread>

namespace platform {

namespace {

// Where a transfer's bytes go, and how many have come.
struct Sink {
  std::string* body = nullptr;
  std::ofstream* file = nullptr;
  std::size_t count = 0, limit = 0;
  bool tooLarge = false;
};

// libcurl takes a return short of the bytes it offered as a failure and ends the transfer. With a
// limit of 100 and 90 counted, a piece of 20 is refused whole.
std::size_t take(char* data, std::size_t size, std::size_t n, void* user) {
  auto& sink = *static_cast<Sink*>(user);
  const std::size_t bytes = size * n;
  if (sink.count + bytes > sink.limit) {
    sink.tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  sink.count += bytes;
  if (sink.body) sink.body->append(data, bytes);
  if (sink.file && !sink.file->write(data, static_cast<std::streamsize>(bytes))) return 0;
  return bytes;
}

// A return other than 0 makes libcurl abort, which is how the destructor cuts a running transfer
// short.
int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

struct CurlFree {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

}  // namespace

engine::HttpReply fetch(const std::string& url, const std::filesystem::path& file, const HttpLimits& limits,
                        const std::atomic<bool>& stop) {
  engine::HttpReply reply;
  std::unique_ptr<CURL, CurlFree> curl(curl_easy_init());
  if (!curl) return {.isError = true, .error = "cannot start a transfer"};

  const bool toFile = !file.empty();
  // A part of its own for each transfer, so two downloads of one name never write into each other.
  const auto part = std::filesystem::path(file).concat(
      ".part" + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id())));
  std::ofstream out;
  if (toFile) {
    out.open(part, std::ios::binary | std::ios::trunc);
    if (!out) return {.isError = true, .error = "cannot write " + part.string()};
  }
  Sink sink{toFile ? nullptr : &reply.body, toFile ? &out : nullptr, 0, limits.bytes};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  // Only these two, for the address and for redirects, so neither can lead to a local file.
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // no alarms on worker threads
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
  // Ends the transfer early when the server announces its size; take does the counting when it
  // does not.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.bytes));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, take);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, progress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &stop);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  const CURLcode code = curl_easy_perform(c);
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  reply.status = static_cast<int>(status);
  if (code != CURLE_OK) {
    reply.isError = true;
    reply.error = sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED ? "the answer is too large"
                                                                   : curl_easy_strerror(code);
    reply.body.clear();
  }
  if (toFile) {
    // Closed first, so that a write failing at the last flush shows in out and keeps the part from
    // taking the file's name.
    out.close();
    std::error_code ec;
    if (reply.ok() && out) std::filesystem::rename(part, file, ec);
    if (ec) reply.isError = true, reply.error = "cannot name " + file.string();
    // After a rename nothing is left under this name; after a failure this clears the part away.
    std::filesystem::remove(part, ec);
  }
  return reply;
}

CurlHttp::CurlHttp(engine::Engine& engine, HttpLimits limits) : engine_(engine), limits_(limits) {
  // Done before a worker exists, as libcurl's global set-up is not thread-safe in every build.
  curl_global_init(CURL_GLOBAL_DEFAULT);
  poll_ = engine_.onFrame([this] { deliver(); }, life_.watch());
}

// The workers use limits_, mutex_ and finished_, so they are joined before those go. stopping_ is
// set first, or the joins would wait for whole transfers.
CurlHttp::~CurlHttp() {
  life_.end();
  stopping_ = true;
  for (auto& [id, job] : running_) job.first.join();
  curl_global_cleanup();
}

void CurlHttp::request(const std::string& url, Done done) {
  start(url, {}, std::move(done));
}

void CurlHttp::download(const std::string& url, const std::filesystem::path& file, Done done) {
  start(url, file, std::move(done));
}

void CurlHttp::start(const std::string& url, std::filesystem::path file, Done done) {
  const int id = nextId_++;
  std::thread worker([this, id, url, file = std::move(file)] {
    auto reply = fetch(url, file, limits_, stopping_);
    // Locked only once the transfer is over, so a slow one never holds up deliver.
    std::lock_guard lock(mutex_);
    finished_.push_back({id, std::move(reply)});
  });
  running_.emplace(id, std::pair{std::move(worker), std::move(done)});
}

void CurlHttp::deliver() {
  std::deque<Finished> now;
  {
    std::lock_guard lock(mutex_);
    // Swapped out under the lock, so that the completions run without it and workers can go on
    // finishing.
    now.swap(finished_);
  }
  for (auto& f : now) {
    auto it = running_.find(f.id);
    if (it == running_.end()) continue;
    it->second.first.join();
    // Moved out and its entry erased before the call, so a completion may start another request,
    // which adds to running_.
    auto done = std::move(it->second.second);
    running_.erase(it);
    if (done) done(f.reply);
  }
}

}  // namespace platform
