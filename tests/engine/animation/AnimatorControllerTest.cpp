// Animator controllers as assets: a sound one loads and drives every animator that names it; a
// missing or broken one is refused with an error naming the file and the member that is wrong.
#include "engine/animation/AnimatorController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/TypeRegistry.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Animator;
using engine::AnimatorController;

// Checks that a controller file can be loaded, shared by several animators and refused when it is
// wrong. SetUp writes one valid controller into a temporary directory and makes that directory the
// asset root. Load then fetches a controller by its path without the extension, and Make builds an
// object with an Animator from prefab text assembled in memory. Both return a Result, so the tests
// can look at the error text as well as the value.
class AnimatorControllerTest : public testing_support::EngineTest {
 protected:
  // Push starts at weight 0 and Hop leads to Jump, a state of Base; the first test relies on these
  // values. The base fixture is set up first because the lines after it work on the engine.
  void SetUp() override {
    EngineTest::SetUp();
    engine::RegisterAnimationTypes(engine::TypeRegistry::Global());
    dir.Write("Animators/Chara.json", R"({"$type": "AnimatorController",
        "layers": [{"name": "Base", "states": ["Idle", "Run", "Jump"]},
                   {"name": "Push", "states": ["Push"], "weight": 0, "stateLength": 2}],
        "triggerTransitions": [{"trigger": "Hop", "state": "Jump"}]})");
    engine->Of<engine::AssetDatabase>().SetRoot(dir.Str());
  }
  engine::Result<std::shared_ptr<AnimatorController>> Load(const std::string& path) {
    return engine->Of<engine::AssetDatabase>().LoadChecked<AnimatorController>(path);
  }
  // The argument is spliced into the component as raw JSON members after "type", so it must be one
  // or more "key": value pairs without surrounding braces.
  engine::Result<engine::GameObject*> Make(const std::string& animator) {
    const engine::Json root = engine::Json::parse(
        R"({"$type": "Prefab", "name": "Body", "components": [{"type": "Animator", )" + animator + "}]}", nullptr,
        false);
    // Parsing runs with exceptions off, so malformed text comes back as a discarded value and is
    // caught here.
    EXPECT_FALSE(root.is_discarded());
    const engine::Prefab prefab("Body", "Body.json", root);
    return engine::Instantiate(prefab);
  }
  testing_support::TempDir dir;
};

TEST_F(AnimatorControllerTest, AnimatorsThatNameTheControllerShareItsStatesAndTransitions) {
  auto controller = Load("Animators/Chara");
  ASSERT_TRUE(controller) << controller.ErrorMessage();
  EXPECT_EQ(controller.Value()->layers.size(), 2u);
  // Two rounds are needed: the second animator must start in Idle again although the first has
  // already moved to Jump, which shows that the asset is shared but the current state is not.
  for (int i = 0; i < 2; ++i) {
    auto made = Make(R"("controller": "Animators/Chara")");
    ASSERT_TRUE(made) << made.ErrorMessage();
    Animator* a = made.Value()->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Controller(), controller.Value());  // one asset for all of them
    EXPECT_EQ(a->LayerCount(), 2);
    EXPECT_EQ(a->CurrentState(0), "Idle");
    EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.0f);
    a->SetTrigger("Hop");
    // The transition is expected after one tick, so the state is read only after it.
    Tick();
    EXPECT_EQ(a->CurrentState(0), "Jump");
  }
  // Set in code, the same.
  Animator* b = Create("Other")->AddComponent<Animator>();
  // This animator comes from no prefab, so its states and layers can only come from the controller
  // set here. Push is index 1 because layers keep the order of the file.
  b->SetController(controller.Value());
  EXPECT_TRUE(b->Play("Run"));
  EXPECT_EQ(b->GetLayerIndex("Push"), 1);
}

// Each row is written to a file of its own, loaded, and expected to fail with every fragment
// listed in `said`. The order of the fragments within the message is not checked.
TEST_F(AnimatorControllerTest, MissingAndBrokenControllersAreRefusedNamingFileAndMember) {
  struct Case {
    const char* name;
    const char* text;  // nullptr: no file
    std::vector<std::string> said;
  } cases[] = {
      {"Missing", nullptr, {"Animators/Missing", "not found"}},
      {"NotJson", "{\"$type\": \"AnimatorController\", \"layers\": [", {"NotJson.json"}},
      {"NoLayers", R"({"$type": "AnimatorController", "layers": []})", {"NoLayers.json", "member 'layers'", "no layers"}},
      {"Unnamed", R"({"$type": "AnimatorController", "layers": [{"states": ["Idle"]}]})",
       {"Unnamed.json", "layers[0]", "no name"}},
      {"Empty", R"({"$type": "AnimatorController", "layers": [{"name": "Base", "states": []}]})",
       {"Empty.json", "'Base'", "no states"}},
      {"Twice", R"({"$type": "AnimatorController", "layers": [{"name": "Base", "states": ["Idle", "Run", "Idle"]}]})",
       {"Twice.json", "state 'Idle' is named twice"}},
      {"Heavy", R"({"$type": "AnimatorController", "layers": [{"name": "Base", "states": ["Idle"], "weight": 2}]})",
       {"Heavy.json", "weight", "outside 0..1"}},
      {"Instant",
       R"({"$type": "AnimatorController", "layers": [{"name": "Base", "states": ["Idle"], "stateLength": 0}]})",
       {"Instant.json", "stateLength must be above 0"}},
      {"Nowhere", R"({"$type": "AnimatorController", "layers": [{"name": "Base", "states": ["Idle"]}],
          "triggerTransitions": [{"trigger": "Hop", "state": "Jump"}]})",
       {"Nowhere.json", "triggerTransitions[0]", "no layer holds the state 'Jump'"}},
      {"NoTrigger", R"({"$type": "AnimatorController", "layers": [{"name": "Base", "states": ["Idle"]}],
          "triggerTransitions": [{"state": "Idle"}]})",
       {"NoTrigger.json", "no trigger"}},
      {"Misspelt", R"({"$type": "AnimatorController", "layer": []})", {"Misspelt.json", "unknown member 'layer'"}},
      {"OtherType", R"({"$type": "Material"})", {"OtherType"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = std::string("Animators/") + c.name;
    // A row without text writes nothing, which is how the Missing case gets its absent file.
    if (c.text) dir.Write(path + ".json", c.text);
    auto loaded = Load(path);
    ASSERT_FALSE(loaded);
    for (const std::string& part : c.said)
      EXPECT_NE(loaded.ErrorMessage().find(part), std::string::npos) << part << " in: " << loaded.ErrorMessage();
  }
  // An animator naming a broken controller, or a controller and layers of its own, is not made.
  auto broken = Make(R"("controller": "Animators/Twice")");
  // Uses Twice.json, which the loop above has written, so this has to stay after the loop. The
  // controller's own error must show through the prefab's.
  ASSERT_FALSE(broken);
  EXPECT_NE(broken.ErrorMessage().find("named twice"), std::string::npos) << broken.ErrorMessage();
  // Chara is a sound controller, so the refusal here comes from giving layers next to it.
  auto both = Make(R"("controller": "Animators/Chara", "layers": [{"name": "Base", "states": ["Idle"]}])");
  ASSERT_FALSE(both);
  EXPECT_NE(both.ErrorMessage().find("give one or the other"), std::string::npos) << both.ErrorMessage();
}

}  // namespace
