// Drag to spell: a tile picked up says its letter; moved out of the box it flies home; passing or
// dropped on the slot of its letter it takes that slot.

#include "help/gfunc.hpp"
#include "scripts/easy/spelling.hpp"
#include "state/app.hpp"

namespace mirevo::spelling {

bool SpellingGame::pick(std::size_t i) {
  if (locked() || !active()) return false;
  lock();
  func().hideCtr(panel());
  auto& t = tile(i);
  finishEntrance(t, false);  // picked while still coming in
  eff().click(drag_.piece(i), {.time = 50});
  stop(Channel::Answer);
  pickSound_ = app().aud.letter[t.id];
  play(pickSound_, s_.pickOn);
  if (!s_.snapOnMove) mascot().fnormal();
  return true;
}

void SpellingGame::moved(std::size_t i) {
  auto& t = tile(i);
  const Point c = t.stageCenter();
  if (!s_.layout->box.contains(c)) {
    drag_.flyHome(i);
    drag_.release();
    unlock();
    return;
  }
  if (!s_.snapOnMove) return;
  for (std::size_t k = 0; k < ltmau_.size(); ++k) {
    if (!gfunc::_objInObj(t, *ltmau_[k])) continue;
    if (!ltmau_[k]->ok && ltmau_[k]->id == t.id) place(i, k);
    return;  // only the first slot under the tile counts
  }
}

void SpellingGame::dropped(std::size_t i) {
  auto& t = tile(i);
  const auto pause = lengthOf(pickSound_);
  if (s_.snapOnMove) {
    for (auto& slot : ltmau_)
      if (gfunc::_objInObj(t, *slot)) {
        if (s_.sayOnBadDrop) play(pickSound_);
        drag_.flyHome(i);
        break;
      }
    after(pause, [this] { unlock(); });
    return;
  }
  std::optional<std::size_t> under;
  for (std::size_t k = 0; k < ltmau_.size(); ++k)
    if (!ltmau_[k]->ok && gfunc::_objInObj(t, *ltmau_[k])) under = k;  // the last one counts
  if (!under) {
    after(pause, [this] { unlock(); });
  } else if (ltmau_[*under]->id == t.id) {
    place(i, *under);
  } else {
    mascot().flose({}, [this] { unlock(); });
    drag_.flyHome(i);
  }
}

void SpellingGame::place(std::size_t i, std::size_t k) {
  auto& slot = *ltmau_[k];
  const auto obj = drag_.piece(i);
  if (!s_.snapOnMove) play(app().aud.ect.tapdung);
  stop(Channel::Answer);
  play(app().aud.letter[slot.id]);
  ++sl_;
  slot.ok = true;
  drag_.retire(i);
  gmau_->insert(obj);
  obj->moveTo(slot.position());
  obj->dx = slot.x, obj->dy = slot.y;  // its rest place from now on
  if (s_.faintLetters) slot.alpha = 0;
  func().clickeff1(slot.position(), *gmau_);
  if (s_.explore) sayOnTap(obj, app().aud.letter[slot.id], Channel::Any);
  if (sl_ == ltmau_.size())
    spawn(complete());
  else
    unlock();
}

}  // namespace mirevo::spelling
