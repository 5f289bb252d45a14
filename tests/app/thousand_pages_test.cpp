// More than a thousand pages in a row, each solved by its player and followed by the next one the
// sequencer draws: the display tree and the heap stay level.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "app/playthrough.hpp"
#include "sources/func.hpp"
#include "sources/imgs.hpp"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps its own count; g++ ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

std::size_t heapBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

std::size_t objectsUnder(const engine::DisplayObject& node) {
  std::size_t n = 1;
  if (node.kind() == engine::DisplayObject::Kind::Group)
    for (const auto& c : static_cast<const engine::Group&>(node).children()) n += objectsUnder(*c);
  return n;
}

// What is in the tree besides the page on screen: the layers, the overlay and any page not gone.
std::size_t objectsBesideThePage(const AppHarness& h) {
  const auto* page = h.engine.scenes.current();
  return objectsUnder(*h.engine.root()) - (page ? objectsUnder(page->view()) : 0);
}

struct Figures {
  std::size_t beside = 0, heap = 0;
};

Figures mean(const std::vector<Figures>& window) {
  Figures sum;
  for (const auto& f : window) sum.beside += f.beside, sum.heap += f.heap;
  return {sum.beside / window.size(), sum.heap / window.size()};
}

const PlayRow* rowOf(const std::string& scene) {
  for (const auto& r : playRows())
    if (r.scene == scene) return &r;
  return nullptr;
}

std::optional<engine::Point> shown(const AppHarness& h, const std::string& picture) {
  for (const auto& l : h.look())
    if (l.picture == picture && l.alpha > 0.3 && l.box.center().x > 0) return l.box.center();
  return std::nullopt;
}

// The skip or the home button, through the panel's tab when the panel is folded away.
void pressPanelButton(AppHarness& h, bool home) {
  const auto& imgs = h.app->imgs();
  if (!shown(h, imgs.btnskip[0]))
    if (const auto tab = shown(h, imgs.show_hide_over[0])) {
      h.tap(*tab);
      h.run(400ms);
    }
  const auto button = shown(h, home ? imgs.btnhome[0] : imgs.btnskip[0]);
  ASSERT_TRUE(button) << "the panel's button";
  h.tap(*button);
}

}  // namespace

TEST(ThousandPages, TheTreeAndTheHeapStayLevel) {
  // The series change every 52 pages, by the home button and the other series' first page, so that
  // the two windows compared below hold the same mix: pages 52 to 155 and the last 104.
  constexpr int kPages = 1040, kBlock = 52;
  AppHarness h(2026);
  h.app->global._isKidmode = true;  // no advert stands between two pages
  h.openActivity("scripts.play1");
  std::vector<Figures> figures;
  int skipped = 0;
  for (int page = 0; page < kPages; ++page) {
    if (page > 0 && page % kBlock == 0) {
      pressPanelButton(h, true);
      ASSERT_TRUE(h.runUntilScene("scripts.menu"));
      h.app->func().openAtOnce(page / kBlock % 2 ? "scripts.play_1" : "scripts.play1");
    }
    ASSERT_TRUE(h.runUntilUnlocked(30s)) << "page " << page << " " << h.scene();
    const PlayRow* row = rowOf(h.scene());
    ASSERT_TRUE(row) << h.scene() << " has a player";
    figures.push_back({objectsBesideThePage(h), heapBytes()});
    Player player{h, {}};
    player.listen();
    {
      // Here the players only move the run on; what they find is theirs to report in the play-through.
      // A page a player cannot finish is skipped, which is the series' flow as well.
      testing::TestPartResultArray ignored;
      testing::ScopedFakeTestPartResultReporter quiet(&ignored);
      row->play(player);
    }
    if (!player.solved()) {
      ++skipped;
      pressPanelButton(h, false);
    }
    const std::string left = h.scene();
    for (int i = 0; i < 200 && (h.scene() == left || h.engine.scenes.changing()); ++i) h.run(50ms);
    // What the test's own records keep is not the app's.
    h.engine.audio.takePlayed();
    h.engine.audio.takeMissing();
    h.engine.display.takeMissing();
    h.sounds.plays.clear();
    h.sounds.stops.clear();
  }
  const Figures early = mean({figures.begin() + kBlock, figures.begin() + 3 * kBlock});
  const Figures late = mean({figures.end() - 2 * kBlock, figures.end()});
  EXPECT_LT(skipped, kPages / 20) << "the players finish nearly every page";
  std::cout << skipped << " pages skipped; objects beside the page: " << early.beside << " after 100 pages, "
            << late.beside << " at the end; heap: " << early.heap << " and " << late.heap << " bytes\n";
  // Nothing of a page outlives it in the tree.
  EXPECT_EQ(late.beside, early.beside);
  // The heap holds the page on screen, the catalogue, and the sound and word caches, which fill as the
  // run meets sounds it had not met; measured, it levels off at about 1.4 MB by page 250 and drifts
  // by some 60 KB between the two windows. A leak of 300 bytes a page over the 900 pages between them
  // goes over the bound; a page's tree left behind (a hundred objects and more) goes far over.
  EXPECT_LT(late.heap, early.heap + 256 * 1024);
}
