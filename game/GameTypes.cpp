// Registration of the game's foundation types: data files carry "$type" with these names and
// scene files name the components by them.
#include "game/GameTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/core/CameraData.h"
#include "game/core/CharaParamData.h"
#include "game/core/CharaTypeData.h"
#include "game/core/GeneralData.h"
#include "game/core/GoalSceneData.h"
#include "game/core/Parameter.h"
#include "game/core/StageData.h"
#include "game/framework/ResourcesData.h"
#include "game/framework/TextAsset.h"
#include "game/util/MiscUtil.h"

// Fills the registry in three ways: data records and components each go in under a string name,
// and a loader goes in under the ".txt" extension, turning a file path into a TextAsset through
// its LoadFile. The strings are independent of the C++ identifiers, so renaming a class leaves
// data files valid, while changing a string breaks those that use it.
void RegisterGameCoreTypes(engine::TypeRegistry& registry) {
  registry.Data<GeneralData>("GeneralData");
  registry.Data<CharaParamData>("CharaParamData");
  registry.Data<CharaTypeData>("CharaTypeData");
  registry.Data<CameraData>("CameraData");
  registry.Data<StageData>("StageData");
  registry.Data<StageListData>("StageListData");
  registry.Data<GoalSceneData>("GoalSceneData");
  registry.Component<Parameter>("Parameter");
  registry.Component<ResourcesData>("ResourcesData");
  registry.Component<MiscUtil>("MiscUtil");
  registry.Loader<TextAsset>(".txt", [](const std::string& file) { return TextAsset::LoadFile(file); });
}
