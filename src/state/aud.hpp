#pragma once
// `aud`: the sounds. `ect` holds those loaded once at start-up; the pages load the rest by name.

#include <map>
#include <string>
#include <vector>

#include "engine/audio.hpp"

namespace mirevo {

using engine::SoundRef;

// The shared sounds, each the file "_" + its key.
struct SharedSounds {
  std::vector<SoundRef> dung;  // ten praise voices
  SoundRef sai, tapdung, cong, tru, bang, pop, lon, be, inches, menu, play, win, bgwin1, try_, go, correct1,
      correct2;
};

struct Aud {
  SoundRef title;                          // the instruction of the current page
  std::map<std::string, SoundRef> item;    // word, shape-name, ordinal and time sounds, by word
  std::map<int, SoundRef> number;          // number sounds, by number
  std::map<std::string, SoundRef> letter;  // letter sounds, by letter
  SharedSounds ect;
};

}  // namespace mirevo
