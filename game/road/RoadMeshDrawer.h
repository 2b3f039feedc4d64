// RoadMeshDrawer: draws a solid road along the points of a polyline renderer; once before its first
// frame it draws its editor-set polyline, if one is set.
#pragma once

#include "engine/render/LineRenderer.h"
#include "game/road/RoadMeshDrawerBase.h"

class RoadMeshDrawer : public RoadMeshDrawerBase {
 public:
  // Lays the path through the renderer's points as stored, in order, and rebuilds the road.
  void Draw(const engine::LineRenderer& lineRenderer);

  engine::LineRenderer* GetLineRenderer() const { return _lineRenderer.Get(); }
  void SetLineRenderer(engine::LineRenderer* lineRenderer) { _lineRenderer = lineRenderer; }

  void Start() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("lineRenderer", &RoadMeshDrawer::_lineRenderer);
    DescribeShared<RoadMeshDrawer>(d);
  }

 private:
  engine::Ref<engine::LineRenderer> _lineRenderer;
};
