// Call records of the simulated SDKs.
#include "engine/sdk/SdkCallLog.h"

namespace engine {

// Appends calls to one growing list and answers queries by scanning it. Names are compared
// exactly, and arguments are stored as given, so a caller must pass secrets through Redacted
// before Add.
void SdkCallLog::Add(std::string name, std::vector<std::string> args, double time) {
  _calls.push_back({std::move(name), std::move(args), time});
}

int SdkCallLog::Count(std::string_view name) const {
  int n = 0;
  for (const auto& c : _calls)
    if (c.Name == name) ++n;
  return n;
}

// The pointer refers into the list, so a later Add or Clear may invalidate it.
const SdkCall* SdkCallLog::Last(std::string_view name) const {
  for (auto it = _calls.rbegin(); it != _calls.rend(); ++it)
    if (it->Name == name) return &*it;
  return nullptr;
}

std::vector<std::string> SdkCallLog::Names() const {
  std::vector<std::string> names;
  names.reserve(_calls.size());
  for (const auto& c : _calls) names.push_back(c.Name);
  return names;
}

std::string SdkCallLog::Redacted(std::string_view secret) {
  return "<secret: " + std::to_string(secret.size()) + " chars>";
}

}  // namespace engine
