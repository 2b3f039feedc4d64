// InputSettingData is a plain record; this unit keeps the one-header-one-source layout.
#include "game/input/InputSettingType.h"
