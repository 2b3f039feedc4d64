// The shipped road sample scene, headless: pushing the stick walks the sample walker off its
// first ground, and the road it lays there is a built mesh along its path.
#include <gtest/gtest.h>

#include "engine/animation/AnimationTypes.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/scripted/ScriptedInputBackend.h"
#include "engine/path/PathTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiTypes.h"
#include "engine/camera/CameraTypes.h"
#include "game/road/RoadMeshDrawer2.h"
#include "game/road/RoadSampleChara.h"
#include "game/road/RoadTypes.h"
#include "game/AllTypes.h"
#include "tests/support/EngineFixture.h"

namespace {

class RoadSampleSceneTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    RegisterAllTypes(engine::TypeRegistry::Global());
    EngineTest::SetUp();
    engine::InstallSceneLoader(*engine);
  }
};

TEST_F(RoadSampleSceneTest, WalkingOffTheGroundLaysARoadMesh) {
  const engine::Status loaded = World().LoadSceneNow("RoadSample");
  ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
  auto* walker = World().FindFirstObjectByType<RoadSample::Chara>();
  ASSERT_NE(walker, nullptr);
  ASSERT_NE(walker->GetJoystick(), nullptr);
  ASSERT_NE(walker->GetRoadMeshDrawer(), nullptr);
  Tick(3);
  EXPECT_TRUE(walker->IsGround());
  EXPECT_EQ(walker->GetAnim()->CurrentState(), "Idle");

  engine::ScriptedInputBackend& script = engine->Of<engine::Input>().Scripted();
  script.TouchDown(1, {270, 300});
  Tick();
  script.TouchMove(1, {270, 420});
  // The first ground reaches 5 m ahead: about one second of walking at 5 m/s.
  int frames = 0;
  while (walker->IsGround() && frames < 180) {
    Tick();
    ++frames;
  }
  ASSERT_FALSE(walker->IsGround());
  EXPECT_EQ(walker->GetAnim()->CurrentState(), "Run");
  Tick(30);
  ASSERT_GE(walker->Points().size(), 3u);
  RoadMeshDrawer2* drawer = walker->GetRoadMeshDrawer();
  ASSERT_NE(drawer->GetMesh(), nullptr);
  EXPECT_FALSE(drawer->GetMesh()->vertices.empty());
  ASSERT_NE(drawer->MeshHolder(), nullptr);
  EXPECT_NEAR(drawer->Path()->positions.back().z, walker->Points().back().z, 1e-3f);
  EXPECT_GT(walker->Points().back().z, 5.0f);
}

}  // namespace
