#pragma once
// Lifelines: a cheap way for a callback to know that what it would act on has gone.
//
// An owner holds a Life; anything that may call back later holds a Life::Watch and asks alive()
// before acting. When the owner ends its Life (or is destroyed) every watch turns false at once.

#include <memory>

namespace engine {

class Life {
 public:
  class Watch {
   public:
    Watch() = default;
    bool alive() const { return !flag_.expired(); }

   private:
    friend class Life;
    explicit Watch(std::weak_ptr<const bool> flag) : flag_(std::move(flag)) {}
    std::weak_ptr<const bool> flag_;
  };

  Life() : flag_(std::make_shared<const bool>(true)) {}
  Life(const Life&) = delete;
  Life& operator=(const Life&) = delete;

  Watch watch() const { return Watch(flag_); }
  bool alive() const { return flag_ != nullptr; }
  void end() { flag_.reset(); }

 private:
  std::shared_ptr<const bool> flag_;
};

}  // namespace engine
