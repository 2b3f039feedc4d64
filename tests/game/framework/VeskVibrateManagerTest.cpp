// Vibration: the vibrator is made and initialised once on first use, requests reach the selected
// vibrator as the right plug-in call, and destroying the manager releases it (only if it was made).
#include "game/framework/VeskVibrateManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Vibration.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/SimulatedHapticsPlugin.h"
#include "game/framework/DeviceVibrator.h"
#include "game/framework/EmptyVibrator.h"
#include "game/framework/VibratorFactory.h"
#include "tests/support/EngineFixture.h"

namespace {

using Names = std::vector<std::string>;

// Installs a fresh simulated plug-in for each test and afterwards undoes both static choices, the
// vibrator kind and the Sdk's plug-ins, so that no test inherits them from the one before.
class VeskVibrateManagerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The fixture keeps its own shared reference, so the recorded calls can still be read after
    // the manager is destroyed.
    haptics = std::make_shared<engine::SimulatedHapticsPlugin>();
    engine::Sdk::InstallHaptics(haptics);
  }
  void TearDown() override {
    VibratorFactory::Select(VibratorKind::Empty);
    EngineTest::TearDown();
    engine::Sdk::ResetToSimulators();
  }
  std::shared_ptr<engine::SimulatedHapticsPlugin> haptics;
};

TEST_F(VeskVibrateManagerTest, RequestsReachTheHapticsVibratorAsTheirPluginCalls) {
  VibratorFactory::Select(VibratorKind::Haptics);
  auto* manager = Create("Vibrate")->AddComponent<VeskVibrateManager>();
  // Adding the component makes no vibrator; the first Vibrate call does, which is why
  // PrepareGenerators heads the list below.
  EXPECT_FALSE(manager->HasVibrator());
  manager->Vibrate(VibrateType::Heavy);
  manager->Vibrate(VibrateType::Medium);
  manager->Vibrate(VibrateType::Selection);
  manager->Vibrate(static_cast<VibrateType>(7));  // any other kind: the selection tick
  // Four requests give five entries: one preparation, then one call per request. A second
  // initialisation would show up as an extra PrepareGenerators.
  EXPECT_EQ(haptics->Calls().Names(),
            (Names{"PrepareGenerators", "ImpactHeavy", "ImpactMedium", "SelectionChanged", "SelectionChanged"}));
  engine::Destroy(&manager->GetGameObject());
  Tick();
  EXPECT_EQ(haptics->Calls().Names().back(), "ReleaseGenerators");
  EXPECT_FALSE(haptics->IsPrepared());
}

TEST_F(VeskVibrateManagerTest, DestroyWithoutUseReleasesNothing) {
  VibratorFactory::Select(VibratorKind::Haptics);
  auto* manager = Create("Vibrate")->AddComponent<VeskVibrateManager>();
  engine::Destroy(&manager->GetGameObject());
  Tick();
  // An empty list rules out a preparation as well as a release, so adding and destroying the
  // component did not touch the plug-in.
  EXPECT_TRUE(haptics->Calls().Names().empty());
}

TEST_F(VeskVibrateManagerTest, DefaultBuildVibratesNothing) {
  auto* manager = Create("Vibrate")->AddComponent<VeskVibrateManager>();
  for (VibrateType t : {VibrateType::Heavy, VibrateType::Medium, VibrateType::Selection}) manager->Vibrate(t);
  // The simulated plug-in is installed here too, so the empty call list at the end shows that it
  // was passed over, not that it was absent.
  EXPECT_NE(dynamic_cast<EmptyVibrator*>(&manager->Vibrator()), nullptr);
  engine::Destroy(&manager->GetGameObject());
  Tick();
  EXPECT_TRUE(haptics->Calls().Names().empty());
}

// A vibration motor that records its pulses (or has none).
class FakeMotor : public engine::VibrationDevice {
 public:
  FakeMotor(bool available, std::vector<int>* pulses) : _available(available), _pulses(pulses) {}
  bool Available() const override { return _available; }
  bool Pulse(int ms) override {
    _pulses->push_back(ms);
    return true;
  }

 private:
  bool _available;
  // Not owned: it points at a vector local to one loop round, so the motor must be gone before
  // that vector is.
  std::vector<int>* _pulses;
};

TEST_F(VeskVibrateManagerTest, TheDeviceMotorIsChosenOnlyWhenItIsThere) {
  struct Case {
    const char* name;
    bool installed;
    bool available;
    bool expectDevice;
  };
  // No kind is selected in this test, so the device vibrator is picked with the selection left at
  // its default.
  const Case cases[] = {{"no device", false, false, false},
                        {"a device without a motor", true, false, false},
                        {"a device with a motor", true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> pulses;
    auto& vibration = engine::Engine::Current().Of<engine::Vibration>();
    vibration.SetDevice(c.installed ? std::make_unique<FakeMotor>(c.available, &pulses) : nullptr);
    // Each row needs a new manager, because a manager makes its vibrator once and would keep the
    // choice of an earlier row.
    auto* manager = Create("Vibrate")->AddComponent<VeskVibrateManager>();
    manager->Vibrate(VibrateType::Heavy);
    manager->Vibrate(VibrateType::Selection);
    EXPECT_EQ(dynamic_cast<DeviceVibrator*>(&manager->Vibrator()) != nullptr, c.expectDevice);
    const std::vector<int> expected =
        c.expectDevice ? std::vector<int>{DeviceVibrator::kHeavyMs, DeviceVibrator::kSelectionMs} : std::vector<int>{};
    EXPECT_EQ(pulses, expected);
    // The engine's own count must agree with what the motor recorded: 0, 0 and then 2 over the
    // three rows.
    EXPECT_EQ(vibration.PulsesSent(), static_cast<int>(pulses.size()));
    engine::Destroy(&manager->GetGameObject());
    Tick();
    // Drops the motor while the vector it points at still exists.
    vibration.SetDevice(nullptr);
  }
  EXPECT_TRUE(haptics->Calls().Names().empty());
}

}  // namespace
