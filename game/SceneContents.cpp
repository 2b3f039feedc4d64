// The scene contents table and its check (switched-off objects count: a popup is authored hidden).
#include "game/SceneContents.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "game/core/CharaVM.h"
#include "game/core/CharaView.h"
#include "game/core/InGameSceneVM.h"
#include "game/core/Parameter.h"
#include "game/framework/GlobalSceneName.h"
#include "game/framework/UIController.h"
#include "game/framework/VeskAudioManager.h"
#include "game/framework/VeskPopupManager.h"
#include "game/goal/GoalSceneVM.h"
#include "game/goal/IslandManager.h"
#include "game/goal/WaterEffectManager.h"
#include "game/input/CRInputManager.h"
#include "game/stage/StageManager.h"

namespace {

// Compares a built scene with a table of required components and reports every gap in one error.
// CheckSceneContents picks the table by exact scene name, Check walks its rows, and each row's
// function pointer searches the root objects and their children for one component type. The rows
// view string literals and own nothing, which lets the tables be constexpr.
struct Needed {
  std::string_view type;  // the component's type name, as documents spell it
  std::string_view role;  // what the scene needs it for
  bool (*present)(const std::vector<engine::GameObject*>& roots);
};

// Each instantiation is a plain function, so its address fits the table's pointer column. Null
// roots are skipped, and an empty list counts as not holding the component.
template <class T>
bool Holds(const std::vector<engine::GameObject*>& roots) {
  for (const engine::GameObject* root : roots)
    if (root && root->GetComponentInChildren<T>(true)) return true;
  return false;
}

using Shared::PlaySimulator::CRInputManager;

// The name and the template argument of a row are not tied together by the compiler, so change
// both at once. Row order is the order in the error text.
constexpr Needed kIngame[] = {
    {"Parameter", "the game's data", &Holds<Parameter>},
    {"StageManager", "the stage layout", &Holds<StageManager>},
    {"CRInputManager", "the players' input", &Holds<CRInputManager>},
    {"UIController", "the countdown", &Holds<UIController>},
    {"VeskPopupManager", "the end-of-play popups", &Holds<VeskPopupManager>},
    {"VeskAudioManager", "the sounds", &Holds<VeskAudioManager>},
    {"InGameSceneVM", "the play's start", &Holds<InGameSceneVM>},
    {"CharaVM", "the player's character", &Holds<CharaVM>},
    {"CharaView", "the character's presentation", &Holds<CharaView>},
    {"CharacterController", "the character's mover", &Holds<engine::CharacterController>},
};

constexpr Needed kGoal[] = {
    {"Parameter", "the game's data", &Holds<Parameter>},
    {"CRInputManager", "the players' input", &Holds<CRInputManager>},
    {"GoalSceneVM", "the goal run's start", &Holds<GoalSceneVM>},
    {"CharaVM", "the goal run's character", &Holds<CharaVM>},
    {"IslandManager", "the island root", &Holds<IslandManager>},
    {"WaterEffectManager", "the water effects", &Holds<WaterEffectManager>},
};

template <size_t N>
engine::Status Check(const std::string& sceneName, const Needed (&needed)[N],
                     const std::vector<engine::GameObject*>& roots) {
  // Collects all gaps instead of stopping at the first. A goal scene lacking its last two rows
  // reports "IslandManager (the island root), WaterEffectManager (the water effects)".
  std::string missing;
  for (const Needed& n : needed)
    if (!n.present(roots)) {
      if (!missing.empty()) missing += ", ";
      missing += std::string(n.type) + " (" + std::string(n.role) + ")";
    }
  if (missing.empty()) return {};
  return engine::MakeError("scene '" + sceneName + "' has no object with " + missing);
}

}  // namespace

engine::Status CheckSceneContents(const std::string& sceneName, const std::vector<engine::GameObject*>& roots) {
  if (sceneName == GlobalSceneName::INGAME) return Check(sceneName, kIngame, roots);
  if (sceneName == GlobalSceneName::GOAL) return Check(sceneName, kGoal, roots);
  // Any other scene name passes without its roots being looked at.
  return {};
}
