// GlobalAudioPath holds constants only; this file gives the header a home in the library.
#include "game/framework/GlobalAudioPath.h"
