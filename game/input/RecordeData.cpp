// The recording file's JSON form, read with every type checked before use (no exceptions).
#include "game/input/RecordeData.h"

#include <cmath>
#include <limits>

#include "engine/core/Limits.h"

namespace Shared::PlaySimulator {

// Starting from array() makes an empty recording write "Inputs": []; a default-constructed value
// would be null, which FromJson refuses as not an array.
nlohmann::json RecordeData::ToJson() const {
  nlohmann::json inputs = nlohmann::json::array();
  for (const glm::vec2& v : Inputs) inputs.push_back(nlohmann::json{{"x", v.x}, {"y", v.y}});
  return nlohmann::json{{"Inputs", std::move(inputs)}};
}

namespace {
// A finished message reads like "run.json: Inputs[3].y: expected a number, got string".
engine::Error ShapeError(const std::string& where, const std::string& place, const std::string& expected) {
  return engine::MakeError(where + ": " + place + ": expected " + expected);
}

engine::Result<float> ReadComponent(const nlohmann::json& element, const char* name, const std::string& where,
                                    const std::string& place) {
  auto it = element.find(name);
  if (it == element.end()) return ShapeError(where, place + "." + name, "a number (member missing)");
  // Integers and fractions both pass. The test must precede get<double>(), which throws on a value
  // of another type.
  if (!it->is_number()) return ShapeError(where, place + "." + name, std::string("a number, got ") + it->type_name());
  // Read as double so the range can be tested before narrowing: 1e39 is finite here but lies
  // beyond the float maximum of about 3.4e38, and casting it would be undefined.
  const double value = it->get<double>();
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
    return ShapeError(where, place + "." + name, "a finite number within single precision");
  return static_cast<float>(value);
}
}  // namespace

// Checks run from the outside in, each type confirmed before its contents are touched. The first
// fault ends the read with an error, so a caller never receives part of a recording.
engine::Result<RecordeData> RecordeData::FromJson(const nlohmann::json& json, const std::string& where) {
  if (!json.is_object()) return ShapeError(where, "document", std::string("an object, got ") + json.type_name());
  auto inputs = json.find("Inputs");
  if (inputs == json.end()) return ShapeError(where, "Inputs", "an array of {\"x\", \"y\"} (member missing)");
  if (!inputs->is_array())
    return ShapeError(where, "Inputs", std::string("an array of {\"x\", \"y\"}, got ") + inputs->type_name());
  // Exactly the limit is accepted. Testing before reserve keeps an oversized array from causing an
  // allocation for its samples.
  if (static_cast<int64_t>(inputs->size()) > engine::Limits::kMaxRecordingSamples)
    return ShapeError(where, "Inputs", "at most " + std::to_string(engine::Limits::kMaxRecordingSamples) +
                                           " samples (Limits::kMaxRecordingSamples), got " +
                                           std::to_string(inputs->size()));
  RecordeData data;
  data.Inputs.reserve(inputs->size());
  for (size_t i = 0; i < inputs->size(); ++i) {
    const nlohmann::json& element = (*inputs)[i];
    const std::string place = "Inputs[" + std::to_string(i) + "]";
    if (!element.is_object())
      return ShapeError(where, place, std::string("an object {\"x\", \"y\"}, got ") + element.type_name());
    engine::Result<float> x = ReadComponent(element, "x", where, place);
    if (!x) return x.TakeError();
    engine::Result<float> y = ReadComponent(element, "y", where, place);
    if (!y) return y.TakeError();
    data.Inputs.emplace_back(x.Value(), y.Value());
  }
  return data;
}

}  // namespace Shared::PlaySimulator
