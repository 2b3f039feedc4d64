/*
 * Files each misuse report under its code and turns the first one of a code into a warning line.
 * ReportMisuse picks the running engine's counts, or a fallback set when there is none, and hands
 * the report to MisuseReports::Report. ReportStaleHandle only words the sentence for a stale
 * handle and then takes the same path.
 */
#include "engine/core/Validation.h"

#include <numeric>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

const char* MisuseName(Misuse code) {
  switch (code) {
    case Misuse::EmptyRefDereference:
      return "EmptyRefDereference";
    case Misuse::DestroyImmediateInHookWalk:
      return "DestroyImmediateInHookWalk";
    case Misuse::StaleHandle:
      return "StaleHandle";
    case Misuse::RefusedSequenceEdit:
      return "RefusedSequenceEdit";
    case Misuse::LoadSceneNowInHookWalk:
      return "LoadSceneNowInHookWalk";
  }
  return "Unknown";
}

void MisuseReports::Report(Misuse code, std::string_view detail, const Object* context) {
  // The old count is tested as it is raised: the first report sees 0 and is logged, the second
  // sees 1 and returns before the line is built.
  if (_counts[static_cast<size_t>(code)]++ != 0) return;
  std::string line = std::string("VALIDATION: ") + MisuseName(code) + ": ";
  line += detail;
  line += " (reported once; later ones are counted)";
  Log::Write(LogLevel::Warning, line, context);
}

int MisuseReports::Total() const { return std::accumulate(_counts.begin(), _counts.end(), 0); }

MisuseReports& CurrentMisuseReports() {
  if (Engine* engine = Engine::CurrentOrNull()) return engine->Misuses();
  static MisuseReports withoutEngine;
  return withoutEngine;
}

void ReportMisuse(Misuse code, std::string_view detail, const Object* context) {
  CurrentMisuseReports().Report(code, detail, context);
}

void ReportStaleHandle(std::string_view what, std::string_view call) {
  std::string detail(call);
  detail += " through the handle of a ";
  detail += what;
  detail += " that ended; nothing was done";
  ReportMisuse(Misuse::StaleHandle, detail);
}

}  // namespace engine
