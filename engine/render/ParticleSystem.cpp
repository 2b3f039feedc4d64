// ParticleSystem: emission and the simple ballistic simulation of its particles.
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

// Advances particles by one time step per update. Simulate moves and expires the live ones before
// emitting, so new particles first move on the next step. Play and Simulate both create particles
// through Emit, whose random draws share one generator, making their order part of the seeded
// result.
void ParticleSystem::Awake() {
  if (_playOnAwake) Play();
}

float ParticleSystem::Random01() {
  // Zero marks an unseeded state; xorshift never turns a nonzero state into zero, so later seed
  // changes have no effect.
  if (_rng == 0) _rng = static_cast<uint32_t>(_seed) * 2654435761u + 1u;
  // xorshift32: small, fast and independent of the game's generator.
  _rng ^= _rng << 13;
  _rng ^= _rng >> 17;
  _rng ^= _rng << 5;
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(_rng >> 8) / static_cast<float>(1u << 24);
}

glm::vec3 ParticleSystem::RandomDirection() {
  const float spread = glm::radians(std::clamp(_spreadAngle, 0.0f, 180.0f));
  // Uniform over the spherical cap of the cone.
  const float cosMin = std::cos(spread);
  // At a 90 degree spread cosMin is 0, so a draw of 0.5 gives cosine 0.5, 60 degrees off the axis.
  const float cosTheta = 1.0f - Random01() * (1.0f - cosMin);
  const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
  const float phi = Random01() * 6.2831853f;
  const glm::vec3 local(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
  return GetTransform().Rotation() * local;
}

void ParticleSystem::Play() {
  _emitting = true;
  _emitTime = 0.0f;
  _emitCarry = 0.0f;
  Emit(_burstCount);
}

void ParticleSystem::Stop() { _emitting = false; }

void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::Emit(int count) {
  const glm::vec3 origin = GetTransform().Position();
  for (int i = 0; i < count && _particles.size() < MaxParticles(); ++i) {
    Particle p;
    p.position = origin;
    const float speed = _startSpeed * (1.0f + _speedRandom * (Random01() * 2.0f - 1.0f));
    p.velocity = RandomDirection() * speed;
    p.age = 0.0f;
    // The floor keeps lifetimes positive even when the random variation exceeds 1.
    p.lifetime = std::max(0.01f, _lifetime * (1.0f + _lifetimeRandom * (Random01() * 2.0f - 1.0f)));
    _particles.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0.0f) return;
  const glm::vec3 g(0.0f, -9.81f * _gravity, 0.0f);
  for (auto& p : _particles) {
    p.age += dt;
    p.velocity += g * dt;
    p.position += p.velocity * dt;
  }
  _particles.erase(std::remove_if(_particles.begin(), _particles.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   _particles.end());
  if (!_emitting) return;
  _emitTime += dt;
  if (_emissionRate > 0.0f) {
    _emitCarry += _emissionRate * dt;
    // At 10 per second and 0.25 s steps, 2.5 are owed: 2 are emitted and 0.5 carries over, so the
    // next step emits 3.
    const int n = static_cast<int>(_emitCarry);
    _emitCarry -= static_cast<float>(n);
    Emit(n);
  }
  if (_emitTime >= _duration) {
    if (_looping) {
      // The overshoot is kept: 1.2 s into a 1 s cycle continues at 0.2. A step spanning several
      // cycles still gives one burst, and the floor avoids a zero divisor.
      _emitTime = std::fmod(_emitTime, std::max(_duration, 1e-3f));
      Emit(_burstCount);
    } else {
      _emitting = false;
    }
  }
}

void ParticleSystem::Update() { Simulate(engine::Time::DeltaTime()); }

}  // namespace engine
