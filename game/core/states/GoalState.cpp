// The goal run: rolling on the ball, the ice roads, paying score over water, the final jump and
// its two effect events.
#include "game/core/states/GoalState.h"

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/TrailRenderer.h"
#include "engine/rx/MessageBroker.h"
#include "engine/tween/Tweens.h"
#include "game/core/CharaAnimName.h"
#include "game/core/CharaVM.h"
#include "game/core/GoalSceneData.h"
#include "game/core/Parameter.h"
#include "game/core/TagName.h"
#include "game/goal/GoalSceneEffectEvent.h"
#include "game/goal/IslandView.h"

namespace {

// Runs the goal stretch from the fixed-step update: while score remains, Move steers the
// character, rolls the ball and, off the ground, charges for distance and extends a road. Ground
// triggers flip the flag that chooses between those two paths. Reaching zero score starts a
// one-time jump sequence, which then moves the transform and publishes the effect events.
constexpr std::string_view kIceLineMaterial = "Materials/IceLine";

// The layer of a character that is under the sea: the outline is drawn over everything, depth
// or not, so a sunk character left on its layer would still be ringed through the water.
constexpr int kUnderwaterLayer = 0;

void SetLayerInHierarchy(engine::GameObject& object, int layer) {
  object.SetLayer(layer);
  for (engine::GameObject* child : object.Children()) SetLayerInHierarchy(*child, layer);
}

// Where the character's trigger reaches around its position (the scene's sphere: 0.85 m around a
// point 0.7 m up and 0.3 m ahead), for a character without a sphere trigger of its own.
constexpr float kReachRadius = 0.85f;
constexpr float kReachHeight = 0.7f;
constexpr float kReachAhead = 0.3f;
// The landing point is sought in steps of this share of the full jump.
constexpr int kJumpSamples = 100;

// Falls back to default values when there is no Parameter or its asset is unset, so callers need
// no null check. The lookup is repeated on each call, so an asset set later is picked up.
const GoalSceneData& Tuning() {
  static const GoalSceneData defaults;
  const Parameter* parameter = Parameter::I();
  const GoalSceneData* data = parameter ? parameter->GoalSceneData() : nullptr;
  return data ? *data : defaults;
}

}  // namespace

void GoalState::Install() {
  CharaVM::SetGoalStateMaker([](CharaVM&) { return std::make_unique<GoalState>(); });
}

GoalState::GoalState() : _isGround(true), _roadList() {}

void GoalState::Init(const StateArguments& arg) { BaseState::Init(arg); }

void GoalState::OnStart() {
  _elaspDistance = 0.0f;
  if (engine::Transform* t = _transform.Get()) _prevPos = t->Position();
  if (CharaView* view = _view.Get()) {
    view->SetCircusPos(true);
    view->Play(CharaAnimName::Idle, false, true);
  }
}

void GoalState::OnUpdate(glm::vec2 dir) {
  // Once the score is gone, input is ignored, so running does not compete with the jump tween for
  // the same transform.
  if (!_model || _model->Score().Value() <= 0.0f) return;
  Move(dir);
}

void GoalState::OnFrameUpdate() {}

void GoalState::Move(glm::vec2 dir) {
  // Releasing the stick keeps the last direction; the idle branch below is reached only until the
  // first push.
  if (engine::IsZero(dir)) dir = _prevDir;
  _prevDir = dir;
  CharaView* view = _view.Get();
  if (engine::IsZero(dir)) {
    if (view) view->Play(CharaAnimName::Idle, false, true);
    return;
  }
  if (view) view->Play(CharaAnimName::Circus, false, true);

  engine::Transform* t = _transform.Get();
  if (!t) return;
  const float step = engine::Time::FixedDeltaTime();
  TurnAndRun(dir, step);

  SnowBallView* ball = view ? view->SnowBall() : nullptr;
  if (ball) ball->Rotate(kSnowBallRollSpeed, step);

  if (_isGround) {
    // Dropping the handle makes the next step off the ground start a new road; the finished one
    // stays referenced in _roadList.
    _currentRoad.Reset();
    return;
  }
  CountElaspDistance();

  const engine::Transform* top = ball ? ball->TopPoint() : nullptr;
  const glm::vec3 topPos = top ? top->Position() : t->Position();
  const glm::vec3 p(topPos.x, t->Position().y, topPos.z);
  if (engine::LineRenderer* road = _currentRoad.Get()) {
    road->GetTransform().SetPosition(p);
    // The count must grow before the new last index is written: a two-point road becomes three
    // points, and index 2 is set.
    road->SetPositionCount(road->PositionCount() + 1);
    road->SetPosition(road->PositionCount() - 1, p);
  } else {
    _currentRoad = CreateRoad(_prevPos, p);
  }
}

void GoalState::CountElaspDistance() {
  engine::Transform* t = _transform.Get();
  if (!t || !_model) return;
  const glm::vec3 pos = t->Position();
  _elaspDistance += glm::distance(pos, _prevPos);
  _prevPos = pos;
  const GoalSceneData& tuning = Tuning();
  // At most one payment is made per step. If the limit were 1 and the total 1.2, one payment is
  // made and the count restarts at 0.
  if (_elaspDistance >= tuning.ScoreRemoveDistance) {
    _model->RemoveScore(tuning.ScoreRemoveValue);
    _elaspDistance = 0.0f;
  }
  // Checked after the payment so the step that spends the last score also jumps; the next OnUpdate
  // would return before getting here.
  if (_model->Score().Value() <= 0.0f) Jump(_prevDir);
}

engine::LineRenderer* GoalState::CreateRoad(const glm::vec3& pos1, const glm::vec3& pos2) {
  engine::GameObject* go = engine::CreateGameObject("Road_" + std::to_string(_roadList.size()));
  go->GetTransform().SetPosition(pos1);
  auto* road = go->AddComponent<engine::LineRenderer>();
  road->SetTextureMode(engine::LineTextureMode::Tile);
  road->SetMaterial(
      engine::Engine::Current().Of<engine::AssetDatabase>().Load<engine::Material>(kIceLineMaterial));
  road->SetPositions({pos1, pos2});
  _roadList.emplace_back(road);
  return road;
}

void GoalState::Jump(glm::vec2 dir) {
  if (_isjump) return;
  _isjump = true;
  if (CharaView* view = _view.Get()) {
    view->Play(CharaAnimName::Jump, false, false);
    // The ball leaves the water: a trail drawn on through the hop would hang in the air.
    if (engine::TrailRenderer* trail = view->Trail()) trail->SetEmitting(false);
  }
  engine::Transform* t = _transform.Get();
  if (!t) return;
  const glm::vec3 p = t->Position();
  const float reach = JumpReach(p, dir);
  const glm::vec3 target(p.x + reach * dir.x, p.y - kJumpDrop, p.z + reach * dir.y);
  const GoalSceneEffectEvent fall(GoalEffectType::WaterFall, target);
  const GoalSceneEffectEvent bubble(GoalEffectType::WaterBubble, target);

  _jumpSequence = engine::CreateSequence();
  _jumpSequence
      .Append(engine::DoJump(*t, target, kJumpPower, 1, kJumpDuration).SetEase(engine::Ease::Linear))
      .AppendCallback([fall, t] {
        // Splash-down: the ball is already under the surface and the character follows it.
        SetLayerInHierarchy(t->GetGameObject(), kUnderwaterLayer);
        engine::MessageBroker::Of().Publish(fall);
      })
      .Append(engine::DoMove(*t, glm::vec3(target.x, kSinkHeight, target.z), kSinkDuration))
      .OnComplete([bubble] { engine::MessageBroker::Of().Publish(bubble); })
      .SetLink(t->GetGameObject());
}

float GoalState::JumpReach(const glm::vec3& from, glm::vec2 dir) const {
  engine::PhysicsWorld* physics = engine::PhysicsWorld::Find();
  engine::Transform* t = _transform.Get();
  if (!physics || !t || engine::IsZero(dir)) return kJumpDistance;
  float radius = kReachRadius;
  glm::vec3 centre(0.0f, kReachHeight, kReachAhead);
  if (const auto* own = t->GetGameObject().GetComponent<engine::SphereCollider>(); own && own->IsTrigger()) {
    radius = own->Radius();
    centre = own->Center();
  }
  const glm::vec3 along(dir.x, 0.0f, dir.y);
  const glm::vec3 side = glm::normalize(glm::vec3(dir.y, 0.0f, -dir.x));
  const glm::vec3 ahead = glm::normalize(along);
  // The trigger's centre in the world when the character stands at `at`, facing along the jump.
  auto reachesGround = [&](const glm::vec3& at) {
    const glm::vec3 c = at + side * centre.x + glm::vec3(0.0f, centre.y, 0.0f) + ahead * centre.z;
    for (engine::Collider* hit : physics->OverlapSphere(c, radius))
      if (hit && &hit->GetGameObject() != &t->GetGameObject() && hit->CompareTag(TagName::Ground)) return true;
    return false;
  };
  physics->SyncTransforms();
  // The first island along the way stops the jump short of it: the character comes down in the
  // water before it, never on it (where it would sink through the ground) nor beyond it.
  for (int i = 1; i <= kJumpSamples; ++i) {
    const float d = kJumpDistance * static_cast<float>(i) / kJumpSamples;
    if (reachesGround(from + along * d)) return kJumpDistance * static_cast<float>(i - 1) / kJumpSamples;
  }
  return kJumpDistance;
}

void GoalState::OnEnter(engine::Collider& c) {
  if (!c.CompareTag(TagName::Ground)) return;
  _isGround = true;
  if (IslandView* island = c.GetGameObject().GetComponent<IslandView>()) island->Enter();
}

void GoalState::OnExit(engine::Collider& c) {
  if (c.CompareTag(TagName::Ground) && !_isjump) _isGround = false;
}
