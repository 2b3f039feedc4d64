// One rewarded-video request and its single outcome.
#include "game/ads/RewardedVideoRequest.h"

// Turns the wrapper's close, reward and failure notifications into one call of either callback.
// RewardStep just sets a flag; FinishStep and FailureStep lead to Report, normally through a
// timer. _finishing admits the first ending and _reported guards the callbacks.
std::shared_ptr<RewardedVideoRequest> RewardedVideoRequest::Create(engine::Scheduler& scheduler,
                                                                   std::function<void()> successCB,
                                                                   std::function<void()> failedCB,
                                                                   bool forceSuccessOnFailure) {
  // The constructor is private, which rules out make_shared, and the steps need a shared_ptr owner
  // for shared_from_this to work.
  return std::shared_ptr<RewardedVideoRequest>(
      new RewardedVideoRequest(scheduler, std::move(successCB), std::move(failedCB), forceSuccessOnFailure));
}

RewardedVideoRequest::RewardedVideoRequest(engine::Scheduler& scheduler, std::function<void()> successCB,
                                           std::function<void()> failedCB, bool forceSuccessOnFailure)
    : _scheduler(scheduler),
      _successCB(std::move(successCB)),
      _failedCB(std::move(failedCB)),
      _forceSuccessOnFailure(forceSuccessOnFailure) {}

std::function<void()> RewardedVideoRequest::FinishStep() {
  return [self = shared_from_this()] { self->Finish(); };
}
std::function<void()> RewardedVideoRequest::RewardStep() {
  return [self = shared_from_this()] { self->_isSucceeded = true; };
}
std::function<void()> RewardedVideoRequest::FailureStep() {
  return [self = shared_from_this()] { self->Failure(); };
}

void RewardedVideoRequest::Finish() {
  if (_finishing) return;
  _finishing = true;
  // The flag is read when the timer fires, not now: a close at 10.0 s with the reward at 10.2 s
  // reports success at 10.3 s.
  _scheduler.After(OutcomeDelaySeconds, [self = shared_from_this()] { self->Report(self->_isSucceeded); });
}

void RewardedVideoRequest::Failure() {
  if (_finishing) return;
  if (_forceSuccessOnFailure) {
    // Forced success is the outcome; nothing follows it.
    _finishing = true;
    Report(true);
    return;
  }
  // Without forcing, a failure takes the same delayed path as a close, so a reward already granted
  // still reports success.
  Finish();
}

void RewardedVideoRequest::Report(bool success) {
  if (_reported) return;
  // Set before the callbacks run, so a callback that re-enters the request finds it closed.
  _reported = true;
  // Released after use: the wrapper may keep this request's steps for a while.
  auto successCB = std::move(_successCB);
  auto failedCB = std::move(_failedCB);
  _successCB = nullptr;
  _failedCB = nullptr;
  if (success) {
    if (successCB) successCB();
  } else if (failedCB) {
    failedCB();
  }
}
