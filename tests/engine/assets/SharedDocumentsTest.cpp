// Documents are parsed once per process for each content of a file and shared by the engines that
// load them: the same bytes give the same tree, any edit (even one that keeps the length, even a
// broken one) is read anew, and what an engine makes from a shared tree (records, objects) is its
// own, so one engine's changes never reach another.
#include <gtest/gtest.h>

#include "TestTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "tests/support/TempDir.h"

namespace {

using asset_tests::Probe;
using asset_tests::Settings;

class SharedDocuments : public ::testing::Test {
 protected:
  void SetUp() override { asset_tests::RegisterTestTypes(); }
  engine::AssetDatabase& AssetsOf(engine::Engine& engine) {
    engine::AssetDatabase& db = engine.Of<engine::AssetDatabase>();
    if (db.Root() != dir.Str()) db.SetRoot(dir.Str());
    return db;
  }
  testing_support::TempDir dir;
};

TEST_F(SharedDocuments, SameContentSharesOneTreeAndAnEditIsParsedAgain) {
  dir.Write("Prefabs/Box.json", R"({"$type": "Prefab", "name": "Box"})");
  engine::Engine first;
  auto a = AssetsOf(first).Load<engine::Prefab>("Prefabs/Box");
  engine::Engine second;
  auto b = AssetsOf(second).Load<engine::Prefab>("Prefabs/Box");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b) << "each engine has its own template";
  EXPECT_EQ(&a->Root(), &b->Root()) << "the same bytes are parsed once";

  struct Edit {
    const char* what;
    const char* text;
    const char* name;  // nullptr: the edit is refused
  };
  const Edit edits[] = {
      {"same length, other name", R"({"$type": "Prefab", "name": "Cub"})", "Cub"},
      {"back to the first bytes", R"({"$type": "Prefab", "name": "Box"})", "Box"},
      {"longer", R"({"$type": "Prefab", "name": "Crate", "tag": "Block"})", "Crate"},
      {"broken", R"({"$type": "Prefab", "name": )", nullptr},
      {"mended", R"({"$type": "Prefab", "name": "Lid"})", "Lid"},
  };
  const engine::Json* previous = &a->Root();
  for (const Edit& e : edits) {
    dir.Write("Prefabs/Box.json", e.text);
    AssetsOf(second).Clear();
    auto edited = AssetsOf(second).LoadChecked<engine::Prefab>("Prefabs/Box");
    if (!e.name) {
      ASSERT_FALSE(edited.Ok()) << e.what << ": a broken file is never served from an older parse";
      EXPECT_NE(edited.ErrorMessage().find("malformed JSON"), std::string::npos) << edited.ErrorMessage();
      continue;
    }
    ASSERT_TRUE(edited.Ok()) << e.what << ": " << edited.ErrorMessage();
    const engine::Json& root = edited.Value()->Root();
    EXPECT_EQ(root["name"], e.name) << e.what;
    EXPECT_NE(&root, previous) << e.what << ": changed bytes are parsed again";
    previous = &root;
    // Unchanged bytes after the edit: the new tree is shared again.
    AssetsOf(second).Clear();
    EXPECT_EQ(&AssetsOf(second).Load<engine::Prefab>("Prefabs/Box")->Root(), &root) << e.what;
  }
  EXPECT_EQ(a->Root()["name"], "Box") << "a holder keeps the tree it loaded";
}

TEST_F(SharedDocuments, TwoEnginesDoNotSeeEachOthersChanges) {
  dir.Write("Data/Speed.json", R"({"$type": "TestSettings", "speed": 4, "levels": [1, 2]})");
  dir.Write("Prefabs/Box.json", R"({"$type": "Prefab", "name": "Box",
      "components": [{"type": "TestProbe", "value": 5}], "children": [{"name": "Lid"}]})");

  engine::Engine first;
  auto settings = AssetsOf(first).Load<Settings>("Data/Speed");
  ASSERT_TRUE(settings);
  settings->speed = 100.0f;
  settings->levels.push_back(3);
  auto made = engine::Instantiate(*AssetsOf(first).Load<engine::Prefab>("Prefabs/Box"), nullptr);
  ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
  made.Value()->SetName("Renamed");
  made.Value()->GetComponent<Probe>()->value = 9;
  made.Value()->GetTransform().GetChild(0)->GetGameObject().SetName("Moved");

  engine::Engine second;  // the running engine from here on
  auto fresh = AssetsOf(second).Load<Settings>("Data/Speed");
  ASSERT_TRUE(fresh);
  EXPECT_NE(fresh, settings);
  EXPECT_FLOAT_EQ(fresh->speed, 4.0f);
  EXPECT_EQ(fresh->levels, (std::vector<int>{1, 2}));
  auto again = engine::Instantiate(*AssetsOf(second).Load<engine::Prefab>("Prefabs/Box"), nullptr);
  ASSERT_TRUE(again.Ok()) << again.ErrorMessage();
  EXPECT_EQ(again.Value()->Name(), "Box");
  EXPECT_EQ(again.Value()->GetComponent<Probe>()->value, 5);
  EXPECT_EQ(again.Value()->GetTransform().GetChild(0)->GetGameObject().Name(), "Lid");
  EXPECT_FLOAT_EQ(settings->speed, 100.0f) << "and the first engine keeps its own edits";
}

}  // namespace
