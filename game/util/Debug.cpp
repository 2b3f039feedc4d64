// Debug: formatted warnings and errors; the rest is EngineLogFront.
#include "game/util/Debug.h"

#include "engine/platform/Log.h"

void Debug::LogWarningFormat(std::string_view context, std::initializer_list<LogValue> args) {
  engine::Log::Warning(FormatComposite(context, args));
}
void Debug::LogErrorFormat(std::string_view context, std::initializer_list<LogValue> args) {
  engine::Log::Error(FormatComposite(context, args));
}
