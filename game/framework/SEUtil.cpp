// The throttled sound-effect request. "Now" is the game time of the current physics step inside a
// step and the frame's game time otherwise.
#include "game/framework/SEUtil.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/core/Parameter.h"
#include "game/framework/VeskAudioManager.h"

namespace {

struct SERequestTimes : engine::Service {
  explicit SERequestTimes(engine::Engine&) {}
  std::unordered_map<std::string, double> times;
};

}  // namespace

std::unordered_map<std::string, double>& SEUtil::Times() {
  return engine::Engine::Current().Of<SERequestTimes>().times;
}

void SEUtil::PlayIfDefied(std::string_view seName) {
  if (seName.empty()) return;
  const double now = engine::Time::InFixedStep() ? engine::Time::FixedTime() : engine::Time::TimeSinceStart();
  auto& times = Times();
  const std::string name(seName);
  if (auto it = times.find(name); it != times.end() && it->second > now - MinInterval + IntervalTolerance) return;
  bool overlap = GeneralData{}.OverlapSE;
  if (const Parameter* parameter = Parameter::I())
    if (const GeneralData* general = parameter->General()) overlap = general->OverlapSE;
  if (VeskAudioManager* audio = VeskAudioManager::I()) audio->PlaySE(name, false, overlap);
  times[name] = now;
}
