// Validation codes: every misuse is named once per engine and code in the log, counted every time,
// and the engine goes on safely; correct use that looks alike reports nothing. The table lives with
// the tween tests because this is the lowest test program that reaches every code.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Validation.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Misuse;

constexpr int kReported = SNOWROLL_VALIDATION ? 1 : 0;  // what one misuse adds to its count

// Records its hooks by its object's name into a shared list.
class Witness : public engine::Component {
 public:
  std::vector<std::string>* calls = nullptr;
  void Update() override { Put("Update"); }
  void OnDestroy() override { Put("OnDestroy"); }

 private:
  void Put(const char* hook) {
    if (calls) calls->push_back(GetGameObject().Name() + "." + hook);
  }
};

// From its Update: destroys `target` at once (it may be its own object), then records itself,
// which reads freed memory were its object freed under it.
class Destroyer : public engine::Component {
 public:
  engine::GameObject* target = nullptr;
  std::vector<std::string>* calls = nullptr;
  void Update() override {
    if (!target) return;
    engine::Engine::Current().GetWorld().DestroyImmediate(target);
    target = nullptr;
    calls->push_back(GetGameObject().Name() + ".Update");
  }
};

// From its Update: switches the scene at once, then records itself, which reads freed memory were
// the scene cleared under the walk.
class SceneSwitcher : public engine::Component {
 public:
  std::string scene;
  std::vector<std::string>* calls = nullptr;
  void Update() override {
    if (scene.empty()) return;
    const std::string name = std::exchange(scene, {});
    EXPECT_TRUE(engine::Engine::Current().GetWorld().LoadSceneNow(name).Ok());
    calls->push_back(GetGameObject().Name() + ".Update");
  }
};

class Holder : public engine::Component {
 public:
  int value = 3;
};

// A tween of a float that outlives the case's own locals.
engine::TweenHandle TweenOf(std::shared_ptr<float> value, float end, float duration) {
  return engine::TweenTo([value] { return *value; }, [value](float v) { *value = v; }, end, duration);
}

class ValidationTest : public testing_support::EngineTest {
 public:
  using EngineTest::Tick;
  using EngineTest::World;
  // Destroys what a case left behind, outside of any hook walk.
  void Clean(std::initializer_list<engine::GameObject*> objects) {
    for (engine::GameObject* g : objects) World().DestroyImmediate(g);
  }

 protected:
  int Count(Misuse code) { return engine->Misuses().Count(code); }

  testing_support::LogCapture log;
  std::vector<std::string>& lines = log.lines;
};

struct MisuseCase {
  Misuse code;
  std::string detail;  // a part of the logged line
  // Commits the misuse once and checks that the engine stayed safe.
  std::function<void(ValidationTest&)> misuse;
};

std::vector<MisuseCase> MisuseCases() {
  return {
      {Misuse::EmptyRefDereference, "a Ref whose target was destroyed",
       [](ValidationTest& t) {
         engine::GameObject* object = engine::CreateGameObject("Gone");
         engine::Ref<Holder> ref = object->AddComponent<Holder>();
         EXPECT_EQ(ref->value, 3);  // a live target: nothing to report
         engine::Destroy(object);
         t.Tick();
         EXPECT_EQ(ref.operator->(), nullptr);  // named, then reads as nothing
       }},
      {Misuse::EmptyRefDereference, "a Ref that was never set",
       [](ValidationTest&) {
         engine::Ref<Holder> never;
         EXPECT_EQ(never.operator->(), nullptr);
       }},
      {Misuse::DestroyImmediateInHookWalk, "DestroyImmediate(\"Victim\") while hooks run",
       [](ValidationTest& t) {
         std::vector<std::string> calls;
         engine::GameObject* victim = engine::CreateGameObject("Victim");  // updates before the destroyer
         victim->AddComponent<Witness>()->calls = &calls;
         auto* destroyer = engine::CreateGameObject("Destroyer")->AddComponent<Destroyer>();
         engine::GameObject* after = engine::CreateGameObject("After");
         after->AddComponent<Witness>()->calls = &calls;
         engine::Ref<engine::GameObject> victimRef = victim;
         destroyer->calls = &calls;
         t.Tick();  // Start runs
         calls.clear();
         destroyer->target = victim;
         t.Tick();
         // Torn down at once, and the component after the victim in the update list not skipped.
         EXPECT_EQ(calls,
                   (std::vector<std::string>{"Victim.Update", "Victim.OnDestroy", "Destroyer.Update", "After.Update"}));
         EXPECT_FALSE(victimRef);  // freed once the walk was over
         t.Clean({&destroyer->GetGameObject(), after});
       }},
      {Misuse::DestroyImmediateInHookWalk, "DestroyImmediate(\"Destroyer\") while hooks run",
       [](ValidationTest& t) {
         std::vector<std::string> calls;
         auto* destroyer = engine::CreateGameObject("Destroyer")->AddComponent<Destroyer>();
         engine::GameObject* after = engine::CreateGameObject("After");
         after->AddComponent<Witness>()->calls = &calls;
         engine::Ref<engine::GameObject> destroyerRef = &destroyer->GetGameObject();
         destroyer->calls = &calls;
         t.Tick();
         calls.clear();
         destroyer->target = &destroyer->GetGameObject();  // its own object, from its own Update
         t.Tick();
         // It finished its Update on live memory; the next one in the list still ran.
         EXPECT_EQ(calls, (std::vector<std::string>{"Destroyer.Update", "After.Update"}));
         EXPECT_FALSE(destroyerRef);
         t.Clean({after});
       }},
      {Misuse::LoadSceneNowInHookWalk, "LoadSceneNow(\"Next\") while hooks run",
       [](ValidationTest& t) {
         std::vector<std::string> loads, calls;
         t.World().SetSceneLoader([&loads](engine::World&, engine::Scene&, const std::string& name) {
           loads.push_back(name);
           return engine::Status();
         });
         auto* switcher = engine::CreateGameObject("Switcher")->AddComponent<SceneSwitcher>();
         engine::GameObject* after = engine::CreateGameObject("After");
         after->AddComponent<Witness>()->calls = &calls;
         engine::Ref<engine::GameObject> switcherRef = &switcher->GetGameObject(), afterRef = after;
         switcher->calls = &calls;
         t.Tick();
         calls.clear();
         switcher->scene = "Next";
         t.Tick();
         // The walk ran to its end on live objects; the scene went at the end of the frame.
         EXPECT_EQ(calls, (std::vector<std::string>{"Switcher.Update", "After.Update", "After.OnDestroy"}));
         EXPECT_EQ(loads, (std::vector<std::string>{"Next"}));
         EXPECT_FALSE(switcherRef);
         EXPECT_FALSE(afterRef);
         EXPECT_EQ(t.World().ActiveScene()->Name(), "Next");
         t.World().SetSceneLoader({});
       }},
      {Misuse::StaleHandle, "OnComplete through the handle of a tween that ended",
       [](ValidationTest& t) {
         auto value = std::make_shared<float>(0.0f);
         engine::TweenHandle ended = TweenOf(value, 1.0f, 0.0f);
         t.Tick(2);  // a zero-length tween ends on its first advance
         ASSERT_FALSE(ended.IsActive());
         engine::TweenHandle next = TweenOf(value, 2.0f, 0.1f);  // takes the freed slot
         bool fired = false;
         ended.OnComplete([&fired] { fired = true; });  // reaches nothing
         t.Tick(10);
         EXPECT_FALSE(next.IsActive());
         EXPECT_FALSE(fired);
         EXPECT_FLOAT_EQ(*value, 2.0f);
       }},
      {Misuse::RefusedSequenceEdit, "Append refused (the sequence has started)",
       [](ValidationTest& t) {
         auto value = std::make_shared<float>(0.0f), late = std::make_shared<float>(0.0f);
         engine::TweenHandle sequence = engine::CreateSequence().Append(TweenOf(value, 1.0f, 0.5f));
         t.Tick(2);
         const float before = sequence.Duration();
         engine::TweenHandle part = TweenOf(late, 1.0f, 0.1f);
         sequence.Append(part);
         EXPECT_FLOAT_EQ(sequence.Duration(), before);
         t.Tick(10);
         EXPECT_FLOAT_EQ(*late, 1.0f);  // refused, it played on its own
         t.Tick(30);
         EXPECT_FALSE(sequence.IsActive());
       }},
      {Misuse::RefusedSequenceEdit, "AppendCallback refused (it is a tween, not a sequence)",
       [](ValidationTest& t) {
         auto value = std::make_shared<float>(0.0f);
         bool fired = false;
         engine::TweenHandle tween = TweenOf(value, 1.0f, 0.1f).AppendCallback([&fired] { fired = true; });
         t.Tick(10);
         EXPECT_FALSE(tween.IsActive());
         EXPECT_FALSE(fired);
         EXPECT_FLOAT_EQ(*value, 1.0f);
       }},
  };
}

TEST_F(ValidationTest, EachMisuseIsNamedOnceAndCountedEveryTime) {
  for (const MisuseCase& c : MisuseCases()) {
    const std::string name = engine::MisuseName(c.code);
    SCOPED_TRACE(name + ": " + c.detail);
    engine->Misuses().Reset();
    lines.clear();
    c.misuse(*this);
    EXPECT_EQ(Count(c.code), kReported);
    EXPECT_EQ(engine->Misuses().Total(), kReported) << "another code was reported too";
    ASSERT_EQ(lines.size(), static_cast<size_t>(kReported));
    if (kReported) {
      EXPECT_NE(lines[0].find("VALIDATION: " + name + ": "), std::string::npos) << lines[0];
      EXPECT_NE(lines[0].find(c.detail), std::string::npos) << lines[0];
    }
    c.misuse(*this);  // the same misuse again: counted, not logged again
    EXPECT_EQ(Count(c.code), 2 * kReported);
    EXPECT_EQ(lines.size(), static_cast<size_t>(kReported));
  }
}

TEST_F(ValidationTest, CorrectUseThatLooksAlikeReportsNothing) {
  const std::vector<std::pair<const char*, std::function<void(ValidationTest&)>>> cases = {
      {"an empty Ref tested, compared and read through Get",
       [](ValidationTest&) {
         engine::Ref<Holder> ref;
         EXPECT_FALSE(ref);
         EXPECT_TRUE(ref == nullptr);
         EXPECT_EQ(ref.Get(), nullptr);
       }},
      {"DestroyImmediate outside the hook walks",
       [](ValidationTest&) {
         engine::GameObject* object = engine::CreateGameObject("Now");
         engine::Ref<engine::GameObject> ref = object;
         engine::Engine::Current().GetWorld().DestroyImmediate(object);
         EXPECT_FALSE(ref);  // freed at once
       }},
      {"LoadSceneNow outside the hook walks, and LoadScene inside one",
       [](ValidationTest& t) {
         struct AsksForLoad : engine::Component {
           void Update() override { engine::Engine::Current().GetWorld().LoadScene("Later"); }
         };
         std::vector<std::string> loads;
         t.World().SetSceneLoader([&loads](engine::World&, engine::Scene&, const std::string& name) {
           loads.push_back(name);
           return engine::Status();
         });
         ASSERT_TRUE(t.World().LoadSceneNow("Now").Ok());
         EXPECT_EQ(loads, (std::vector<std::string>{"Now"}));  // at once
         engine::CreateGameObject("Asker")->AddComponent<AsksForLoad>();
         t.Tick();
         EXPECT_EQ(loads, (std::vector<std::string>{"Now", "Later"}));
         t.World().SetSceneLoader({});
       }},
      {"Destroy inside a hook walk",
       [](ValidationTest& t) {
         struct SelfDestroy : engine::Component {
           void Update() override { engine::Destroy(&GetGameObject()); }
         };
         engine::Ref<engine::GameObject> ref = engine::CreateGameObject("Later");
         ref->AddComponent<SelfDestroy>();
         t.Tick();
         EXPECT_FALSE(ref);
       }},
      {"asking, pausing and killing through the handle of an ended tween",
       [](ValidationTest& t) {
         auto value = std::make_shared<float>(0.0f);
         engine::TweenHandle ended = TweenOf(value, 1.0f, 0.0f);
         t.Tick(2);
         EXPECT_FALSE(ended.IsActive());
         EXPECT_FALSE(ended.IsPlaying());
         EXPECT_EQ(ended.Duration(), 0.0f);
         ended.Pause();
         ended.Kill();
       }},
      {"setters on the null handle",
       [](ValidationTest&) { engine::TweenHandle().SetEase(engine::Ease::Linear).SetDelay(1.0f).Append({}); }},
      {"a sequence built before it starts",
       [](ValidationTest& t) {
         auto value = std::make_shared<float>(0.0f);
         bool fired = false;
         engine::TweenHandle sequence =
             engine::CreateSequence().Append(TweenOf(value, 1.0f, 0.1f)).AppendInterval(0.1f).AppendCallback([&fired] {
               fired = true;
             });
         t.Tick(20);
         EXPECT_FALSE(sequence.IsActive());
         EXPECT_TRUE(fired);
       }},
  };
  for (const auto& [what, use] : cases) {
    SCOPED_TRACE(what);
    use(*this);
  }
  EXPECT_EQ(engine->Misuses().Total(), 0);
  EXPECT_TRUE(lines.empty());
}

TEST_F(ValidationTest, ReportsBelongToTheirEngine) {
  engine::Ref<Holder> never;
  (void)never.operator->();
  {
    engine::Engine second;  // runs while it lives
    (void)never.operator->();
    EXPECT_EQ(second.Misuses().Count(Misuse::EmptyRefDereference), kReported);
  }
  EXPECT_EQ(Count(Misuse::EmptyRefDereference), kReported);
  EXPECT_EQ(lines.size(), static_cast<size_t>(2 * kReported));  // each engine named it once
}

}  // namespace
