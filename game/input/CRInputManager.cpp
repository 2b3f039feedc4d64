// The input manager: sources per player from the settings, sampling for recordings, replay start.
#include "game/input/CRInputManager.h"

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "game/input/ControllerInput.h"
#include "game/input/JoystickInput.h"
#include "game/input/SimulatorInput.h"
#include "game/util/VeskAdvancedDebugLog.h"

namespace Shared::PlaySimulator {

namespace {
// Supplies each player's direction and records or replays it. Create picks the player's first
// settings entry and keeps the source in _inputs, where GetInput finds it and, while recording,
// passes its value on to the player's recorder. StartRecording and StartSimulate walk _inputs, so
// sources must be created before either is called. The override returned here is one
// function-local static shared by all managers, and Awake puts it into the settings.
std::optional<InputSettingData>& SettingOverride() {
  static std::optional<InputSettingData> setting;
  return setting;
}
}  // namespace

void CRInputManager::SetSettingOverride(std::optional<InputSettingData> setting) {
  SettingOverride() = std::move(setting);
}

void CRInputManager::Awake() {
  VeskSingletonBehaviour<CRInputManager>::Awake();
  // The base Awake may have marked this manager for destruction as a duplicate; such a manager
  // leaves its settings alone.
  if (IsDestroyPending() || GetGameObject().IsDestroyPending()) return;
  if (SettingOverride()) OverrideSetting(*SettingOverride());
}

void CRInputManager::OverrideSetting(const InputSettingData& setting) {
  // Create takes the first entry that matches, so the front position wins over an older entry for
  // the same player. A source already registered is not replaced.
  _settings.insert(_settings.begin(), setting);
}

IInput* CRInputManager::FindInput(PlayerType type) const {
  for (const auto& [player, input] : _inputs)
    if (player == type) return input.get();
  return nullptr;
}

const PlaySimulator* CRInputManager::FindRecorder(PlayerType type) const {
  for (const auto& [player, simulator] : _simulators)
    if (player == type) return simulator.get();
  return nullptr;
}

std::shared_ptr<IInput> CRInputManager::Create(PlayerType type) {
  for (const auto& [player, input] : _inputs)
    if (player == type) return input;
  auto entry = std::find_if(_settings.begin(), _settings.end(),
                            [type](const InputSettingData& s) { return s.Player == type; });
  if (entry == _settings.end()) return nullptr;
  std::shared_ptr<IInput> input;
  switch (entry->Type) {
    case InputType::Simulator:
      // Leaves before anything is registered, so a later Create can still succeed once the entry
      // has a file name.
      if (entry->SimulationFileName.empty()) return nullptr;
      input = std::make_shared<SimulatorInput>(entry->SimulationFileName);
      break;
    case InputType::Controller:
      input = std::make_shared<ControllerInput>();
      break;
    case InputType::Joystick:
    // Any type without its own case falls back to the on-screen joystick.
    default:
      input = std::make_shared<JoystickInput>(_joystick.Get());
      break;
  }
  _inputs.emplace_back(type, input);
  return input;
}

glm::vec2 CRInputManager::GetInput(PlayerType type) {
  IInput* input = FindInput(type);
  const glm::vec2 value = input ? input->GetInput() : glm::vec2(0.0f);
  if (_isRecording) {
    // Recorders exist for players that had a source when recording started; for others the value
    // is returned but not recorded.
    for (auto& [player, simulator] : _simulators)
      if (player == type) simulator->SetValue(value);
  }
  return value;
}

void CRInputManager::StartRecording() {
  if (_isRecording || _recordingDone || _recordDataFileName.empty()) return;
  _lastError.clear();
  // Checked before the recording flag is set, so a refused name leaves the manager idle and
  // another name can be tried.
  if (engine::Status name = PlaySimulator::CheckBaseName(_recordDataFileName); !name) {
    _lastError = name.ErrorMessage();
    VESK_ADVANCED_LOG_ERROR("CRInputManager: " + _lastError, &GetGameObject());
    return;
  }
  _isRecording = true;
  // Takes the sources registered at this moment. A player whose source is created later gets no
  // recorder.
  for (const auto& [player, input] : _inputs) {
    auto simulator = std::make_unique<PlaySimulator>();
    simulator->StartRecording();
    _simulators.emplace_back(player, std::move(simulator));
  }
}

void CRInputManager::StopRecording() {
  if (!_isRecording) return;
  _isRecording = false;
  _recordingDone = true;
  _lastError.clear();
  _writtenFiles.clear();
  _lastNotice.clear();
  for (auto& [player, simulator] : _simulators) {
    simulator->EndRecording(_recordDataFileName + "_" + PlayerTypeName(player));
    if (!simulator->Notice().empty()) _lastNotice += (_lastNotice.empty() ? "" : "; ") + simulator->Notice();
    // A failed player does not stop the others from being written. The first error is kept, while
    // notices from all players are joined with "; ".
    if (!simulator->LastError().empty()) {
      if (_lastError.empty()) _lastError = simulator->LastError();
    } else if (!simulator->LastWrittenPath().empty()) {
      _writtenFiles.push_back(simulator->LastWrittenPath());
    }
  }
}

void CRInputManager::StartSimulate() {
  if (_isRecording) return;
  _lastError.clear();
  for (const auto& [player, input] : _inputs) {
    // Exactly the replaying source, not anything derived from it.
    if (input == nullptr) continue;
    IInput& source = *input;
    // typeid on a reference to a polymorphic object gives its runtime type, which is why the null
    // check and the dereference come first. The exact match also makes the static_cast below
    // valid.
    if (typeid(source) != typeid(SimulatorInput)) continue;
    auto& simulator = static_cast<SimulatorInput&>(source);
    simulator.StartSimulate();
    // Keeps the first error only; the remaining replays are still started.
    if (_lastError.empty() && !simulator.Simulator().LastError().empty())
      _lastError = simulator.Simulator().LastError();
  }
}

}  // namespace Shared::PlaySimulator

void RegisterInputManagerTypes(engine::TypeRegistry& registry) {
  registry.Component<Shared::PlaySimulator::CRInputManager>("CRInputManager");
}
