// SimulatorInput: the input source that replays a recording in place of the player. (0, 0) until
// StartSimulate has loaded the file and its 3-second count-down has passed; then one recorded
// direction per call.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "game/core/IInput.h"
#include "game/input/PlaySimulator.h"

namespace Shared::PlaySimulator {

class SimulatorInput : public IInput {
 public:
  explicit SimulatorInput(std::string fileName) : _fileName(std::move(fileName)) {}

  void StartSimulate() { _simulator.LoadRecorde(_fileName); }
  glm::vec2 GetInput() override { return _simulator.IsStart() ? _simulator.GetValue() : glm::vec2(0.0f); }

  const std::string& FileName() const { return _fileName; }
  const PlaySimulator& Simulator() const { return _simulator; }

 private:
  PlaySimulator _simulator;
  std::string _fileName;
};

}  // namespace Shared::PlaySimulator
