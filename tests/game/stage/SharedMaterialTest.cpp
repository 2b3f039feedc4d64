// Renderers made from one shipped template draw the template's material itself, not a list of
// their own: one renderer taking its own instance and recolouring it leaves every other copy, and
// the asset, as they were.
#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/render/MeshRenderer.h"
#include "tests/game/stage/StageFixture.h"

namespace {

class SharedMaterial : public stage_tests::StageTest {};

engine::MeshRenderer* BodyRenderer(engine::GameObject& block) {
  return block.GetComponentInChildren<engine::MeshRenderer>(true);
}

TEST_F(SharedMaterial, CopiesShareTheAssetUntilOneTakesItsOwnInstance) {
  std::vector<engine::GameObject*> blocks;
  for (int i = 0; i < 3; ++i) {
    auto made = engine::Instantiate("Prefabs/Item/FieldBlock");
    ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
    blocks.push_back(made.Value());
  }
  engine::MeshRenderer* first = BodyRenderer(*blocks[0]);
  ASSERT_NE(first, nullptr);
  engine::Material* asset = first->FirstMaterial();
  ASSERT_NE(asset, nullptr);
  const glm::vec4 assetColor = asset->Color();
  for (engine::GameObject* b : blocks) {
    engine::MeshRenderer* r = BodyRenderer(*b);
    EXPECT_EQ(r->FirstMaterial(), asset);
    EXPECT_EQ(r->MaterialCount(), 1u);
    EXPECT_EQ(r->MaterialForSubMesh(3), asset);  // past the end: the last (only) slot
  }

  engine::MeshRenderer* second = BodyRenderer(*blocks[1]);
  std::shared_ptr<engine::Material> own = second->GetMaterial();
  ASSERT_NE(own.get(), asset);
  own->SetColor({0.1f, 0.2f, 0.3f, 1.0f});
  EXPECT_EQ(second->FirstMaterial(), own.get());
  EXPECT_EQ(second->MaterialCount(), 1u);
  EXPECT_EQ(second->GetMaterial(), own);  // made once

  EXPECT_EQ(asset->Color(), assetColor);
  for (engine::GameObject* b : {blocks[0], blocks[2]}) {
    engine::MeshRenderer* r = BodyRenderer(*b);
    EXPECT_EQ(r->FirstMaterial(), asset);
    ASSERT_EQ(r->SharedMaterials().size(), 1u);  // the list, made when asked for, is the same slot
    EXPECT_EQ(r->SharedMaterials()[0].get(), asset);
    EXPECT_EQ(r->SharedMaterialAt(0).get(), asset);
  }
  // Assigning the asset back drops the instance; the others were never touched.
  second->SetSharedMaterial(first->SharedMaterial());
  EXPECT_EQ(second->FirstMaterial(), asset);
}

}  // namespace
