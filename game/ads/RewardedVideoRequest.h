// One rewarded-video request: its two callbacks and whether the reward was granted. The outcome is
// decided 0.3 s after the first finish (close or failure), so a reward that arrives up to then still
// counts. A request reports exactly one outcome: later finishes and failures (a stale failure
// callback left in the wrapper, a close after a display failure) change nothing.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Scheduler.h"

class RewardedVideoRequest : public std::enable_shared_from_this<RewardedVideoRequest> {
 public:
  static constexpr double OutcomeDelaySeconds = 0.3;

  static std::shared_ptr<RewardedVideoRequest> Create(engine::Scheduler& scheduler, std::function<void()> successCB,
                                                      std::function<void()> failedCB, bool forceSuccessOnFailure);

  // The three steps handed to the video wrapper; each holds the request alive.
  std::function<void()> FinishStep();
  std::function<void()> RewardStep();
  std::function<void()> FailureStep();

  bool IsSucceeded() const { return _isSucceeded; }
  bool IsReported() const { return _reported; }

 private:
  RewardedVideoRequest(engine::Scheduler& scheduler, std::function<void()> successCB,
                       std::function<void()> failedCB, bool forceSuccessOnFailure);
  void Finish();
  void Failure();
  void Report(bool success);

  engine::Scheduler& _scheduler;
  std::function<void()> _successCB;
  std::function<void()> _failedCB;
  bool _forceSuccessOnFailure;
  bool _isSucceeded = false;
  bool _finishing = false;  // the outcome is scheduled or reported
  bool _reported = false;
};
