// The headless runner: plays a scene without window or sound at fixed 1/60 s frames, for tests,
// balancing and replays; writes the report and the per-step trace. Exit codes: 0 done, 3 a data
// or asset error (named in the message).
#pragma once

#include <iosfwd>

#include "app/Options.h"

namespace app {

int RunHeadless(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
