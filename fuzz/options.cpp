// The command line: any bytes split at newlines into arguments and parsed; every data override it
// holds (--set Asset.Field=VALUE) is applied to the shipped data, which is then loaded afresh.
#include <cstdint>
#include <string>
#include <vector>

#include "app/Bootstrap.h"
#include "app/Options.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  std::vector<std::string> args;
  std::string current;
  for (char c : fuzz::Text(data, size)) {
    if (c == '\n') {
      args.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  args.push_back(current);
  engine::Result<app::Options> options = app::ParseOptions(args);
  engine::Engine& engine = engine::Engine::Current();
  std::vector<std::string> sets = options ? options.Value().sets : std::vector<std::string>{};
  for (const std::string& a : args)
    if (a.find('=') != std::string::npos) sets.push_back(a);  // every assignment, parsed or not
  for (const std::string& assignment : sets) (void)app::ApplyOverride(engine, assignment);
  engine.Of<engine::AssetDatabase>().Clear();
  return 0;
}
