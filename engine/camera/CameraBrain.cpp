// CameraBrain: choosing the shown virtual camera and blending between cameras.
#include "engine/camera/CameraBrain.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Scalar.h"

namespace engine {
namespace {
constexpr float kBlendEndTolerance = 1e-4f;  // seconds
}  // namespace

float CameraBrain::BlendProgress() const {
  if (!_blending || _blendDuration <= 0.0f) return 1.0f;
  return Clamp01(_blendElapsed / _blendDuration);
}

void CameraBrain::UpdateBrain(float deltaTime) {
  CameraSystem* system = Engine::Current().Find<CameraSystem>();
  VirtualCamera* live = system ? system->HighestLive() : nullptr;
  VirtualCamera* shown = _active.Get();

  if (live != shown) {
    if (live && _hasOutput && _blendTime > 0.0f) {
      if (_blending || !shown || !shown->IsLive()) {
        _blendFrom.Reset();
        _blendFromState = _output;  // from the pose on screen
      } else {
        _blendFrom = shown;
        _blendFromState = shown->State();
      }
      _blending = true;
      _blendElapsed = 0.0f;
      _blendDuration = _blendTime;
    } else {
      _blending = false;
    }
    _active = live;
  } else if (_blending) {
    _blendElapsed += std::max(deltaTime, 0.0f);
  }

  if (!live) return;  // nothing to show: the camera stays where it is
  const CameraState target = live->State();
  // Frame steps summed in float land a hair short of the duration: a blend that close is over.
  if (_blending && _blendElapsed >= _blendDuration - kBlendEndTolerance) _blending = false;
  if (_blending) {
    if (VirtualCamera* from = _blendFrom.Get(); from && from->IsLive()) _blendFromState = from->State();
    _output = CameraState::Lerp(_blendFromState, target, SmoothStep(0.0f, 1.0f, BlendProgress()));
  } else {
    _output = target;
  }
  _hasOutput = true;
  Apply();
}

void CameraBrain::Apply() {
  Transform& t = GetTransform();
  t.SetPosition(_output.position);
  t.SetRotation(_output.rotation);
  if (Camera* camera = GetComponent<Camera>()) camera->SetFieldOfView(_output.fieldOfView);
}

void CameraBrain::OnEnable() { Engine::Current().Of<CameraSystem>().Register(*this); }

void CameraBrain::OnDisable() {
  if (Engine* e = Engine::CurrentOrNull())
    if (CameraSystem* system = e->Find<CameraSystem>()) system->Unregister(*this);
}

}  // namespace engine
