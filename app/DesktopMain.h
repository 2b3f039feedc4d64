// The desktop front end: a portrait window (or an off-screen frame for --screenshot).
#pragma once

#include <iosfwd>

#include "app/Options.h"

namespace app {

// 0 when the window was closed (or the screenshot written), 1 when no window can be opened,
// 3 for a data or asset error.
int RunDesktop(const Options& options, std::ostream& err);

}  // namespace app
