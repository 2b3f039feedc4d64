// TweenHandle: the generation-checked handle of a tween or a sequence. A handle of a tween that
// completed or was killed is inactive for good (every call on it does nothing), even when its slot
// is reused. Setters return the handle so set-up reads as one chain; they apply to the tween's next
// advance, so they are given right after creating it.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

class GameObject;

enum class LoopType {
  Restart,  // every loop plays from the start
  Yoyo,     // every other loop plays backwards (ping-pong)
};

class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(uint32_t index, uint32_t generation, uint32_t owner)
      : _index(index), _generation(generation), _owner(owner) {}

  bool IsActive() const;
  bool IsPlaying() const;
  // Ends the tween. With complete false it stops where it stands, with no callback; with complete
  // true it jumps to its end values and fires its remaining callbacks and OnComplete first.
  void Kill(bool complete = false);
  void Pause();
  void Play();

  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(float seconds);
  // `loops` plays in all (-1: without end). Yoyo plays every second loop backwards.
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The tween dies silently (no callbacks) once `owner` is destroyed.
  TweenHandle& SetLink(GameObject& owner);
  TweenHandle& OnUpdate(std::function<void()> callback);
  TweenHandle& OnComplete(std::function<void()> callback);

  // Sequences. A tween put into a sequence is played by it and no longer on its own. A sequence
  // eases linearly unless SetEase is called on it; its parts keep their own easing.
  TweenHandle& Append(TweenHandle tween);  // after everything so far
  TweenHandle& Join(TweenHandle tween);    // at the start of the last appended or joined one
  TweenHandle& Insert(float atSeconds, TweenHandle tween);
  TweenHandle& AppendCallback(std::function<void()> callback);
  TweenHandle& InsertCallback(float atSeconds, std::function<void()> callback);
  TweenHandle& AppendInterval(float seconds);

  // Length of one loop (sequence: of its content), without the delay.
  float Duration() const;

  uint32_t Index() const { return _index; }
  uint32_t Generation() const { return _generation; }
  uint32_t Owner() const { return _owner; }  // the number of the manager that made it
  bool operator==(const TweenHandle&) const = default;

 private:
  uint32_t _index = 0;  // 0: no tween
  uint32_t _generation = 0;
  uint32_t _owner = 0;
};

}  // namespace engine
