// Templates and scenes: any bytes as "Prefabs/Fuzz" (instantiated, then removed) and as
// "Scenes/Fuzz" (loaded and run for one frame), through the asset database of a scratch asset
// root that links every shipped asset beside the document.
#include <cstdint>
#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "fuzz/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;

// <scratch>/assets: links to every shipped asset, with Prefabs/ and Scenes/ as real folders.
std::string AssetRoot() {
  static const std::string root = [] {
    const fs::path shipped = engine::AssetDatabase::DefaultRoot();
    const fs::path root = fs::path(fuzz::Scratch()) / "assets";
    fs::create_directories(root);
    for (const auto& entry : fs::directory_iterator(shipped)) {
      const std::string name = entry.path().filename().string();
      if (name == "Prefabs" || name == "Scenes") {
        fs::create_directories(root / name);
        for (const auto& inner : fs::directory_iterator(entry.path()))
          fs::create_symlink(inner.path(), root / name / inner.path().filename());
      } else {
        fs::create_symlink(entry.path(), root / name);
      }
    }
    return root.string();
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  engine::Engine& engine = engine::Engine::Current();
  auto& assets = engine.Of<engine::AssetDatabase>();
  if (assets.Root() != AssetRoot()) assets.SetRoot(AssetRoot());
  const std::string root = AssetRoot();

  fuzz::WriteScratch("assets/Prefabs/Fuzz.json", data, size);
  assets.Clear();
  if (engine::Result<engine::GameObject*> made = engine::Instantiate("Prefabs/Fuzz"); made)
    engine.GetWorld().DestroyImmediate(made.Value());

  fuzz::WriteScratch("assets/Scenes/Fuzz.json", data, size);
  assets.Clear();
  if (engine.GetWorld().LoadSceneNow("Fuzz")) engine.Tick(1.0f / 60.0f);
  return 0;
}
