// The bake as a whole: gather every source, make what changed, in parallel, and report.
#pragma once

#include "bake.hpp"

namespace bake {

struct Options {
  fs::path repo;         // repository root
  fs::path out;          // the resource folder
  fs::path missingList;  // where to write catalogue paths that have no source; empty: nowhere
  int jobs = 0;          // 0: one per core
  bool strict = false;   // fail when a catalogue path has no source
  bool rules = true;     // false: bake only the drawn sources and copies, no rule-made pictures
};

// Where the sources of the repository at `repo` lie, and the system files the bake copies.
Paths repoPaths(const fs::path& repo);

// Returns the exit code: 0, or 1 after printing every broken source (and, with `strict`, every
// catalogue path without a source).
int runBake(const Options& options);

}  // namespace bake
