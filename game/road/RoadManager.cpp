// RoadManager: creation, extension and clean-up of the run-time roads.
#include "game/road/RoadManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

// Tracks roads in a list that ClearAll uses to destroy them, plus a separate reference to the one
// being extended. CreateRoad sets both, AddPosition works through CurrentRoad, and Clear drops
// only the reference. Names come from the list size, so numbering restarts at Road_0 after
// ClearAll.
std::string RoadManager::RoadName(size_t index) { return "Road_" + std::to_string(index); }

engine::LineRenderer* RoadManager::CreateRoad(const glm::vec3& pos1, const glm::vec3& pos2) {
  engine::GameObject* go = engine::CreateGameObject(RoadName(_roadList.size()));
  auto* road = go->AddComponent<engine::LineRenderer>();
  road->SetPositions({pos1, pos2});
  _roadList.emplace_back(road);
  _currentRoad = road;
  return road;
}

void RoadManager::AddPosition(const glm::vec3& pos) {
  engine::LineRenderer* road = CurrentRoad();
  if (!road) return;
  road->GetTransform().SetPosition(pos);
  // Grow first, then write the new last slot: two points become three and pos goes to index 2.
  road->SetPositionCount(road->PositionCount() + 1);
  road->SetPosition(road->PositionCount() - 1, pos);
}

void RoadManager::Clear() { _currentRoad.Reset(); }

void RoadManager::ClearAll() {
  for (engine::Ref<engine::LineRenderer>& road : _roadList) {
    // A road whose object is already gone gives null here and is skipped.
    if (engine::LineRenderer* r = road.Get()) engine::Destroy(&r->GetGameObject());
    road.Reset();
  }
  _roadList.clear();
}

// ClearAll does not reset _currentRoad; the pending checks make a road marked for destruction
// count as none.
bool RoadManager::HasCurrentRoad() const {
  const engine::LineRenderer* road = _currentRoad.Get();
  return road && !road->IsDestroyPending() && !road->GetGameObject().IsDestroyPending();
}

void RoadManager::OnDestroy() { ClearAll(); }
