// Platform default of the data folder.
#include "engine/platform/DataPath.h"

#include <cstdlib>

#include "engine/core/Engine.h"

namespace engine {

DataPath& DataPath::Of() { return Engine::Current().Of<DataPath>(); }

std::string DataPath::Default() {
#ifdef __EMSCRIPTEN__
  return "/persistent";
#else
  // A variable that is set but empty counts as unset, so the choice falls to HOME and then to a
  // folder relative to the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/snowroll";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/snowroll";
  return "snowroll-data";
#endif
}

}  // namespace engine
