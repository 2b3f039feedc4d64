// WaterEffectManager: the goal scene's effect player. From its first frame on it answers every
// GoalSceneEffectEvent on the message broker by moving the matching particle system (splash for
// WaterFall, bubbles for WaterBubble) to the event's position and playing it. A particle system
// that is not set makes its effect do nothing.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/goal/GoalSceneEffectEvent.h"

class WaterEffectManager : public engine::Component {
 public:
  void Start() override;

  // Plays the effect an event asks for; other types are ignored.
  void OnEffect(const GoalSceneEffectEvent& event);

  engine::ParticleSystem* WaterFallParticle() const { return _waterFallParticle.Get(); }
  engine::ParticleSystem* WaterBubbleParticle() const { return _waterBubbleParticle.Get(); }
  void SetParticles(engine::ParticleSystem* waterFall, engine::ParticleSystem* waterBubble) {
    _waterFallParticle = waterFall;
    _waterBubbleParticle = waterBubble;
  }

  template <class D>
  static void Describe(D& d) {
    d.Field("_waterFallParticle", &WaterEffectManager::_waterFallParticle);
    d.Field("_waterBubbleParticle", &WaterEffectManager::_waterBubbleParticle);
  }

 private:
  static void PlayParticle(engine::ParticleSystem* ps, const glm::vec3& pos);

  engine::Ref<engine::ParticleSystem> _waterFallParticle;
  engine::Ref<engine::ParticleSystem> _waterBubbleParticle;
};
