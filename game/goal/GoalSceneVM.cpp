// GoalSceneVM: building the goal scene's model (from a won play's ticket when there is one), the
// fixed start-up order, and the bonus run's end.
#include "game/goal/GoalSceneVM.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/rx/MessageBroker.h"
#include "game/core/Parameter.h"
#include "game/goal/GoalSceneEffectEvent.h"
#include "game/goal/IslandView.h"
#include "game/util/VeskAdvancedDebugLog.h"

// Runs the goal scene from start-up to result. Start builds the model from a bonus-run ticket or
// the tuning data, and Init gives its character to the character view-model, prepares the islands
// and enters the goal state. The ticket is stored before Init and later decides whether ShowResult
// does anything. A bubble event, or a starting score of zero or less, leads to ShowResult, which
// reads the multiplier from the island with the latest landing step.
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
  // Reached only once the tuning data is known to exist, so a missing parameter stops a bonus run
  // too, before its ticket is taken.
  _ticket = engine::Engine::Current().Of<BonusRun>().Take();
  Init(_ticket ? std::make_shared<GoalSceneModel>(_ticket->Level, _ticket->Score)
               : std::make_shared<GoalSceneModel>(*data));
  // A ball without snow cannot roll out: its bonus run ends where it starts.
  if (_ticket && _prop && _prop->Chara()->Score().Value() <= 0.0f) ShowResult();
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
      IslandView* island = child ? child->GetComponent<IslandView>() : nullptr;
      if (!island) continue;
      island->Init();
      // Without a character the islands still get their labels and materials, but with no passer
      // their labels do not fade.
      if (chara) island->SetPasser(&chara->GetTransform());
    }
  }

  VM<GoalSceneModel>::Init(prop);
  // Comes last, so the character view-model holds this model and the islands know their passer
  // before the run begins.
  prop->Chara()->SetState(CharaStateType::Goal);
}

void GoalSceneVM::SetEvent() {
  engine::MessageBroker::Of()
      .Receive<GoalSceneEffectEvent>()
      .Where([](const GoalSceneEffectEvent& e) { return e.Type() == GoalEffectType::WaterBubble; })
      .Subscribe([this](const GoalSceneEffectEvent&) { ShowResult(); })
      .AddTo(*this);
}

float GoalSceneVM::LastIslandMultiplier() const {
  float multiplier = 1.0f;
  // Starts at the value of an island never landed on, so the strict comparison below skips such
  // islands. With steps -1, 120 and 300 the third island decides; with no landing at all the
  // multiplier stays 1.
  long long latest = -1;
  if (engine::Transform* root = _islandRoot.Get()) {
    for (size_t i = 0; i < root->ChildCount(); ++i) {
      engine::Transform* child = root->GetChild(i);
      IslandView* island = child ? child->GetComponent<IslandView>() : nullptr;
      if (island && island->EnteredStep() > latest) {
        latest = island->EnteredStep();
        multiplier = island->ScoreRate();
      }
    }
  }
  return multiplier;
}

void GoalSceneVM::ShowResult() {
  BonusResultPopup* popup = _resultPopup.Get();
  // An ordinary goal run has no ticket and ends without a popup. The open check lets further
  // bubble events arrive without showing the result twice.
  if (!_ticket || !popup || popup->IsOpen()) return;
  popup->Show({_ticket->StageNum, _ticket->Score, LastIslandMultiplier()});
  // The islands' own "×N" marks would read through the dimmed sea beside the popup's BONUS line.
  if (engine::Transform* root = _islandRoot.Get())
    for (size_t i = 0; i < root->ChildCount(); ++i)
      if (engine::Transform* child = root->GetChild(i))
        if (IslandView* island = child->GetComponent<IslandView>()) island->HideLabel();
}
