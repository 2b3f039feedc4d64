// PlaySimulator: recorder and player of one player's input. Recording appends every direction it
// is handed and EndRecording writes them to "<root>/<name>_MMddHHmm.json"; playing loads
// "<root>/<name>.json" and, 3 seconds of game time later, hands out one sample per call (one per
// physics step), then (0, 0) for good. A recording stopped in the same minute as an earlier one of
// that name gets "_2", "_3", ... after its time stamp instead of replacing it; recording stops
// sampling at Limits::kMaxRecordingSamples, the length the reader accepts, and logs that it did. Recording names must stay inside the recordings folder: a
// path separator, "..", or a control character is refused. Errors (refused names, unreadable or
// malformed files, failed writes) are kept in LastError() and logged once; they replay nothing.
#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Result.h"
#include "game/input/JsonFileLoader.h"

namespace Shared::PlaySimulator {

class PlaySimulator {
 public:
  // Seconds between LoadRecorde and the first replayed sample.
  static constexpr double kStartDelaySeconds = 3.0;

  // Folder of all recordings: the application data path + "/ResourcesOutside/Json".
  static std::string ROOT_PATH();
  // Whether `name` may name a recording: not empty, no '/' or '\\', no "..", no control character.
  static engine::Status CheckFileName(const std::string& name);
  // CheckFileName, and at most Limits::kMaxRecordingNameBytes: the base name a recording starts
  // with, checked before it starts so that its file name (player, time stamp, suffix) still fits.
  static engine::Status CheckBaseName(const std::string& name);
  // "_MMddHHmm" of a local time.
  static std::string TimeStamp(const std::tm& localTime);
  // Where local time comes from (tests fix it); an empty function restores the system clock.
  static void SetLocalTimeSource(std::function<std::tm()> source);

  PlaySimulator();

  bool IsRecording() const { return _isRecording; }
  bool IsStart() const { return *_isStart; }
  bool IsLoadComplete() const { return _isLoadComplete; }

  // Replay: loads ROOT_PATH/<fileName>.json and starts the count-down. Does nothing with an empty
  // name, when already loaded or already replaying. A missing or bad file counts as loaded and
  // never starts (input stays (0, 0)); the reason is in LastError().
  void LoadRecorde(const std::string& fileName);
  // The next replayed sample, or (0, 0) before the start and after the last sample.
  glm::vec2 GetValue();

  // Recording.
  void StartRecording();
  void SetValue(glm::vec2 value);  // appended while recording
  // Writes the samples to ROOT_PATH/<fileName>_MMddHHmm.json and stops recording.
  void EndRecording(const std::string& fileName);

  const std::vector<glm::vec2>& Datas() const { return _datas; }
  int Index() const { return _index; }
  // Whether sampling stopped at the length limit, and what EndRecording then said ("" otherwise).
  bool ReachedLimit() const { return _reachedLimit; }
  const std::string& Notice() const { return _notice; }
  // Path of the last file written, or "".
  const std::string& LastWrittenPath() const { return _lastWrittenPath; }
  // The reason the last load or write failed, or "".
  const std::string& LastError() const { return _lastError; }

 private:
  void Fail(std::string message);
  static std::string UnusedPath(const std::string& stem);

  bool _isRecording = false;
  bool _reachedLimit = false;
  // Shared with the count-down's callback, which may outlive this object.
  std::shared_ptr<bool> _isStart;
  std::vector<glm::vec2> _datas;
  JsonFileLoader _loader;
  bool _isLoadComplete = false;
  int _index = 0;
  std::string _lastWrittenPath;
  std::string _lastError;
  std::string _notice;
};

}  // namespace Shared::PlaySimulator
