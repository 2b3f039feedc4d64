// What the front ends read of a play, taken from the game's objects.
#include "app/PlayProbe.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/EnumTraits.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Screen.h"
#include "game/core/CharaVM.h"
#include "game/core/InGameSceneVM.h"
#include "game/core/states/BattleState.h"
#include "game/framework/ClearPopup.h"
#include "game/framework/UIController.h"
#include "game/framework/GameOverPopup.h"
#include "game/framework/VeskGameManager.h"
#include "game/goal/BonusResultPopup.h"
#include "game/framework/VeskPopupManager.h"
#include "game/input/CRInputManager.h"
#include "game/stage/BlockReadability.h"
#include "game/stage/Field.h"
#include "game/stage/FieldBlock.h"
#include "game/stage/SnowBridgeGimmick.h"
#include "game/stage/StageManager.h"

namespace app {
namespace {

// Reads the running play by looking up the game's objects afresh on each call and copying what it
// finds into plain values, so the probe itself holds nothing that a scene change could leave
// stale. A missing object becomes an empty optional, an empty text, false or an error status. The
// player lookup here serves the snapshot, the bot's view and the viewport point; it skips
// characters without a model, which is why those callers use the model without a test. Button
// presses check that their popup is open before they click. A replay is prepared before its scene
// starts and then started inside it, while a recording is started, stopped and then asked for its
// notice.
CharaVM* PlayerVM() {
  for (CharaVM* vm : engine::Engine::Current().GetWorld().FindObjectsByType<CharaVM>())
    if (vm->Prop() && vm->Prop()->IsPlayer()) return vm;
  return nullptr;
}

}  // namespace

std::optional<PlayerSnapshot> PlayProbe::Player() {
  CharaVM* vm = PlayerVM();
  if (!vm) return std::nullopt;
  const CharaModel& m = *vm->Prop();
  PlayerSnapshot s;
  s.state = std::string(engine::EnumToString(m.CurrentStateType().Value()));
  s.score = m.Score().Value();
  s.level = m.Level().Value();
  s.snowBallScale = m.SnowBallScale().Value();
  s.moveSpeed = m.MoveSpeed();
  s.fieldIndex = m.CurrentFieldIndex().Value();
  const engine::Transform& t = vm->GetTransform();
  s.position = t.Position();
  s.forward = t.Forward();
  s.input = vm->LastInput();
  return s;
}

std::string PlayProbe::SceneName() {
  const engine::Scene* scene = engine::Engine::Current().GetWorld().ActiveScene();
  return scene ? scene->Name() : std::string();
}

std::optional<PlayStatus> PlayProbe::InGamePlay() {
  InGameSceneVM* vm = engine::FindFirstObjectByType<InGameSceneVM>();
  // The model is null both without the in-game scene object and while that object has no model
  // yet, so one test covers both cases.
  const InGameSceneModel* model = vm ? vm->Prop().get() : nullptr;
  if (!model) return std::nullopt;
  PlayStatus status;
  status.stageNum = model->StageNum();
  status.result = std::string(PlayResultName(model->Result()));
  // front() needs a non-empty list; until characters exist the three figures stay 0. They come
  // from the first entry, without the IsPlayer test used in PlayerVM, so they describe the player
  // as long as the player heads this list.
  if (!model->Charas().empty()) {
    status.bridgeSpent = model->Charas().front()->BridgeSpent();
    status.blocksPicked = model->Charas().front()->PickedBlocks();
    status.highestLevel = model->Charas().front()->HighestLevel();
  }
  return status;
}

int PlayProbe::StoredStageNum() { return VeskGameManager::CurrentStageNum(); }
void PlayProbe::SetStoredStageNum(int stageNum) { VeskGameManager::SetCurrentStageNum(stageNum); }

bool PlayProbe::GameOverPopupOpen() {
  VeskPopupManager* popups = VeskPopupManager::I();
  return popups && popups->IsGameOverPopupOpen();
}

bool PlayProbe::PressGameOverPopupButton() {
  if (!GameOverPopupOpen()) return false;
  // The check above has already shown that the manager exists, so it is used without another null
  // test.
  GameOverPopup* popup = VeskPopupManager::I()->GetGameOverPopup();
  engine::Button* button = popup ? popup->RetryButton() : nullptr;
  return button && button->Click();
}

bool PlayProbe::BonusResultOpen() {
  BonusResultPopup* popup = engine::FindFirstObjectByType<BonusResultPopup>();
  return popup && popup->IsOpen();
}

bool PlayProbe::PressBonusResultButton() {
  BonusResultPopup* popup = engine::FindFirstObjectByType<BonusResultPopup>();
  // The condition groups as (popup && open) ? button : null, so a closed popup yields no button
  // and the press returns false.
  engine::Button* button = popup && popup->IsOpen() ? popup->NextButton() : nullptr;
  return button && button->Click();
}

bool PlayProbe::ClearPopupOpen() {
  VeskPopupManager* popups = VeskPopupManager::I();
  return popups && popups->IsClearPopupOpen();
}

BotView PlayProbe::ViewForBot() {
  BotView view;
  CharaVM* vm = PlayerVM();
  if (!vm) return view;
  const CharaModel& m = *vm->Prop();
  view.state = std::string(engine::EnumToString(m.CurrentStateType().Value()));
  view.position = vm->GetTransform().Position();
  view.score = m.Score().Value();
  // The cast gives null in any other state, and the flag then keeps its default.
  if (auto* battle = dynamic_cast<BattleState*>(vm->CurrentState()))
    view.wrestling = battle->CurrentPhase() == BattleState::Phase::Wrestle;

  const StageManager* stage = StageManager::I();
  const int index = m.CurrentFieldIndex().Value();
  // The index may lie outside the list and the stage may be absent; the field bounds then keep
  // their BotView defaults.
  if (stage && index >= 0 && index < static_cast<int>(stage->Fields().size())) {
    if (const Field* field = stage->Fields()[static_cast<size_t>(index)].Get()) {
      view.fieldMinZ = field->MinZ();
      view.fieldMaxZ = field->MaxZ();
    }
    // With three fields, index 2 gives 3 >= 3, the last one.
    view.lastField = index + 1 >= static_cast<int>(stage->Fields().size());
  }
  auto& world = engine::Engine::Current().GetWorld();
  for (FieldBlock* block : world.FindObjectsByType<FieldBlock>()) {
    if (block->IsPickedUp() || !BlockReadability::CanPickUp(*block, m.CharaId(), m.Level().Value())) continue;
    const glm::vec3 p = block->GetTransform().Position();
    // Uses the bounds set above, so the field lookup has to come first. The margin of 1 keeps
    // blocks on the edge: a field from 10 to 30 accepts z from 9 to 31.
    if (p.z < view.fieldMinZ - 1.0f || p.z > view.fieldMaxZ + 1.0f) continue;
    view.blocks.emplace_back(p.x, p.z);
  }
  // The bridge out of this field: the nearest one whose far end is still ahead.
  for (SnowBridgeGimmick* bridge : world.FindObjectsByType<SnowBridgeGimmick>()) {
    // Bridges of other characters are skipped, and so is one whose end is at most 0.1 ahead: at z
    // 20, a deck ending at 20.05 counts as crossed. A bridge the player is halfway over still
    // qualifies.
    if (bridge->CharaId() != m.CharaId() || bridge->DeckEndZ() <= view.position.z + 0.1f) continue;
    // bridgeStart is an (x, z) pair, so its y is a world z. A later bridge replaces the kept one
    // only if it starts at a smaller z; on a tie the first found stays.
    if (view.hasBridge && bridge->StartPosZ() >= view.bridgeStart.y) continue;
    const engine::Transform* start = bridge->StartTransform();
    view.hasBridge = true;
    view.bridgeStart = start ? glm::vec2(start->Position().x, start->Position().z)
                             : glm::vec2(bridge->GetTransform().Position().x, bridge->StartPosZ());
    view.bridgeWalkableEndZ = bridge->WalkableEndZ();
    view.bridgeEndZ = bridge->DeckEndZ();
    // The score still needed is the missing length times the price per metre: a deck ending at 30,
    // walkable to 24, at 10 per metre costs 60. The clamp stops a walkable end beyond the deck
    // from giving a negative cost.
    view.bridgeCostLeft = bridge->IsComplete() ? 0.0f
                                               : std::max(0.0f, view.bridgeEndZ - bridge->WalkableEndZ()) *
                                                     static_cast<float>(bridge->ScorePerMetre());
  }
  return view;
}

std::optional<glm::vec2> PlayProbe::PlayerViewportPoint() {
  CharaVM* vm = PlayerVM();
  const engine::Camera* camera = engine::Camera::Main();
  const glm::vec2 screen = engine::Screen::Of().Size();
  // A zero screen height would divide by zero in the aspect ratio below.
  if (!vm || !camera || screen.x <= 0.0f || screen.y <= 0.0f) return std::nullopt;
  // The middle of the character's body, about a metre above its feet.
  const glm::vec3 body = vm->GetTransform().Position() + glm::vec3(0.0f, 1.0f, 0.0f);
  // The matrices apply from right to left: world to view, then view to clip space.
  const glm::vec4 clip = camera->ProjectionMatrix(screen.x / screen.y) * camera->ViewMatrix() * glm::vec4(body, 1.0f);
  // A w near zero or below means the point is level with the camera or behind it, where the
  // division would blow up or mirror the point.
  if (clip.w <= 1e-4f) return std::nullopt;
  // Maps -1..1 to 0..1, so 0.5 becomes 0.75. Nothing is clamped: a character outside the view
  // gives values outside 0..1.
  return glm::vec2(clip.x / clip.w, clip.y / clip.w) * 0.5f + 0.5f;
}

std::optional<HudTexts> PlayProbe::Hud() {
  UIController* ui = UIController::I();
  if (!ui) return std::nullopt;
  auto text = [](const engine::UiText* label) { return label ? label->Text() : std::string(); };
  // The values fill HudTexts by position, so this order must match its fields.
  return HudTexts{text(ui->ScoreLabel()), text(ui->LevelLabel()), text(ui->StageLabel()), text(ui->RemainTimeLabel())};
}

std::map<std::string, int> PlayProbe::SoundStarts() {
  // Clips are named by their files: name them by asset path, as the game asks for them.
  const std::string root = engine::Engine::Current().Of<engine::AssetDatabase>().Root() + "/";
  std::map<std::string, int> counts;
  for (const auto& [file, count] : engine::AudioSystem::Of().ClipStarts()) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The slash added to the root keeps a folder whose name merely begins like the root from
    // matching.
    std::string path = file.rfind(root, 0) == 0 ? file.substr(root.size()) : file;
    // Cuts the extension only when no slash follows the last dot: "SE/PickUp.wav" becomes
    // "SE/PickUp", while "v1.2/Jump" stays whole.
    if (const size_t dot = path.rfind('.'); dot != std::string::npos && path.find('/', dot) == std::string::npos)
      path.erase(dot);
    // Added rather than assigned, because files that differ only in extension end up under the
    // same name.
    counts[path] += count;
  }
  return counts;
}

glm::vec2 PlayProbe::JoystickDirection() {
  // Returns in the first pass, so with several joysticks the first one found decides.
  for (engine::Joystick* j : engine::Engine::Current().GetWorld().FindObjectsByType<engine::Joystick>())
    return j->Direction();
  return glm::vec2(0.0f);
}

bool PlayProbe::PressClearPopupButton() {
  VeskPopupManager* popups = VeskPopupManager::I();
  if (!popups || !popups->IsClearPopupOpen()) return false;
  ClearPopup* popup = popups->GetClearPopup();
  engine::Button* button = popup ? popup->NextButton() : nullptr;
  return button && button->Click();
}

std::string PlayProbe::BlockLayoutDigest() {
  uint64_t hash = 1469598103934665603ull;  // FNV-1a over the blocks' millimetre positions and names
  auto mix = [&hash](const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Each step depends on the hash so far, so the order in which the blocks are found affects the
    // digest as well.
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  };
  int count = 0;
  for (FieldBlock* block : engine::Engine::Current().GetWorld().FindObjectsByType<FieldBlock>()) {
    const glm::vec3 p = block->GetTransform().Position();
    const glm::quat q = block->GetTransform().Rotation();
    // Rounding hides differences below half a millimetre: 1.2341 and 1.2344 both give 1234. The
    // raw bytes of long are hashed, so digests compare only between builds where long has the same
    // size and byte order.
    const long values[7] = {std::lround(p.x * 1000), std::lround(p.y * 1000), std::lround(p.z * 1000),
                            std::lround(q.x * 1000), std::lround(q.y * 1000), std::lround(q.z * 1000),
                            std::lround(q.w * 1000)};
    mix(values, sizeof values);
    const std::string& name = block->GetGameObject().Name();
    mix(name.data(), name.size());
    ++count;
  }
  char text[40];
  // The longest text is 11 characters of count, a colon, 16 hex digits and the terminator, 29 in
  // all. Without blocks the count is 0 and the hash is its start value.
  std::snprintf(text, sizeof text, "%d:%016llx", count, static_cast<unsigned long long>(hash));
  return text;
}

std::string PlayProbe::StartError() {
  InGameSceneVM* vm = engine::FindFirstObjectByType<InGameSceneVM>();
  return vm ? vm->StartError() : std::string();
}

void PlayProbe::PrepareReplay(const std::string& name) {
  using namespace Shared::PlaySimulator;
  InputSettingData setting;
  setting.Player = PlayerType::Player1;
  setting.Type = InputType::Simulator;
  setting.SimulationFileName = name;
  // The override is set on the class, not on an instance, so no scene has to be running.
  // ClearReplay removes it.
  CRInputManager::SetSettingOverride(setting);
}

void PlayProbe::ClearReplay() { Shared::PlaySimulator::CRInputManager::SetSettingOverride(std::nullopt); }

engine::Status PlayProbe::StartReplay() {
  auto* input = Shared::PlaySimulator::CRInputManager::I();
  if (!input) return engine::MakeError("the scene has no CRInputManager");
  input->StartSimulate();
  // StartSimulate's outcome is read from LastError, so the check has to follow the call directly;
  // the recording methods below work the same way.
  if (!input->LastError().empty()) return engine::MakeError(input->LastError());
  return {};
}

engine::Status PlayProbe::StartRecording(const std::string& baseName) {
  auto* input = Shared::PlaySimulator::CRInputManager::I();
  if (!input) return engine::MakeError("the scene has no CRInputManager");
  // The base name is handed over before recording starts, so that the recording begins with it in
  // place.
  input->SetRecordDataFileName(baseName);
  input->StartRecording();
  if (!input->LastError().empty()) return engine::MakeError(input->LastError());
  return {};
}

engine::Status PlayProbe::StopRecording() {
  auto* input = Shared::PlaySimulator::CRInputManager::I();
  if (!input) return engine::MakeError("the scene has no CRInputManager");
  input->StopRecording();
  if (!input->LastError().empty()) return engine::MakeError(input->LastError());
  return {};
}

// Meant to be read after StopRecording, while the same scene's input manager still exists; without
// one the text is empty.
std::string PlayProbe::RecordingNotice() {
  auto* input = Shared::PlaySimulator::CRInputManager::I();
  return input ? input->LastNotice() : std::string();
}

}  // namespace app
