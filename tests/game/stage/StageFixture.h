// Shared set-up of the stage tests: a fresh engine with every type the stage's templates name
// registered, an asset root of the test's own (a temp dir) or the shipped assets, and small
// template writers for the pieces a test needs.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "game/GameTypes.h"
#include "game/core/Parameter.h"
#include "game/framework/SEUtil.h"
#include "game/framework/VeskAudioManager.h"
#include "game/stage/StageTypes.h"
#include "game/AllTypes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace stage_tests {

class StageTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterAllTypes(engine::TypeRegistry::Global());
    SEUtil::ClearLastPlayedSETime();
  }
  engine::AssetDatabase& Db() { return engine->Of<engine::AssetDatabase>(); }
  // Assets come from the test's own folder from now on.
  void UseTempAssets() { Db().SetRoot(dir.Str()); }
  void Write(const std::string& path, const std::string& text) { dir.Write(path, text); }

  // A block template: level, optional decorative snowball child and trigger tagged "Block".
  void WriteBlock(const std::string& path, int level, bool snowBall = false) {
    std::string fields = "\"type\": \"FieldBlock\", \"_level\": " + std::to_string(level);
    std::string children;
    if (snowBall) {
      fields += ", \"_snowBall\": {\"ref\": \"Ball\"}";
      children = ", \"children\": [{\"name\": \"Ball\"}]";
    }
    Write(path + ".json", "{\"$type\": \"Prefab\", \"name\": \"Block\", \"tag\": \"Block\", \"components\": [{" +
                              fields + "}, {\"type\": \"BoxCollider\", \"isTrigger\": true}]" + children + "}");
  }
  // A field template `depth` deep and `width` wide with a block container of `gridW` x `gridD`.
  void WriteField(const std::string& path, float width, float depth, int gridW = 0, int gridD = 0) {
    Write(path + ".json",
          "{\"$type\": \"Prefab\", \"name\": \"F\", \"components\": [{\"type\": \"Field\", \"_width\": " +
              std::to_string(width) + ", \"_depth\": " + std::to_string(depth) +
              ", \"_blockContainer\": {\"ref\": \"Blocks\"}}], \"children\": [{\"name\": \"Blocks\", "
              "\"components\": [{\"type\": \"FieldBlockContainer\", \"_width\": " +
              std::to_string(gridW) + ", \"_depth\": " + std::to_string(gridD) + "}]}]}");
  }
  void WriteGoal(const std::string& path) {
    Write(path + ".json", R"({"$type": "Prefab", "name": "G", "components": [{"type": "NormalGoal", "_depth": 5}],
      "children": [{"name": "Trigger", "tag": "Goal", "components": [{"type": "BoxCollider", "isTrigger": true}]}]})");
  }
  void WriteArena(const std::string& path) {
    Write(path + ".json", R"({"$type": "Prefab", "name": "A",
      "components": [{"type": "BattleField", "_playerStandPoint": {"ref": "Stand"}, "_enemy": {"ref": "Enemy"}}],
      "children": [{"name": "Stand", "position": [1, 0, 3]},
                   {"name": "Enemy", "components": [{"type": "BattleEnemy"}, {"type": "CharacterController"}]}]})");
  }

  // A parameter singleton with its general data, for code that reads Parameter::I()->General().
  std::shared_ptr<GeneralData> MakeParameter() {
    auto general = std::make_shared<GeneralData>();
    Parameter* parameter = Create("Parameter")->AddComponent<Parameter>();
    parameter->SetGeneral(general);
    return general;
  }

  testing_support::TempDir dir;
};

}  // namespace stage_tests
