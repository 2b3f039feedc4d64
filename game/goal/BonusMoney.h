// BonusMoney: the spinning bonus bill of the goal. Every frame it turns its bill about the bill's
// own axes by _rotateVec degrees per second.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class BonusMoney : public engine::Component {
 public:
  void Update() override;

  void SetBill(engine::Transform* bill) { _bill = bill; }
  glm::vec3 RotateVec() const { return _rotateVec; }
  void SetRotateVec(const glm::vec3& degreesPerSecond) { _rotateVec = degreesPerSecond; }

  template <class D>
  static void Describe(D& d) {
    d.Field("_bill", &BonusMoney::_bill);
    d.Field("_rotateVec", &BonusMoney::_rotateVec);
  }

 private:
  engine::Ref<engine::Transform> _bill;
  glm::vec3 _rotateVec{0.0f, 40.0f, 0.0f};
};
