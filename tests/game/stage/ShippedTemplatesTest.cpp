// Every shipped template (each file under assets/Prefabs, and each template a shipped scene places)
// built from its compiled instructions gives the same objects as the document builder: names, tags,
// layers, active flags, local poses, components in order with their enabled flags and every
// described field's value, references resolved to the same objects.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/assets/CompiledPrefab.h"
#include "engine/assets/DocumentBuilder.h"
#include "engine/assets/JsonText.h"
#include "tests/game/stage/StageFixture.h"
#include "tests/support/TreeSnapshot.h"

namespace {

namespace fs = std::filesystem;

// Template paths: every file under Prefabs/, and every "prefab" a scene names.
void CollectPlaced(const engine::Json& node, std::set<std::string>& out) {
  if (node.is_object()) {
    if (auto it = node.find("prefab"); it != node.end() && it->is_string()) out.insert(it->get<std::string>());
    for (const auto& item : node.items()) CollectPlaced(item.value(), out);
  } else if (node.is_array()) {
    for (const auto& item : node) CollectPlaced(item, out);
  }
}

std::set<std::string> ShippedTemplatePaths(const fs::path& root) {
  std::set<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(root / "Prefabs"))
    if (e.is_regular_file() && e.path().extension() == ".json")
      out.insert(fs::relative(e.path(), root).replace_extension().generic_string());
  for (const auto& e : fs::recursive_directory_iterator(root / "Scenes")) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    engine::Result<engine::Json> scene = engine::ReadJsonFile(e.path().string());
    if (scene) CollectPlaced(scene.Value(), out);
  }
  return out;
}

class ShippedTemplates : public stage_tests::StageTest {};

TEST_F(ShippedTemplates, CompiledBuildsTheSameObjectsAsTheDocumentBuilder) {
  const fs::path root = Db().Root();
  const std::set<std::string> paths = ShippedTemplatePaths(root);
  ASSERT_TRUE(paths.count("Prefabs/Field/Normal_20x15")) << "no shipped templates under " << root;
  const engine::TypeRegistry& registry = Db().Registry();
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    auto prefab = Db().LoadChecked<engine::Prefab>(path);
    ASSERT_TRUE(prefab.Ok()) << prefab.ErrorMessage();
    auto compiled = engine::CompiledPrefab::Compile(*prefab.Value(), Db());
    ASSERT_TRUE(compiled.Ok()) << compiled.ErrorMessage();
    ASSERT_NE(compiled.Value(), nullptr) << "a shipped template fell back to the document builder";

    engine::GameObject* built = nullptr;
    engine::DocumentBuilder builder(World(), Db());
    engine::Status b = builder.BuildPrefab(*prefab.Value(), nullptr, nullptr, built);
    ASSERT_TRUE(b.Ok()) << b.ErrorMessage();
    engine::GameObject* fromProgram = nullptr;
    engine::Status c = compiled.Value()->Build(World(), nullptr, nullptr, fromProgram);
    ASSERT_TRUE(c.Ok()) << c.ErrorMessage();

    // Each tree under a root name of its own: a reference into the other tree (or left empty)
    // cannot read the same, since paths are written from the root.
    built->SetName("FromBuilder");
    fromProgram->SetName("FromProgram");
    EXPECT_EQ(testing_support::TreeText(*fromProgram, registry), testing_support::TreeText(*built, registry));
    World().DiscardSuspended(built);
    World().DiscardSuspended(fromProgram);
  }
}

}  // namespace
