// Compiled templates against the document builder: the same objects (every value, references into
// each copy's own tree), the same error text for broken documents, and the nesting limit held by
// both without a deep stack (at the limit, just past it, far past it).
#include <gtest/gtest.h>

#include <string>

#include "TestTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/CompiledPrefab.h"
#include "engine/assets/DocumentBuilder.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Limits.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TreeSnapshot.h"

namespace {

// Runs the same prefab documents through DocumentBuilder and through CompiledPrefab and compares
// the outcomes, with the builder's result as the expected one. Accepted documents are compared as
// tree text, refused ones by error message, and generated chains of objects probe the nesting
// limit. Each test writes its files below a temporary asset root, loads the prefab from there and
// hands it to both paths. The two error helpers discard what they build, so the tests can check
// that no live component remains.
class Compiled : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    asset_tests::RegisterTestTypes();
    Db().SetRoot(dir.Str());
    // The log is reached through a static call and not through the fixture, so entries of earlier
    // tests are dropped here.
    asset_tests::Probe::Log().clear();
  }
  engine::AssetDatabase& Db() { return engine->Of<engine::AssetDatabase>(); }
  void Write(const std::string& path, const std::string& text) { dir.Write(path, text); }
  // A failed load is recorded as a test failure and gives null, so callers assert on the pointer
  // before using it.
  std::shared_ptr<engine::Prefab> Load(const std::string& path) {
    auto prefab = Db().LoadChecked<engine::Prefab>(path);
    EXPECT_TRUE(prefab.Ok()) << prefab.ErrorMessage();
    return prefab.Ok() ? prefab.Value() : nullptr;
  }
  // The builder's error for the template at `path` ("" when it builds); nothing is left behind.
  std::string BuilderError(const engine::Prefab& prefab) {
    engine::DocumentBuilder builder(World(), Db());
    engine::GameObject* made = nullptr;
    engine::Status s = builder.BuildPrefab(prefab, nullptr, nullptr, made);
    // Runs after failed builds as well as successful ones, before the status is turned into text.
    // `made` starts as null, so a build that fails without setting it passes null here.
    World().DiscardSuspended(made);
    return s ? std::string() : s.ErrorMessage();
  }
  // The compiled path's error: compiling, else building ("" when both succeed).
  std::string CompiledError(const engine::Prefab& prefab) {
    auto compiled = engine::CompiledPrefab::Compile(prefab, Db());
    if (!compiled) return compiled.ErrorMessage();
    // Compile can succeed and still return no template. This text makes such a case differ from
    // both "" and a builder error, so the comparison fails instead of passing unnoticed.
    if (!compiled.Value()) return "(left to the builder)";
    engine::GameObject* made = nullptr;
    engine::Status s = compiled.Value()->Build(World(), nullptr, nullptr, made);
    World().DiscardSuspended(made);
    return s ? std::string() : s.ErrorMessage();
  }
  testing_support::TempDir dir;
};

struct Document {
  // Also used as the suffix of the test's name, so it must be unique within its table and hold
  // only letters and digits.
  const char* name;
  const char* text;  // Prefabs/T.json; Prefabs/Part.json is a small template with a reference
};
// GoogleTest finds this overload through the argument's type and prints the case name instead of
// the struct's bytes.
void PrintTo(const Document& d, std::ostream* os) { *os << d.name; }

// `target` names the child Core, so a document that places this template twice has one such
// reference to resolve in each placement.
constexpr const char* kPart = R"({"$type": "Prefab", "name": "Part", "tag": "Block", "position": [0, 0.5, 0],
    "components": [{"type": "TestProbe", "value": 2, "target": {"ref": "Core"}, "list": [null, {"ref": ""}]}],
    "children": [{"name": "Core", "layer": 4}]})";

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class SameObjects : public Compiled, public testing::WithParamInterface<Document> {};

TEST_P(SameObjects, AsTheBuilderInEveryValueAndReference) {
  Write("Prefabs/Part.json", kPart);
  // Read by the MembersAndPose row, whose probe names Data/Fast as its settings.
  Write("Data/Fast.json", R"({"$type": "TestSettings", "speed": 9})");
  Write("Prefabs/T.json", GetParam().text);
  auto prefab = Load("Prefabs/T");
  ASSERT_TRUE(prefab);
  auto compiled = engine::CompiledPrefab::Compile(*prefab, Db());
  ASSERT_TRUE(compiled.Ok()) << compiled.ErrorMessage();
  // A null template would mean that compiling was declined, leaving nothing to compare with the
  // builder.
  ASSERT_NE(compiled.Value(), nullptr);

  engine::GameObject* built = nullptr;
  engine::DocumentBuilder builder(World(), Db());
  ASSERT_TRUE(builder.BuildPrefab(*prefab, nullptr, nullptr, built).Ok());
  // The three trees stand in one world and get different root names. Their texts must still be
  // equal, which can only hold if TreeText leaves the root's own name out.
  built->SetName("FromBuilder");
  // Two copies from one instruction list: each one's references point into its own tree.
  engine::GameObject* first = nullptr;
  engine::GameObject* second = nullptr;
  ASSERT_TRUE(compiled.Value()->Build(World(), nullptr, nullptr, first).Ok());
  ASSERT_TRUE(compiled.Value()->Build(World(), nullptr, nullptr, second).Ok());
  first->SetName("FirstCopy");
  second->SetName("SecondCopy");
  const engine::TypeRegistry& registry = Db().Registry();
  // The builder's tree is the reference for both copies; the copies are not compared with each
  // other directly.
  const std::string expected = testing_support::TreeText(*built, registry);
  EXPECT_EQ(testing_support::TreeText(*first, registry), expected);
  EXPECT_EQ(testing_support::TreeText(*second, registry), expected);
}

// References has two children of B named Deep, so both paths must choose the same one for
// "B/Deep". NestedWithOverrides renames its second placement, so "Second/Core" has to be looked up
// by the new name, and it adds a component and a child to what the template brings.
INSTANTIATE_TEST_SUITE_P(
    Table, SameObjects,
    testing::Values(
        Document{"MembersAndPose", R"({"$type": "Prefab", "name": "Box", "tag": "Block", "layer": 3, "active": false,
            "position": [1, 2, 3], "rotation": [10, 90, -5], "scale": [2, 1, 0.5],
            "components": [{"type": "TestProbe", "value": 5, "size": "Large", "settings": "Data/Fast"},
                           {"type": "TestMarker", "enabled": false}],
            "children": [{"name": "Lid", "position": [0, 1, 0], "active": false}, {}]})"},
        Document{"References", R"({"$type": "Prefab", "name": "Pair",
            "components": [{"type": "TestProbe", "target": {"ref": "B/Deep"}, "targetTransform": {"ref": ""},
                            "peer": {"ref": "B"}, "list": [{"ref": "B"}, null, {"ref": "B/Deep"}]}],
            "children": [{"name": "B", "components": [{"type": "TestProbe", "peer": {"ref": "."}, "target": null}],
                          "children": [{"name": "Deep"}, {"name": "Deep", "tag": "Second"}]}]})"},
        Document{"NestedWithOverrides", R"({"$type": "Prefab", "name": "Row",
            "components": [{"type": "TestProbe", "target": {"ref": "Second/Core"}, "peer": {"ref": "Second"}}],
            "children": [{"prefab": "Prefabs/Part"},
                         {"prefab": "Prefabs/Part", "name": "Second", "position": [2, 0, 0], "tag": "Other",
                          "components": [{"type": "TestMarker"}], "children": [{"name": "Extra"}]}]})"},
        Document{"RootIsATemplate", R"({"$type": "Prefab", "prefab": "Prefabs/Part", "layer": 1,
            "components": [{"type": "TestProbe", "target": {"ref": "Core"}}]})"}),
    [](const auto& info) { return std::string(info.param.name); });

class SameErrors : public Compiled, public testing::WithParamInterface<Document> {};

// The builder's message is taken first and the compiled path must repeat it exactly, whether the
// error appears while compiling or while building.
TEST_P(SameErrors, AsTheBuilderWordForWord) {
  Write("Prefabs/Part.json", kPart);
  Write("Prefabs/T.json", GetParam().text);
  auto prefab = Load("Prefabs/T");
  ASSERT_TRUE(prefab);
  const std::string expected = BuilderError(*prefab);
  // Without this check a document that both paths accept would pass, as two empty strings are
  // equal.
  ASSERT_FALSE(expected.empty()) << "the builder accepts this document";
  EXPECT_NE(expected.find("T.json"), std::string::npos) << expected;
  EXPECT_EQ(CompiledError(*prefab), expected);
  // Both failed attempts are over by now, so a component still alive would have been left by one
  // of them.
  EXPECT_EQ(World().LiveComponentCount(), 0u);
}

// The misspellings "postion" and "valeu" are the errors under test and must stay. PlacesItself
// works because each row is saved as Prefabs/T, so its child places the very file it is in.
// BrokenInsideNested puts the wrong value on the placement, not in the template.
INSTANTIATE_TEST_SUITE_P(
    Table, SameErrors,
    testing::Values(
        Document{"UnknownNodeMember", R"({"name": "A", "children": [{"name": "B", "postion": [0, 0, 0]}]})"},
        Document{"WrongNodeValue", R"({"name": "A", "children": [{}, {"name": "B", "scale": [1, 2]}]})"},
        Document{"ChildrenNotAList", R"({"name": "A", "children": {"name": "B"}})"},
        Document{"ChildNotAnObject", R"({"name": "A", "children": [3]})"},
        Document{"ComponentsNotAList", R"({"components": {"type": "TestProbe"}})"},
        Document{"ComponentWithoutType", R"({"components": [{"type": "TestProbe"}, {"value": 1}]})"},
        Document{"UnknownComponent", R"({"children": [{"name": "A", "components": [{"type": "Spinner"}]}]})"},
        Document{"UnknownComponentMember", R"({"components": [{"type": "TestProbe", "valeu": 1}]})"},
        Document{"WrongFieldType", R"({"components": [{"type": "TestProbe", "enabled": true, "value": "five"}]})"},
        Document{"WrongEnabled", R"({"components": [{"type": "TestProbe", "enabled": 1}]})"},
        Document{"MissingAsset", R"({"components": [{"type": "TestProbe", "settings": "Data/Gone"}]})"},
        Document{"DanglingRef", R"({"children": [{"name": "A",
            "components": [{"type": "TestProbe", "list": [null, {"ref": "A/Nope"}]}]}]})"},
        Document{"RefToMissingComponent", R"({"components": [{"type": "TestProbe", "peer": {"ref": "Plain"}}],
            "children": [{"name": "Plain"}]})"},
        Document{"BrokenInsideNested", R"({"children": [{"prefab": "Prefabs/Part", "layer": "top"}]})"},
        Document{"MissingTemplate", R"({"children": [{"name": "X", "prefab": "Prefabs/Gone"}]})"},
        Document{"TemplatePathNotAString", R"({"children": [{"name": "X", "prefab": 7}]})"},
        Document{"PlacesItself", R"({"children": [{"prefab": "Prefabs/T"}]})"}),
    [](const auto& info) { return std::string(info.param.name); });

// A template of `levels` objects, each the only child of the one above it; `leaf` goes into the
// deepest object's members.
std::string Chain(int levels, const std::string& leaf = "") {
  // The loop adds levels - 1 objects named L, and the return adds Leaf below them and Top above.
  // Chain(3) thus nests Top, L, L, Leaf, four deep, which is why callers pass the wanted depth
  // minus one.
  std::string open, close;
  for (int i = 1; i < levels; ++i) {
    open += R"({"name": "L", "children": [)";
    close += "]}";
  }
  // `leaf` is inserted as raw JSON members after the name, so it needs no leading comma of its
  // own.
  return R"({"$type": "Prefab", "name": "Top", "children": [)" + open + R"({"name": "Leaf")" +
         (leaf.empty() ? "" : ", " + leaf) + "}" + close + "]}";
}

struct NestingCase {
  const char* name;
  int levels;       // of T's own objects (its root is level 1)
  int nestedLevels; // 0: none; else T's deepest object places Prefabs/Deep with this many levels
  bool builds;
};
void PrintTo(const NestingCase& c, std::ostream* os) { *os << c.name; }

class Nesting : public Compiled, public testing::WithParamInterface<NestingCase> {};

// Checks each depth three ways: the builder and the compiled path must give the same text, and
// Instantiate by path must succeed exactly when the case says so.
TEST_P(Nesting, IsBoundedWithTheSameErrorInBothPaths) {
  const NestingCase& c = GetParam();
  if (c.nestedLevels > 0) {
    Write("Prefabs/Deep.json", Chain(c.nestedLevels - 1));
    // The deepest object of T and the root of Deep are one object, so the total depth is levels +
    // nestedLevels - 1. With kLimit - 99 and 100 that is kLimit, which still builds; with kLimit -
    // 98 it is one more.
    Write("Prefabs/T.json", Chain(c.levels - 1, R"("prefab": "Prefabs/Deep")"));
  } else {
    Write("Prefabs/T.json", Chain(c.levels - 1));
  }
  auto prefab = Db().LoadChecked<engine::Prefab>("Prefabs/T");
  if (!prefab) {  // a loader refusing the document for its depth is as good
    EXPECT_FALSE(c.builds) << prefab.ErrorMessage();
    return;
  }
  const std::string builder = BuilderError(*prefab.Value());
  EXPECT_EQ(CompiledError(*prefab.Value()), builder);
  auto made = engine::Instantiate("Prefabs/T");
  EXPECT_EQ(made.Ok(), c.builds) << (made.Ok() ? std::string() : made.ErrorMessage());
  if (c.builds) {
    EXPECT_TRUE(builder.empty()) << builder;
    return;
  }
  EXPECT_NE(builder.find("deeper than " + std::to_string(engine::Limits::kMaxObjectNesting) + " levels"),
            std::string::npos)
      << builder;
  // The file named is the one where the limit is crossed: the template when there is one,
  // otherwise T itself.
  EXPECT_NE(builder.find(c.nestedLevels > 0 ? "Deep.json" : "T.json"), std::string::npos) << builder;
  EXPECT_LT(builder.size(), 400u) << "the error shows the ends of the path, not hundreds of names";
  EXPECT_EQ(World().LiveComponentCount(), 0u);
}

// Taken from the engine's constant so that the cases move with it. It must be at least 101: Chain
// writes at least Top and Leaf, so kLimit - 99 cannot be below 2.
constexpr int kLimit = engine::Limits::kMaxObjectNesting;
INSTANTIATE_TEST_SUITE_P(Table, Nesting,
                         testing::Values(NestingCase{"AtTheLimit", kLimit, 0, true},
                                         NestingCase{"JustPast", kLimit + 1, 0, false},
                                         NestingCase{"FarPast", 50000, 0, false},
                                         NestingCase{"AtTheLimitThroughATemplate", kLimit - 99, 100, true},
                                         NestingCase{"PastThroughATemplate", kLimit - 98, 100, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
