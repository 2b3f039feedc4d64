// Recording and replay of one player's input; the replay's 3-second count-down runs on the
// engine's game-time scheduler.
#include "game/input/PlaySimulator.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/DataPath.h"
#include "game/input/RecordeData.h"
#include "game/util/VeskAdvancedDebugLog.h"

namespace Shared::PlaySimulator {

namespace {
std::function<std::tm()>& LocalTimeSource() {
  static std::function<std::tm()> source;
  return source;
}

std::tm LocalNow() {
  if (LocalTimeSource()) return LocalTimeSource()();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}
}  // namespace

std::string PlaySimulator::ROOT_PATH() { return engine::DataPath::Get() + "/ResourcesOutside/Json"; }

engine::Status PlaySimulator::CheckFileName(const std::string& name) {
  if (name.empty()) return engine::MakeError("recording name is empty");
  for (unsigned char c : name) {
    if (c == '/' || c == '\\')
      return engine::MakeError("recording name \"" + name + "\" holds a path separator (names stay in " +
                               ROOT_PATH() + ")");
    if (c < 0x20 || c == 0x7f) return engine::MakeError("recording name holds a control character");
  }
  if (name.find("..") != std::string::npos)
    return engine::MakeError("recording name \"" + name + "\" holds \"..\" (names stay in " + ROOT_PATH() + ")");
  return {};
}

std::string PlaySimulator::TimeStamp(const std::tm& localTime) {
  char text[16];
  std::snprintf(text, sizeof text, "_%02d%02d%02d%02d", (localTime.tm_mon + 1) % 100, localTime.tm_mday % 100,
                localTime.tm_hour % 100, localTime.tm_min % 100);
  return text;
}

void PlaySimulator::SetLocalTimeSource(std::function<std::tm()> source) { LocalTimeSource() = std::move(source); }

PlaySimulator::PlaySimulator() : _isStart(std::make_shared<bool>(false)) {}

void PlaySimulator::Fail(std::string message) {
  VESK_ADVANCED_LOG_ERROR("PlaySimulator: " + message);
  _lastError = std::move(message);
}

void PlaySimulator::LoadRecorde(const std::string& fileName) {
  if (fileName.empty() || _isLoadComplete || *_isStart) return;
  _isLoadComplete = true;
  _datas.clear();
  _index = 0;
  if (engine::Status name = CheckFileName(fileName); !name) {
    Fail(name.ErrorMessage());
    return;
  }
  const std::string path = ROOT_PATH() + "/" + fileName + ".json";
  engine::Result<RecordeData> record = _loader.Load<RecordeData>(path);
  if (!record) {
    // Nothing replays: the source stays at (0, 0) for the rest of its life.
    Fail(record.ErrorMessage());
    return;
  }
  _datas = std::move(record.Value().Inputs);
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  if (engine == nullptr) return;
  std::weak_ptr<bool> started = _isStart;
  engine::Scheduler::Of(*engine).After(kStartDelaySeconds, [started] {
    if (auto flag = started.lock()) *flag = true;
  });
}

glm::vec2 PlaySimulator::GetValue() {
  if (_isLoadComplete && *_isStart && _index < static_cast<int>(_datas.size())) return _datas[_index++];
  return glm::vec2(0.0f);
}

void PlaySimulator::StartRecording() { _isRecording = true; }

void PlaySimulator::SetValue(glm::vec2 value) {
  if (_isRecording) _datas.push_back(value);
}

void PlaySimulator::EndRecording(const std::string& fileName) {
  if (!_isRecording) return;
  _isRecording = false;
  if (engine::Status name = CheckFileName(fileName); !name) {
    Fail(name.ErrorMessage());
    return;
  }
  const std::string path = ROOT_PATH() + "/" + fileName + TimeStamp(LocalNow()) + ".json";
  RecordeData data;
  data.Inputs = _datas;
  if (engine::Status saved = _loader.Save(path, data); !saved) {
    Fail(saved.ErrorMessage());
    return;
  }
  _lastWrittenPath = path;
}

}  // namespace Shared::PlaySimulator
