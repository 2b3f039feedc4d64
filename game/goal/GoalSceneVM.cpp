// GoalSceneVM: building the goal scene's model and the fixed start-up order.
#include "game/goal/GoalSceneVM.h"

#include "engine/core/GameObject.h"
#include "game/core/Parameter.h"
#include "game/goal/IslandView.h"
#include "game/util/VeskAdvancedDebugLog.h"

void GoalSceneVM::Start() {
  const Parameter* parameter = Parameter::I();
  if (!parameter) {
    VESK_ADVANCED_LOG_ERROR("GoalSceneVM '" + GetGameObject().Name() +
                                "': no Parameter in the scene; the goal run does not start", &GetGameObject());
    return;
  }
  const GoalSceneData* data = parameter->GoalSceneData();
  if (!data) {
    VESK_ADVANCED_LOG_ERROR("GoalSceneVM '" + GetGameObject().Name() +
                                "': Parameter has no _goalSceneData; the goal run does not start", &GetGameObject());
    return;
  }
  Init(std::make_shared<GoalSceneModel>(*data));
}

void GoalSceneVM::Init(std::shared_ptr<GoalSceneModel> prop) {
  if (!prop) return;
  CharaVM* chara = _chara.Get();
  if (chara) {
    chara->Init(prop->Chara());
    if (!chara->StateOf(CharaStateType::Goal))
      VESK_ADVANCED_LOG_ERROR("GoalSceneVM: the character '" + chara->GetGameObject().Name() +
                                  "' has no goal state (GoalState::Install was not called before it was made)", &chara->GetGameObject());
  } else {
    VESK_ADVANCED_LOG_ERROR("GoalSceneVM '" + GetGameObject().Name() + "': _chara is not set; no character runs", &GetGameObject());
  }

  if (engine::Transform* root = _islandRoot.Get()) {
    for (size_t i = 0; i < root->ChildCount(); ++i) {
      engine::Transform* child = root->GetChild(i);
      if (IslandView* island = child ? child->GetComponent<IslandView>() : nullptr) island->Init();
    }
  }

  VM<GoalSceneModel>::Init(prop);
  prop->Chara()->SetState(CharaStateType::Goal);
}
