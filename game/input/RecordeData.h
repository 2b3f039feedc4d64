// RecordeData: one recorded play of one player, the directions handed to its character, one per
// physics step. Stored as {"Inputs": [{"x": .., "y": ..}, ...]}; reading checks the shape and that
// every number is finite and within [-1, 1] (directions are unit vectors or zero), and names the
// element and member that is wrong.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Result.h"

namespace Shared::PlaySimulator {

struct RecordeData {
  std::vector<glm::vec2> Inputs;

  // Largest magnitude a component may have (a unit vector's, with room for rounding).
  static constexpr float kMaxComponent = 1.0001f;

  nlohmann::json ToJson() const;
  // `where` names the source (a file) in error messages.
  static engine::Result<RecordeData> FromJson(const nlohmann::json& json, const std::string& where);
};

}  // namespace Shared::PlaySimulator
