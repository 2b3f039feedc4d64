// The arm-wrestling match: the walk into the arena, the handshake and the turn, the wrestling
// itself and the two endings.
#include "game/core/states/BattleState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/ui/Screen.h"
#include "game/camera/CameraController.h"
#include "game/core/CharaAnimName.h"
#include "game/core/CharaAnimParameter.h"
#include "game/core/Parameter.h"
#include "game/framework/BattleHud.h"
#include "game/framework/UIController.h"
#include "game/framework/VeskGameManager.h"
#include "game/framework/VeskPopupManager.h"
#include "game/stage/StageManager.h"

namespace {

// Pulls on both the thrown body and the arm, and also sets how long the body's tumble takes, so
// the flight and the turn change together.
constexpr float kGravity = 9.81f;
constexpr float kArrived = 0.02f;   // metres from a stand point that count as there
constexpr float kLetGoDelay = 0.15f;  // seconds the pinned grip shows after a won match
constexpr float kBodyTumble = 85.0f;  // degrees the thrown body turns over before it lands

// Falls back to default tuning while there is no Parameter or it has no data, so callers get a
// usable reference either way.
const GeneralData& General() {
  static const GeneralData defaults;
  const Parameter* parameter = Parameter::I();
  const GeneralData* general = parameter ? parameter->General() : nullptr;
  return general ? *general : defaults;
}

glm::vec3 Flat(glm::vec3 v) {
  v.y = 0.0f;
  return v;
}

// Moves `t` toward `target` on the ground plane by at most `step` metres, facing where it goes.
// True when it stands there.
bool WalkTo(engine::Transform& t, const glm::vec3& target, float step) {
  const glm::vec3 pos = t.Position();
  glm::vec3 to = Flat(target - pos);
  const float distance = glm::length(to);
  // Leaving here also keeps a zero distance out of the division below. A step of zero or less
  // counts as arrival at the target, so a walk speed of zero cannot hold the match in the walk.
  if (distance <= kArrived || step <= 0.0f) {
    t.SetPosition(glm::vec3(target.x, pos.y, target.z));
    return true;
  }
  to /= distance;
  t.SetForward(to);
  const float move = std::min(step, distance);
  t.SetPosition(pos + to * move);
  // True as soon as the rest of the way is within kArrived: from 0.50 m away, a step of 0.49 m
  // already counts as there.
  return move >= distance - kArrived;
}

}  // namespace

// Starts the match once: any phase but None means it is already running or finished. Without an
// arena or a transform the phase stays None, so OnFrameUpdate does nothing and a later OnStart can
// try again.
void BattleState::OnStart() {
  if (_phase != Phase::None) return;
  StageManager* stage = StageManager::I();
  BattleField* arena = _model ? _model->CurrentBattleField() : nullptr;
  if (!arena && stage) arena = stage->BattleField();
  if (!arena || !_transform) {
    engine::Log::Error("BattleState: no arena to hold the match in; the character stands still");
    return;
  }
  Begin(*arena);
}

void BattleState::Begin(BattleField& arena) {
  _arena = &arena;
  if (UIController* ui = UIController::I()) ui->StopTimer();
  engine::Transform& t = *_transform.Get();
  if (StageManager* stage = StageManager::I()) {
    // Placing the arena comes before any of its points are read, and before the character is
    // moved, because it takes the character's present position. The enter and stand points used
    // below are read after that.
    stage->PlaceArena(t.Position());
    stage->EnterBattle();
  } else {
    arena.GetGameObject().SetActive(true);
    arena.Activate();
  }

  // The snowball stays at the arena's entrance, beside the way in: the size the player brought.
  if (CharaView* view = _view.Get()) {
    if (SnowBallView* ball = view->SnowBall()) {
      engine::Transform& bt = ball->GetTransform();
      bt.SetParent(&arena.GetTransform(), true);
      // A bigger ball is set further aside to keep the entrance clear: at scale 2 it lies 1.6 +
      // 1.0 = 2.6 along -X from the enter point.
      bt.SetPosition(arena.PlayerEnterPosition() + glm::vec3(-1.6f - 0.5f * _model->SnowBallScale().Value(), 0.0f, 0.0f));
    }
  }

  t.SetPosition(arena.PlayerEnterPosition());
  const glm::vec3 along = Flat(arena.PlayerStandPosition() - arena.PlayerEnterPosition());
  // Normalizing a zero vector gives NaN, so when the enter and stand points coincide the old
  // facing is kept.
  if (glm::length(along) > 1e-4f) t.SetForward(glm::normalize(along));
  if (BattleEnemy* enemy = arena.Enemy()) {
    engine::Transform& et = enemy->GetTransform();
    et.SetPosition(arena.EnemyEnterPosition());
    const glm::vec3 way = Flat(arena.EnemyStandPosition() - arena.EnemyEnterPosition());
    if (glm::length(way) > 1e-4f) et.SetForward(glm::normalize(way));
  }
  // The clasped hands stay hidden until the turn ends, when ShowHands switches them on.
  if (engine::Transform* hands = arena.HandLock()) hands->GetGameObject().SetActive(false);

  if (CameraController* camera = CameraController::I()) camera->SwitchToBattleCamera();
  if (BattleHud* hud = BattleHud::I()) {
    hud->Show(true);
    hud->SetHint("GET READY");
  }

  const GeneralData& g = General();
  const float player = ArmWrestlingMatch::PlayerStrength(g, _model->Level().Value(), _model->SnowBallScale().Value());
  const float enemy = ArmWrestlingMatch::EnemyStrength(g, VeskGameManager::CurrentStageNum());
  // Both strengths are fixed here from the level, snowball scale and stage number at entry; later
  // changes to those do not reach the match.
  _match = ArmWrestlingMatch(ArmWrestlingRules::From(g), player, enemy);
  SetPhase(Phase::WalkIn);
}

// Restarts the phase clock too, so the delays compared with _phaseTime count from the entry into
// each phase.
void BattleState::SetPhase(Phase phase) {
  _phase = phase;
  _phaseTime = 0.0f;
}

// Runs one phase step per frame. A phase set during the switch is first handled on the next frame,
// with the clock already advanced by that frame's time.
void BattleState::OnFrameUpdate() {
  if (_phase == Phase::None || _phase == Phase::Done || !_arena) return;
  const float dt = engine::Time::DeltaTime();
  _phaseTime += dt;
  const GeneralData& g = General();
  switch (_phase) {
    case Phase::WalkIn:
      WalkIn(dt);
      break;
    case Phase::Wait:
      PlayBoth(CharaAnimName::Idle);
      if (_phaseTime >= g.BattleStartDelay) {
        // The handshake: both reach across the table into the wrestling grip.
        if (CharaView* view = _view.Get())
          if (engine::Animator* anim = view->Anim()) anim->SetTrigger(CharaAnimParameter::StartArmWrestling);
        if (BattleEnemy* enemy = _arena->Enemy())
          if (CharacterAnimator* anim = enemy->Animator()) anim->SetTrigger(CharaAnimParameter::StartArmWrestling);
        SetPhase(Phase::ShakeHands);
      }
      break;
    case Phase::ShakeHands:
      PlayBoth(CharaAnimName::ArmWrestling);
      if (_phaseTime >= g.BattleShakeHandsMotionDuration) {
        // The facings are stored before the turn begins, because TurnBodies works from them and
        // not from the current rotation. Won builds the opponent's fall on the same stored facing.
        _playerFacing = _transform->Rotation();
        if (BattleEnemy* enemy = _arena->Enemy()) _enemyFacing = enemy->GetTransform().Rotation();
        SetPhase(Phase::Turn);
      }
      break;
    case Phase::Turn: {
      const float d = g.BattleBodyRotationMotionDuration;
      // A duration of zero goes straight to the full turn instead of dividing by zero. The clamp
      // makes the last frame end exactly on the full stance.
      TurnBodies(d > 0.0f ? std::min(1.0f, _phaseTime / d) : 1.0f);
      if (_phaseTime >= d) {
        ShowHands(0.0f);
        if (BattleHud* hud = BattleHud::I()) hud->SetHint("TAP! TAP! TAP!");
        SetPhase(Phase::Wrestle);
      }
      break;
    }
    case Phase::Wrestle:
      Wrestle(dt);
      break;
    case Phase::Won:
      Won(dt);
      break;
    case Phase::Lost:
      Lost(dt);
      break;
    default:
      break;
  }
}

void BattleState::WalkIn(float dt) {
  const float step = General().PlayerMoveSpeedWhenBattle * dt;
  bool there = WalkTo(*_transform.Get(), _arena->PlayerStandPosition(), step);
  // WalkTo stands on the left of && so that it runs every frame. With the operands swapped, the
  // opponent would stand still until the player had arrived.
  if (BattleEnemy* enemy = _arena->Enemy()) there = WalkTo(enemy->GetTransform(), _arena->EnemyStandPosition(), step) && there;
  PlayBoth(there ? CharaAnimName::Idle : CharaAnimName::Walk);
  if (!there) return;
  // Both face each other across the table.
  const glm::vec3 across = Flat(_arena->EnemyStandPosition() - _arena->PlayerStandPosition());
  if (glm::length(across) > 1e-4f) {
    _transform->SetForward(glm::normalize(across));
    if (BattleEnemy* enemy = _arena->Enemy()) enemy->GetTransform().SetForward(-glm::normalize(across));
  }
  SetPhase(Phase::Wait);
}

void BattleState::PlayBoth(std::string_view state) {
  if (CharaView* view = _view.Get()) view->Play(state, false, false);
  if (BattleEnemy* enemy = _arena ? _arena->Enemy() : nullptr)
    if (CharacterAnimator* anim = enemy->Animator()) anim->Play(state);
}

// Sets the rotation from the stored facing for a share t of the full stance, so repeated calls do
// not add up: t = 0.5 gives 12.5 degrees.
void BattleState::TurnBodies(float t) {
  // Each turns its right shoulder toward the table: a turn to its own left.
  const glm::quat turn = glm::angleAxis(glm::radians(-kStanceTurn * t), glm::vec3(0, 1, 0));
  _transform->SetRotation(_playerFacing * turn);
  if (BattleEnemy* enemy = _arena->Enemy()) enemy->GetTransform().SetRotation(_enemyFacing * turn);
}

void BattleState::ReadThumb() {
  // The lower bound of 1 keeps the division below valid when the screen reports no height.
  const float height = std::max(1.0f, engine::Screen::Of().Size().y);
  int taps = 0;
  float rubbed = 0.0f;
  // Pointers are added together, so two fingers landing in the same frame make two taps. Within a
  // frame one pointer counts as either a tap or a rub.
  for (const engine::Touch& touch : engine::Input::Of().Pointers()) {
    if (touch.phase == engine::TouchPhase::Began) {
      ++taps;
    } else if (touch.phase == engine::TouchPhase::Moved) {
      // Measured in screen heights so that resolution does not change the effort: a move of 300 on
      // a height of 1200 adds 0.25.
      rubbed += glm::length(touch.deltaPosition) / height;
    }
  }
  if (taps > 0) _match.Tap(taps);
  if (rubbed > 0.0f) _match.Rub(rubbed);
}

// Maps progress from -1..1 to a lean of up to 70 degrees either way, so 0.5 leans the hands 35
// degrees.
void BattleState::ShowHands(float progress) {
  engine::Transform* hands = _arena->HandLock();
  if (!hands) return;
  hands->GetGameObject().SetActive(true);
  // The hands lean toward the side that is losing: winning, the player pulls them to its own left
  // (-X of the arena, where the opponent's right hand is pinned); losing, they fall to its right.
  hands->SetLocalRotation(glm::angleAxis(glm::radians(kHandLockMaxAngle * progress), glm::vec3(0, 0, 1)));
}

void BattleState::Wrestle(float dt) {
  PlayBoth(CharaAnimName::ArmWrestling);
  // The thumb is read before the tick so that this frame's work counts in it; the hands and the
  // bar follow, so they show the new progress, the deciding one included.
  ReadThumb();
  _match.Tick(dt);
  ShowHands(_match.Progress());
  if (BattleHud* hud = BattleHud::I()) {
    hud->SetProgress(_match.Progress());
    hud->SetEffort(_match.Effort());
  }
  if (!_match.IsOver()) return;
  if (BattleHud* hud = BattleHud::I()) hud->SetHint(_match.GetResult() == ArmWrestlingMatch::Result::Won ? "YOU WIN!" : "");
  SetPhase(_match.GetResult() == ArmWrestlingMatch::Result::Won ? Phase::Won : Phase::Lost);
  // A loss is announced as soon as the match is decided, ahead of the throw. A win sends nothing
  // here and ends through _onWon.
  if (_phase == Phase::Lost) VeskGameManager::SendGameState(GameState::Lose);
}

void BattleState::Won(float /*dt*/) {
  // The opponent falls back over; the player cheers. The clasped hands show the pinned grip for a
  // moment, then both let go (each side's own arms take over, so none is left on the table).
  if (_phaseTime >= kLetGoDelay)
    if (engine::Transform* hands = _arena->HandLock()) hands->GetGameObject().SetActive(false);
  if (BattleEnemy* enemy = _arena->Enemy()) {
    // The fall takes 0.4 s: after 0.2 s the opponent leans 30 degrees, and from 0.4 s on it stays
    // at 60.
    const float u = std::min(1.0f, _phaseTime / 0.4f);
    // The stance turn is repeated because the rotation is rebuilt from the facing stored before
    // it; without it the body would jump back out of its stance.
    enemy->GetTransform().SetRotation(_enemyFacing * glm::angleAxis(glm::radians(-kStanceTurn), glm::vec3(0, 1, 0)) *
                                      glm::angleAxis(glm::radians(-60.0f * u), glm::vec3(1, 0, 0)));
    if (CharacterAnimator* anim = enemy->Animator()) anim->Play(CharaAnimName::Idle);
  }
  if (CharaView* view = _view.Get()) view->Play(CharaAnimName::Jump, false, false);
  if (_phaseTime < General().BattleResultDelay) return;
  if (BattleHud* hud = BattleHud::I()) hud->Show(false);
  // Done is set before the callback, and OnFrameUpdate stops at Done, so _onWon is called once.
  SetPhase(Phase::Done);
  if (_onWon) _onWon();
}

// Works through the loss over several frames, with flags marking the steps taken: wait for the
// camera delay, throw, wait for the body to land, blink, then open the popup.
void BattleState::Lost(float dt) {
  const GeneralData& g = General();
  if (!_loseCameraShown) {
    if (_phaseTime < g.BattleLoseCamSwitchDelay) return;
    _loseCameraShown = true;
    if (CameraController* camera = CameraController::I()) camera->SwitchToBattleLoseCamera();
    if (BattleHud* hud = BattleHud::I()) hud->Show(false);
    // Thrown: the body up and back in its own frame, the arm off the table.
    _thrown = true;
    // The local position before the throw gives the height at which Throw lets the body land
    // again.
    if (CharaView* view = _view.Get()) _bodyRest = view->GetTransform().LocalPosition();
    _bodyVelocity = g.AddForceBodyWhenLosingBattle;
    // The arm is moved in world space, so its push is turned by the character's rotation. The body
    // moves in local space and takes its push unrotated.
    _armVelocity = _transform->Rotation() * g.AddForceArmWhenLosingBattle;
    if (engine::Transform* arm = _arena->PlayerArm()) arm->SetParent(&_arena->GetTransform(), true);
    if (CharaView* view = _view.Get())
      if (engine::Animator* anim = view->Anim()) anim->Play(CharaAnimName::Idle);
    return;
  }
  Throw(dt);
  // Only the body's landing is waited for. The arm may still be in the air, and Throw keeps moving
  // it while the body blinks.
  if (!_bodyLanded) return;
  CharaView* view = _view.Get();
  if (!_blinkStarted) {
    _blinkStarted = true;
    if (view) view->Damage();
    return;
  }
  if (view && view->IsBlinking()) return;
  SetPhase(Phase::Done);
  if (VeskPopupManager* popups = VeskPopupManager::I()) {
    if (GameOverPopup* popup = popups->GetGameOverPopup())
      popup->SetResult({VeskGameManager::CurrentStageNum(), _model->Score().Value(), _model->Level().Value(),
                        _model->PickedBlocks()});
    popups->ShowGameOverPopup();
  }
}

void BattleState::Throw(float dt) {
  if (!_bodyLanded) {
    if (CharaView* view = _view.Get()) {
      engine::Transform& body = view->GetTransform();
      _bodyVelocity.y -= kGravity * dt;
      glm::vec3 p = body.LocalPosition() + _bodyVelocity * dt;
      // The time a throw needs to rise and return to its starting height is 2v/g, so the tumble
      // ends about when the body lands: an upward speed of 4.905 gives 1 s. The minimum avoids
      // dividing by zero when there is no upward push.
      const float upTime = std::max(0.05f, 2.0f * std::max(0.0f, General().AddForceBodyWhenLosingBattle.y) / kGravity);
      _bodyTumble = std::min(kBodyTumble, _bodyTumble + kBodyTumble * dt / upTime);
      // Landing also needs downward speed, because the body starts at its rest height and a frame
      // of zero length would otherwise end the throw at once.
      if (p.y <= _bodyRest.y && _bodyVelocity.y < 0.0f) {
        p.y = _bodyRest.y;
        _bodyLanded = true;
        _bodyTumble = kBodyTumble;
      }
      body.SetLocalPosition(p);
      // On its back: the body turns over backwards about its own x axis.
      body.SetLocalRotation(glm::angleAxis(glm::radians(-_bodyTumble), glm::vec3(1, 0, 0)));
    } else {
      // With no view there is nothing to throw, and counting it as landed lets Lost go on to the
      // popup.
      _bodyLanded = true;
    }
  }
  if (!_armLanded) {
    engine::Transform* arm = _arena->PlayerArm();
    if (!arm) {
      _armLanded = true;
      return;
    }
    _armVelocity.y -= kGravity * dt;
    glm::vec3 p = arm->Position() + _armVelocity * dt;
    // The arm comes to rest 0.1 above the arena's origin, not at the height it started from.
    const float floor = _arena->GetTransform().Position().y + 0.1f;
    _armSpin += 540.0f * dt;
    // As with the body, the speed test lets an arm that starts below this height rise first
    // instead of stopping at once.
    if (p.y <= floor && _armVelocity.y < 0.0f) {
      p.y = floor;
      _armLanded = true;
    }
    arm->SetPosition(p);
    arm->SetRotation(glm::angleAxis(glm::radians(_armSpin), glm::normalize(glm::vec3(1, 0.3f, 0.2f))));
  }
}
