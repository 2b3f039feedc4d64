// RoadMeshDrawer2: draws a solid road along any sequence of points (the sample walker feeds it its
// walked path every step); it draws nothing on its own.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "game/road/RoadMeshDrawerBase.h"

class RoadMeshDrawer2 : public RoadMeshDrawerBase {
 public:
  // Lays the path through `points` and rebuilds the road; fewer than two points draw nothing.
  void Draw(const std::vector<glm::vec3>& points) { DrawPoints(points); }

  template <class D>
  static void Describe(D& d) {
    DescribeShared<RoadMeshDrawer2>(d);
  }
};
