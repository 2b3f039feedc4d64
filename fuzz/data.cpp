// Data records: any bytes as a JSON document read as the record its "$type" names, else as every
// registered record type in turn.
#include <cstdint>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/JsonText.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Engine.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  engine::Result<engine::Json> json = engine::ParseJson(fuzz::Text(data, size), "Data/Fuzz.json");
  if (!json) return 0;
  engine::TypeRegistry& registry = engine::Engine::Current().Of<engine::AssetDatabase>().Registry();
  auto readAs = [&](const engine::TypeRegistry::DataType& type) {
    engine::ReadContext context("Data/Fuzz.json");
    engine::Result<std::shared_ptr<void>> record = type.read(json.Value(), context);
    if (record) (void)type.write(record.Value().get());  // a record read back out
  };
  if (json.Value().is_object())
    if (auto it = json.Value().find("$type"); it != json.Value().end() && it->is_string())
      if (const auto* type = registry.FindData(it->get<std::string>())) {
        readAs(*type);
        return 0;
      }
  for (const std::string& name : registry.DataNames())
    if (const auto* type = registry.FindData(name)) readAs(*type);
  return 0;
}
