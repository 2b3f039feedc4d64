// Small component and record types for the asset tests, registered under "Test..." names.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Describe.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"

namespace asset_tests {

// The text form of a value comes from the EnumTraits table below, so a new enumerator needs a row
// there to have a name.
enum class Size { Small, Medium, Large };

}  // namespace asset_tests

template <>
struct engine::EnumTraits<asset_tests::Size> {
  static constexpr engine::EnumName<asset_tests::Size> names[] = {
      {asset_tests::Size::Small, "Small"}, {asset_tests::Size::Medium, "Medium"}, {asset_tests::Size::Large, "Large"}};
};

namespace asset_tests {

struct Span {
  int from = 0;
  int to = 0;
  // One field list serves whatever visitor offers Field(name, member pointer). The string is
  // separate from the C++ identifier, so renaming the member does not rename the field.
  template <class D>
  static void Describe(D& d) {
    d.Field("from", &Span::from);
    d.Field("to", &Span::to);
  }
};

// A data record with one field of each kind.
class Settings {
 public:
  // With defaults such as 7, 1.5 and true, a field left untouched can be told from one set to
  // zero.
  int count = 7;
  float speed = 1.5f;
  double precise = 0.25;
  bool enabled = true;
  std::string title = "default";
  glm::vec2 size2{1.0f, 2.0f};
  glm::vec3 offset{0.0f, 1.0f, 0.0f};
  engine::Color tint{1.0f, 1.0f, 1.0f, 1.0f};
  // glm takes w first by default, so this is the identity rotation.
  glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
  Size size = Size::Medium;
  std::vector<Span> spans;
  std::vector<int> levels;
  std::vector<bool> flags;
  Span main;

 private:
  // Describe is private here, unlike in the other records; without this line DescribeAccess could
  // not call it.
  friend struct engine::DescribeAccess;
  template <class D>
  static void Describe(D& d) {
    d.Field("count", &Settings::count);
    d.Field("speed", &Settings::speed);
    d.Field("precise", &Settings::precise);
    d.Field("enabled", &Settings::enabled);
    d.Field("title", &Settings::title);
    d.Field("size2", &Settings::size2);
    d.Field("offset", &Settings::offset);
    d.Field("tint", &Settings::tint);
    d.Field("turn", &Settings::turn);
    d.Field("size", &Settings::size);
    d.Field("spans", &Settings::spans);
    d.Field("levels", &Settings::levels);
    d.Field("flags", &Settings::flags);
    d.Field("main", &Settings::main);
  }
};

// A record that names another asset.
struct Holder {
  std::shared_ptr<Settings> settings;
  std::vector<std::shared_ptr<Settings>> more;
  template <class D>
  static void Describe(D& d) {
    d.Field("settings", &Holder::settings);
    d.Field("more", &Holder::more);
  }
};

// Records what its Awake saw, so tests can check that references were set before it.
class Probe : public engine::Component {
 public:
  struct Seen {
    std::string object;
    bool targetSet;
    bool transformSet;
    bool probeSet;
  };
  // The function-local static makes one log for the whole process, shared by the Probes. Nothing
  // in the class empties it, so entries from an earlier test stay until a caller clears it.
  static std::vector<Seen>& Log() {
    static std::vector<Seen> log;
    return log;
  }
  void Awake() override {
    // The references are reduced to bools here, so an entry keeps the state at Awake even if a
    // reference changes later.
    Log().push_back({GetGameObject().Name(), static_cast<bool>(target), static_cast<bool>(targetTransform),
                     static_cast<bool>(peer)});
  }

  int value = 1;
  Size size = Size::Small;
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::Transform> targetTransform;
  engine::Ref<Probe> peer;
  std::vector<engine::Ref<engine::GameObject>> list;
  std::shared_ptr<Settings> settings;

  template <class D>
  static void Describe(D& d) {
    d.Field("value", &Probe::value);
    d.Field("size", &Probe::size);
    d.Field("target", &Probe::target);
    d.Field("targetTransform", &Probe::targetTransform);
    d.Field("peer", &Probe::peer);
    d.Field("list", &Probe::list);
    d.Field("settings", &Probe::settings);
  }
};

// A component without fields.
class Marker : public engine::Component {};

// Must run before a test looks up one of these types by name. Size and Span are not registered
// themselves; they are reached through the fields that use them.
void RegisterTestTypes();

}  // namespace asset_tests

