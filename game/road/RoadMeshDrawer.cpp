// RoadMeshDrawer: polyline source of the road mesh.
#include "game/road/RoadMeshDrawer.h"

void RoadMeshDrawer::Draw(const engine::LineRenderer& lineRenderer) { DrawPoints(lineRenderer.Positions()); }

void RoadMeshDrawer::Start() {
  if (engine::LineRenderer* lr = _lineRenderer.Get()) Draw(*lr);
}
