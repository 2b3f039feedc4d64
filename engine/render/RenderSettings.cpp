// RenderSettings: a passive record read by the renderer each frame.
#include "engine/render/RenderSettings.h"
