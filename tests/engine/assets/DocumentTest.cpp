// Templates, scenes and data assets from real files: typed loading, instantiation under a parent,
// nested templates, references set before Awake, scene loads by name, and the table of broken
// documents that must each say what is wrong and leave nothing behind.
#include <gtest/gtest.h>

#include "TestTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneLoader.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

using asset_tests::Probe;
using asset_tests::Settings;
using asset_tests::Size;

// Each test works in its own TempDir, which serves as the database root, so a path such as
// "Data/Speed" can only come from a file the test wrote itself or from a registered built-in.
class Documents : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The types go into the process-wide TypeRegistry::Global(), so this repeats for each test run
    // in the same process and registering the same names again has to be harmless.
    asset_tests::RegisterTestTypes();
    db().SetRoot(dir.Str());
    // Probe's log is static and outlives a test; it is emptied here so that the exact log sizes
    // expected below count only this test's probes.
    Probe::Log().clear();
  }
  engine::AssetDatabase& db() { return engine->Of<engine::AssetDatabase>(); }
  void Write(const std::string& path, const std::string& text) { dir.Write(path, text); }
  // Passes the Result on unopened: callers check Ok() before they use Value(), and the
  // broken-template tests read ErrorMessage() from it.
  engine::Result<engine::GameObject*> Make(const std::string& path, engine::Transform* parent = nullptr) {
    return engine::Instantiate(path, parent);
  }
  testing_support::TempDir dir;
};

// Load gives an empty pointer both when the asset is missing and when it has another type, so a
// caller can't tell the two apart; LoadChecked fails in the same cases but says which one it was.
TEST_F(Documents, LoadsTypedCachedAndEmptyForMissingOrMistyped) {
  Write("Data/Speed.json", R"({"$type": "TestSettings", "speed": 4})");
  Write("Prefabs/Thing.json", R"({"$type": "Prefab", "name": "Thing"})");
  auto a = db().Load<Settings>("Data/Speed");
  ASSERT_TRUE(a);
  EXPECT_FLOAT_EQ(a->speed, 4.0f);
  EXPECT_EQ(a->count, 7);  // default kept
  EXPECT_EQ(db().Load<Settings>("Data/Speed"), a);  // cached: the same asset
  EXPECT_EQ(db().PathOf(a.get()), "Data/Speed");
  EXPECT_FALSE(db().Load<Settings>("Data/Nothing"));
  EXPECT_FALSE(db().Load<Settings>("Prefabs/Thing"));  // a template is not a record
  // "Data/Speed" has already been loaded as Settings by now, so the type check has to hold for an
  // asset that is in the cache, not just for one being read from its file.
  EXPECT_FALSE(db().Load<engine::Prefab>("Data/Speed"));
  // Holder and Settings are both registered as data types, so belonging to the same kind is not
  // enough; the type itself must match.
  EXPECT_FALSE(db().Load<asset_tests::Holder>("Data/Speed"));
  // The refused request for Settings above must not stop the same path from loading under its
  // right type.
  ASSERT_TRUE(db().Load<engine::Prefab>("Prefabs/Thing"));

  auto missing = db().LoadChecked<Settings>("Data/Nothing");
  ASSERT_FALSE(missing.Ok());
  EXPECT_NE(missing.ErrorMessage().find("'Data/Nothing' not found"), std::string::npos) << missing.ErrorMessage();
  auto mistyped = db().LoadChecked<Settings>("Prefabs/Thing");
  ASSERT_FALSE(mistyped.Ok());
  // The message uses the names given at registration, hence "TestSettings" and not the C++ name
  // Settings.
  EXPECT_NE(mistyped.ErrorMessage().find("is a Prefab, not a TestSettings"), std::string::npos)
      << mistyped.ErrorMessage();
}

TEST_F(Documents, DataAssetsNameOtherAssetsAndBuiltinsAndLoaders) {
  Write("Data/Inner.json", R"({"$type": "TestSettings", "title": "inner"})");
  // Asset members are written as paths. A null in a list keeps its slot, so "more" ends up with
  // two entries, the first of them empty.
  Write("Data/Outer.json", R"({"$type": "TestHolder", "settings": "Data/Inner", "more": [null, "Data/Inner"]})");
  Write("Data/Broken.json", R"({"$type": "TestHolder", "settings": "Data/Absent"})");
  auto outer = db().LoadChecked<asset_tests::Holder>("Data/Outer");
  ASSERT_TRUE(outer.Ok()) << outer.ErrorMessage();
  ASSERT_TRUE(outer.Value()->settings);
  EXPECT_EQ(outer.Value()->settings->title, "inner");
  ASSERT_EQ(outer.Value()->more.size(), 2u);
  EXPECT_FALSE(outer.Value()->more[0]);
  // This compares pointers: both mentions of "Data/Inner" resolve to one shared object, not to two
  // equal copies.
  EXPECT_EQ(outer.Value()->more[1], outer.Value()->settings);
  // A reference that can't be loaded makes the whole outer asset fail, and the error names both
  // the member that holds it and the path it asked for.
  auto broken = db().LoadChecked<asset_tests::Holder>("Data/Broken");
  ASSERT_FALSE(broken.Ok());
  EXPECT_NE(broken.ErrorMessage().find("member 'settings'"), std::string::npos) << broken.ErrorMessage();
  EXPECT_NE(broken.ErrorMessage().find("Data/Absent"), std::string::npos) << broken.ErrorMessage();

  // Built-in assets come before files; loaders by extension make binary assets.
  engine::TypeRegistry::Global().Builtin<Settings>("Builtin/Fast", [] {
    auto s = std::make_shared<Settings>();
    s->speed = 99.0f;
    return s;
  });
  engine::TypeRegistry::Global().Loader<std::string>(
      ".txt", [](const std::string& file) -> engine::Result<std::shared_ptr<std::string>> {
        // Returns the path it was handed instead of the file's contents, so the check on *note
        // below shows exactly what a loader receives: the root, the asset path and the extension.
        return std::make_shared<std::string>(file);
      });
  Write("Notes/Hello.txt", "hi");
  // No file of this name was written under the root, so the value can only come from the factory
  // registered above.
  ASSERT_TRUE(db().Load<Settings>("Builtin/Fast"));
  EXPECT_FLOAT_EQ(db().Load<Settings>("Builtin/Fast")->speed, 99.0f);
  EXPECT_FALSE(db().Load<engine::Prefab>("Builtin/Fast"));
  // Callers leave out the extension; the database finds Hello.txt through the loader registered
  // for ".txt".
  auto note = db().Load<std::string>("Notes/Hello");
  ASSERT_TRUE(note);
  EXPECT_EQ(*note, dir.Str() + "/Notes/Hello.txt");
  EXPECT_FALSE(db().Load<Settings>("Notes/Hello"));
}

TEST_F(Documents, InstantiateKeepsLocalValuesUnderAParent) {
  Write("Prefabs/Box.json", R"({"$type": "Prefab", "name": "Box", "tag": "Block", "layer": 3,
      "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
      "components": [{"type": "TestProbe", "value": 5, "size": "Large"}, {"type": "TestMarker"}],
      "children": [{"name": "Lid", "position": [0, 1, 0], "active": false}]})");
  engine::GameObject* parent = Create("Parent");
  // Moves the parent off the origin so that local and world positions differ: the template's (1,
  // 2, 3) stays the local position, and the world position becomes (11, 2, 3).
  parent->GetTransform().SetPosition({10, 0, 0});
  auto made = Make("Prefabs/Box", &parent->GetTransform());
  ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
  engine::GameObject* box = made.Value();
  EXPECT_EQ(box->Parent(), parent);
  EXPECT_EQ(box->Name(), "Box");
  EXPECT_EQ(box->Tag(), "Block");
  EXPECT_EQ(box->Layer(), 3);
  EXPECT_EQ(box->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(box->GetTransform().Position(), glm::vec3(11, 2, 3));
  EXPECT_EQ(box->GetTransform().LocalScale(), glm::vec3(2, 2, 2));
  // The rotation is in degrees: a quarter turn about Y takes the forward axis from +Z to +X, so x
  // is close to 1. The tolerance allows for rounding in the rotation.
  glm::vec3 forward = box->GetTransform().Forward();
  EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
  Probe* probe = box->GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->value, 5);
  EXPECT_EQ(probe->size, Size::Large);
  EXPECT_NE(box->GetComponent<asset_tests::Marker>(), nullptr);
  engine::GameObject* lid = box->FindChild("Lid");
  ASSERT_NE(lid, nullptr);
  EXPECT_FALSE(lid->ActiveSelf());
  EXPECT_FALSE(box->IsSuspended());
  EXPECT_EQ(Probe::Log().size(), 1u);  // woken once

  // A second copy is independent of the first.
  auto again = Make("Prefabs/Box", &parent->GetTransform());
  ASSERT_TRUE(again.Ok());
  EXPECT_NE(again.Value(), box);
  EXPECT_EQ(parent->GetTransform().ChildCount(), 2u);
}

// Every reference path starts at the template's root, whichever object holds it. The probe on B
// shows this: its empty path gives the probe on Pair, not itself, and its "B" names its own
// object.
TEST_F(Documents, ReferencesAreSetBeforeAwake) {
  Write("Prefabs/Pair.json", R"({"$type": "Prefab", "name": "Pair",
      "components": [{"type": "TestProbe", "target": {"ref": "B/Deep"}, "targetTransform": {"ref": ""},
                      "peer": {"ref": "B"}, "list": [{"ref": "B"}, null, {"ref": "B/Deep"}]}],
      "children": [{"name": "B", "components": [{"type": "TestProbe", "peer": {"ref": ""}, "target": {"ref": "B"}}],
                    "children": [{"name": "Deep"}]}]})");
  auto made = Make("Prefabs/Pair");
  ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
  engine::GameObject* pair = made.Value();
  engine::GameObject* b = pair->FindChild("B");
  Probe* top = pair->GetComponent<Probe>();
  Probe* inner = b->GetComponent<Probe>();
  EXPECT_EQ(top->target.Get(), pair->FindChild("B/Deep"));
  // The member's type decides what a path yields: the empty path gives a Transform here and a
  // Probe for the peer on B, while "B" gives a GameObject in the list and a Probe for the peer on
  // Pair.
  EXPECT_EQ(top->targetTransform.Get(), &pair->GetTransform());
  EXPECT_EQ(top->peer.Get(), inner);
  ASSERT_EQ(top->list.size(), 3u);
  EXPECT_EQ(top->list[0].Get(), b);
  // A null entry stays in the list as an unset reference, so the entries after it keep their
  // index.
  EXPECT_FALSE(top->list[1].IsSet());
  EXPECT_EQ(top->list[2].Get(), pair->FindChild("B/Deep"));
  EXPECT_EQ(inner->peer.Get(), top);
  ASSERT_EQ(Probe::Log().size(), 2u);
  // The flags were recorded when each probe logged itself, so they show that references were
  // already set then. Looking at the members after Make has returned could not show that.
  for (const auto& seen : Probe::Log()) {
    EXPECT_TRUE(seen.targetSet) << seen.object;
    EXPECT_TRUE(seen.probeSet) << seen.object;
  }
  EXPECT_EQ(Probe::Log()[0].object, "Pair");  // own object first
  EXPECT_TRUE(Probe::Log()[0].transformSet);
}

// A node that places a template can override single values and add to the rest: Second takes a new
// name and position, keeps the tag, the probe and Core from Block, and gains a marker and Extra.
TEST_F(Documents, NestedTemplatesWithOverrides) {
  Write("Prefabs/Block.json", R"({"$type": "Prefab", "name": "Block", "position": [0, 0.5, 0], "tag": "Block",
      "components": [{"type": "TestProbe", "value": 2, "target": {"ref": "Core"}}], "children": [{"name": "Core"}]})");
  // The outer template refers into the placed one by the name given here, "Second", and not by the
  // template's own name, "Block".
  Write("Prefabs/Row.json", R"({"$type": "Prefab", "name": "Row",
      "components": [{"type": "TestProbe", "target": {"ref": "Second/Core"}}],
      "children": [{"prefab": "Prefabs/Block"},
                   {"prefab": "Prefabs/Block", "name": "Second", "position": [2, 0, 0],
                    "components": [{"type": "TestMarker"}], "children": [{"name": "Extra"}]}]})");
  auto made = Make("Prefabs/Row");
  ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
  engine::GameObject* row = made.Value();
  engine::GameObject* first = row->FindChild("Block");
  engine::GameObject* second = row->FindChild("Second");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->GetTransform().LocalPosition(), glm::vec3(0, 0.5f, 0));  // the template's own pose
  EXPECT_EQ(second->GetTransform().LocalPosition(), glm::vec3(2, 0, 0));    // overridden
  EXPECT_EQ(second->Tag(), "Block");
  EXPECT_NE(second->GetComponent<asset_tests::Marker>(), nullptr);
  EXPECT_NE(second->FindChild("Extra"), nullptr);
  // Both copies carry the same reference, "Core", and each finds its own child, because references
  // inside a placed template start at that copy's root and not at Row.
  EXPECT_EQ(first->GetComponent<Probe>()->target.Get(), first->FindChild("Core"));
  EXPECT_EQ(second->GetComponent<Probe>()->target.Get(), second->FindChild("Core"));
  EXPECT_EQ(row->GetComponent<Probe>()->target.Get(), second->FindChild("Core"));
  // One probe on Row and one in each of the two blocks; placing a template inside another wakes no
  // component twice.
  EXPECT_EQ(Probe::Log().size(), 3u);
}

TEST_F(Documents, SceneLoadsByNameAndReloads) {
  // In a scene a reference path starts with the name of a root object. Player refers to Goal,
  // which comes later in the list, so references can be resolved only after all objects exist.
  Write("Scenes/Level.json", R"({"$type": "Scene", "objects": [
      {"name": "Player", "components": [{"type": "TestProbe", "target": {"ref": "Goal/Flag"}}]},
      {"name": "Goal", "position": [0, 0, 30], "children": [{"name": "Flag"}]},
      {"prefab": "Prefabs/Thing", "name": "Placed"}]})");
  Write("Prefabs/Thing.json", R"({"$type": "Prefab", "components": [{"type": "TestMarker"}]})");
  // Must come before the first load by name: it is what connects "Level" to the file
  // Scenes/Level.json.
  engine::InstallSceneLoader(*engine);
  ASSERT_TRUE(World().LoadSceneNow("Level").Ok()) << World().LastLoadError();
  engine::Scene* scene = World().ActiveScene();
  ASSERT_EQ(scene->RootCount(), 3u);
  auto* player = engine::FindFirstObjectByType<Probe>();
  ASSERT_NE(player, nullptr);
  ASSERT_TRUE(player->target);
  EXPECT_EQ(player->target->Name(), "Flag");
  // Keeps the id and not just the pointer, because the reload destroys this player; an id can
  // still be looked up afterwards, while the old pointer must not be used.
  const engine::ObjectId firstPlayer = player->Id();
  // Flag has no position of its own, so its world position is Goal's, which shows that the
  // parent's pose is applied.
  EXPECT_EQ(player->target->GetTransform().Position(), glm::vec3(0, 0, 30));
  EXPECT_NE(engine::FindFirstObjectByType<asset_tests::Marker>(), nullptr);
  EXPECT_EQ(Probe::Log().size(), 1u);

  World().ReloadActiveScene();
  Tick();
  // One load from LoadSceneNow and one from the reload, which is complete after a single Tick.
  EXPECT_EQ(World().LoadCount(), 2);
  EXPECT_EQ(Probe::Log().size(), 2u);  // fresh objects, fresh Awake
  auto* reloaded = engine::FindFirstObjectByType<Probe>();
  ASSERT_NE(reloaded, nullptr);
  EXPECT_FALSE(reloaded->Id() == firstPlayer);
  EXPECT_EQ(engine::Object::Find(firstPlayer), nullptr);
  ASSERT_TRUE(reloaded->target);
  EXPECT_EQ(reloaded->target->Name(), "Flag");

  // A scene that does not exist is reported through the Status, with the path that was looked for
  // and not just the scene's name.
  engine::Status missing = World().LoadSceneNow("Nowhere");
  ASSERT_FALSE(missing.Ok());
  EXPECT_NE(missing.ErrorMessage().find("Scenes/Nowhere"), std::string::npos) << missing.ErrorMessage();
}

// One row of the table: a document and the fragments that must all appear in its error message.
// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct BrokenCase {
  const char* name;
  const char* document;  // Prefabs/Broken.json
  std::vector<std::string> mustMention;
};
// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrokenCase; without it, failures would print the struct as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds GetParam() to the existing fixture without bringing in a second
// testing::Test base, as TestWithParam would.
class BrokenTemplate : public Documents, public testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTemplate, SaysWhatIsWrongAndLeavesNothingBehind) {
  // Written for every row, though only NestedGoodThenBroken places it: there a complete nested
  // template, probe included, precedes the broken node and has to be undone as well.
  Write("Prefabs/Good.json", R"({"$type": "Prefab", "components": [{"type": "TestProbe"}]})");
  Write("Prefabs/Broken.json", GetParam().document);
  engine::GameObject* parent = Create("Parent");
  // Counted after the parent is created, so the parent is part of both counts and a difference can
  // only come from the failed Make.
  const size_t objectsBefore = World().LiveObjectCount();
  const size_t componentsBefore = World().LiveComponentCount();
  auto made = Make("Prefabs/Broken", &parent->GetTransform());
  ASSERT_FALSE(made.Ok());
  const std::string& message = made.ErrorMessage();
  EXPECT_NE(message.find("Broken.json"), std::string::npos) << message;
  for (const std::string& m : GetParam().mustMention)
    EXPECT_NE(message.find(m), std::string::npos) << "'" << m << "' not in: " << message;
  EXPECT_EQ(World().LiveObjectCount(), objectsBefore);
  EXPECT_EQ(World().LiveComponentCount(), componentsBefore);
  EXPECT_EQ(parent->GetTransform().ChildCount(), 0u);
  // Several rows have a valid probe ahead of the mistake, such as the root's probe in
  // UnknownEnumName. An empty log shows that no component wakes until the whole template has been
  // built without error.
  EXPECT_TRUE(Probe::Log().empty()) << "a broken template woke " << Probe::Log().size() << " components";
  Tick(2);  // nothing left over runs or breaks later
  EXPECT_TRUE(Probe::Log().empty());
}

// Objects are named by their path from the root. A root without a name takes the file's, hence
// 'Broken/C', and a child whose name can't be read appears as 'GameObject'. In MalformedJson the
// colon is missing after "tag", on the third line of the text. UnknownComponentMember also expects
// "value", the valid member name, which the misspelt "valeu" does not contain. PlacesItself must
// end in an error and not in endless nesting.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenTemplate,
    testing::Values(
        BrokenCase{"MalformedJson", "{\n  \"name\": \"A\",\n  \"tag\" \"x\"\n}", {"line 3", "column"}},
        BrokenCase{"UnknownEnumName",
                   R"({"components": [{"type": "TestProbe"}], "children": [{"name": "C",
                       "components": [{"type": "TestProbe", "size": "Huge"}]}]})",
                   {"object 'Broken/C'", "component TestProbe", "member 'size'", "Small, Medium, Large"}},
        BrokenCase{"WrongType", R"({"name": "A", "components": [{"type": "TestProbe", "value": "five"}]})",
                   {"object 'A'", "member 'value'", "expected an integer"}},
        BrokenCase{"WrongNodeType", R"({"name": "A", "children": [{"name": "B", "position": [1, 2]}]})",
                   {"object 'A/B'", "member 'position'", "array of 3 numbers"}},
        BrokenCase{"UnknownComponentMember", R"({"components": [{"type": "TestProbe", "valeu": 1}]})",
                   {"component TestProbe", "unknown member 'valeu'", "value"}},
        BrokenCase{"UnknownNodeMember", R"({"name": "A", "children": [{"name": "B", "postion": [0, 0, 0]}]})",
                   {"object 'A/B'", "unknown member 'postion'"}},
        BrokenCase{"NodeNotAnObject", R"({"children": [{"name": "A"}, 3]})",
                   {"object 'Broken/GameObject'", "an object node"}},
        BrokenCase{"NameNotAString", R"({"children": [{"name": 4}]})", {"member 'name'"}},
        BrokenCase{"TemplatePathNotAString", R"({"children": [{"name": "X", "prefab": 3}]})",
                   {"object 'Broken/X'", "member 'prefab'", "a template path"}},
        BrokenCase{"MissingAsset",
                   R"({"components": [{"type": "TestProbe"}, {"type": "TestProbe", "settings": "Data/Gone"}]})",
                   {"member 'settings'", "Data/Gone"}},
        BrokenCase{"MissingTemplate", R"({"children": [{"name": "X", "prefab": "Prefabs/Gone"}]})",
                   {"member 'prefab'", "Prefabs/Gone"}},
        BrokenCase{"DanglingRef", R"({"components": [{"type": "TestProbe", "target": {"ref": "Nope/Child"}}]})",
                   {"member 'target'", "'Nope/Child'"}},
        BrokenCase{"RefToMissingComponent",
                   R"({"components": [{"type": "TestProbe", "peer": {"ref": "Plain"}}], "children": [{"name": "Plain"}]})",
                   {"member 'peer'", "'Plain'", "has no TestProbe"}},
        BrokenCase{"UnknownComponent", R"({"children": [{"name": "A", "components": [{"type": "Spinner"}]}]})",
                   {"object 'Broken/A'", "unknown component type 'Spinner'"}},
        BrokenCase{"NestedGoodThenBroken",
                   R"({"children": [{"prefab": "Prefabs/Good"}, {"name": "Z", "layer": "top"}]})",
                   {"object 'Broken/Z'", "member 'layer'"}},
        BrokenCase{"PlacesItself", R"({"children": [{"prefab": "Prefabs/Broken"}]})", {"places itself"}},
        BrokenCase{"RefRefusedShape", R"({"components": [{"type": "TestProbe", "target": "B"}]})",
                   {"member 'target'", "{\"ref\""}}),
    [](const auto& info) { return std::string(info.param.name); });

// Fine is valid and comes before Bad, so the failure has to take back an object that was already
// described correctly: the scene ends up with no roots and no probe has woken.
TEST_F(Documents, BrokenSceneLeavesTheSceneEmpty) {
  Write("Scenes/Bad.json", R"({"$type": "Scene", "objects": [
      {"name": "Fine", "components": [{"type": "TestProbe"}]},
      {"name": "Bad", "components": [{"type": "TestProbe", "size": "Tiny"}]}]})");
  engine::InstallSceneLoader(*engine);
  engine::Status s = World().LoadSceneNow("Bad");
  ASSERT_FALSE(s.Ok());
  EXPECT_NE(s.ErrorMessage().find("Scenes/Bad.json"), std::string::npos) << s.ErrorMessage();
  EXPECT_NE(s.ErrorMessage().find("object 'Bad'"), std::string::npos) << s.ErrorMessage();
  EXPECT_EQ(World().ActiveScene()->RootCount(), 0u);
  EXPECT_TRUE(Probe::Log().empty());
}

}  // namespace
