#pragma once
// The app: the engine, the shared state, the catalogue and every module, built once at start-up and
// handed down. Nothing of it is global, so a test can make as many apps as it likes. The modules are
// declared here and built by start-up, which knows them all.

#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "state/adverts.hpp"
#include "state/aud.hpp"
#include "state/global.hpp"
#include "state/services.hpp"
#include "state/settings.hpp"

namespace mirevo {

struct Imgs;
class Eff;
class Func;
class Number;
class Letter;
class Builders;
class ClassTrace;
class Adverts;
class MParentalGates;

// What start-up is given from outside.
struct AppServices {
  AdvertService& adverts;
  NetworkProbe& probe;
  PlatformFacts platform;
  std::filesystem::path documents;
  AdConfig adConfig;
  WebServices web;
  Alerts& alerts;         // native message boxes
  SocialService& social;  // the social-network login and sharing
};

class App {
 public:
  App(engine::Engine& engine, AppServices services);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  engine::Engine& engine;
  Global global;
  Aud aud;
  LocalFiles files;
  AppServices services;

  const Imgs& imgs() const { return *imgs_; }
  Eff& eff() { return *eff_; }
  Func& func() { return *func_; }
  Number& number() { return *number_; }
  Letter& letter() { return *letter_; }
  Builders& builders() { return *builders_; }
  ClassTrace& classTrace() { return *classTrace_; }
  Adverts& adverts() { return *adverts_; }
  MParentalGates& mParentalGates() { return *mParentalGates_; }

  // The sound of that name in the platform's folder and format.
  SoundRef sound(const std::string& name);
  // Corrects a picture for the stretch: multiplies its scale by (dxSacle, dySacle).
  void ScalseObj(engine::DisplayObject& obj) const;
  // Recomputes the stretch correction from the platform's content scale factors.
  void setContentScale(double sx, double sy);

  // Opens the first scene; start-up's last step.
  void start();
  // The application came back to the foreground.
  void resume();

 private:
  std::unique_ptr<const Imgs> imgs_;
  std::unique_ptr<Eff> eff_;
  std::unique_ptr<Func> func_;
  std::unique_ptr<Number> number_;
  std::unique_ptr<Letter> letter_;
  std::unique_ptr<Builders> builders_;
  std::unique_ptr<ClassTrace> classTrace_;
  std::unique_ptr<Adverts> adverts_;
  std::unique_ptr<MParentalGates> mParentalGates_;
};

}  // namespace mirevo
