// TweenManager: tweens live in a slot pool (generation-checked); a handle also names the manager
// that made it, so a handle from an earlier engine never matches a tween of a later one. A sequence
// plays its parts by its own clock: each part is set to the sequence time minus its start, in
// segments cut at every part start, part end and callback time, so everything inside one long
// frame happens in time order.
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Validation.h"
#include "engine/tween/Easing.h"

namespace engine {
namespace {
uint32_t gManagers = 0;  // numbers the managers, so handles of different engines never mix
constexpr double kEpsilon = 1e-6;  // seconds; float durations carry about this much error
// Length of an endless tween. No play time reaches it, so PlayTo keeps such a tween running until
// something kills it.
constexpr double kForever = std::numeric_limits<double>::infinity();
}  // namespace

// One entry on a sequence's timeline, either a part or a callback. `fired` is cleared at the end
// of a loop that has another to follow, while `begun` stays set, so a part reads its start value
// once and keeps it through later loops.
struct TweenManager::Item {
  bool isCallback = false;
  double start = 0;
  SlotId child;  // the part
  std::function<void()> callback;
  bool fired = false;  // callback fired / part completed, in this loop
  bool begun = false;  // part has read its start value
};

struct TweenManager::Data {
  bool isSequence = false;
  bool paused = false;
  bool started = false;
  // Nonzero marks a part: Update passes it over, a second sequence refuses it, and
  // TweenHandle::Kill frees it without completing it.
  uint32_t parent = 0;  // slot index + 1 of the sequence that plays it
  double duration = 0;
  float delay = 0;
  Ease ease = Ease::Unset;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ref<GameObject> link;
  std::function<void()> onUpdate, onComplete;
  // Runs once, before the first apply. A false result from begin or apply ends the tween, or the
  // whole sequence when a part returns it.
  std::function<bool()> begin;
  std::function<bool(float)> apply;
  // Sequences.
  std::vector<Item> items;
  // Where Join places its tween. It holds the requested time without the part's delay: a tween
  // with delay 0.5 appended at 2 starts at 2.5, but one joined to it is placed from 2.
  double lastStart = 0;
  // Position inside the current loop before easing and before mirroring for a backward loop, so it
  // counts up from 0 in both directions.
  double loopLocal = 0;
  int loopsDone = 0;
  // Play clock (tweens): time since creation, delay included.
  double elapsed = 0;
};

// The serial is incremented before use, so the first manager gets 1 and a default handle, whose
// owner is 0, matches no manager. The phase callback captures `this`, which is why the destructor
// has to remove it.
TweenManager::TweenManager(Engine& engine) : _engine(engine), _serial(++gManagers) {
  _phaseId = engine.AddPhase(Phase::Tween, PhaseOrder::kTweens, [this] { Update(_engine.GetTime().deltaTime); });
}

TweenManager::~TweenManager() { _engine.RemovePhase(_phaseId); }

TweenManager* TweenManager::Of() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? &engine->Of<TweenManager>() : nullptr;
}

TweenManager* TweenManager::Find() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->Find<TweenManager>() : nullptr;
}

// A negative duration becomes 0. Such a tween applies its end value on its first advance and,
// unless it loops without end, completes there.
TweenHandle TweenManager::CreateTween(float duration, std::function<bool()> begin, std::function<bool(float)> apply) {
  std::unique_ptr<Data> data;
  if (!_spare.empty()) {  // the data of ended tweens is used again (already reset)
    data = std::move(_spare.back());
    _spare.pop_back();
  } else {
    data = std::make_unique<Data>();
  }
  Data& d = *data;
  d.duration = std::max(duration, 0.0f);
  d.begin = std::move(begin);
  d.apply = std::move(apply);
  const SlotId slot = _slots.Create(std::move(data));
  return TweenHandle(slot.index, slot.generation, _serial);
}

TweenHandle TweenManager::CreateSequence() {
  TweenHandle h = CreateTween(0, nullptr, nullptr);
  Data& d = *At(h.Index());
  d.isSequence = true;
  d.ease = Ease::Linear;  // a sequence keeps its parts' timing unless asked otherwise
  return h;
}

// Looks up by index alone, with no generation check, so it suits callers that already know the
// slot holds their tween. Use Live when the slot may have been reused.
TweenManager::Data* TweenManager::At(uint32_t index) {
  std::unique_ptr<Data>* d = _slots.At(index);
  return d ? d->get() : nullptr;
}

TweenManager::Data* TweenManager::Live(SlotId slot) {
  std::unique_ptr<Data>* d = _slots.Find(slot);
  return d ? d->get() : nullptr;
}
// The owner is compared first because slots and generations of two managers can hold the same
// numbers.
TweenManager::Data* TweenManager::Live(TweenHandle h) {
  return h.Owner() == _serial ? Live(SlotId{h.Index(), h.Generation()}) : nullptr;
}
const TweenManager::Data* TweenManager::Live(TweenHandle h) const {
  return const_cast<TweenManager*>(this)->Live(h);
}

// Ends a tween without calling onComplete; callers that want it move it out first. Freeing a
// sequence frees its remaining parts too.
void TweenManager::Free(uint32_t index) {
  std::optional<std::unique_ptr<Data>> taken = _slots.Take(_slots.HandleAt(index));
  if (!taken) return;
  // The data stays allocated (in _spare) so that callers up the stack that still hold it read a
  // reset tween, never freed memory.
  Data& d = **taken;
  // The items are moved out before the reset, which would otherwise lose the list of parts still
  // to be freed.
  std::vector<Item> items;
  items.swap(d.items);
  d = Data{};  // drops every callback now
  _spare.push_back(std::move(*taken));
  // The generation check in Live skips parts killed earlier, whose slots may by now belong to
  // other tweens.
  for (auto& item : items)
    if (!item.isCallback && Live(item.child)) Free(item.child.index);
}

void TweenManager::KillAll() {
  for (uint32_t i = _slots.Begin(); i < _slots.End(); ++i)
    if (_slots.At(i)) Free(i);
}

// A tween without a link counts as alive. A link that was set but no longer yields an object means
// the owner is gone.
bool TweenManager::LinkAlive(const Data& d) const { return !d.link.IsSet() || d.link.Get() != nullptr; }

// Play time of all loops together, without the delay: duration 0.5 with 3 loops gives 1.5. A loop
// count of 0 plays once, like 1.
double TweenManager::TotalLength(const Data& d) const {
  if (d.loops < 0) return kForever;
  return static_cast<double>(d.duration) * std::max(d.loops, 1);
}

TweenManager::Data* TweenManager::Edited(TweenHandle handle, const char* call) {
  TweenManager* m = Find();
  return m ? CheckHandle(m->Live(handle), handle.Index() != 0, "tween", call) : nullptr;
}

// `started` is set when the first advance past the delay begins the sequence, so parts can still
// be added while the delay runs.
bool TweenManager::SequenceTakes(const Data& s, const char* call, const char* what) {
  const char* refusal = !s.isSequence ? "it is a tween, not a sequence"
                        : s.started   ? "the sequence has started"
                                      : nullptr;
  return ENGINE_VALIDATE(Misuse::RefusedSequenceEdit, refusal == nullptr,
                         std::string(call) + " refused (" + refusal + "): " + what + " was not added");
}

void TweenManager::AddToSequence(TweenHandle sequence, double at, TweenHandle tween, bool moveCursor,
                                 const char* call) {
  Data* s = Live(sequence);  // the callers checked it
  Data* c = Edited(tween, call);
  if (!s || !SequenceTakes(*s, call, "the tween")) return;
  const char* refusal = !c               ? "no tween was given"
                        : c == s         ? "a sequence cannot hold itself"
                        : c->parent != 0 ? "the tween is a part of a sequence already"
                        : c->started     ? "the tween has started on its own"
                                         : nullptr;
  if (!c && tween.Index() != 0) return;  // a stale part: named as such above
  if (!ENGINE_VALIDATE(Misuse::RefusedSequenceEdit, refusal == nullptr,
                       std::string(call) + " refused (" + refusal + "): the sequence is unchanged"))
    return;
  c->parent = sequence.Index();
  Item item;
  item.start = std::max(at, 0.0) + c->delay;  // a part's delay shifts it inside the sequence
  c->delay = 0;
  item.child = SlotId{tween.Index(), tween.Generation()};
  // An endless part counts as one play here; its infinite total would make the sequence endless as
  // well.
  const double span = c->loops < 0 ? c->duration : TotalLength(*c);
  // The length can grow but not shrink: inserting a 0.5 second part at 1 into a 3 second sequence
  // leaves it at 3.
  s->duration = std::max(s->duration, item.start + span);
  if (moveCursor) s->lastStart = at;
  s->items.push_back(std::move(item));
  // SequenceSegment walks the items in this order. The sort has to be stable so that items with
  // the same start run in the order they were added.
  std::stable_sort(s->items.begin(), s->items.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
}

void TweenManager::AddCallback(Data& s, float at, std::function<void()> callback, const char* call) {
  if (!SequenceTakes(s, call, "the callback")) return;
  Item item;
  item.isCallback = true;
  item.start = std::max(at, 0.0f);
  item.callback = std::move(callback);
  // Stretches the sequence to reach the callback: one placed at 4 in a 3 second sequence makes it
  // 4 seconds long.
  s.duration = std::max(s.duration, item.start);
  s.items.push_back(std::move(item));
  std::stable_sort(s.items.begin(), s.items.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
}

void TweenManager::Update(float seconds) {
  // Tweens made during the walk wait for the next update (ForEach leaves them out).
  _slots.ForEach([&](SlotId slot, std::unique_ptr<Data>& d) {
    if (!d->parent) Advance(slot, *d, seconds);
  });
}

// Moves a tween or sequence on by one frame. False means it has ended and its slot is free, so the
// caller must not go on using `d` as that tween.
bool TweenManager::Advance(SlotId self, Data& d, float seconds) {
  const uint32_t index = self.index;
  // Tested before the pause, so a paused tween still goes away with its linked owner.
  if (!LinkAlive(d)) {
    Free(index);
    return false;
  }
  if (d.paused) return true;
  // Play time before this frame, with the delay taken off. With delay 1, elapsed 0.9 and a frame
  // of 0.3, `before` is 0 and the sequence moves by 0.2, the share of the frame that lies past the
  // delay.
  const double before = std::max(0.0, d.elapsed - d.delay);
  d.elapsed += std::max(seconds, 0.0f);
  if (d.elapsed < d.delay) return true;
  // Begin waits until the delay has passed, so the start value is read when the motion starts and
  // not when the tween was created.
  if (!d.started && !Begin(index)) return false;
  if (!d.isSequence) return PlayTo(self, d, d.elapsed - d.delay);
  // Sequences move by the step; their clock is the position inside the current loop.
  double left = (d.elapsed - d.delay) - before;
  // Spreads a long frame over several loops: at 0.8 of a 1 second sequence, 0.5 seconds gives a
  // step of 0.2 to the end and then 0.3 in the next loop. The body runs at least once, so items at
  // time 0 are handled even when the step is 0.
  do {
    const double room = d.duration - d.loopLocal;
    const double step = std::min(left, room);
    const bool backward = d.loopType == LoopType::Yoyo && (d.loopsDone % 2 == 1);
    const double from = LocalSequenceTime(d, d.loopLocal), to = LocalSequenceTime(d, d.loopLocal + step);
    // A backward loop mirrors the positions: with duration 2 and linear easing, loop time 0.5 to
    // 0.75 plays from 1.5 down to 1.25.
    if (!SequenceSegment(index, backward ? d.duration - from : from, backward ? d.duration - to : to)) return false;
    if (!Live(self)) return false;
    d.loopLocal += step;
    left -= step;
    if (d.loopLocal >= d.duration - kEpsilon) {
      ++d.loopsDone;
      if (d.loops >= 0 && d.loopsDone >= std::max(d.loops, 1)) {
        if (d.onUpdate) {
          // Called through a copy, because the callback may kill this tween, and Free would then
          // destroy the function while it is running.
          auto cb = d.onUpdate;
          cb();
          if (!Live(self)) return false;
        }
        // onComplete is moved out before Free drops it and called last, so inside the callback the
        // handle is already inactive.
        auto done = std::move(d.onComplete);
        Free(index);
        if (done) done();
        return false;
      }
      d.loopLocal = 0;
      for (auto& item : d.items) item.fired = false;
      if (d.loopType == LoopType::Restart) {
        // Rewind the parts, latest first, so the earliest one's start value is what remains.
        for (size_t i = d.items.size(); i-- > 0;) {
          Item& item = d.items[i];
          if (item.isCallback || !item.begun) continue;
          Data* c = Live(item.child);
          if (c && !ApplyTweenAt(*c, 0)) {
            Free(index);
            return false;
          }
        }
      }
      // With no length the step is 0 and `left` would not shrink, so without this break the loop
      // would not end.
      if (d.duration <= 0) break;  // an instant sequence with loops plays once per advance
    }
  } while (left > kEpsilon);
  if (d.onUpdate) {
    auto cb = d.onUpdate;
    cb();
  }
  return Live(self) != nullptr;
}

// Turns loop time into eased time on the parts' timeline: with duration 2 and OutQuad, loop time 1
// becomes 0.75 * 2 = 1.5. The clamp keeps curves that overshoot within the sequence, and the early
// return avoids dividing by zero.
double TweenManager::LocalSequenceTime(const Data& d, double loopTime) const {
  if (d.duration <= 0) return 0;
  const double eased = EvaluateEase(d.ease, static_cast<float>(loopTime / d.duration)) * d.duration;
  return std::clamp(eased, 0.0, static_cast<double>(d.duration));
}

bool TweenManager::Begin(uint32_t index) {
  Data* live = At(index);
  if (!live) return false;  // ended by a callback of what ran before it
  Data& d = *live;
  // Set before begin runs, so the tween already counts as started if begin touches it.
  d.started = true;
  if (d.begin && !d.begin()) {
    Free(index);
    return false;
  }
  return true;
}

// Finds the loop and the place in it from the total play time. With duration 0.5, 3 Yoyo loops and
// play time 0.7, the loop is 1 and local is 0.2, so t is 0.4 and, played backwards, 0.6.
bool TweenManager::ApplyTweenAt(Data& d, double playTime) {
  if (!d.apply) return true;
  if (d.duration <= 0) return d.apply(1.0f);
  const double total = TotalLength(d);
  const double dur = d.duration;
  long loop;
  double local;
  // At the very end the division would give the start of a loop past the last one: 1.5 / 0.5 is
  // loop 3 at 0. Instead the last loop, 2, is held at its end.
  if (playTime >= total) {
    loop = std::max(d.loops, 1) - 1;
    local = dur;
  } else {
    loop = static_cast<long>(std::floor(playTime / dur));
    local = playTime - loop * dur;
  }
  double t = local / dur;
  if (d.loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
  return d.apply(EvaluateEase(d.ease, static_cast<float>(t)));
}

// Plays a plain tween to the given time. The order is value, onUpdate, free, onComplete, so
// onUpdate sees the final value before completion. After each outside call the slot is checked
// again, since that call may have ended the tween.
bool TweenManager::PlayTo(SlotId self, Data& d, double playTime) {
  const uint32_t index = self.index;
  const double total = TotalLength(d);
  const bool done = playTime >= total;
  if (!ApplyTweenAt(d, std::min(playTime, total))) {
    if (Live(self)) Free(index);
    return false;
  }
  if (d.onUpdate) {
    auto cb = d.onUpdate;
    cb();
    if (!Live(self)) return false;
  }
  if (!done) return true;
  auto complete = std::move(d.onComplete);
  Free(index);
  if (complete) complete();
  return false;
}

// Sets one part to the sequence's time. False means the whole sequence has ended: a part whose
// linked owner is gone, or whose begin or apply fails, takes the sequence with it.
bool TweenManager::SetChild(uint32_t seqIndex, Item& item, double seqLocal) {
  const SlotId seq = _slots.HandleAt(seqIndex);
  Data* c = Live(item.child);
  if (!c) return true;  // killed on its own: the sequence goes on without it
  if (!LinkAlive(*c)) {
    Free(seqIndex);
    return false;
  }
  const double span = c->loops < 0 ? c->duration : TotalLength(*c);
  // The part reads its start value when the sequence first reaches it, so it picks up from where
  // earlier parts left the target.
  if (!item.begun) {
    item.begun = true;
    c->started = true;
    if (c->begin && !c->begin()) {
      Free(seqIndex);
      return false;
    }
  }
  // A part starting at 1 with span 0.5 gets 0.5 when the sequence is at 2, so a time past its end
  // still lands on its end value.
  const double local = std::clamp(seqLocal - item.start, 0.0, span);
  if (!ApplyTweenAt(*c, local)) {
    Free(seqIndex);
    return false;
  }
  if (c->onUpdate) {
    auto cb = c->onUpdate;
    cb();
    if (!Live(seq)) return false;
  }
  // The part is not freed here, since a later loop may play it again. Its onComplete is copied and
  // not moved for the same reason: it fires again in each later forward loop.
  if (!item.fired && seqLocal >= item.start + span - kEpsilon) {
    item.fired = true;
    if (c->onComplete) {
      auto cb = c->onComplete;
      cb();
      if (!Live(seq)) return false;
    }
  }
  return true;
}

// Plays the timeline from one eased time to another. False means the sequence ended on the way and
// its data must not be used further.
bool TweenManager::SequenceSegment(uint32_t index, double from, double to) {
  Data* live = At(index);
  if (!live) return false;  // ended by a callback of what ran before it
  Data& s = *live;
  const SlotId self = _slots.HandleAt(index);
  auto alive = [&] { return Live(self) != nullptr; };

  // The direction comes from the eased times, not from the loop. A bounce curve moves back in
  // places, so a forward loop can also come through here.
  if (to < from) {
    // Backwards (ping-pong loops): parts whose span meets [to, from] are set, latest start first,
    // so the part that covers `to` writes last. Callbacks fire only when playing forwards.
    for (size_t i = s.items.size(); i-- > 0;) {
      Item& item = s.items[i];
      // A part that has not begun has no start value yet, so there is nothing to set it back to.
      if (item.isCallback || !item.begun) continue;
      Data* c = Live(item.child);
      if (!c) continue;
      const double span = c->loops < 0 ? c->duration : TotalLength(*c);
      if (item.start > from + kEpsilon || item.start + span < to - kEpsilon) continue;
      const double local = std::clamp(to - item.start, 0.0, span);
      if (!ApplyTweenAt(*c, local)) {
        Free(index);
        return false;
      }
    }
    return true;
  }

  // Forwards: cut the segment at every start, end and callback time inside it.
  std::vector<double> cuts;
  for (const Item& item : s.items) {
    if (item.isCallback) {
      if (!item.fired && item.start <= to + kEpsilon) cuts.push_back(item.start);
      continue;
    }
    const Data* c = Live(item.child);
    if (!c) continue;
    const double span = c->loops < 0 ? c->duration : TotalLength(*c);
    if (!item.begun && item.start <= to + kEpsilon) cuts.push_back(item.start);
    if (!item.fired && item.start + span <= to + kEpsilon) cuts.push_back(item.start + span);
  }
  cuts.push_back(to);
  std::sort(cuts.begin(), cuts.end());
  double previous = from;
  for (double cut : cuts) {
    // A cut behind the current time is skipped, but its item is not lost: the walk at the next cut
    // takes every unfired item whose start has been reached.
    if (cut < previous - kEpsilon) continue;
    const double at = std::max(cut, previous);
    for (size_t i = 0; i < s.items.size(); ++i) {
      Item& item = s.items[i];
      if (item.isCallback) {
        if (!item.fired && item.start <= at + kEpsilon) {
          // Marked before the call, so a callback that completes the sequence through Kill(true)
          // does not run itself a second time.
          item.fired = true;
          auto cb = item.callback;
          if (cb) cb();
          if (!alive()) return false;
        }
        continue;
      }
      // A part that has finished in this loop is left alone, so it does not write over parts that
      // play after it.
      if (item.fired || item.start > at + kEpsilon) continue;
      if (!SetChild(index, s.items[i], at)) return false;
      if (!alive()) return false;
    }
    previous = at;
  }
  return true;
}

// With `complete`, a sequence plays out its current loop and skips the loops after it. The delay
// is skipped too.
void TweenManager::Kill(uint32_t index, bool complete) {
  Data* live = At(index);
  if (!live) return;
  Data& d = *live;
  const SlotId self = _slots.HandleAt(index);
  if (complete) {
    // A tween killed before its first advance must still read its start value before the end value
    // is applied.
    if (!d.started && !Begin(index)) return;
    if (d.isSequence) {
      const bool backward = d.loopType == LoopType::Yoyo && (d.loopsDone % 2 == 1);
      if (!backward && !SequenceSegment(index, LocalSequenceTime(d, d.loopLocal), d.duration)) return;
      // In a backward loop the end is time 0: with duration 3, linear easing and loop time 1, the
      // parts go from 2 down to 0.
      if (backward && !SequenceSegment(index, d.duration - LocalSequenceTime(d, d.loopLocal), 0)) return;
    } else {
      const double end = d.loops < 0 ? d.duration : TotalLength(d);
      if (!ApplyTweenAt(d, end)) {
        if (Live(self)) Free(index);
        return;
      }
    }
    if (!Live(self)) return;
    auto done = std::move(d.onComplete);
    Free(index);
    if (done) done();
    return;
  }
  Free(index);
}

// ---- Handles ----------------------------------------------------------------------------------

bool TweenHandle::IsActive() const {
  auto* m = TweenManager::Find();
  return m && m->Live(*this);
}

bool TweenHandle::IsPlaying() const {
  auto* m = TweenManager::Find();
  auto* d = m ? m->Live(*this) : nullptr;
  return d && !d->paused;
}

// Goes through Live and not Edited, so killing a tween that has already ended is a quiet no-op.
void TweenHandle::Kill(bool complete) {
  auto* m = TweenManager::Find();
  if (!m) return;
  auto* d = m->Live(*this);
  if (!d) return;
  if (d->parent) {  // a part: only without completion, the sequence goes on without it
    // The sequence keeps the item and its length. Later lookups of the child find nothing and skip
    // it, which leaves a gap in the timeline.
    m->Free(_index);
    return;
  }
  m->Kill(_index, complete);
}

// Advance returns before adding to the clock, so a delay that is still running stands still as
// well.
void TweenHandle::Pause() {
  auto* m = TweenManager::Find();
  if (auto* d = m ? m->Live(*this) : nullptr) d->paused = true;
}

void TweenHandle::Play() {
  auto* m = TweenManager::Find();
  if (auto* d = m ? m->Live(*this) : nullptr) d->paused = false;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto* d = TweenManager::Edited(*this, "SetEase")) d->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto* d = TweenManager::Edited(*this, "SetDelay")) d->delay = std::max(seconds, 0.0f);
  return *this;
}

// Any negative count is stored as -1. Set the loops of a part before adding it, because
// AddToSequence works out the sequence's length from the count at that moment.
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (auto* d = TweenManager::Edited(*this, "SetLoops")) {
    d->loops = loops < 0 ? -1 : loops;
    d->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::SetLink(GameObject& owner) {
  if (auto* d = TweenManager::Edited(*this, "SetLink")) d->link = &owner;
  return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
  if (auto* d = TweenManager::Edited(*this, "OnUpdate")) d->onUpdate = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (auto* d = TweenManager::Edited(*this, "OnComplete")) d->onComplete = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::Append(TweenHandle tween) {
  if (auto* d = TweenManager::Edited(*this, "Append"))
    TweenManager::Find()->AddToSequence(*this, d->duration, tween, true, "Append");
  return *this;
}

// In a sequence with no parts yet lastStart is 0, so the tween starts at the beginning.
TweenHandle& TweenHandle::Join(TweenHandle tween) {
  if (auto* d = TweenManager::Edited(*this, "Join"))
    TweenManager::Find()->AddToSequence(*this, d->lastStart, tween, false, "Join");
  return *this;
}

// Insert moves the cursor, so a Join after it lines up with the inserted tween.
TweenHandle& TweenHandle::Insert(float atSeconds, TweenHandle tween) {
  if (TweenManager::Edited(*this, "Insert"))
    TweenManager::Find()->AddToSequence(*this, atSeconds, tween, true, "Insert");
  return *this;
}

TweenHandle& TweenHandle::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (auto* d = TweenManager::Edited(*this, "InsertCallback"))
    TweenManager::AddCallback(*d, atSeconds, std::move(callback), "InsertCallback");
  return *this;
}

// Placed at the current end. A tween appended next without a delay has the same start, and the
// stable sort keeps the callback ahead of it.
TweenHandle& TweenHandle::AppendCallback(std::function<void()> callback) {
  if (auto* d = TweenManager::Edited(*this, "AppendCallback"))
    TweenManager::AddCallback(*d, static_cast<float>(d->duration), std::move(callback), "AppendCallback");
  return *this;
}

// Adds length without an item: on a 2 second sequence, an interval of 0.5 makes the next Append
// start at 2.5. The cursor stays, so Join still refers to the last placed tween.
TweenHandle& TweenHandle::AppendInterval(float seconds) {
  auto* d = TweenManager::Edited(*this, "AppendInterval");
  if (d && TweenManager::SequenceTakes(*d, "AppendInterval", "the interval")) d->duration += std::max(seconds, 0.0f);
  return *this;
}

// Loops are not counted, and an inactive handle gives 0.
float TweenHandle::Duration() const {
  auto* m = TweenManager::Find();
  auto* d = m ? m->Live(*this) : nullptr;
  return d ? static_cast<float>(d->duration) : 0.0f;
}

}  // namespace engine
