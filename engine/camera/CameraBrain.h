// CameraBrain: sits on the rendering camera and, every frame after the late updates, shows the live
// virtual camera of highest priority (ties: the one activated last). A change of shown camera blends
// position, rotation and field of view over the blend time with ease in-out (0 s cuts); a change in
// the middle of a blend starts from where the blend had got to.
#pragma once

#include "engine/camera/CameraState.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class CameraBrain : public Component {
 public:
  // The camera shown (the target of a running blend); nullptr before the first frame and when the
  // shown camera was destroyed.
  VirtualCamera* ActiveVirtualCamera() const { return _active.Get(); }
  bool IsBlending() const { return _blending; }
  // Progress of the running blend, 0..1 before easing (1 when not blending).
  float BlendProgress() const;

  float BlendTime() const { return _blendTime; }
  void SetBlendTime(float seconds) { _blendTime = seconds; }

  // What the brain last placed on its camera.
  const CameraState& Output() const { return _output; }

  // One frame of choosing, blending and placing; the camera system calls it in the late phase.
  void UpdateBrain(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("blendTime", &CameraBrain::_blendTime);
  }

 private:
  void Apply();

  float _blendTime = 2.0f;

  Ref<VirtualCamera> _active;
  bool _hasOutput = false;
  CameraState _output;
  // Blend source: a live camera while it lasts, else the pose it (or the interrupted blend) had.
  bool _blending = false;
  Ref<VirtualCamera> _blendFrom;
  CameraState _blendFromState;
  float _blendElapsed = 0.0f;
  float _blendDuration = 0.0f;
};

}  // namespace engine
