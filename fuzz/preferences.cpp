// Preferences: any bytes as the preference file, loaded (an unreadable one is moved aside) and read.
#include <cstdint>
#include <filesystem>

#include "engine/platform/Preferences.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  std::error_code ec;
  std::filesystem::remove(fuzz::Scratch() + "/prefs/preferences.json.corrupt", ec);
  const std::string file = fuzz::WriteScratch("prefs/preferences.json", data, size);
  engine::Preferences preferences(file);
  (void)preferences.GetInt("Ingame", 1);
  (void)preferences.GetString("Ingame");
  return 0;
}
