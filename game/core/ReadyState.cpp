// The waiting state: entering it does nothing, and every event falls through to the base.
#include "game/core/ReadyState.h"

void ReadyState::OnStart() {}
