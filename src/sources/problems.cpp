// Problem generators: whole numbers drawn for the arithmetic activities. None keeps state.

#include "engine/engine.hpp"
#include "sources/func.hpp"
#include "sources/imgs.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {
// True means the range is unusable and the caller returns nullopt. Equal bounds pass and give a
// fixed number.
bool badRange(engine::Log& log, int min, int max) {
  if (max >= min) return false;
  log.line("Error: min > max");
  return true;
}
}  // namespace

// The result is drawn first and then split: kq 7 allows sh1 from 1 to 6, and 4 leaves sh2 = 3.
// Both addends are at least 1 as long as min is 2 or more.
std::optional<Problem> Func::cong(int min, int max) {
  if (badRange(app_.engine.log, min, max)) return std::nullopt;
  Problem p;
  p.kq = rand(min, max);
  p.sh1 = rand(1, p.kq - 1);
  p.sh2 = p.kq - p.sh1;
  p._dau = app_.imgs().cong;
  return p;
}

// sh2 stops one short of sh1, so with min at 2 or more the difference is at least 1: 9 - 8 = 1 at
// the extreme.
std::optional<Problem> Func::tru(int min, int max) {
  if (badRange(app_.engine.log, min, max)) return std::nullopt;
  Problem p;
  p.sh1 = rand(min, max);
  p.sh2 = rand(1, p.sh1 - 1);
  p.kq = p.sh1 - p.sh2;
  p._dau = app_.imgs().tru;
  return p;
}

// Tens and units come from the same range: draws of 3 and 5 give 30 + 5 = 35.
std::optional<Problem> Func::congchuc(int min, int max) {
  if (badRange(app_.engine.log, min, max)) return std::nullopt;
  Problem p;
  p.sh1 = rand(min, max) * 10;
  p.sh2 = rand(min, max);
  p.kq = p.sh1 + p.sh2;
  return p;
}

namespace {
// Three addends of a result drawn from min to max: each at least 1.
Problem threeAddends(Func& f, int kq) {
  Problem p;
  p.kq = kq;
  // Leaves at least 1 for each of the other two. With kq 10, sh1 is 1 to 8; 4 leaves sh2 1 to 5,
  // and 5 leaves sh3 = 1. kq must be at least 3.
  p.sh1 = f.rand(1, p.kq - 2);
  p.sh2 = f.rand(1, p.kq - p.sh1 - 1);
  p.sh3 = p.kq - p.sh1 - p.sh2;
  return p;
}
}  // namespace

std::optional<Problem> Func::cong3so(int min, int max) {
  if (badRange(app_.engine.log, min, max)) return std::nullopt;
  Problem p = threeAddends(*this, rand(min, max));
  app_.engine.log.line(std::to_string(p.sh1) + "\t" + std::to_string(p.sh2) + "\t" + std::to_string(p.sh3) +
                       "\t" + std::to_string(p.kq));
  return p;
}

// The drawn total becomes the number taken from: sh1 - sh2 - sh3 = kq.
std::optional<Problem> Func::tru3so(int min, int max) {
  if (badRange(app_.engine.log, min, max)) return std::nullopt;
  Problem p = threeAddends(*this, rand(min, max));
  // 4 + 5 + 1 = 10 turns into 10 - 5 - 1 = 4.
  std::swap(p.kq, p.sh1);
  return p;
}

std::optional<Problem> Func::congdoc(int max) {
  if (badRange(app_.engine.log, 2, max)) return std::nullopt;
  Problem p;
  p.kq = rand(12, max);
  p.sh1 = rand(10, p.kq - 1);
  p.sh2 = p.kq - p.sh1;
  return p;
}

std::vector<int> Func::daysocap1(int count, int min, int max) {
  // The last possible start still fits the whole run: four numbers from 1 to 10 start at 7 at the
  // latest, giving 7 to 10.
  const int start = rand(min, max - count + 1);
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(start + i);
  return out;
}

std::vector<int> Func::dayso(int min, int max) {
  std::vector<int> out;
  const bool byTwo = rand(0, 1) == 0;
  const int step = byTwo ? 2 : 5;
  // By twos, four terms span 6, hence max - 6. By fives, min and max play no part: the start is a
  // multiple of 5 from 5 to 40.
  const int start = byTwo ? rand(min, max - 6) : 5 * rand(1, 7) + (rand(0, 1) ? 5 : 0);
  std::string line;
  for (int i = 0; i < 4; ++i) {
    out.push_back(start + step * i);
    line += std::to_string(out.back()) + "\t";
  }
  app_.engine.log.line(line + std::to_string(step));
  return out;
}

NumberImageRef Func::rannum(int min, int max, double size) {
  return app_.number().createnum(rand(min, max), {.size = size});
}

}  // namespace mirevo
