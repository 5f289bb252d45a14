#pragma once
// `func`: the activity framework that pages call: the sequencer (which activity comes next and how
// it opens), the control panel, the page's colours, the answer panel and hint object, the spark
// effects, and the problem generators. Builders of pictures live beside it (builders.hpp).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/button.hpp"
#include "engine/display.hpp"
#include "engine/scene.hpp"
#include "sources/number.hpp"
#include "state/global.hpp"

namespace mirevo {

class App;

// The control panel at the left edge: home, skip, speaker and the two toggles that slide it away.
struct ControlPanel {
  engine::GroupRef group;
  engine::ImageRef bg;
  engine::TimerRef timer;  // the pending fade to half alpha
  engine::ButtonRef show_hide, show_hide_over, btnhome, btnskip, btndoc;
  std::vector<engine::ObjectRef> buttons() const {
    return {show_hide, show_hide_over, btnhome, btnskip, btndoc};
  }
};
using ControlPanelRef = std::shared_ptr<ControlPanel>;

// The answer panel under the three answers of a choice page: three layers, the middle one tinted.
struct AnswerPanel : engine::Group {
  std::vector<engine::ImageRef> nen;
};
using AnswerPanelRef = std::shared_ptr<AnswerPanel>;

// The hint object: an invisible square whose operations show nothing.
struct Hint : engine::Rect {
  void runclick(double /*delay*/) {}
  void runmove(double /*delay*/, engine::Point /*from*/, engine::Point /*to*/) {}
  void stop() {}
};
using HintRef = std::shared_ptr<Hint>;

// What setcolorplay paints on a page.
struct PagePaint {
  engine::RectRef bgduoi;
  engine::ImageRef bg, sbg;
  AnswerPanelRef nenplay2;
};

// A problem: the result `kq`, the terms `sh1`, `sh2`, `sh3` and the sign picture `_dau`.
struct Problem {
  int kq = 0, sh1 = 0, sh2 = 0, sh3 = 0;
  std::string _dau;
};

class Func {
 public:
  explicit Func(App& app);
  ~Func();

  // The sequencer.
  void oneasy();
  void onhard();
  // Draws the next row and opens its scene: now, after the current page has closed, or after an
  // advert. True when it took the skip branch.
  bool ranplay();
  LevelRow getLv();
  // Tells the scenes which page getLv would draw now, without drawing it, so that its pictures can
  // be made ready while the menu's bus drives off.
  void expectNext();
  void stopAutoPlay();
  void starAutoPlay();
  // Opens a scene at once, built anew even when it is on screen (for a start at a named scene, tools
  // and tests; the app goes through ranplay). An activity opens as the first page of its series does
  // after the home menu, in colour scheme `scheme` (1 to 7), or one drawn by chance when it is 0.
  void openAtOnce(const std::string& scene, int scheme = 0);
  // The scene name of a row of the current series.
  std::string sceneOf(int number) const;
  // A page colour scheme drawn by chance, 1 to 7.
  int randomScheme();

  // The control panel of a page.
  ControlPanelRef newCreateBnt(engine::Scene& page);
  ControlPanelRef createbtn(engine::Scene& page);
  void hideCtr(ControlPanel& panel);
  void shCtr(ControlPanel& panel);

  // The page's colours from its scheme; installs the repaint of the page frame.
  void setcolorplay(const PagePaint& paint);
  AnswerPanelRef traloi2();
  HintRef helptouch();

  // Spark effects; each makes its pictures in the group and cleans them up itself.
  void clickeff1(engine::Point p, engine::Group& group);
  void effself(const engine::DisplayObject& obj, engine::Group& group, double unit, double distance);
  void effmove(double x, double y, engine::Group& group);
  void effmove1(const engine::DisplayObject& obj, engine::Group& group);
  void saogui(engine::Group& group);

  // Problem generators; nothing when max is below min.
  std::optional<Problem> cong(int min = 2, int max = 10);
  std::optional<Problem> tru(int min = 2, int max = 10);
  std::optional<Problem> congchuc(int min = 1, int max = 9);
  std::optional<Problem> cong3so(int min = 3, int max = 20);
  std::optional<Problem> tru3so(int min = 3, int max = 20);
  std::optional<Problem> congdoc(int max = 100);
  std::vector<int> daysocap1(int count = 4, int min = 1, int max = 10);
  std::vector<int> dayso(int min = 1, int max = 100);
  // A number image of a whole number from min to max at that size.
  NumberImageRef rannum(int min, int max, double size);
  // A whole number from a to b, both included, from the app's generator.
  int rand(int a, int b);

 private:
  ControlPanelRef buildPanel(engine::Scene& page, double buttonScale, double homeY,
                             std::optional<double> skipY, std::optional<double> docY, double groupY);
  void onhidemenu(ControlPanel& panel);
  void onshowmenu(ControlPanel& panel);
  void onhome();
  void onskip(engine::Scene& page);
  void ondoc(engine::Scene& page);
  void slidePanel(ControlPanel& panel, double x, std::optional<double> alpha,
                  std::function<void()> then = {});
  void fadeLater(ControlPanel& panel);
  engine::Scene* currentPage() const;
  engine::Color paleTint();
  double turn();

  App& app_;
  std::vector<LevelRow> lvpool_;  // rows not drawn yet in this pass
  int lastlv_ = 0, lastgroup_ = 0;
  engine::Scene* endingPage_ = nullptr;  // the page whose ending ranplay began last
  engine::Life::Watch endingWatch_;
  bool skiplock_ = false;
  std::weak_ptr<Hint> curhint_;  // the hint object made last, whichever page made it
  // Autoplay: nothing sets these.
  engine::TimerRef autoPlayId_;
  double autoPlayTime_ = 0;
  std::function<void()> autoPlay_;
};

}  // namespace mirevo
