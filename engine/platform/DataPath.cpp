// Platform default of the data folder, and the override.
#include "engine/platform/DataPath.h"

#include <cstdlib>

namespace engine {
namespace {
// The default is worked out on first use and then kept, so later changes to the environment have
// no effect until Reset.
std::string& Current() {
  static std::string path = DataPath::Default();
  return path;
}
}  // namespace

std::string DataPath::Default() {
#ifdef __EMSCRIPTEN__
  return "/persistent";
#else
  // A variable that is set but empty is treated as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/snowroll";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/snowroll";
  return "snowroll-data";
#endif
}

// The reference is to the live string, so a later Set or Reset changes what its holder sees.
const std::string& DataPath::Get() { return Current(); }
void DataPath::Set(std::string path) { Current() = std::move(path); }
void DataPath::Reset() { Current() = Default(); }

}  // namespace engine
