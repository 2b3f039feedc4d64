// WaterEffectManager: the broker subscription (bound to this component's life) and the players.
#include "game/goal/WaterEffectManager.h"

#include "engine/core/Transform.h"
#include "engine/rx/MessageBroker.h"

// Plays particle effects requested through the message broker. Start subscribes for the
// component's life, and OnEffect picks the particle system by event type for PlayParticle to move
// and start. Each effect has a single system, so a later event of that type moves the same one.
void WaterEffectManager::Start() {
  engine::MessageBroker::Of()
      .Receive<GoalSceneEffectEvent>()
      .Subscribe([this](const GoalSceneEffectEvent& e) { OnEffect(e); })
      .AddTo(*this);
}

void WaterEffectManager::OnEffect(const GoalSceneEffectEvent& event) {
  switch (event.Type()) {
    case GoalEffectType::WaterFall:
      PlayParticle(_waterFallParticle.Get(), event.Pos());
      break;
    case GoalEffectType::WaterBubble:
      PlayParticle(_waterBubbleParticle.Get(), event.Pos());
      break;
  }
}

void WaterEffectManager::PlayParticle(engine::ParticleSystem* ps, const glm::vec3& pos) {
  if (!ps) return;
  ps->GetTransform().SetPosition(pos);
  ps->Play();
}
