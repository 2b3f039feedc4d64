// CharaView: draws one character — plays the body's animation states (with the pushing pose
// blended over running while it has a snowball), stands the body on top of the ball for the goal
// run, and keeps the snowball's size and the snow trail's width matched. It holds no game state:
// the size comes from the model through the view-model, the states call the rest.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/SnowBallView.h"

class CharaView : public engine::Component {
 public:
  // The animation layer that holds the pushing pose.
  static constexpr int kPushLayer = 1;

  SnowBallView* SnowBall() const { return _snowBall.Get(); }
  engine::Animator* Anim() const { return _anim.Get(); }
  engine::TrailRenderer* Trail() const { return _trailRenderer.Get(); }
  float DefaultSnowBallSize() const { return _defaultSnowBallSize; }
  float DefaultTrailScaleX() const { return _defaultTrailScaleX; }

  // Records the body's place, the snowball size the trail was authored for (row 0's scale; 1 when
  // there is no row 0 or its scale is not above 0) and the trail's x scale. `charaId` is unused.
  void Init(int charaId);
  void Play(std::string_view stateName, bool hasSnowBall, bool isCircus);
  // On top of the ball (world position of its top point), or back at the body's own place.
  void SetCircusPos(bool isCircus);
  // Resizes the ball (tweened) and the trail (at once, in proportion to the ball).
  void ChangeSnowBallSize(float size);
  void RotateSnowBall(float speed, float deltaTime);
  // The hit of a lost match: every body renderer blinks in the general data's damage material
  // (DamageMaterial, shown at DamageBlinkAlpha) DamageBlinkCount times, each blink on for
  // DamageBlinkDuration and off as long, then the body's own materials are back. A new call
  // starts the blinking over. Without a damage material or a positive count nothing blinks.
  void Damage();
  bool IsBlinking() const { return _blinkTotal > 0.0f; }
  // Whether the body shows the damage material right now.
  bool IsDamageShown() const { return _damageShown; }
  void Update() override;
  void OnDestroy() override { ShowDamage(false); }

  // For characters built in code (tests, tools).
  void SetParts(engine::Animator* anim, SnowBallView* snowBall, engine::TrailRenderer* trail) {
    _anim = anim;
    _snowBall = snowBall;
    _trailRenderer = trail;
  }

  template <class D>
  static void Describe(D& d) {
    d.Field("_anim", &CharaView::_anim);
    d.Field("_snowBall", &CharaView::_snowBall);
    d.Field("_trailRenderer", &CharaView::_trailRenderer);
  }

 private:
  engine::Ref<engine::Animator> _anim;
  engine::Ref<SnowBallView> _snowBall;
  engine::Ref<engine::TrailRenderer> _trailRenderer;
  engine::Ref<engine::Transform> _t;
  glm::vec3 _defaultPos{0.0f};
  float _defaultSnowBallSize = 1.0f;
  float _defaultTrailScaleX = 1.0f;

  void ShowDamage(bool on);
  struct BodyPart {
    engine::Ref<engine::MeshRenderer> renderer;
    std::vector<std::shared_ptr<engine::Material>> materials;
  };
  std::vector<BodyPart> _damageParts;
  std::shared_ptr<engine::Material> _damageMaterial;
  float _blinkDuration = 0.0f;
  float _blinkTotal = 0.0f;  // seconds of blinking left to run; 0 when not blinking
  float _blinkElapsed = 0.0f;
  bool _damageShown = false;
};
