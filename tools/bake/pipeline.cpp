/*
 * Gathers the pictures of the drawn sources and the rules, turns them and the plain copies into
 * jobs, and makes those whose key differs from the one in the stamp or whose file is gone. A
 * picture's key hashes the baker itself, the recipe and the inputs' contents. Gathering, hashing
 * and the stamp stay on the calling thread; only the making runs on workers, which share the job
 * list, a counter and the locked error records. The stamp is written after the workers have
 * joined, since it must know which jobs failed.
 */
#include "pipeline.hpp"

#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "rules/rules.hpp"
#include "sources/imgs.hpp"
#include "svg.hpp"
#include "text.hpp"

namespace bake {
namespace {

// The stamp lives beside the resource folder, not in it, so that the folder ships as it is.
fs::path stampFile(const fs::path& out) {
  // A trailing slash leaves an empty last name, which would lose the folder's own: "build/res/" is
  // first cut to "build/res", giving "build/res.stamp.json".
  fs::path dir = out.lexically_normal();
  if (dir.filename().empty()) dir = dir.parent_path();
  return dir.parent_path() / (dir.filename().string() + ".stamp.json");
}

std::uint64_t fnv(const std::string& data, std::uint64_t h = 1469598103934665603ull) {
  // The unsigned char keeps bytes over 127 from sign-extending into the high bits; the
  // multiplication wraps modulo 2^64 by design.
  for (unsigned char c : data) h = (h ^ c) * 1099511628211ull;
  return h;
}

std::string hex(std::uint64_t v) {
  // Sixteen digits and the terminating zero; the leading zeros keep every hash the same length.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

// Content hashes of input files, each file read once.
class InputHashes {
 public:
  std::string of(const fs::path& file) {
    auto it = cache_.find(file);
    if (it != cache_.end()) return it->second;
    // A missing input hashes as "absent" instead of failing, so the key changes once the file
    // appears. The cache has no lock: it is used only before the workers start.
    std::string h = fs::exists(file) ? hex(fnv(readFile(file))) : "absent";
    cache_[file] = h;
    return h;
  }

 private:
  std::map<fs::path, std::string> cache_;
};

struct Job {
  std::string output;
  std::string key;
  std::function<void(const fs::path&)> make;
};

// A source that does not exist yields no job and no error; a copy made from it by an earlier run
// is then removed as an output without a source.
std::vector<FileJob> fileJobs(const Paths& p) {
  std::vector<FileJob> jobs;
  auto add = [&](const std::string& out, const fs::path& src) {
    if (fs::exists(src)) jobs.push_back({out, src});
  };
  add("THIRD_PARTY.md", p.repo / "THIRD_PARTY.md");
  add("fonts/Andika-Bold.ttf", p.font);
  add("licenses/Andika-OFL.txt", p.fontDocs / "copyright");
  add("licenses/Noto-Emoji-Apache-2.0.txt", p.apacheText);
  add("settings.json", p.assets / "settings.json");
  const fs::path audio = p.assets / "audio";
  if (fs::exists(audio))
    for (const auto& e : fs::recursive_directory_iterator(audio))
      if (e.is_regular_file()) add("audio/" + fs::relative(e.path(), audio).generic_string(), e.path());
  return jobs;
}

void printError(const std::string& where, const std::string& reason) {
  std::cerr << "bake: error: " << where << ": " << reason << "\n";
}

}  // namespace

Paths repoPaths(const fs::path& repo) {
  Paths p;
  // The root is made absolute and canonical so that inputs beneath it can be named relative to it
  // in the keys.
  p.repo = fs::weakly_canonical(fs::absolute(repo));
  p.assets = p.repo / "assets";
  p.nodeModules = p.repo / "node_modules";
  p.font = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf";
  p.fontDocs = "/usr/share/doc/fonts-sil-andika";
  p.apacheText = "/usr/share/common-licenses/Apache-2.0";
  return p;
}

int runBake(const Options& o) {
  const auto started = std::chrono::steady_clock::now();
  const Paths p = repoPaths(o.repo);

  Pictures pictures;
  try {
    pictures = scanPictureSources(p.pictures());
    // The rules fill one shared map in turn, so each is handed what the drawn sources and the
    // rules before it have put there; keep that in mind when moving one.
    if (o.rules) {
      checkFont(p.font);
      rules::addDigits(p, pictures);
      rules::addLetters(p, pictures);
      rules::addTitles(p, pictures);
      rules::addEmoji(p, pictures);
      rules::addTrace(p, pictures);
      rules::addShapes(p, pictures);
      rules::addTowers(p, pictures);
      rules::addWalkSheets(p, pictures);
      rules::addVariants(p, pictures);
      rules::addPictureEdges(p, pictures);
    }
  } catch (const SourceError& e) {
    printError(e.file(), e.reason());
    return 1;
  }

  // A new baker makes everything again: its rules may have changed.
  std::string self;
  try {
    self = hex(fnv(readFile("/proc/self/exe")));
  } catch (const SourceError&) {
    // With this fixed word the keys still work, but a changed baker no longer makes the pictures
    // again by itself.
    self = "unknown";
  }

  InputHashes hashes;
  std::vector<Job> jobs;
  for (const auto& [path, pic] : pictures) {
    std::string key = self + "|" + pic.recipe;
    // Inputs are named relative to the repository, so the key is the same wherever it lies.
    for (const auto& in : pic.inputs) {
      const fs::path rel = in.lexically_relative(p.repo);
      // Seen from /home/me/repo, /usr/share/x becomes "../../../usr/share/x"; its leading ".."
      // shows it lies outside, so the full path goes into the key.
      const bool inside = !rel.empty() && *rel.begin() != "..";
      key += "|" + (inside ? rel : in).generic_string() + "=" + hashes.of(in);
    }
    jobs.push_back({path, hex(fnv(key)), [draw = pic.draw](const fs::path& file) { save(draw(), file); }});
  }
  for (const auto& f : fileJobs(p)) {
    const fs::path src = f.source;
    // The baker's hash is left out of this key: a copy depends on its source alone, so a new baker
    // does not repeat it.
    jobs.push_back({f.output, hex(fnv("copy|" + hashes.of(src))), [src](const fs::path& file) {
                      fs::create_directories(file.parent_path());
                      fs::copy_file(src, file, fs::copy_options::overwrite_existing);
                    }});
  }

  fs::create_directories(o.out);
  nlohmann::json oldStamp = nlohmann::json::object();
  const fs::path stampPath = stampFile(o.out);
  if (fs::exists(stampPath)) {
    try {
      oldStamp = nlohmann::json::parse(readFile(stampPath));
    } catch (const std::exception&) {
      // A stamp that does not parse counts as empty, so everything is made again.
      oldStamp = nlohmann::json::object();
    }
  }

  // These point into `jobs`, which must not grow from here on, or they would dangle.
  std::vector<const Job*> todo;
  std::set<std::string> produced;
  for (const auto& j : jobs) {
    produced.insert(j.output);
    const bool fresh =
        oldStamp.contains(j.output) && oldStamp[j.output] == j.key && fs::exists(o.out / j.output);
    if (!fresh) todo.push_back(&j);
  }

  std::mutex lock;
  std::vector<std::pair<std::string, std::string>> errors;
  std::set<std::string> failed;
  std::atomic<std::size_t> next{0};
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of one worker.
  const int workers = o.jobs > 0 ? o.jobs : std::max(1u, std::thread::hardware_concurrency());
  auto work = [&] {
    // The atomic increment gives each index to one worker only, so jobs need no lock to be handed
    // out; they finish in no set order.
    for (std::size_t i; (i = next++) < todo.size();) {
      const Job& j = *todo[i];
      try {
        j.make(o.out / j.output);
      } catch (const SourceError& e) {
        std::lock_guard g(lock);
        errors.emplace_back(e.file(), e.reason() + " (making " + j.output + ")");
        failed.insert(j.output);
      } catch (const std::exception& e) {
        // Failures are kept for the report and the worker goes on to its next job; an exception
        // leaving a thread's function would end the whole program.
        std::lock_guard g(lock);
        errors.emplace_back(j.output, e.what());
        failed.insert(j.output);
      }
    }
  };
  std::vector<std::thread> pool;
  for (int i = 0; i < std::min<int>(workers, static_cast<int>(todo.size())); ++i) pool.emplace_back(work);
  for (auto& t : pool) t.join();

  // Outputs of sources that are gone.
  for (const auto& [output, key] : oldStamp.items())
    if (!produced.count(output)) fs::remove(o.out / output);

  nlohmann::json stamp = nlohmann::json::object();
  // A failed job is left out of the stamp, so the next run tries it again even if an older file
  // still lies in its place.
  for (const auto& j : jobs)
    if (!failed.count(j.output)) stamp[j.output] = j.key;
  std::ofstream(stampPath) << stamp.dump(1) << "\n";

  const mirevo::Imgs imgs = mirevo::getImgs();
  std::vector<std::string> wanted = mirevo::cataloguePictures(imgs);
  for (const auto& d : mirevo::directPictures()) wanted.push_back(d);
  // Compared with the gathered pictures, not the files made: a picture whose making failed is not
  // missing, while with the rules off a picture only they provide is.
  std::set<std::string> missing;
  for (const auto& w : wanted)
    if (!pictures.count(w)) missing.insert(w);
  if (!o.missingList.empty()) {
    std::ofstream list(o.missingList);
    for (const auto& m : missing) list << m << "\n";
  }
  if (!missing.empty()) {
    std::cout << "bake: " << missing.size() << " catalogue pictures have no source yet"
              << (o.missingList.empty() ? "" : " (listed in " + o.missingList.string() + ")") << ":\n";
    for (const auto& m : missing) std::cout << "  " << m << "\n";
  }

  for (const auto& [where, reason] : errors) printError(where, reason);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // With 10 jobs, 4 of them to do and 1 failing, this prints made 3, up to date 6, failed 1.
  std::cout << "bake: made " << todo.size() - failed.size() << ", up to date " << jobs.size() - todo.size()
            << ", failed " << failed.size() << ", in " << seconds << " s with " << workers << " threads\n";
  if (!errors.empty()) return 1;
  if (o.strict && !missing.empty()) {
    std::cerr << "bake: error: --strict and " << missing.size() << " catalogue pictures have no source\n";
    return 1;
  }
  return 0;
}

}  // namespace bake
