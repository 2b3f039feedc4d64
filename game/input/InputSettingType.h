// InputType and InputSettingData: which kind of source steers a player (on-screen joystick, game
// controller axes, replayed recording), one entry of the input manager's editor-set settings list.
#pragma once

#include <string>

#include "engine/assets/EnumTraits.h"
#include "game/input/PlayerType.h"

namespace Shared::PlaySimulator {

enum class InputType { Joystick = 0, Controller = 1, Simulator = 2 };

struct InputSettingData {
  PlayerType Player = PlayerType::None;  // "PlayerType" in scene files
  InputType Type = InputType::Joystick;  // "InputType" in scene files
  std::string SimulationFileName;        // recording to replay (Simulator only), without ".json"

  template <class D>
  static void Describe(D& d) {
    d.Field("PlayerType", &InputSettingData::Player);
    d.Field("InputType", &InputSettingData::Type);
    d.Field("SimulationFileName", &InputSettingData::SimulationFileName);
  }
};

}  // namespace Shared::PlaySimulator

template <>
struct engine::EnumTraits<Shared::PlaySimulator::InputType> {
  using E = Shared::PlaySimulator::InputType;
  static constexpr engine::EnumName<E> names[] = {
      {E::Joystick, "Joystick"}, {E::Controller, "Controller"}, {E::Simulator, "Simulator"}};
};
