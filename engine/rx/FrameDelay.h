// Frame delays for streams: an engine service that runs posted actions a number of frames later,
// in the frame phase (after the components' updates). Used by DelayFrame.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class FrameDelayService : public Service {
 public:
  explicit FrameDelayService(Engine& engine);
  ~FrameDelayService() override;

  // Runs `action` in the frame phase `frames` frames from now (0: this frame's frame phase if it
  // has not run yet, else the next one). Actions due in the same frame run in the order posted.
  void Post(int frames, std::function<void()> action);
  size_t PendingCount() const { return _pending.size(); }

 private:
  void RunDue();

  struct Pending {
    long dueFrame;
    std::function<void()> action;
  };
  Engine& _engine;
  std::vector<Pending> _pending;
  int _phaseId = 0;
};

namespace detail {
// Posts to the running engine's service; without a running engine the action is dropped.
void PostAfterFrames(int frames, std::function<void()> action);
}  // namespace detail

}  // namespace engine
