// RoadManager: keeps the simple roads drawn at run time, each a root object "Road_{n}" carrying a
// polyline renderer through world positions. It creates a road from two points (the current road),
// extends the current road point by point, forgets the current road, and destroys all its roads,
// also when it is destroyed itself. A scene singleton: RoadManager::I() finds the scene's one.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "game/core/VeskSingletonBehaviour.h"

class RoadManager : public VeskSingletonBehaviour<RoadManager> {
 public:
  // Belongs to its scene: it goes (and takes its roads) when the scene does.
  RoadManager() { IsDontDestroy = false; }

  // The road name for the given number of roads already listed ("Road_0", "Road_1", ...).
  static std::string RoadName(size_t index);

  // A new root object named after the number of listed roads, with a polyline through exactly
  // pos1 and pos2; listed, made the current road and returned.
  engine::LineRenderer* CreateRoad(const glm::vec3& pos1, const glm::vec3& pos2);
  // Moves the current road's object to `pos` and appends `pos` to its points; nothing without a
  // current road.
  void AddPosition(const glm::vec3& pos);
  // Forgets the current road; it stays listed and in the scene.
  void Clear();
  // Destroys every listed road's object and empties the list (the current road goes with them).
  void ClearAll();

  // True while the current road's object is alive (one destroyed, or being destroyed, is none).
  bool HasCurrentRoad() const;
  const std::vector<engine::Ref<engine::LineRenderer>>& Roads() const { return _roadList; }
  engine::LineRenderer* CurrentRoad() const { return HasCurrentRoad() ? _currentRoad.Get() : nullptr; }

  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    DescribeSingleton(d);
  }

 private:
  std::vector<engine::Ref<engine::LineRenderer>> _roadList;
  engine::Ref<engine::LineRenderer> _currentRoad;
};
