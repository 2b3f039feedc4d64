// The record a simulated SDK keeps of every call it received, in order, with the game time of the
// call. Secret arguments (keys) are recorded only as their length, so a record can be printed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SdkCall {
  std::string Name;
  std::vector<std::string> Args;
  double Time = 0;
};

class SdkCallLog {
 public:
  void Add(std::string name, std::vector<std::string> args, double time);
  const std::vector<SdkCall>& Calls() const { return _calls; }
  int Count(std::string_view name) const;
  // The latest call of that name, or nullptr.
  const SdkCall* Last(std::string_view name) const;
  // Names of all calls in order, e.g. for comparing a whole sequence.
  std::vector<std::string> Names() const;
  void Clear() { _calls.clear(); }

  // "<secret: N chars>": how a key is written into a record.
  static std::string Redacted(std::string_view secret);

 private:
  std::vector<SdkCall> _calls;
};

}  // namespace engine
