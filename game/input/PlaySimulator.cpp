// Recording and replay of one player's input; the replay's 3-second count-down runs on the
// engine's game-time scheduler.
#include "game/input/PlaySimulator.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Limits.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/DataPath.h"
#include "game/input/RecordeData.h"
#include "game/util/VeskAdvancedDebugLog.h"

namespace Shared::PlaySimulator {

namespace {
// The function-local static is created on first use and returned by reference, so
// SetLocalTimeSource assigns to the very object LocalNow reads. It is shared by the whole process,
// not held per simulator.
std::function<std::tm()>& LocalTimeSource() {
  static std::function<std::tm()> source;
  return source;
}

// An empty std::function tests false, which is what selects the system clock; localtime_r fills
// the caller's own struct instead of a shared static one.
std::tm LocalNow() {
  if (LocalTimeSource()) return LocalTimeSource()();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}
}  // namespace

std::string PlaySimulator::ROOT_PATH() { return engine::DataPath::Of().Get() + "/ResourcesOutside/Json"; }

// The limit counts bytes, not characters. LoadRecorde and EndRecording call only CheckFileName, so
// a caller that wants the length checked must do it here first.
engine::Status PlaySimulator::CheckBaseName(const std::string& name) {
  if (static_cast<int64_t>(name.size()) > engine::Limits::kMaxRecordingNameBytes)
    return engine::MakeError("recording name of " + std::to_string(name.size()) + " bytes, above the limit of " +
                             std::to_string(engine::Limits::kMaxRecordingNameBytes) +
                             " (Limits::kMaxRecordingNameBytes: the file name must stay one path component)");
  return CheckFileName(name);
}

engine::Status PlaySimulator::CheckFileName(const std::string& name) {
  if (name.empty()) return engine::MakeError("recording name is empty");
  // The bytes are read as unsigned because, where plain char is signed, the UTF-8 bytes from 0x80
  // up would be negative and fail the c < 0x20 test as control characters.
  for (unsigned char c : name) {
    if (c == '/' || c == '\\')
      return engine::MakeError("recording name \"" + name + "\" holds a path separator (names stay in " +
                               ROOT_PATH() + ")");
    if (c < 0x20 || c == 0x7f) return engine::MakeError("recording name holds a control character");
  }
  // Two dots in a row are refused anywhere, so "a..b" fails too, while "a.b" passes.
  if (name.find("..") != std::string::npos)
    return engine::MakeError("recording name \"" + name + "\" holds \"..\" (names stay in " + ROOT_PATH() + ")");
  return {};
}

std::string PlaySimulator::TimeStamp(const std::tm& localTime) {
  // The stamp takes 10 bytes, terminator included: 5 March, 14:07 gives "_03051407". tm_mon counts
  // from 0, hence the + 1, and % 100 bounds the width of each field.
  char text[16];
  std::snprintf(text, sizeof text, "_%02d%02d%02d%02d", (localTime.tm_mon + 1) % 100, localTime.tm_mday % 100,
                localTime.tm_hour % 100, localTime.tm_min % 100);
  return text;
}

void PlaySimulator::SetLocalTimeSource(std::function<std::tm()> source) { LocalTimeSource() = std::move(source); }

PlaySimulator::PlaySimulator() : _isStart(std::make_shared<bool>(false)) {}

void PlaySimulator::Fail(std::string message) {
  // Logging comes before the move, which would leave message without dependable text.
  VESK_ADVANCED_LOG_ERROR("PlaySimulator: " + message);
  _lastError = std::move(message);
}

void PlaySimulator::LoadRecorde(const std::string& fileName) {
  if (fileName.empty() || _isLoadComplete || *_isStart) return;
  // Set before anything can fail and never reset here, so each object gets one load attempt, good
  // or bad. An empty name returned earlier and leaves that attempt unused.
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
  // The callback holds only a weak reference: if the simulator is gone when the delay ends, lock()
  // gives null and nothing is written.
  std::weak_ptr<bool> started = _isStart;
  engine::Scheduler::Of(*engine).After(kStartDelaySeconds, [started] {
    if (auto flag = started.lock()) *flag = true;
  });
}

glm::vec2 PlaySimulator::GetValue() {
  // The index moves only when a sample is handed out, so the pace of replay is the pace of the
  // calls. With two samples, the third call finds _index == 2 and falls through to (0, 0).
  if (_isLoadComplete && *_isStart && _index < static_cast<int>(_datas.size())) return _datas[_index++];
  return glm::vec2(0.0f);
}

void PlaySimulator::StartRecording() { _isRecording = true; }

void PlaySimulator::SetValue(glm::vec2 value) {
  if (!_isRecording) return;
  // Testing with >= before the append lets the recording hold exactly the limit, which
  // RecordeData::FromJson still accepts.
  if (static_cast<int64_t>(_datas.size()) >= engine::Limits::kMaxRecordingSamples) {
    // The reader accepts no longer file: stop here, and say so once.
    if (!_reachedLimit) {
      _reachedLimit = true;
      VESK_ADVANCED_LOG_WARNING("PlaySimulator: the recording reached its limit of " +
                                std::to_string(engine::Limits::kMaxRecordingSamples) +
                                " samples (one hour of physics steps); the rest of the play is not recorded");
    }
    return;
  }
  _datas.push_back(value);
}

std::string PlaySimulator::UnusedPath(const std::string& stem) {
  // Two recordings stopped in the same minute keep both: "_2", "_3", ... after the time stamp.
  std::string path = stem + ".json";
  std::error_code ec;
  // Each pass tests the current candidate and then moves to the next: if "a.json" and "a_2.json"
  // exist, the result is "a_3.json". The error_code overload reports a failed query as false
  // instead of throwing, which ends the search.
  for (int n = 2; std::filesystem::exists(path, ec) && n < 10000; ++n) path = stem + "_" + std::to_string(n) + ".json";
  return path;
}

void PlaySimulator::EndRecording(const std::string& fileName) {
  if (!_isRecording) return;
  // Cleared before the name check and the write, so recording ends even when either fails.
  _isRecording = false;
  if (engine::Status name = CheckFileName(fileName); !name) {
    Fail(name.ErrorMessage());
    return;
  }
  const std::string path = UnusedPath(ROOT_PATH() + "/" + fileName + TimeStamp(LocalNow()));
  RecordeData data;
  // Copied rather than moved: Datas() still exposes the samples afterwards, and the notice below
  // counts them.
  data.Inputs = _datas;
  if (engine::Status saved = _loader.Save(path, data); !saved) {
    Fail(saved.ErrorMessage());
    return;
  }
  _lastWrittenPath = path;
  if (_reachedLimit) {
    _notice = path + ": written with the first " + std::to_string(_datas.size()) +
              " samples, cut at the limit of one recording (Limits::kMaxRecordingSamples)";
    VESK_ADVANCED_LOG_WARNING("PlaySimulator: " + _notice);
  }
}

}  // namespace Shared::PlaySimulator
