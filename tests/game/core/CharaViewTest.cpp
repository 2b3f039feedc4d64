// CharaView: defaults recorded in Init, the trail widening with the ball, the pushing layer while
// running with a snowball, standing on the ball for the goal run, and running states continuing.
#include "game/core/CharaView.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/AnimationTypes.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "game/core/CharaTypes.h"
#include "game/core/CharacterAnimator.h"
#include "game/core/Parameter.h"
#include "tests/support/EngineFixture.h"

namespace {

// Rounds each component to three decimals so that positions composed through parent transforms can
// be compared with EXPECT_EQ: 11.25001 and 11.25 both give 11.25.
glm::vec3 Near(const glm::vec3& v) { return glm::round(v * 1000.0f) / 1000.0f; }

// Builds a character by hand before each test: a body with the animator and the view, a ball and a
// trail, all under an object at (2, 0, 10). The view is wired but not initialised, so a test that
// uses it calls Init first, after any change to the parameter table.
class CharaViewTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    parameter = Create("Parameter")->AddComponent<Parameter>();
    SetRow0Scale(1.0f);

    engine::GameObject* chara = Create("Chara");
    chara->GetTransform().SetPosition({2, 0, 10});
    engine::GameObject* body = Create("Body", &chara->GetTransform());
    body->GetTransform().SetLocalPosition({0, 0.1f, -0.5f});
    anim = body->AddComponent<engine::Animator>();
    // The Push layer starts at weight 0, so a weight of 1 seen later has to come from the view's
    // Play.
    anim->SetLayers({engine::AnimatorLayerDesc{"Base", {"Idle", "Walk", "Run", "Circus", "Jump"}, 1.0f, 1.0f},
                     engine::AnimatorLayerDesc{"Push", {"Push"}, 0.0f, 1.0f}});

    engine::GameObject* ballObject = Create("Ball", &chara->GetTransform());
    ballObject->GetTransform().SetLocalPosition({0, 0.5f, 1.0f});
    engine::Transform* scaleRoot = &Create("Scale", &ballObject->GetTransform())->GetTransform();
    engine::Transform* top = &Create("Top", scaleRoot)->GetTransform();
    // The top point hangs under the scale root, so it moves as the ball grows. At scale 1 its
    // world position is (2, 0.5 + 0.5, 10 + 1 + 0.25) = (2, 1, 11.25); at scale 2 its depth would
    // be 10 + 1 + 0.5 = 11.5.
    top->SetLocalPosition({0, 0.5f, 0.25f});
    ball = ballObject->AddComponent<SnowBallView>();
    // One transform serves as both scale root and rotate root here; the template test further down
    // uses separate ones.
    ball->SetParts(scaleRoot, scaleRoot, top);

    engine::GameObject* trailObject = Create("Trail", &chara->GetTransform());
    trailObject->GetTransform().SetLocalScale({0.5f, 1, 1});
    trailObject->GetTransform().SetLocalPosition({0.3f, 0.05f, 0});
    trail = trailObject->AddComponent<engine::TrailRenderer>();

    view = body->AddComponent<CharaView>();
    view->SetParts(anim, ball, trail);
  }
  // Replaces the whole table with a single level 0 row. The view takes its default ball size from
  // that row in Init, so a new scale needs another Init to count.
  void SetRow0Scale(float scale) {
    auto table = std::make_shared<CharaParamData>();
    CharaParamDTO row;
    row.Level = 0;
    row.SnowBallScale = scale;
    table->Datas = {row};
    parameter->SetCharas(table);
  }

  Parameter* parameter = nullptr;
  engine::Animator* anim = nullptr;
  SnowBallView* ball = nullptr;
  engine::TrailRenderer* trail = nullptr;
  CharaView* view = nullptr;
};

TEST_F(CharaViewTest, TrailWidensInProportionToTheBall) {
  view->Init(1);
  EXPECT_FLOAT_EQ(view->DefaultTrailScaleX(), 0.5f);
  EXPECT_FLOAT_EQ(view->DefaultSnowBallSize(), 1.0f);
  // The new width is the default width times the new size over the default size: 0.5 * 2 / 1 = 1.
  // It must be there at once, whereas the ball's own scale is checked only after 0.3 seconds have
  // run.
  view->ChangeSnowBallSize(2.0f);
  EXPECT_FLOAT_EQ(trail->GetTransform().LocalScale().x, 1.0f);
  // The trail moves to the top point's depth as it was before the ball grew.
  const glm::vec3 trailAt = trail->GetTransform().Position();
  // Only the depth follows the top point, from 10 to 11.25; x stays at 2 + 0.3 and y at 0.05, the
  // trail's own place.
  EXPECT_FLOAT_EQ(trailAt.z, 11.25f);
  EXPECT_FLOAT_EQ(trailAt.x, 2.3f);
  EXPECT_FLOAT_EQ(trailAt.y, 0.05f);
  RunSeconds(0.3);
  EXPECT_FLOAT_EQ(ball->ScaleRoot()->LocalScale().x, 2.0f);
}

TEST_F(CharaViewTest, DefaultBallSizeFallsBackToOne) {
  // A missing row, 0 and -3 all give 1. The default size is the divisor in the trail width, so a 0
  // let through would make the width infinite.
  struct Case {
    bool hasRow;
    float row0Scale;
    float expected;
  } cases[] = {{true, 2.0f, 2.0f}, {false, 0.0f, 1.0f}, {true, 0.0f, 1.0f}, {true, -3.0f, 1.0f}};
  for (const Case& c : cases) {
    if (c.hasRow)
      SetRow0Scale(c.row0Scale);
    else
      parameter->SetCharas(std::make_shared<CharaParamData>());
    view->Init(1);
    EXPECT_FLOAT_EQ(view->DefaultSnowBallSize(), c.expected) << c.hasRow << " " << c.row0Scale;
    view->ChangeSnowBallSize(4.0f);
    EXPECT_FLOAT_EQ(trail->GetTransform().LocalScale().x, 0.5f * 4.0f / c.expected);
    // Puts the authored width back before the next Init records it. Without this the first case
    // would leave 0.5 * 4 / 2 = 1 as the default, and the second would get 4 instead of the
    // expected 2.
    trail->GetTransform().SetLocalScale({0.5f, 1, 1});
  }
}

TEST_F(CharaViewTest, RunningWithASnowballBlendsThePushingPose) {
  view->Init(1);
  // The order matters: the first case raises the weight to 1, so the second shows that Play also
  // lowers it again rather than leaving it as it was.
  struct Case {
    const char* state;
    bool hasSnowBall;
    float pushWeight;
  } cases[] = {{"Run", true, 1.0f}, {"Run", false, 0.0f}, {"Idle", true, 0.0f}, {"Walk", true, 0.0f}};
  for (const Case& c : cases) {
    view->Play(c.state, c.hasSnowBall, false);
    EXPECT_EQ(anim->CurrentState(0), c.state);
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(1), c.pushWeight) << c.state << " " << c.hasSnowBall;
    EXPECT_TRUE(anim->IsPlaying("Push"));  // the layer keeps its state; its weight hides it
  }
}

TEST_F(CharaViewTest, PlayingEveryStepLetsTheStateContinue) {
  view->Init(1);
  // Thirty steps add up to half a second. If Play restarted a state that is already running, both
  // layers would show about one step's time, 1/60 s, instead of 0.5.
  for (int i = 0; i < 30; ++i) {
    view->Play("Run", true, false);
    Tick();
  }
  EXPECT_NEAR(anim->StateTime(0), 0.5f, 1e-4);
  EXPECT_NEAR(anim->StateTime(1), 0.5f, 1e-4);
}

TEST_F(CharaViewTest, CircusStandsTheBodyOnTheBallAndBack) {
  view->Init(1);
  const glm::vec3 own = view->GetTransform().LocalPosition();
  // The third argument puts the body on the ball within the call itself, with no tick in between.
  view->Play("Idle", false, true);
  EXPECT_EQ(Near(view->GetTransform().Position()), Near(ball->TopPoint()->Position()));
  EXPECT_EQ(Near(view->GetTransform().Position()), Near(glm::vec3(2, 1, 11.25f)));
  view->SetCircusPos(false);
  // Compared without rounding: leaving the ball has to restore the body's own local position
  // exactly.
  EXPECT_EQ(view->GetTransform().LocalPosition(), own);
}

TEST_F(CharaViewTest, RotateSnowBallTurnsTheBall) {
  view->Init(1);
  // Speed times time gives the turn: 200 * 0.45 = 90 degrees about x.
  view->RotateSnowBall(200.0f, 0.45f);
  EXPECT_NEAR(ball->RotateRoot()->LocalEulerAngles().x, 90.0f, 1e-3);
}

TEST_F(CharaViewTest, MissingPartsAreSkipped) {
  // SetParts is not called, so animator, ball and trail are all null. The parameter table from
  // SetUp still exists, which leaves the parts as the only thing lacking.
  CharaView* bare = Create("Bare")->AddComponent<CharaView>();
  bare->Init(1);
  bare->Play("Run", true, true);
  bare->ChangeSnowBallSize(3.0f);
  bare->RotateSnowBall(200.0f, 0.1f);
  bare->Damage();
  EXPECT_EQ(bare->SnowBall(), nullptr);
}


// The character's pieces as a template names them: every editor-set reference lands.

TEST_F(CharaViewTest, TemplatesWireTheViewsParts) {
  // Instantiate finds component types by the names used in the template, so they are registered
  // first.
  engine::TypeRegistry& r = engine::TypeRegistry::Global();
  engine::RegisterAnimationTypes(r);
  engine::RegisterRenderTypes(r);
  RegisterCharaTypes(r);
  // References are paths from the template's root, and the field's type decides what is taken from
  // the object found there: a component for "Ball", a transform for "Ball/Scale/Top". Body refers
  // to Ball and Trail, which come later in the list, so references can be resolved only once the
  // whole tree exists. The last argument turns parse exceptions off; the check below catches bad
  // text instead.
  const engine::Json root = engine::Json::parse(R"({"$type": "Prefab", "name": "Chara", "children": [
      {"name": "Body", "components": [
         {"type": "Animator", "layers": [{"name": "Base", "states": ["Idle", "Run"]},
                                         {"name": "Push", "states": ["Push"], "weight": 0}]},
         {"type": "CharaView", "_anim": {"ref": "Body"}, "_snowBall": {"ref": "Ball"},
          "_trailRenderer": {"ref": "Trail"}},
         {"type": "CharacterAnimator"}]},
      {"name": "Ball", "components": [{"type": "SnowBallView", "_scaleRoot": {"ref": "Ball/Scale"},
          "_rotateRoot": {"ref": "Ball/Scale/Rotate"}, "_topPoint": {"ref": "Ball/Scale/Top"}}],
       "children": [{"name": "Scale", "children": [{"name": "Rotate"}, {"name": "Top"}]}]},
      {"name": "Trail", "components": [{"type": "TrailRenderer"}]}]})",
                                                nullptr, false);
  ASSERT_FALSE(root.is_discarded());
  auto made = engine::Instantiate(engine::Prefab("Chara", "Chara.json", root));
  ASSERT_TRUE(made) << made.ErrorMessage();
  engine::GameObject* chara = made.Value();
  CharaView* v = chara->FindChild("Body")->GetComponent<CharaView>();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->Anim(), chara->FindChild("Body")->GetComponent<engine::Animator>());
  EXPECT_EQ(v->Trail(), chara->FindChild("Trail")->GetComponent<engine::TrailRenderer>());
  ASSERT_NE(v->SnowBall(), nullptr);
  EXPECT_EQ(v->SnowBall()->TopPoint(), &chara->FindChild("Ball/Scale/Top")->GetTransform());
  EXPECT_EQ(v->SnowBall()->RotateRoot(), &chara->FindChild("Ball/Scale/Rotate")->GetTransform());
  // The template gives CharacterAnimator no reference; it finds the Animator on its own object by
  // itself.
  EXPECT_EQ(chara->FindChild("Body")->GetComponent<CharacterAnimator>()->Animator(), v->Anim());
  v->Init(1);
  v->Play("Run", true, false);
  EXPECT_FLOAT_EQ(v->Anim()->GetLayerWeight(1), 1.0f);
}

}  // namespace
