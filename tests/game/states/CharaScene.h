// Shared set-up of the character tests: a fresh engine with a small stage of its own (two fields,
// the first carrying an initialised bridge to the second), known tuning (turning speed, pickup
// scores, a three-row level table) and one character object with mover, view and snowball, plus
// helpers that make blocks and step a state the way the physics step does.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/TrailRenderer.h"
#include "game/GameTypes.h"
#include "game/core/CharaModel.h"
#include "game/core/CharaView.h"
#include "game/core/Parameter.h"
#include "game/core/SnowBallView.h"
#include "game/core/StateArguments.h"
#include "game/framework/SEUtil.h"
#include "game/framework/VeskAudioManager.h"
#include "game/stage/BridgeGimmick.h"
#include "game/stage/FieldBlock.h"
#include "game/stage/StageManager.h"
#include "game/stage/StageTypes.h"
#include "game/AllTypes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace chara_tests {

// Seconds per physics step. OnUpdate takes no time argument, so the tests derive expected movement
// from this: 5 m/s gives 0.1 m per call.
constexpr float kStep = 0.02f;
// At kStep this is 0.06 rad per step, so a quarter turn (about 1.571) is complete on the 27th
// step.
constexpr float kRotateSpeed = 3.0f;  // radians per second
// Field 0: 20 wide (x in [-8, 8]), 40 deep; its bridge stands at z = 36 with the start trigger
// 0.5 ahead of it. Field 1 follows at z = 40 and is the last.
constexpr float kField0Depth = 40.0f;
// The field template repeats this 36, and the depth 40, as literals, so both places must change
// together. The bridge is 4 deep and so ends exactly where field 1 begins.
constexpr float kBridgeZ = 36.0f;
// Not zero, so a state that placed the character at world height 0 instead of the field's height
// would fail the position checks.
constexpr float kStageY = 1.5f;

// A derived fixture runs this SetUp before it initialises its state, because Arguments() hands
// over pointers that are null until then.
class CharaScene : public testing_support::EngineTest {
 protected:
  // The order matters: types and templates must exist before the stage is built from them, and the
  // character is made last, on a finished stage.
  void SetUp() override {
    EngineTest::SetUp();
    // The templates name their components by string, so the types have to be registered before any
    // prefab is loaded.
    RegisterAllTypes(engine::TypeRegistry::Global());
    SEUtil::ClearLastPlayedSETime();
    engine->Of<engine::AssetDatabase>().SetRoot(dir.Str());
    WriteTemplates();

    general = std::make_shared<GeneralData>();
    general->RotateSpeed = kRotateSpeed;
    // Indexed by block level: a level 2 block gives 3. The tests expect level -1 to give the first
    // entry and a level past the end to give the last.
    general->ItemScores = {1.0f, 2.0f, 3.0f};
    // At level 0 a step covers 0.1 m, so this 0.1 is earned after about 50 steps.
    general->PlayerMoveScore = 0.1f;
    general->PlayerMoveScoreDistance = 5.0f;
    table = std::make_shared<CharaParamData>();
    // The second value is the score at which a level starts: 10 gives level 1 at 6 m/s, and 30 or
    // more gives level 2 at 7 m/s.
    table->Datas = {Row(0, 0, 1, 5, {0, 6, -5}, {0, 2, 0}), Row(1, 10, 2, 6, {0, 8, -7}, {0, 3, 0}),
                    Row(2, 30, 4, 7, {0, 10, -9}, {0, 4, 0})};
    parameter = Create("Parameter")->AddComponent<Parameter>();
    parameter->SetGeneral(general);
    parameter->SetCharas(table);

    engine::Transform* stageRoot = &Create("StageRoot")->GetTransform();
    stageRoot->SetPosition({0, kStageY, 0});
    stage = Create("Stage")->AddComponent<StageManager>();
    stage->SetRoot(stageRoot);
    StageData data;
    data.Contents = {StageContentData{FieldName::Normal_20x15}, StageContentData{FieldName::Snow_01}};
    // The bridge takes its owner from this id list. It must contain the model's id, 1, or
    // NormalState ignores the start trigger.
    const engine::Status built = stage->Init(data, {1});
    // A failed assertion returns from this function at once, leaving the character and the model
    // unset.
    ASSERT_TRUE(built.Ok()) << built.ErrorMessage();

    MakeCharacter();
    model = std::make_shared<CharaModel>(1, 0);
    model->SetField(0);
  }

  static CharaParamDTO Row(int level, float score, float scale, float speed, glm::vec3 follow, glm::vec3 tracked) {
    CharaParamDTO row;
    row.Level = level;
    row.Score = score;
    row.SnowBallScale = scale;
    row.MoveSpeed = speed;
    row.FollowOffset = follow;
    row.TrackedObjectOffset = tracked;
    return row;
  }

  void WriteTemplates() {
    dir.Write("Prefabs/Field/Normal_20x15.json", R"({"$type": "Prefab", "name": "F0",
      "components": [{"type": "Field", "_width": 20, "_depth": 40}],
      "children": [{"name": "Bridge", "prefab": "Prefabs/Gimmick/NormalBrigde", "position": [0, 0, 36]}]})");
    dir.Write("Prefabs/Field/Snow_01.json", R"({"$type": "Prefab", "name": "F1",
      "components": [{"type": "Field", "_width": 16, "_depth": 30}]})");
    // The literal is split to insert bridgeType. In bridge space the start trigger covers z 0 to
    // 1, the deck 0 to 4 and the end trigger 4 to 4.5, just past the deck. The refs find children
    // by name, while the states react to the tags.
    dir.Write("Prefabs/Gimmick/NormalBrigde.json", std::string(R"({"$type": "Prefab", "name": "Bridge",
      "components": [{"type": ")") + bridgeType + R"(", "_gimmickType": "Bridge", "_depth": 4,
                      "_start": {"ref": "Start"}, "_end": {"ref": "End"}, "_endWall": {"ref": "EndWall"},
                      "_roadRoot": {"ref": "Road"}}],
      "children": [
        {"name": "Start", "tag": "GimmickStart", "position": [0, 0.5, 0.5],
         "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 1, 1]}]},
        {"name": "End", "tag": "GimmickEnd", "position": [0, 0.5, 4.25],
         "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 1, 0.5]}]},
        {"name": "EndWall", "position": [0, 1, 2],
         "components": [{"type": "BoxCollider", "size": [4, 2, 0.2]}]},
        {"name": "Road", "children": [{"name": "Deck", "position": [0, -0.1, 2], "scale": [4, 0.2, 4]}]}]})");
    dir.Write("Prefabs/Item/FieldBlock.json", R"({"$type": "Prefab", "name": "Block", "tag": "Block",
      "components": [{"type": "FieldBlock"}, {"type": "BoxCollider", "isTrigger": true}]})");
    dir.Write("Prefabs/Goal/NormalGoal.json", R"({"$type": "Prefab", "name": "Goal",
      "components": [{"type": "NormalGoal", "_depth": 5}],
      "children": [{"name": "Trigger", "tag": "Goal", "position": [0, 0.5, 2.5],
                    "components": [{"type": "BoxCollider", "isTrigger": true, "size": [20, 1, 5]}]}]})");
    dir.Write("Prefabs/BattleField/NormalBattleField.json", R"({"$type": "Prefab", "name": "Arena",
      "components": [{"type": "BattleField"}]})");
  }

  void MakeCharacter() {
    chara = Create("Chara");
    charaTransform = &chara->GetTransform();
    charaTransform->SetPosition({0, kStageY, 1});
    controller = chara->AddComponent<engine::CharacterController>();
    controller->SetCenter({0, 1, 0});
    controller->SetRadius(0.4f);

    engine::GameObject* body = Create("Body", charaTransform);
    anim = body->AddComponent<engine::Animator>();
    // Layer 0 holds the body poses the tests read by name. Push starts at weight 0, so a test sees
    // weight 1 only after a state has raised it.
    anim->SetLayers({engine::AnimatorLayerDesc{"Base", {"Idle", "Walk", "Run", "Circus", "Jump"}, 1.0f, 1.0f},
                     engine::AnimatorLayerDesc{"Push", {"Push"}, 0.0f, 1.0f}});
    engine::GameObject* ballObject = Create("Ball", charaTransform);
    ballObject->GetTransform().SetLocalPosition({0, 0.5f, 1.0f});
    engine::Transform* scaleRoot = &Create("Scale", &ballObject->GetTransform())->GetTransform();
    // Roll and Top are siblings under Scale: rolling the ball leaves its top point still, while
    // scaling by 4 lifts that point from 0.5 to 2 above the ball's centre.
    rollRoot = &Create("Roll", scaleRoot)->GetTransform();
    engine::Transform* top = &Create("Top", scaleRoot)->GetTransform();
    top->SetLocalPosition({0, 0.5f, 0});
    ball = ballObject->AddComponent<SnowBallView>();
    ball->SetParts(scaleRoot, rollRoot, top);
    trail = Create("Trail", charaTransform)->AddComponent<engine::TrailRenderer>();
    view = body->AddComponent<CharaView>();
    view->SetParts(anim, ball, trail);
  }

  // Reads the members at the time of the call, so a test that replaces the model must initialise a
  // state with fresh arguments.
  StateArguments Arguments() const { return StateArguments(model, view, controller, charaTransform); }

  // A block standing at `position` with its trigger, owned by `owner` (0: nobody set).
  FieldBlock* MakeBlock(int level, int owner, glm::vec3 position = {100, 0, 100}) {
    // The default position lies far outside both fields, so the block meets the character only
    // when a test passes its collider to OnEnter.
    engine::GameObject* o = Create("Block");
    o->SetTag("Block");
    o->GetTransform().SetPosition(position);
    FieldBlock* block = o->AddComponent<FieldBlock>();
    block->SetLevel(level);
    // Owner 0 skips Init, which leaves a block that no character may pick up.
    if (owner != 0) block->Init(owner);
    engine::BoxCollider* box = o->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    return block;
  }
  // The component's object must already have a collider, since the result is dereferenced
  // unchecked.
  static engine::Collider& ColliderOf(engine::Component* component) {
    return *component->GetGameObject().GetComponent<engine::Collider>();
  }
  // The field-0 bridge and its parts.
  BridgeGimmick* Bridge() const { return stage->FieldAt(0)->GetComponentInChildren<BridgeGimmick>(); }
  // Takes the child's name, "Start" or "End", not its tag, and uses field 0's bridge even when the
  // model is on field 1.
  engine::Collider& BridgeTrigger(const char* name) const {
    return *Bridge()->GetGameObject().FindChild(name)->GetComponent<engine::Collider>();
  }

  glm::vec3 Position() const { return charaTransform->Position(); }
  glm::vec3 Forward() const { return charaTransform->Forward(); }

  // The component type of the template's bridge (a subclass fixture may pick another before SetUp).
  std::string bridgeType = "BridgeGimmick";
  // Lives as long as the fixture, so tests can add further assets, such as materials, after SetUp.
  testing_support::TempDir dir;
  // Shared with the parameter object, so a test can change the tuning after the state was
  // initialised and the state sees it.
  std::shared_ptr<GeneralData> general;
  std::shared_ptr<CharaParamData> table;
  Parameter* parameter = nullptr;
  StageManager* stage = nullptr;
  // This and the component pointers below do not own their objects; once a test destroys the
  // character they must not be used.
  engine::GameObject* chara = nullptr;
  engine::Transform* charaTransform = nullptr;
  engine::CharacterController* controller = nullptr;
  engine::Animator* anim = nullptr;
  SnowBallView* ball = nullptr;
  engine::Transform* rollRoot = nullptr;
  engine::TrailRenderer* trail = nullptr;
  CharaView* view = nullptr;
  std::shared_ptr<CharaModel> model;
};

}  // namespace chara_tests
