// DisableRenderersOnStart: at the start step every renderer on its object and on the active
// objects below it is disabled; inactive children and other objects keep theirs.
#include "game/framework/DisableRenderersOnStart.h"

#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

using DisableRenderersOnStartTest = testing_support::EngineTest;

TEST_F(DisableRenderersOnStartTest, HidesOwnAndActiveChildrensRenderersAtStart) {
  engine::GameObject* root = Create("Helpers");
  auto* own = root->AddComponent<engine::MeshRenderer>();
  engine::GameObject* child = Create("Child", &root->GetTransform());
  auto* line = child->AddComponent<engine::LineRenderer>();
  auto* grandchild = Create("Grandchild", &child->GetTransform())->AddComponent<engine::TrailRenderer>();
  engine::GameObject* hidden = Create("Hidden", &root->GetTransform());
  auto* inactive = hidden->AddComponent<engine::MeshRenderer>();
  hidden->SetActive(false);
  auto* outside = Create("Outside")->AddComponent<engine::MeshRenderer>();
  root->AddComponent<DisableRenderersOnStart>();

  EXPECT_TRUE(own->Enabled());  // nothing before the start step
  Tick();
  EXPECT_FALSE(own->Enabled());
  EXPECT_FALSE(line->Enabled());
  EXPECT_FALSE(grandchild->Enabled());
  EXPECT_TRUE(inactive->Enabled());
  EXPECT_TRUE(outside->Enabled());
}

}  // namespace
