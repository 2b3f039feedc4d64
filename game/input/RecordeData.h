// RecordeData: one recorded play of one player, the directions handed to its character, one per
// physics step. Stored as {"Inputs": [{"x": .., "y": ..}, ...]}; reading accepts any JSON of that
// shape (extra members ignored, any number formatting) and keeps every value as recorded, also
// outside [-1, 1]. It refuses what cannot be replayed — a missing or non-numeric member, a number
// beyond single precision, more samples than Limits::kMaxRecordingSamples — naming the element
// and member that is wrong.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Result.h"

namespace Shared::PlaySimulator {

struct RecordeData {
  std::vector<glm::vec2> Inputs;

  nlohmann::json ToJson() const;
  // `where` names the source (a file) in error messages.
  static engine::Result<RecordeData> FromJson(const nlohmann::json& json, const std::string& where);
};

}  // namespace Shared::PlaySimulator
