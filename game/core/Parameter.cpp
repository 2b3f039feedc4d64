// Parameter: everything is inline in the header; this unit anchors the class in game_core.
#include "game/core/Parameter.h"
