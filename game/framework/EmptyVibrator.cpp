// EmptyVibrator is header-only; this unit keeps the one-header-one-source layout.
#include "game/framework/EmptyVibrator.h"
