/*
 * Binds each road component class to the string name it is registered under.
 */
#include "game/road/RoadTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/road/LineRendererToMesh.h"
#include "game/road/LineToMesh.h"
#include "game/road/RoadManager.h"
#include "game/road/RoadMeshDrawer.h"
#include "game/road/RoadMeshDrawer2.h"
#include "game/road/RoadSampleChara.h"

void RegisterRoadTypes(engine::TypeRegistry& registry) {
  registry.Component<RoadManager>("RoadManager");
  registry.Component<RoadMeshDrawer>("RoadMeshDrawer");
  registry.Component<RoadMeshDrawer2>("RoadMeshDrawer2");
  registry.Component<LineToMesh>("LineToMesh");
  registry.Component<LineRendererToMesh>("LineRendererToMesh");
  // The namespace is part of the name, written with a dot instead of ::, while the other
  // components use their plain class names.
  registry.Component<RoadSample::Chara>("RoadSample.Chara");
}
