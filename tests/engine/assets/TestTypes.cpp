// Registration of the asset tests' types.
#include "TestTypes.h"

namespace asset_tests {

void RegisterTestTypes() {
  auto& r = engine::TypeRegistry::Global();
  r.Component<Probe>("TestProbe");
  r.Component<Marker>("TestMarker");
  r.Data<Settings>("TestSettings");
  r.Data<Holder>("TestHolder");
}

}  // namespace asset_tests
