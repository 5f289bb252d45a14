#pragma once
// `global`: the app's shared state, one per app. Field names are the app's own short words.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.hpp"

namespace mirevo {

class PageFrame;

// An activity's number as the page stored it: most pages store a number, a few its decimal text.
struct Level {
  int number = 0;
  bool asText = false;
  bool operator==(const Level&) const = default;
  // The text "30" and no other value: how the speaker button knows the polygon-drawing page.
  bool isText(int n) const { return asText && number == n; }
};

// A level row: the scene number and its colour group (1 or 2).
struct LevelRow {
  int scene = 0;
  int group = 1;
  bool operator==(const LevelRow&) const = default;
};

struct RewardSlot {
  bool filled = false;
  std::string sticker;  // picture path
};

struct Global {
  bool music = false;       // background music on
  bool _isKidmode = false;  // Kids mode: no adverts
  std::string curpage =
      "scripts.menu";                // kind of page on screen: "scripts.menu", "scripts.play", "scripts.win"
  Level curlevel;                    // the current activity, 0 on the menu
  bool isTouch = true;               // the input lock: while true, activity handlers ignore touches
  bool hidemenu = true;              // the control panel is collapsed; carries from page to page
  PageFrame* gmang = nullptr;        // the current page frame
  engine::ObjectRef title;           // the current instruction picture
  int titleNumber = 0;               // the side count beside the title of the polygon-drawing page
  std::vector<LevelRow> easy, hard;  // the two level tables
  std::vector<LevelRow> tpllv;       // the chosen series' table
  int mau = 0;                       // colour group of the last drawn row
  bool cungmau = false;              // the next page keeps the colour group: blind change
  bool win = false;                  // the current activity is solved
  std::string sublv;                 // scene-name infix of the series: "" easy, "_" hard
  bool onnext = false;               // set by the skip button
  int nextlv = 0;                    // scene number of the last drawn row
  std::optional<int> oldcolor, newcolor;      // colour schemes (1 to 7) of the page left and the next
  int slwwin = 0;                             // advert pacing counter
  std::string audioFolder = "audio/common/";  // where every sound is
  std::string audioFileType = ".mp3";         // and its extension
  double dxSacle = 1, dySacle = 1;            // undistorted rest scale on the stretched stage
  // Reward board.
  int slwin = 0;                                                 // stickers placed
  std::vector<RewardSlot> mauwin = std::vector<RewardSlot>(12);  // six rows of two
  std::vector<int> activewin = {1, 1, 1, 1, 0, 0, 0, 0, 0};      // which stickers are unlocked
  // Fraction names by numerator and denominator, 1 to 4; empty where none.
  std::vector<std::vector<std::string>> nameps = {
      {},
      {"", "", "one half", "one third", "one fourth"},
      {"", "", "two halves", "two thirds", "two fourths"},
      {"", "", "", "three thirds", "three fourths"},
      {"", "", "", "", "four fourths"},
  };
  // The activities' draw bags: values not drawn yet, by bag name ("lv2", "lv_23"); absent when empty.
  std::map<std::string, std::vector<int>> bags;
};

}  // namespace mirevo
