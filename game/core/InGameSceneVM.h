// InGameSceneVM: starts and ends every play of the in-game scene. Before its first frame it builds
// the scene model (the stored stage number picks the stage), lays out the stage, brings each
// character to life on the first field, starts the opening camera without waiting for it, and
// starts the countdown. When the play ends it fills the clear popup with what the play achieved;
// a won stage advances the stored stage number and hands its score and level on to the bonus run.
// A stage that cannot be laid out stops the start here: nothing runs, and StartError() says why.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/CharaVM.h"
#include "game/core/InGameSceneModel.h"
#include "game/core/VM.h"
#include "game/framework/ClearPopup.h"

class StageManager;

class InGameSceneVM : public Vesk::MVVM::VM<InGameSceneModel> {
 public:
  void Start() override;
  void Init(std::shared_ptr<InGameSceneModel> prop) override;

  // What the play has achieved so far (stage, the player's score, level and blocks).
  PlaySummary Summary() const;

  // Why the play did not start (empty when it did).
  const std::string& StartError() const { return _startError; }
  const std::vector<engine::Ref<CharaVM>>& Charas() const { return _charas; }

  // For scenes built in code (tests).
  void SetCharas(std::vector<engine::Ref<CharaVM>> charas) { _charas = std::move(charas); }
  void SetStage(StageManager* stage);

  template <class D>
  static void Describe(D& d) {
    d.Field("_charas", &InGameSceneVM::_charas);
    d.Field("_stage", &InGameSceneVM::_stage);
    d.Field("_joystickCanvasGroup", &InGameSceneVM::_joystickCanvasGroup);
  }

 protected:
  // The popup manager's play end and the player's entry into the match.
  void SetEvent() override;

 private:
  engine::Task<> InitCamera();
  void OnPlayEnd(PlayResult result);

  std::vector<engine::Ref<CharaVM>> _charas;
  engine::Ref<StageManager> _stage;
  engine::Ref<engine::CanvasGroup> _joystickCanvasGroup;
  std::string _startError;
};

namespace engine {
class TypeRegistry;
}
// Registers InGameSceneVM ("InGameSceneVM").
void RegisterInGameSceneTypes(engine::TypeRegistry& registry);
