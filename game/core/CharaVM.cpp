// The character's view-model: set-up order, the state switch, the model bindings and the engine
// event routing to the active state.
#include "game/core/CharaVM.h"

#include <string>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/rx/ComponentStreams.h"
#include "game/camera/CameraController.h"
#include "game/core/CharaService.h"
#include "game/core/ReadyState.h"
#include "game/core/TagName.h"
#include "game/core/states/BattleState.h"
#include "game/core/states/BridgeState.h"
#include "game/core/states/NormalState.h"
#include "game/framework/VeskPopupManager.h"
#include "game/input/CRInputManager.h"
#include "game/stage/StageManager.h"
#include "game/util/VeskAdvancedDebugLog.h"

namespace {

constexpr std::string_view kGoalTag = "Goal";

// A function-local static is built on first use, so a module that installs its maker during static
// initialisation still finds a constructed function object here.
CharaVM::GoalStateMaker& GoalMaker() {
  static CharaVM::GoalStateMaker maker;
  return maker;
}

}  // namespace

// Each constructor reads the maker once, so a new maker reaches only the characters created after
// this call.
void CharaVM::SetGoalStateMaker(GoalStateMaker maker) { GoalMaker() = std::move(maker); }

CharaVM::CharaVM() {
  _stateDic.emplace(CharaStateType::Ready, std::make_unique<ReadyState>());
  _stateDic.emplace(CharaStateType::Normal, std::make_unique<NormalState>());
  _stateDic.emplace(CharaStateType::Bridge, std::make_unique<BridgeState>());
  // A won match ends the stage the way the goal gate does.
  _stateDic.emplace(CharaStateType::Battle, std::make_unique<BattleState>([this] { EnterGoal(); }));
  if (const GoalStateMaker& maker = GoalMaker()) {
    // The maker is handed a character whose Init has not run, so it has no model yet. A null
    // result adds no entry, and StateOf(Goal) then gives nullptr.
    if (std::unique_ptr<IState> goal = maker(*this)) _stateDic.emplace(CharaStateType::Goal, std::move(goal));
  }
}

CharaVM::~CharaVM() = default;

IState* CharaVM::StateOf(CharaStateType type) const {
  auto it = _stateDic.find(type);
  return it == _stateDic.end() ? nullptr : it->second.get();
}

void CharaVM::SetStateObject(CharaStateType type, std::unique_ptr<IState> state) {
  // Both raw pointers refer to objects owned by the table, so they are cleared before the table
  // destroys the old object. The replaced state gets no OnEnd.
  if (_currentState == StateOf(type)) _currentState = nullptr;
  if (_prevState == StateOf(type)) _prevState = nullptr;
  if (state) {
    _stateDic[type] = std::move(state);
  } else {
    _stateDic.erase(type);
  }
}

void CharaVM::Init(std::shared_ptr<CharaModel> prop) {
  if (!prop) {
    VESK_ADVANCED_LOG_ERROR("CharaVM: Init of '" + GetGameObject().Name() + "' without a character model", &GetGameObject());
    return;
  }
  // This must come before the base Init: Bind's snowball subscription can resize the trail at
  // once, and that calculation uses the sizes recorded here. The model is also still in `prop`,
  // which the base Init moves from.
  if (CharaView* view = _view.Get()) view->Init(prop->CharaId());  // without a view nothing is drawn

  VM<CharaModel>::Init(std::move(prop));

  if (auto* inputManager = Shared::PlaySimulator::CRInputManager::I()) {
    _prop->SetInput(inputManager->Create(_playerType));
  }  // without an input manager the character gets no input

  _characterController = GetComponent<engine::CharacterController>();

  const StateArguments args(_prop, _view, _characterController, &GetTransform());
  for (auto& [type, state] : _stateDic) {
    // A state that implements IState without deriving from BaseState gets no arguments, yet it is
    // still switched to like the others.
    if (auto* base = dynamic_cast<BaseState*>(state.get())) base->Init(args);
  }

  // Last on purpose: setting the state value runs SwitchState through the subscription made in
  // Bind, and that calls OnStart on a state which needs its arguments by then.
  SetDefaultState();
}

void CharaVM::Bind() {
  // Skip(1) drops the value delivered on subscribing, so binding alone starts no state. A type
  // without a table entry is filtered out and the active state carries on.
  _prop->CurrentStateType()
      .Skip(1)
      .Where([this](CharaStateType type) { return _stateDic.count(type) > 0; })
      .Subscribe([this](CharaStateType type) { SwitchState(type); })
      .AddTo(*this);

  // There is no Skip here, so the current size is applied on subscribing and the ball and trail
  // match the model from the start.
  _prop->SnowBallScale()
      .Subscribe([this](float scale) {
        if (CharaView* view = _view.Get()) view->ChangeSnowBallSize(scale);
      })
      .AddTo(*this);

  _prop->Level()
      .Skip(1)
      .DelayFrame(1)
      .Subscribe([this](int level) { UpdateCameraDistance(level, _prop->SnowBallScale().Value(), true); })
      .AddTo(*this);
}

void CharaVM::SetEvent() {
  // The direction is stored before the state runs and even when no state is active, so LastInput()
  // already shows this step's value inside OnUpdate.
  engine::FixedUpdateAsObservable(*this)
      .Subscribe([this](engine::Unit) {
        const glm::vec2 dir = FetchInput();
        _lastInput = dir;
        if (_currentState) _currentState->OnUpdate(dir);
      })
      .AddTo(*this);

  engine::UpdateAsObservable(*this)
      .Subscribe([this](engine::Unit) {
        if (_currentState) _currentState->OnFrameUpdate();
      })
      .AddTo(*this);

  // The two gate tags are handled first and return, so the active state's OnEnter is not called
  // for them. Exits are not filtered this way: OnExit gets those colliders too.
  engine::OnTriggerEnterAsObservable(*this)
      .Subscribe([this](engine::Collider* c) {
        if (!c) return;
        if (c->CompareTag(kGoalTag)) {
          EnterGoal();
          return;
        }
        // The end of a battle stage's run: the match begins.
        if (c->CompareTag(TagName::BattleGate)) {
          EnterBattle();
          return;
        }
        if (_currentState) _currentState->OnEnter(*c);
      })
      .AddTo(*this);

  engine::OnTriggerExitAsObservable(*this)
      .Subscribe([this](engine::Collider* c) {
        if (c && _currentState) _currentState->OnExit(*c);
      })
      .AddTo(*this);

  engine::UpdateAsObservable(*this)
      .Where([](engine::Unit) { return engine::Input::Of().GetKeyDown(engine::Key::B); })
      .Subscribe([this](engine::Unit) { EnterBattle(); })
      .AddTo(*this);
}

// Suppose Normal is active, Battle is set as switch 7, and Normal's OnEnd sets Bridge. The nested
// switch 8 finds Battle not started, skips its OnEnd and starts Bridge; back in switch 7, 7
// differs from 8 and it returns. PrevState() is then Battle.
void CharaVM::SwitchState(CharaStateType type) {
  auto it = _stateDic.find(type);
  if (it == _stateDic.end()) return;
  const unsigned long thisSwitch = ++_switchCount;
  const bool prevStarted = _currentStarted;
  _prevState = _currentState;
  _currentState = it->second.get();
  // Cleared before OnEnd runs, so a switch nested in it knows that the new state has not started.
  // The old flag was saved above for that reason.
  _currentStarted = false;
  if (_prevState && prevStarted) _prevState->OnEnd();
  // A state set inside that OnEnd has switched (and started its state) already: starting ours now
  // would start the newest state a second time.
  if (thisSwitch != _switchCount) return;
  // Set before OnStart, so a switch made inside OnStart still ends this state properly.
  _currentStarted = true;
  _currentState->OnStart();
}

glm::vec2 CharaVM::FetchInput() {
  if (auto* inputManager = Shared::PlaySimulator::CRInputManager::I()) return inputManager->GetInput(_playerType);
  return glm::vec2(0.0f);
}

void CharaVM::EnterGoal() {
  if (auto* popups = VeskPopupManager::I()) popups->ShowClearPopup();
}

void CharaVM::EnterBattle() {
  if (!_prop) return;
  // Only where there is an arena to hold the match (not on the goal run, for one).
  StageManager* stage = StageManager::I();
  // Either source of an arena is enough: the field already held by the model or the one of the
  // current stage.
  if (!_prop->CurrentBattleField() && !(stage && stage->BattleField())) return;
  // Going through the model rather than calling SwitchState keeps its state value and the active
  // state object in step.
  _prop->SetState(CharaStateType::Battle);
}

void CharaVM::SetDefaultState() { _prop->SetState(CharaStateType::Normal); }

void CharaVM::UpdateCameraDistance(int level, float /*scale*/, bool withMotion) {
  CameraController* camera = CameraController::I();
  if (!camera) return;
  // The row must match the level exactly; a level without one leaves the camera where it is.
  const CharaParamDTO* row = CharaService::I().GetParam(level);
  if (!row) return;
  camera->UpdateCameraDistanceRatio(row->FollowOffset, row->TrackedObjectOffset, withMotion);
}

void RegisterCharaVMTypes(engine::TypeRegistry& registry) { registry.Component<CharaVM>("CharaVM"); }

CharaVM* CharaVM::FindPlayer(engine::Ref<CharaVM>& cache) {
  // A cached character is returned without asking IsPlayer() again. One without a model does not
  // count, here or in the search below, and a failed search leaves the cache as it was.
  if (CharaVM* vm = cache.Get(); vm && vm->Prop()) return vm;
  for (CharaVM* vm : engine::Engine::Current().GetWorld().FindObjectsByType<CharaVM>()) {
    if (vm->Prop() && vm->Prop()->IsPlayer()) {
      cache = vm;
      return vm;
    }
  }
  return nullptr;
}
