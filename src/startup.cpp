// Start-up: the app's entry. Builds the shared state, reads the settings file, fixes where sounds
// are found, computes the stretch correction, builds the catalogue and the modules, loads the
// shared sounds and opens the loading screen.

#include "startup.hpp"

#include "engine/engine.hpp"
#include "help/eff.hpp"
#include "module/parental_gate.hpp"
#include "platform/files.hpp"
#include "scripts/scene_table.hpp"
#include "sources/builders.hpp"
#include "sources/func.hpp"
#include "sources/imgs.hpp"
#include "sources/letter.hpp"
#include "sources/number.hpp"
#include "state/adverts.hpp"
#include "trace/class_trace.hpp"

namespace mirevo {

// Members are initialised in the order the class declares them, files before services, so
// s.documents is read before s is moved from. The body must use services, since s is then emptied.
App::App(engine::Engine& e, AppServices s) : engine(e), files(s.documents, e.log), services(std::move(s)) {
  // Settings first, then the defaults of the rest.
  const Switches switches = readSettings(files);
  if (auto why = files.whyNotKept(kSettingsFile)) engine.log.line("the settings will not be kept: " + *why);
  global._isKidmode = switches.kidMode;
  global.music = switches.music;

  // Has to come before the first call of sound(), which builds its path from these two fields.
  if (services.platform.isWinPhone()) {
    global.audioFolder = "audio/winphone/";
    global.audioFileType = ".ogg";
  }
  setContentScale(services.platform.contentScaleX, services.platform.contentScaleY);

  // The modules receive a reference to an app that is still being built, so the order here counts:
  // a module's constructor can use only what was created above it.
  imgs_ = std::make_unique<const Imgs>(getImgs());
  adverts_ = std::make_unique<Adverts>(engine, global, services.adverts, services.probe, services.adConfig);
  eff_ = std::make_unique<Eff>(*this);
  func_ = std::make_unique<Func>(*this);
  number_ = std::make_unique<Number>(*this);
  letter_ = std::make_unique<Letter>(*this);
  builders_ = std::make_unique<Builders>(*this);
  classTrace_ = std::make_unique<ClassTrace>(engine);
  mParentalGates_ = std::make_unique<MParentalGates>(*this);
  // Set once func_ exists. It captures this, which holds because the app can be neither copied nor
  // moved.
  adverts_->ranplay = [this] { func_->ranplay(); };

  auto& ect = aud.ect;
  // Voice i ends up at index i - 1: "_dung1" is dung[0] and "_dung10" is dung[9].
  for (int i = 1; i <= 10; ++i) ect.dung.push_back(sound("_dung" + std::to_string(i)));
  ect.sai = sound("_sai");
  ect.tapdung = sound("_tapdung");
  ect.cong = sound("_cong");
  ect.tru = sound("_tru");
  ect.bang = sound("_bang");
  ect.pop = sound("_pop");
  ect.lon = sound("_lon");
  ect.be = sound("_be");
  ect.inches = sound("_inches");
  ect.menu = sound("_menu");
  ect.play = sound("_play");
  ect.win = sound("_win");
  ect.bgwin1 = sound("_bgwin1");
  ect.try_ = sound("_try");
  ect.go = sound("_go");
  ect.correct1 = sound("_correct1");
  ect.correct2 = sound("_correct2");

  global.oldcolor = func_->randomScheme();
  registerScenes(*this);
}

// The scenes use the app, so they go first.
App::~App() {
  // Done in the destructor's body, while every module is still alive; the members are destroyed
  // only after it. The engine is merely referenced and lives on, so its hook is cleared too.
  engine.scenes.removeAll();
  engine.scenes.allowChange = nullptr;
}

SoundRef App::sound(const std::string& name) {
  return engine.audio.load(global.audioFolder + name + global.audioFileType);
}

void App::setContentScale(double sx, double sy) {
  const double larger = std::max(sx, sy);
  global.dxSacle = larger > 0 ? sx / larger : 1;
  global.dySacle = larger > 0 ? sy / larger : 1;
}

// Multiplies the present scale, so a second call on the same object corrects it twice: 0.8 becomes
// 0.64.
void App::ScalseObj(engine::DisplayObject& obj) const {
  obj.xScale *= global.dxSacle;
  obj.yScale *= global.dySacle;
}

void App::start() {
  engine.scenes.go("scripts.menuload");
}

void App::resume() {
  adverts_->onResume();
}

// Never fails outright: a file that cannot be read or is not a JSON object gives default settings,
// with empty texts.
BuildSettings readBuildSettings(const std::filesystem::path& resources, engine::Log& log) {
  BuildSettings settings;
  const auto file = platform::readSmallFile(resources / "settings.json", kLargestLocalFile);
  if (!file.problem.empty()) log.line("settings.json " + file.problem + "; its switches are off");
  if (file.status != platform::SmallFile::Status::Read) return settings;
  // The final false turns parse exceptions off. Malformed text then yields a discarded value,
  // which is_object() rejects along with arrays and plain values.
  auto json = nlohmann::json::parse(file.text, nullptr, false);
  if (!json.is_object()) {
    log.line("settings.json is not a JSON object; its switches are off");
    return settings;
  }
  // A missing key and a value of another type both count as empty, so a number under "probeHost"
  // reads as no host.
  auto text = [&](const char* key) {
    auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string{};
  };
  settings.adverts.interstitialUnit = text("advertUnit");
  settings.adverts.appId = text("advertApp");
  settings.probeHost = text("probeHost");
  settings.advertPicture = text("advertPicture");
  settings.publisherServer = text("publisherServer");
  return settings;
}

}  // namespace mirevo
