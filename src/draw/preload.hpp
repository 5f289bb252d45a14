#pragma once
// Gets a page's pictures ready before it is built, so that the frame that first shows it finds them
// made. The sequencer names the next page while the current one is still closing (the scenes'
// `expect`); its pictures are then those of the page's list among the resources and those it showed
// on earlier visits in this run, made off the drawing thread at the sizes the renderer will draw
// them, and handed to the renderer's cache at the start of a frame. Pictures a page holds hidden, to
// show later, are found by a look over the expected pages every quarter of a second.
//
// Bounded: a page gets at most `budget` bytes of pictures made ahead when it is expected, two
// thirds of the renderer's cache by default, and `lookBudget` more for what the looks find; the
// cache spares at most half of itself for a coming page, so that the page on screen keeps the rest.

#include <chrono>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>

#include "draw/page_pictures.hpp"
#include "draw/picture_preparer.hpp"
#include "draw/renderer.hpp"
#include "engine/engine.hpp"

namespace draw {

class Preloader {
 public:
  struct Options {
    // Bytes made ahead of a page when it is expected: the pictures every play of it shows, its
    // backgrounds and curtains, take most of it, up to 51 MiB at 1280 x 800.
    std::size_t budget = Renderer::kDefaultBudget * 2 / 3;
    std::size_t lookBudget = Renderer::kDefaultBudget / 4;  // for what a look finds on it
    int threads = 1;  // a page's pictures take a fraction of the seconds its closing lasts
    engine::Duration lookEvery = std::chrono::milliseconds(250);  // of virtual time
  };

  // Hooks itself to the engine's scenes and to the renderer, which must outlive it. The lists are read
  // when a page is first expected.
  Preloader(engine::Engine& engine, Pictures& pictures, Renderer& renderer, std::filesystem::path lists,
            Options options);
  Preloader(engine::Engine& engine, Pictures& pictures, Renderer& renderer, std::filesystem::path lists)
      : Preloader(engine, pictures, renderer, std::move(lists), Options{}) {}
  ~Preloader();
  Preloader(const Preloader&) = delete;
  Preloader& operator=(const Preloader&) = delete;

  // Starts making the scene's pictures.
  void expect(const std::string& scene);
  // Nothing is being made or waits for the drawing thread.
  bool idle() const { return preparer_.idle(); }
  // Waits until what was asked for is made; the next frame stores it.
  void finish() { preparer_.finish(); }
  // Bytes that making the pictures in hand holds, for which the cache keeps room.
  std::size_t beingMade() const;

 private:
  struct Levels {
    int first = 0, last = 0;
  };
  void beforeDraw();
  void lookOverStage();
  // The levels between the least and the most shrink, at the output's size.
  std::optional<Levels> levels(const std::string& path, double nearest, double farthest);
  void ask(const std::string& path, Levels levels, std::size_t& budget);
  // Asks for a picture drawn between the least and the most shrink from each file it is drawn from
  // there, its small copy past the small split, its large copy short of the large one and itself
  // between, and remembers them for scene where one is given.
  void askDrawn(const std::string& path, double nearest, double farthest, std::size_t& budget,
                const std::string* scene = nullptr);
  void remember(const std::string& scene, const std::string& path, Levels levels);

  engine::Engine& engine_;
  Pictures& pictures_;
  Renderer& renderer_;
  std::filesystem::path listFile_;
  Options options_;
  std::optional<PagePictures> lists_;
  // The picture levels each scene showed in this run, in the order first seen.
  std::map<std::string, std::vector<std::pair<std::string, Levels>>> seen_;
  std::unordered_set<std::string> asked_;  // level keys asked for and not yet stored
  struct Job {
    std::string path;
    int last = 0;
    std::size_t bytes = 0;
  };
  std::deque<Job> making_;  // asked for and not yet stored, in the order asked
  PicturePreparer preparer_;
  std::string lastExpected_;
  std::set<std::string> expectedOnce_;        // pages are looked over; the menu and the rest are not
  const engine::Scene* looked_ = nullptr;     // the scene on screen at the last look
  std::unordered_set<std::string> lookedAt_;  // the pictures it was seen to hold
  engine::Time nextLook_{};
  std::size_t lookBudget_ = 0;
  int framesShown_ = 0;  // of the scene on screen
};

}  // namespace draw
