// The per-frame wait for the remote configuration.
#include "game/analytics/RemoteConfigsReadyRoutine.h"

#include "engine/core/Engine.h"
#include "game/analytics/AnalyticsService.h"

// Waits for the service's loaded flag, one MoveNext per frame. Start runs the first step at once
// and registers a frame phase only if the wait goes on.
RemoteConfigsReadyRoutine::RemoteConfigsReadyRoutine(AnalyticsService& service, std::weak_ptr<int> serviceAlive)
    : _service(service), _serviceAlive(std::move(serviceAlive)) {}

bool RemoteConfigsReadyRoutine::MoveNext() {
  if (_done) return false;
  // Must precede every use of _service, a plain reference that dangles once the service is
  // destroyed.
  if (_serviceAlive.expired()) {
    _done = true;
    return false;
  }
  if (!_started) {
    _started = true;
    _service.StartRemoteConfigTimeout();
  }
  if (_service.IsLoadRemoteConfig()) {
    _done = true;
    return false;
  }
  return true;
}

void RemoteConfigsReadyRoutine::Start(engine::Engine& engine) {
  if (!MoveNext()) return;
  // The id exists only after AddPhase returns, so the callback reads it through this shared box.
  auto phaseId = std::make_shared<int>(0);
  *phaseId = engine.AddPhase(engine::Phase::Frame, engine::PhaseOrder::kRoutines, [self = shared_from_this(), phaseId, &engine] {
    if (!self->MoveNext()) engine.RemovePhase(*phaseId);
  });
}
