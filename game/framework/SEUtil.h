// SEUtil: the front through which gameplay code asks for a sound effect. It drops a request for an
// effect that was asked for less than MinInterval of game time ago (so a burst of pickups in one
// step makes one sound per name) and lets GeneralData.OverlapSE decide about overlapping.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

class SEUtil {
 public:
  static constexpr double MinInterval = 0.02;  // seconds of game time
  // Requests this close to MinInterval still count as far enough apart: consecutive physics steps
  // are 0.02f apart, which comes out a hair under 0.02.
  static constexpr double IntervalTolerance = 1e-6;

  // Plays `seName` through VeskAudioManager unless it is empty or was requested too recently; the
  // request time is remembered even when no clip of that name exists.
  static void PlayIfDefied(std::string_view seName);

  // Game time of the last request per effect name, kept by the running engine (game time is the
  // engine's: a second engine in the same process starts from zero with nothing remembered).
  static const std::unordered_map<std::string, double>& LastPlayedSETime() { return Times(); }
  // Forgets every request time of the running engine.
  static void ClearLastPlayedSETime() { Times().clear(); }

 private:
  static std::unordered_map<std::string, double>& Times();
};
