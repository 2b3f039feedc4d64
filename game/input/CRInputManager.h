// CRInputManager: the scene's input manager. It makes one input source per player from its
// editor-set settings list (on-screen joystick, controller axes or a replayed recording), answers
// each character's physics step with that player's direction, and records what it hands out
// (StartRecording / StopRecording) or starts the replays (StartSimulate). Scene-bound by default:
// a reloaded scene starts with fresh sources and recorders.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Joystick.h"
#include "game/core/IInput.h"
#include "game/core/VeskSingletonBehaviour.h"
#include "game/input/InputSettingType.h"
#include "game/input/PlaySimulator.h"
#include "game/input/PlayerType.h"

namespace engine {
class TypeRegistry;
}

namespace Shared::PlaySimulator {

class CRInputManager : public VeskSingletonBehaviour<CRInputManager> {
 public:
  CRInputManager() { IsDontDestroy = false; }

  // Applies the process-wide setting override (see SetSettingOverride) after the duplicate rule.
  void Awake() override;

  // The source for `type` from the first settings entry of that player, registered and returned;
  // empty when there is no entry or a Simulator entry has no file name (nothing is registered).
  // A second call for a registered type returns the registered source.
  std::shared_ptr<IInput> Create(PlayerType type);
  // The direction of `type`'s source, (0, 0) without one; handed to its recorder while recording.
  glm::vec2 GetInput(PlayerType type);

  // Recording of every player that has a source; does nothing while recording, without a base
  // name, or with a base name that is refused (LastError() says why). One recording per manager:
  // a second StartRecording after StopRecording does nothing.
  void StartRecording();
  // Writes one file per recorded player: <base>_<PlayerType>_MMddHHmm.json.
  void StopRecording();
  // Starts the replay of every Simulator source (not while recording).
  void StartSimulate();
  bool IsRecording() const { return _isRecording; }

  // The first error of the last StartRecording / StopRecording / StartSimulate, or "".
  const std::string& LastError() const { return _lastError; }
  // Files written by the last StopRecording.
  const std::vector<std::string>& WrittenFiles() const { return _writtenFiles; }
  // What the last StopRecording has to say beside errors (a recording cut at the length limit).
  const std::string& LastNotice() const { return _lastNotice; }

  // Set-up from code (scenes set these from their file).
  void SetJoystick(engine::Joystick* joystick) { _joystick = joystick; }
  engine::Joystick* GetJoystick() const { return _joystick.Get(); }
  void SetSettings(std::vector<InputSettingData> settings) { _settings = std::move(settings); }
  const std::vector<InputSettingData>& Settings() const { return _settings; }
  // Puts `setting` in front of the list, so it decides for its player.
  void OverrideSetting(const InputSettingData& setting);
  void SetRecordDataFileName(std::string name) { _recordDataFileName = std::move(name); }
  const std::string& RecordDataFileName() const { return _recordDataFileName; }

  // An entry every manager created from now on puts in front of its settings when it wakes
  // (tools: replay a recording for player 1 in each play); nullopt clears it.
  static void SetSettingOverride(std::optional<InputSettingData> setting);

  // The registered source of `type`, or nullptr.
  IInput* FindInput(PlayerType type) const;
  // The recorder of `type` made by StartRecording, or nullptr.
  const PlaySimulator* FindRecorder(PlayerType type) const;

  template <class D>
  static void Describe(D& d) {
    DescribeSingleton(d);
    d.Field("_joystick", &CRInputManager::_joystick);
    d.Field("_settings", &CRInputManager::_settings);
    d.Field("_recordDataFileName", &CRInputManager::_recordDataFileName);
  }

 private:
  engine::Ref<engine::Joystick> _joystick;
  std::vector<InputSettingData> _settings;
  std::string _recordDataFileName;
  bool _isRecording = false;
  bool _recordingDone = false;
  // Registration order is kept: recording and replay walk the players in that order.
  std::vector<std::pair<PlayerType, std::shared_ptr<IInput>>> _inputs;
  std::vector<std::pair<PlayerType, std::unique_ptr<PlaySimulator>>> _simulators;
  std::string _lastError;
  std::vector<std::string> _writtenFiles;
  std::string _lastNotice;
};

}  // namespace Shared::PlaySimulator

// Registers CRInputManager with the type registry ("CRInputManager").
void RegisterInputManagerTypes(engine::TypeRegistry& registry);
