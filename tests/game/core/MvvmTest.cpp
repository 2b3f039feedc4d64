// View-model set-up order and the plain singleton base.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/core/VM.h"
#include "tests/support/EngineFixture.h"

using ::testing::ElementsAre;

namespace {

struct CountModel : Vesk::MVVM::Model {
  int count = 0;
};

class PlainVM : public Vesk::MVVM::VM<CountModel> {};

// Records each step and whether the model was already there when it ran.
class RecordingVM : public Vesk::MVVM::VM<CountModel> {
 public:
  std::vector<std::string> steps;
  void Bind() override { steps.push_back(_prop ? "Bind+model" : "Bind"); }
  void SetEvent() override { steps.push_back("SetEvent"); }
  void Show() override { steps.push_back("Show"); }
  void Hide() override { steps.push_back("Hide"); }
};

// Does its own work first, then the base set-up, as a scene view-model lays out its stage first.
class LateBaseVM : public RecordingVM {
 public:
  void Init(std::shared_ptr<CountModel> prop) override {
    steps.push_back("own");
    RecordingVM::Init(std::move(prop));
    steps.push_back("after");
  }
};

class MvvmTest : public testing_support::EngineTest {};

TEST_F(MvvmTest, InitStoresModelThenBindsSetsEventsAndShows) {
  auto* vm = Create("VM")->AddComponent<RecordingVM>();
  auto model = std::make_shared<CountModel>();
  vm->Init(model);
  EXPECT_THAT(vm->steps, ElementsAre("Bind+model", "SetEvent", "Show"));
  EXPECT_EQ(vm->Prop(), model);
}

TEST_F(MvvmTest, OverridingInitChoosesWhenTheBaseStepsRun) {
  auto* vm = Create("VM")->AddComponent<LateBaseVM>();
  vm->Init(std::make_shared<CountModel>());
  EXPECT_THAT(vm->steps, ElementsAre("own", "Bind+model", "SetEvent", "Show", "after"));
}

TEST_F(MvvmTest, BaseStepsDoNothingButTheModelIsKept) {
  auto* vm = Create("VM")->AddComponent<PlainVM>();
  auto model = std::make_shared<CountModel>();
  vm->Init(model);
  vm->Hide();
  EXPECT_EQ(vm->Prop().get(), model.get());
  EXPECT_EQ(model->count, 0);
  EXPECT_EQ(model.use_count(), 2);  // the caller's and the view-model's
}

class Counter : public Singleton<Counter> {
 public:
  int Next() { return ++_value; }

 private:
  friend class Singleton<Counter>;
  Counter() = default;
  int _value = 0;
};

TEST(SingletonBase, OneInstanceKeepsItsStateForTheRun) {
  Counter& a = Counter::I();
  const int first = a.Next();
  EXPECT_EQ(&Counter::I(), &a);
  EXPECT_EQ(Counter::I().Next(), first + 1);
}

}  // namespace
