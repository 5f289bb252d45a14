// mirevo-family: measures every word picture, without its edge, against the family's ranges and
// prints a table, the library's spread of each property, and the pictures outside a range.
#include <libxml/parser.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <iostream>

#include "measure.hpp"

namespace {

// The value at share q (0 to 1) of the sorted values.
double quantile(std::vector<double> v, double q) {
  // The early return for an empty list also keeps `v.size() - 1` below from wrapping round, as the
  // size is unsigned. `v` is a copy, so sorting it leaves the caller's list in its order.
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  // A share rarely falls on a value, so the result is blended from its two neighbours. With five
  // values and q = 0.1, `at` is 0.4, which gives 0.6 of the first value and 0.4 of the second. At
  // q = 1 there is no next value, and the last one is returned as it is.
  const double at = q * static_cast<double>(v.size() - 1);
  const auto i = static_cast<std::size_t>(at);
  const double t = at - static_cast<double>(i);
  return i + 1 < v.size() ? v[i] * (1 - t) + v[i + 1] * t : v[i];
}

}  // namespace

int main(int argc, char** argv) {
  bake::fs::path repo = ".";
  CLI::App app{"Measures the word pictures against the family's ranges"};
  app.add_option("--repo", repo, "repository root (holds assets/ and node_modules/)");
  bake::fs::path save;
  app.add_option("--save", save, "also write each picture, as measured, into this folder");
  CLI11_PARSE(app, argc, argv);
  xmlInitParser();
  std::vector<family::WordPicture> words;
  try {
    words = family::wordPictures(repo);
  } catch (const bake::SourceError& e) {
    std::cerr << "family: error: " << e.what() << "\n";
    return 2;
  }
  const auto& ranges = family::familyRanges();

  std::printf("%-11s %-4s", "picture", "from");
  for (const auto& r : ranges) std::printf(" %9s", r.name);
  std::printf("\n");
  // One list for each range, under the same index as in `ranges`. Only library pictures are added,
  // so the app's own drawings don't shift the percentiles printed below.
  std::vector<std::vector<double>> library(ranges.size());
  std::vector<std::pair<std::string, std::vector<std::string>>> outliers;
  for (const auto& w : words) {
    const family::Measures m = family::measure(w.picture);
    if (!save.empty()) {
      bake::fs::create_directories(save);
      bake::save(w.picture, save / (w.word + ".png"));
    }
    std::printf("%-11s %-4s", w.word.c_str(), w.library ? "lib" : "ours");
    for (std::size_t i = 0; i < ranges.size(); ++i) {
      const double v = m.*ranges[i].field;
      // Both limits count as inside, as they do in family::outside, so the stars and the closing
      // list agree. The test uses the unrounded value: 1.04 against a high of 1 prints as 1.0 with
      // a star.
      const bool out = v < ranges[i].low || v > ranges[i].high;
      std::printf(" %8.1f%c", v, out ? '*' : ' ');
      if (w.library) library[i].push_back(v);
    }
    std::printf("\n");
    auto off = family::outside(m);
    if (!off.empty()) outliers.emplace_back(w.word, off);
  }

  std::printf("\n%-16s", "library in use");
  for (const auto& r : ranges) std::printf(" %9s", r.name);
  for (const auto& [label, q] :
       {std::pair{"10th percentile", 0.1}, {"median", 0.5}, {"90th percentile", 0.9}}) {
    std::printf("\n%-16s", label);
    for (const auto& v : library) std::printf(" %9.1f", quantile(v, q));
  }
  std::printf("\n%-16s", "family: low");
  for (const auto& r : ranges) std::printf(" %9.1f", r.low);
  std::printf("\n%-16s", "family: high");
  for (const auto& r : ranges) std::printf(" %9.1f", r.high);
  std::printf("\n\n");

  if (outliers.empty()) {
    std::printf("no picture outside the family's ranges\n");
  } else {
    std::printf("outside the family's ranges (marked *):\n");
    for (const auto& [word, off] : outliers) {
      std::printf("  %-11s", word.c_str());
      for (const auto& name : off) std::printf(" %s", name.c_str());
      std::printf("\n");
    }
  }
  xmlCleanupParser();
  // 1 tells a calling script that some picture is outside its range; 2 above means that the
  // sources could not be read.
  return outliers.empty() ? 0 : 1;
}
