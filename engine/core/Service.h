// Service: base of the engine's per-engine singletons (physics, tweens, input, audio...). An engine
// holds one of each type, reached with Engine::Of<T>() (creates on first use) or Engine::Find<T>()
// (never creates); nothing of a service lives beyond its engine.
#pragma once

namespace engine {

class Service {
 public:
  virtual ~Service() = default;
};

}  // namespace engine
