#pragma once
// Native alerts and the social-network service: what the app's screens ask of the machine beyond
// drawing and sound. Standard library only; the platform layer implements them.

#include <functional>
#include <string>
#include <vector>

namespace engine {

// A message box with a title, a message and its buttons. `answer` gets the index of the button
// pressed, on the app's thread and never from inside the call.
class Alerts {
 public:
  virtual ~Alerts() = default;
  virtual void show(const std::string& title, const std::string& message,
                    const std::vector<std::string>& buttons, std::function<void(int)> answer = {}) = 0;
};

// An event of the social-network service: a login phase ("login", "logout", "loginFailed",
// "loginCancelled", ...) or the end of a dialog ("dialog", with the dialog's response).
struct SocialEvent {
  std::string phase;
  bool isError = false;
  std::string response;
};

// What a feed post shares.
struct FeedPost {
  std::string link, picture, name, caption, description;
};

class SocialService {
 public:
  virtual ~SocialService() = default;
  using Listener = std::function<void(const SocialEvent&)>;
  // Tells the network that the app was installed, under its app identifier.
  virtual void publishInstall(const std::string& appId) = 0;
  // Logs in; the outcome comes to the listener later, on the app's thread.
  virtual void login(const std::string& appId, Listener listener) = 0;
  // Opens the network's feed dialog; its end comes to the listener as a "dialog" event.
  virtual void showFeedDialog(const FeedPost& post, Listener listener) = 0;
};

}  // namespace engine
