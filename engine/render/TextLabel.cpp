// TextLabel: a passive record; the renderer lays out and draws its text each frame.
#include "engine/render/TextLabel.h"
