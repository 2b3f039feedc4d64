// The wait for the analytics SDK's remote configuration as a per-frame routine: its first step
// starts the service's 2-second time-out, then it is resumed once per frame until the service
// counts the configuration as loaded (updated by the SDK, or given up at the time-out).
// Started on an engine it runs in the Frame phase and removes itself when it ends.
#pragma once

#include <functional>
#include <memory>

namespace engine {
class Engine;
}
class AnalyticsService;

class RemoteConfigsReadyRoutine : public std::enable_shared_from_this<RemoteConfigsReadyRoutine> {
 public:
  RemoteConfigsReadyRoutine(AnalyticsService& service, std::weak_ptr<int> serviceAlive);

  // Runs one step; false once the routine has ended (also when the service is gone).
  bool MoveNext();
  // Runs the first step now and, unless that ended it, one step per frame of `engine`.
  void Start(engine::Engine& engine);
  bool IsDone() const { return _done; }

 private:
  AnalyticsService& _service;
  std::weak_ptr<int> _serviceAlive;
  bool _started = false;
  bool _done = false;
};
