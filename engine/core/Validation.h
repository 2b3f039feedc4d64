// Validation: development builds name misuse of the engine with a code. The first report of a code
// in an engine is logged as one warning ("VALIDATION: StaleHandle: SetEase through the handle of a
// tween that ended"); later reports of the same code are only counted, so a misuse repeated every
// frame does not flood the log. The engine then goes on safely: a call through a stale handle does
// nothing, an immediate destroy inside a hook walk frees its object only once the walk is over, an
// immediate scene load inside one waits for the end of the frame, a refused sequence edit leaves the
// sequence as it was.
//
//   if (!ENGINE_VALIDATE(Misuse::StaleHandle, voice != nullptr, "SetVolume through a released voice"))
//     return;
//
// The macro evaluates to its condition, so it can guard the safe path; its message is built only
// when the condition fails. Release builds (SNOWROLL_VALIDATION 0) keep the condition and drop the
// report. The counts belong to the running engine (Engine::Misuses), so tests read them without one
// engine's reports reaching the next.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#ifndef SNOWROLL_VALIDATION
#ifdef NDEBUG
#define SNOWROLL_VALIDATION 0
#else
#define SNOWROLL_VALIDATION 1
#endif
#endif

namespace engine {

class Object;

enum class Misuse : uint8_t {
  EmptyRefDereference,         // -> or * on a Ref that was never set or whose target is gone
  DestroyImmediateInHookWalk,  // DestroyImmediate while the world walks its hook lists
  StaleHandle,                 // a setter or command through a handle whose tween or voice ended
  RefusedSequenceEdit,         // a sequence edit refused (started, not a sequence, part taken...)
  LoadSceneNowInHookWalk,      // LoadSceneNow while the world walks its hook lists or clears a scene
};
inline constexpr size_t kMisuseKinds = 5;

// The code's name as it appears in the log ("StaleHandle").
const char* MisuseName(Misuse code);

// What one engine has reported, per code.
class MisuseReports {
 public:
  // Counts one report; the first of its code is logged (with `context` as the object it is about).
  void Report(Misuse code, std::string_view detail, const Object* context = nullptr);
  int Count(Misuse code) const { return _counts[static_cast<size_t>(code)]; }
  int Total() const;
  void Reset() { _counts.fill(0); }  // every code logs again on its next report

 private:
  std::array<int, kMisuseKinds> _counts{};
};

// The running engine's reports (with no engine running: one process-wide set, for a Ref used
// after its engine went away).
MisuseReports& CurrentMisuseReports();
void ReportMisuse(Misuse code, std::string_view detail, const Object* context = nullptr);

// For owners of handles: `found` is what a handle reached (nullptr: nothing). A handle that was set
// but reaches nothing is stale, reported as StaleHandle ("<call> through the handle of a <what> that
// ended"); the null handle is not. Returns `found`, so that `if (auto* v = CheckHandle(...))` guards.
void ReportStaleHandle(std::string_view what, std::string_view call);
template <class T>
T* CheckHandle(T* found, bool handleSet, std::string_view what, std::string_view call) {
#if SNOWROLL_VALIDATION
  if (!found && handleSet) ReportStaleHandle(what, call);
#else
  (void)handleSet, (void)what, (void)call;
#endif
  return found;
}

}  // namespace engine

#if SNOWROLL_VALIDATION
#define ENGINE_VALIDATE(code, condition, detail) \
  (static_cast<bool>(condition) ? true : (::engine::ReportMisuse((code), (detail)), false))
#define ENGINE_VALIDATE_ABOUT(code, condition, detail, context) \
  (static_cast<bool>(condition) ? true : (::engine::ReportMisuse((code), (detail), (context)), false))
#else
namespace engine {
// The condition's value, through a call so that a check used as a statement reads as used.
constexpr bool ValidationHolds(bool condition) { return condition; }
}  // namespace engine
// The message is not evaluated (sizeof only keeps what it names from reading as unused).
#define ENGINE_VALIDATE(code, condition, detail) \
  (static_cast<void>(sizeof(detail)), ::engine::ValidationHolds(static_cast<bool>(condition)))
#define ENGINE_VALIDATE_ABOUT(code, condition, detail, context) \
  (static_cast<void>(sizeof(detail)), static_cast<void>(sizeof(context)), \
   ::engine::ValidationHolds(static_cast<bool>(condition)))
#endif
