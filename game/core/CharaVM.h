// CharaVM: the view-model that brings one character to life. It owns one object per behaviour
// state, switches the active one whenever the model's state value changes, and routes the engine's
// events to it: the input direction every physics step, a tick every frame, the trigger contacts.
// It also binds the snowball's size to the view and the level to the camera distance, opens the
// clear popup on touching the goal (and after a won match), starts the match on touching the end
// of a battle stage, and offers key B as a development shortcut into the match where it stands.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/physics/CharacterController.h"
#include "game/core/BaseState.h"
#include "game/core/CharaModel.h"
#include "game/core/CharaStateType.h"
#include "game/core/CharaView.h"
#include "game/core/IState.h"
#include "game/core/VM.h"
#include "game/input/PlayerType.h"

namespace engine {
class TypeRegistry;
}

class CharaVM : public Vesk::MVVM::VM<CharaModel> {
 public:
  using PlayerType = Shared::PlaySimulator::PlayerType;
  // Makes the goal run's state for one character; the goal module installs it, so this library
  // does not depend on it. Without a maker a character has no goal state (setting it is ignored).
  using GoalStateMaker = std::function<std::unique_ptr<IState>(CharaVM&)>;
  static void SetGoalStateMaker(GoalStateMaker maker);

  // Fills the state table: Ready, Normal, Bridge, Battle, then Goal when a maker is installed.
  CharaVM();
  ~CharaVM() override;

  // View set-up, then the base Init (Bind, SetEvent, Show), the input source for this player, the
  // mover, every state's Init, and finally the running state.
  void Init(std::shared_ptr<CharaModel> prop) override;
  void Bind() override;
  void SetEvent() override;

  PlayerType GetPlayerType() const { return _playerType; }
  CharaView* View() const { return _view.Get(); }
  engine::CharacterController* Controller() const { return _characterController.Get(); }
  // The active state (nullptr before Init) and the one active before the last switch.
  IState* CurrentState() const { return _currentState; }
  IState* PrevState() const { return _prevState; }
  // The state object registered for `type`, or nullptr.
  IState* StateOf(CharaStateType type) const;
  // The direction handed to the state at the last physics step (tools write it to their traces).
  glm::vec2 LastInput() const { return _lastInput; }

  // The player's character in the running world, remembered in `cache` and looked for again only
  // once that one is gone; null when there is none.
  static CharaVM* FindPlayer(engine::Ref<CharaVM>& cache);

  // For characters built in code (tests, tools); scenes set these from their file.
  void SetPlayerType(PlayerType type) { _playerType = type; }
  void SetView(CharaView* view) { _view = view; }
  // Puts `state` in the table under `type` in place of the built-in one (before Init; tests use
  // it to record what the switch calls). An empty `state` removes the entry.
  void SetStateObject(CharaStateType type, std::unique_ptr<IState> state);

  template <class D>
  static void Describe(D& d) {
    d.Field("_playerType", &CharaVM::_playerType);
    d.Field("_view", &CharaVM::_view);
  }

 private:
  void SwitchState(CharaStateType type);
  glm::vec2 FetchInput();
  void EnterGoal();
  void EnterBattle();
  void SetDefaultState();
  void UpdateCameraDistance(int level, float scale, bool withMotion);

  PlayerType _playerType = PlayerType::None;
  engine::Ref<CharaView> _view;
  std::map<CharaStateType, std::unique_ptr<IState>> _stateDic;
  IState* _prevState = nullptr;
  IState* _currentState = nullptr;
  engine::Ref<engine::CharacterController> _characterController;
  // Counts switches, so a switch can tell that a nested one (made inside OnEnd) has taken over.
  unsigned long _switchCount = 0;
  // Whether the current state's OnStart ran (a state replaced before it started is not ended).
  bool _currentStarted = false;
  glm::vec2 _lastInput{0.0f};
};

// Lets scene files create the component by the name "CharaVM".
void RegisterCharaVMTypes(engine::TypeRegistry& registry);
