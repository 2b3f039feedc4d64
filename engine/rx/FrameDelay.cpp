// FrameDelayService: one list of pending actions, walked once per frame phase.
#include "engine/rx/FrameDelay.h"

namespace engine {

FrameDelayService::FrameDelayService(Engine& engine) : _engine(engine) {
  _phaseId = engine.AddPhase(Phase::Frame, PhaseOrder::kFrameDelays, [this] { RunDue(); });
}

FrameDelayService::~FrameDelayService() { _engine.RemovePhase(_phaseId); }

void FrameDelayService::Post(int frames, std::function<void()> action) {
  if (frames < 0) frames = 0;
  // The frame counter already counts the running frame (it is bumped at the frame's start); between
  // frames it counts the last one, so a delay of one means "the next frame" either way.
  _pending.push_back({_engine.GetTime().frameCount + frames, std::move(action)});
}

void FrameDelayService::RunDue() {
  const long now = _engine.GetTime().frameCount;
  // Actions posted while these run (even with a zero delay) wait for the next frame.
  std::vector<Pending> due;
  std::vector<Pending> later;
  for (auto& p : _pending) (p.dueFrame <= now ? due : later).push_back(std::move(p));
  _pending.swap(later);
  for (auto& p : due) {
    p.action();
  }
  // Actions posted by the ones above were appended to _pending (which is now `later` + new ones);
  // bump zero-delay ones to the next frame so one frame phase never runs them twice over.
  for (auto& p : _pending)
    if (p.dueFrame <= now) p.dueFrame = now + 1;
}

namespace detail {
void PostAfterFrames(int frames, std::function<void()> action) {
  Engine* engine = Engine::CurrentOrNull();
  if (!engine) return;
  engine->Of<FrameDelayService>().Post(frames, std::move(action));
}
}  // namespace detail

}  // namespace engine
