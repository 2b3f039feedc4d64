#include "engine/math/Euler.h"

#include <cmath>

namespace engine {

glm::quat AngleAxis(float angleDegrees, const glm::vec3& axis) {
  return glm::angleAxis(glm::radians(angleDegrees), glm::normalize(axis));
}

glm::quat EulerToQuat(const glm::vec3& d) {
  // A zero angle turns by the identity: leaving its factor out saves its sine and cosine (most
  // poses turn about one or two axes) and gives the same product.
  // The factors multiply left to right, Y then X then Z, as they always have.
  glm::quat q(1, 0, 0, 0);
  bool any = false;
  auto times = [&](float degrees, const glm::vec3& axis) {
    if (degrees == 0.0f) return;
    q = any ? q * AngleAxis(degrees, axis) : AngleAxis(degrees, axis);
    any = true;
  };
  times(d.y, {0, 1, 0});
  times(d.x, {1, 0, 0});
  times(d.z, {0, 0, 1});
  return q;
}

glm::vec3 QuatToEuler(const glm::quat& q) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  auto at = [&](int row, int col) { return m[col][row]; };  // glm is column-major
  float x, y, z;
  const float sx = -at(1, 2);
  // Beyond about 89.74 degrees, Y and Z turn about nearly the same line, so z is fixed at 0 and y
  // takes the whole turn.
  if (std::fabs(sx) > 0.99999f) {
    x = sx > 0 ? 90.0f : -90.0f;
    z = 0;
    y = glm::degrees(std::atan2(-at(2, 0), at(0, 0)));
  } else {
    x = glm::degrees(std::asin(sx));
    y = glm::degrees(std::atan2(at(0, 2), at(2, 2)));
    z = glm::degrees(std::atan2(at(1, 0), at(1, 1)));
  }
  auto wrap = [](float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 360.0f - 1e-4f) a = 0;
    return a;
  };
  return {wrap(x), wrap(y), wrap(z)};
}

}  // namespace engine
