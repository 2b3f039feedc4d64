// TweenManager: the engine service that owns and advances every tween and sequence, once per frame
// in the tween phase, by the frame's game time (so tweens stand still at time scale 0). One long
// frame plays everything that falls inside it: callbacks, completions of parts of a sequence and
// loop ends fire in time order. Tweens are made by the Do... functions of Tweens.h; this header is
// for those functions and for handles.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SlotPool.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class TweenManager : public Service {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager() override;

  // The running engine's manager, or nullptr without a running engine. Of creates it on first
  // use; Find never does (a handle needs no manager that was never made: its tween cannot exist).
  static TweenManager* Of();
  static TweenManager* Find();

  // A tween over `duration` seconds. `begin` runs when the tween starts (after its delay) and reads
  // the start value; `apply` writes the value for an eased progress. Either returns false when its
  // target is gone: the tween then dies silently.
  TweenHandle CreateTween(float duration, std::function<bool()> begin, std::function<bool(float)> apply);
  TweenHandle CreateSequence();

  // Advances every tween that plays on its own by `seconds` (the tween phase calls this).
  void Update(float seconds);
  size_t ActiveCount() const { return _slots.Count(); }
  // Kills every tween (no callbacks).
  void KillAll();

 private:
  friend class TweenHandle;
  struct Item;
  struct Data;

  Data* Live(TweenHandle handle);
  const Data* Live(TweenHandle handle) const;
  Data* Live(SlotId slot);
  Data* At(uint32_t index);  // the live tween in slot `index`, or nullptr
  void Free(uint32_t index);
  void Kill(uint32_t index, bool complete);
  // The live tween behind a handle a setter or edit goes through; a stale handle is named by
  // validation (StaleHandle). `call` names the setter in that report.
  static Data* Edited(TweenHandle handle, const char* call);
  // Whether sequence `s` still takes `what` (a refused edit is named: RefusedSequenceEdit).
  static bool SequenceTakes(const Data& s, const char* call, const char* what);
  void AddToSequence(TweenHandle sequence, double at, TweenHandle tween, bool moveCursor, const char* call);
  static void AddCallback(Data& sequence, float at, std::function<void()> callback, const char* call);
  bool LinkAlive(const Data& d) const;

  // Playing.
  bool Advance(SlotId self, Data& d, float seconds);  // false when it ended (completed or died)
  bool Begin(uint32_t index);
  bool PlayTo(SlotId self, Data& d, double playTime);
  bool ApplyTweenAt(Data& d, double playTime);
  bool SequenceTo(uint32_t index, double playTime);
  bool SequenceSegment(uint32_t index, double from, double to);
  bool SetChild(uint32_t seqIndex, Item& item, double seqLocal);
  double LocalSequenceTime(const Data& d, double loopTime) const;
  double TotalLength(const Data& d) const;

  Engine& _engine;
  // Data sits behind a pointer so that it stays put while callbacks make tweens (the pool grows).
  SlotPool<std::unique_ptr<Data>> _slots;
  std::vector<std::unique_ptr<Data>> _spare;  // reset data of ended tweens, for the next ones
  uint32_t _serial;  // this manager's number, carried by its handles
  int _phaseId = 0;
};

}  // namespace engine
