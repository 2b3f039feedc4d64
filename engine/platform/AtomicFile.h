// Whole-file reading and atomic writing: the new contents go to a temporary file beside the target
// which is then renamed over it, so a reader (or a crash) sees either the old file or the new one.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

Result<std::string> ReadWholeFile(const std::string& file);
// Creates missing parent folders.
Status WriteFileAtomically(const std::string& file, std::string_view contents);

}  // namespace engine
