// VeskCreativeManager has no behaviour of its own; this unit keeps the one-header-one-source layout.
#include "game/framework/VeskCreativeManager.h"
