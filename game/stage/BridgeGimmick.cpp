// Bridge set-up, completion and reset.
#include "game/stage/BridgeGimmick.h"

#include "engine/core/GameObject.h"

void BridgeGimmick::Init(int charaId) {
  BaseGimmick::Init(charaId);
  // The base Init must run first, since it sets the start Z copied here.
  _maxPosZ = _startPosZ;
  if (engine::GameObject* wall = _endWall.Get()) wall->SetActive(false);
}

void BridgeGimmick::Complete() {
  _progressRate = 1.0f;
  _isComplete = true;
  if (engine::Transform* root = _roadRoot.Get()) root->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void BridgeGimmick::Reset() {
  _maxPosZ = _startPosZ;
  _progressRate = 0.0f;
  if (engine::Transform* root = _roadRoot.Get()) {
    // Zero length matches the zero progress rate; Complete restores the scale to one.
    root->SetLocalScale({1.0f, 1.0f, 0.0f});
    root->GetGameObject().SetActive(false);
  }
}

void BridgeGimmick::UpdateRoadLength(float /*posZ*/) {}

// Infinity lets callers compare or clamp against the result without a special case for an
// unlimited bridge.
float BridgeGimmick::WalkableEndZ() const { return std::numeric_limits<float>::infinity(); }
