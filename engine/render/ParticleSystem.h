// ParticleSystem: bursts and streams of small camera-facing quads. Play emits `burstCount`
// particles at once and then `emissionRate` per second for `duration` seconds (forever when
// looping); each flies from the object's position in a cone around the object's up axis at
// `startSpeed`, falls with `gravity` (multiples of 9.81 m/s²), and blends size and colour from the
// start values to the end values over its `lifetime`. Runs in game time, with its own seeded random
// numbers so that it never disturbs the game's random sequence.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderComponent.h"
#include "engine/render/Material.h"

namespace engine {

class ParticleSystem : public RenderComponent {
 public:
  ParticleSystem() : RenderComponent(RenderKind::Particles) {}

  struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;       // seconds since emission
    float lifetime;  // seconds it lives
  };

  void Play();   // restarts emission (a burst now)
  void Stop();   // stops emitting; live particles finish their lives
  void Clear();  // removes every live particle
  // True while emitting or while particles are alive.
  bool IsPlaying() const { return _emitting || !_particles.empty(); }
  bool IsEmitting() const { return _emitting; }
  // Emits `count` particles now, playing or not.
  void Emit(int count);
  // Advances the particles and the emission by `dt` seconds.
  void Simulate(float dt);
  void Update() override;
  void Awake() override;

  const std::vector<Particle>& Particles() const { return _particles; }
  size_t ParticleCount() const { return _particles.size(); }
  // Size and colour of a particle at the fraction `t` (0..1) of its life.
  float SizeAt(float t) const { return _startSize + (_endSize - _startSize) * t; }
  glm::vec4 ColorAt(float t) const { return _startColor + (_endColor - _startColor) * t; }

  int BurstCount() const { return _burstCount; }
  void SetBurstCount(int count) { _burstCount = count; }
  float Lifetime() const { return _lifetime; }
  void SetLifetime(float seconds) { _lifetime = seconds; }
  float StartSpeed() const { return _startSpeed; }
  void SetStartSpeed(float speed) { _startSpeed = speed; }
  float Gravity() const { return _gravity; }
  void SetGravity(float multiplier) { _gravity = multiplier; }
  float SpreadAngle() const { return _spreadAngle; }
  void SetSpreadAngle(float degrees) { _spreadAngle = degrees; }
  float EmissionRate() const { return _emissionRate; }
  void SetEmissionRate(float perSecond) { _emissionRate = perSecond; }
  float Duration() const { return _duration; }
  void SetDuration(float seconds) { _duration = seconds; }
  bool Looping() const { return _looping; }
  void SetLooping(bool looping) { _looping = looping; }
  void SetSizeOverLife(float start, float end) {
    _startSize = start;
    _endSize = end;
  }
  void SetColorOverLife(const glm::vec4& start, const glm::vec4& end) {
    _startColor = start;
    _endColor = end;
  }
  size_t MaxParticles() const { return static_cast<size_t>(_maxParticles); }
  std::shared_ptr<Material> SharedMaterial() const { return _material; }
  void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

  template <class D>
  static void Describe(D& d) {
    d.Field("burstCount", &ParticleSystem::_burstCount);
    d.Field("lifetime", &ParticleSystem::_lifetime);
    d.Field("lifetimeRandom", &ParticleSystem::_lifetimeRandom);
    d.Field("startSpeed", &ParticleSystem::_startSpeed);
    d.Field("speedRandom", &ParticleSystem::_speedRandom);
    d.Field("gravity", &ParticleSystem::_gravity);
    d.Field("spreadAngle", &ParticleSystem::_spreadAngle);
    d.Field("startSize", &ParticleSystem::_startSize);
    d.Field("endSize", &ParticleSystem::_endSize);
    d.Field("startColor", &ParticleSystem::_startColor);
    d.Field("endColor", &ParticleSystem::_endColor);
    d.Field("emissionRate", &ParticleSystem::_emissionRate);
    d.Field("duration", &ParticleSystem::_duration);
    d.Field("looping", &ParticleSystem::_looping);
    d.Field("playOnAwake", &ParticleSystem::_playOnAwake);
    d.Field("maxParticles", &ParticleSystem::_maxParticles);
    d.Field("material", &ParticleSystem::_material);
    d.Field("seed", &ParticleSystem::_seed);
  }

 private:
  float Random01();
  glm::vec3 RandomDirection();

  int _burstCount = 20;
  float _lifetime = 1.0f;
  float _lifetimeRandom = 0.25f;  // lifetime varies by up to this fraction
  float _startSpeed = 4.0f;
  float _speedRandom = 0.3f;  // speed varies by up to this fraction
  float _gravity = 1.0f;
  float _spreadAngle = 35.0f;  // half-angle of the emission cone, degrees
  float _startSize = 0.3f;
  float _endSize = 0.05f;
  glm::vec4 _startColor{1.0f};
  glm::vec4 _endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float _emissionRate = 0.0f;
  float _duration = 1.0f;
  bool _looping = false;
  bool _playOnAwake = false;
  int _maxParticles = 1000;
  std::shared_ptr<Material> _material;
  int _seed = 1;

  std::vector<Particle> _particles;
  bool _emitting = false;
  float _emitTime = 0.0f;     // seconds since Play
  float _emitCarry = 0.0f;    // fractional particles owed by the rate
  uint32_t _rng = 0;
};

}  // namespace engine
