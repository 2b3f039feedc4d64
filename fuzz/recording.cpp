// Recordings: any bytes as a recording file, read through the loader the replay uses.
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "game/input/JsonFileLoader.h"
#include "game/input/RecordeData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  const std::string file = fuzz::WriteScratch("recording.json", data, size);
  Shared::PlaySimulator::JsonFileLoader loader;
  engine::Result<Shared::PlaySimulator::RecordeData> record = loader.Load<Shared::PlaySimulator::RecordeData>(file);
  if (record) (void)record.Value().ToJson().dump(4);
  return 0;
}
