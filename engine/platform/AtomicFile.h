// Whole-file reading and atomic writing. A write goes to a temporary file of its own in the target's
// folder (a name no other writer, thread or process, uses at the same time), is flushed to the disk,
// then renamed over the target, and the folder is flushed after the rename: a reader, a crash or a
// second process writing the same file sees either the old file or one whole new one, never a mix.
// Errors carry the system's own reason ("No space left on device"). Temporaries a killed process
// left behind are ours to remove: RemoveStaleTemporaries clears those of processes no longer running.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

// The whole file; refuses a file larger than `maxBytes` before reading it.
Result<std::string> ReadWholeFile(const std::string& file, int64_t maxBytes = INT64_MAX);
// Creates missing parent folders.
Status WriteFileAtomically(const std::string& file, std::string_view contents);

// Whether `leaf` (a file name without folder) is a temporary that WriteFileAtomically makes.
bool IsAtomicTemporary(std::string_view leaf);
// Removes, in `folder` and the folders below it, the temporaries of writers that are no longer
// running; returns how many it removed. A missing folder is not an error.
int RemoveStaleTemporaries(const std::string& folder);

}  // namespace engine
