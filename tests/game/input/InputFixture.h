// Shared set-up of the input tests: an engine, the application data path in a temporary folder,
// a fixed local time for recording names, and a helper that asks the manager for a player's input
// once per physics step, as a character does.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/platform/DataPath.h"
#include "game/input/CRInputManager.h"
#include "game/input/PlaySimulator.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace input_test {

using namespace Shared::PlaySimulator;

// Samples one player's input every physics step and keeps what it got.
class StepSampler : public engine::Component {
 public:
  PlayerType Player = PlayerType::Player1;
  std::vector<glm::vec2> Samples;
  void FixedUpdate() override {
    if (CRInputManager* manager = CRInputManager::I()) Samples.push_back(manager->GetInput(Player));
  }
};

class InputTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::DataPath::Of().Set(temp.Str());
    PlaySimulator::SetLocalTimeSource([] {
      std::tm t{};
      t.tm_mon = 11;  // December
      t.tm_mday = 18;
      t.tm_hour = 8;
      t.tm_min = 25;
      return t;
    });
  }
  void TearDown() override {
    PlaySimulator::SetLocalTimeSource({});
    CRInputManager::SetSettingOverride(std::nullopt);
    EngineTest::TearDown();
  }

  CRInputManager* MakeManager(std::vector<InputSettingData> settings, std::string recordName = "") {
    CRInputManager* manager = Create("Input")->AddComponent<CRInputManager>();
    manager->SetSettings(std::move(settings));
    manager->SetRecordDataFileName(std::move(recordName));
    return manager;
  }
  std::string RecordingPath(const std::string& name) const { return PlaySimulator::ROOT_PATH() + "/" + name + ".json"; }

  testing_support::TempDir temp;
};

}  // namespace input_test
