// DebugLog: everything is inherited from EngineLogFront; this unit anchors the class in game_util.
#include "game/util/DebugLog.h"
