#pragma once
// The app's window: resizable, sharp on high-density screens, kept awake while open. The stage is
// stretched over the whole window in each direction, so touches are turned into stage units the
// same way. The mouse is finger 0; touch fingers get the small numbers 1, 2, 3... while they are down.

#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "draw/sdl.hpp"
#include "engine/engine.hpp"
#include "platform/renderer_choice.hpp"

namespace draw {
class Renderer;
}

namespace platform {

class Window {
 public:
  struct Options {
    int width = 800, height = 480;  // in points; the pixels may be more
    bool fullscreen = false;
    RendererChoice renderer = RendererChoice::Automatic;
    std::string title = "Mirevo";
    engine::StageSize stage;
  };
  struct Handlers {
    std::function<void(engine::Phase phase, int finger, engine::Point stage)> touch;
    std::function<void()> focusLost;  // the app cancels the touches it holds
    std::function<void()> suspend;    // minimised or sent to the background
    std::function<void()> resume;
    std::function<void(int width, int height)> resized;  // the new output size in pixels
  };
  // The longest step run() gives a frame: after a stall the app goes on from where it was.
  static constexpr engine::Duration kMaxStep = std::chrono::milliseconds(100);

  // Null, with one line in error, when there is no display or no window can be made.
  static std::unique_ptr<Window> open(const Options& options, std::string* error = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Renderer* renderer() const { return renderer_.get(); }
  SDL_Window* window() const { return window_.get(); }
  void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

  // Calls frame with the real time since the last frame (at most kMaxStep), then draws if anything
  // changed, until the window is closed or quit() is called.
  void run(const std::function<void(engine::Duration)>& frame, draw::Renderer& renderer);
  void quit() { quit_ = true; }

  // A point in window points on the stage.
  engine::Point toStage(double x, double y) const;
  // The output's size in pixels.
  SDL_Point outputSize() const;

 private:
  Window(const Options& options, draw::WindowPtr window, draw::RendererPtr renderer, bool vsync);
  void handle(const SDL_Event& e, draw::Renderer& renderer);
  int fingerNumber(SDL_FingerID id, bool down);

  Options options_;
  draw::WindowPtr window_;
  draw::RendererPtr renderer_;
  bool vsync_;
  Handlers handlers_;
  bool quit_ = false, suspended_ = false, mouseDown_ = false;
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace platform
