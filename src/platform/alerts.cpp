/*
 * Puts a title, a message and button labels into an SDL box that blocks until it is closed, or
 * into a record that a later press answers. The box hands back the button's index in the list,
 * through the engine's defer.
 */
#include "platform/alerts.hpp"

#include <SDL.h>

namespace platform {

void MessageBoxAlerts::show(const std::string& title, const std::string& message,
                            const std::vector<std::string>& buttons, std::function<void(int)> answer) {
  std::vector<SDL_MessageBoxButtonData> data;
  for (std::size_t i = 0; i < buttons.size(); ++i)
    data.push_back({0, static_cast<int>(i), buttons[i].c_str()});
  // front and back need a list that isn't empty; a single button gets both keys.
  if (!data.empty()) {
    data.front().flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    data.back().flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
  }
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,    nullptr,     title.c_str(), message.c_str(),
                               static_cast<int>(data.size()), data.data(), nullptr};
  int pressed = -1;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) {
    engine_.log.line("alert not shown: " + std::string(SDL_GetError()));
    return;
  }
  // A box closed without a button leaves pressed negative, and then answer is not called.
  if (answer && pressed >= 0) engine_.defer([answer = std::move(answer), pressed] { answer(pressed); });
}

void RecordingAlerts::show(const std::string& title, const std::string& message,
                           const std::vector<std::string>& buttons, std::function<void(int)> answer) {
  std::string labels;
  for (const auto& b : buttons) labels += (labels.empty() ? "" : ", ") + b;
  engine_.log.line("alert \"" + title + "\": " + message + " [" + labels + "]");
  shown_.push_back({title, message, buttons});
  waiting_ = std::move(answer);
}

void RecordingAlerts::press(int button) {
  // waiting_ is emptied before the call, so the answer may itself show an alert, and a second
  // press does nothing.
  if (auto answer = std::exchange(waiting_, {})) answer(button);
}

}  // namespace platform
