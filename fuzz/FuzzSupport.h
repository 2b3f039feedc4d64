// Shared set-up of the fuzz targets: one engine per process with every type registered and the
// shipped assets as its root, a scratch folder for loaders that read files, and the log silenced
// (bad input is expected here; only a crash, a leak or a sanitizer report is a finding).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// The engine of this process (made on first use).
void Prepare();
// A folder of this process for files the loaders read; made on first use.
const std::string& Scratch();
// Writes `bytes` to Scratch()/relative (folders made) and returns the file's path.
std::string WriteScratch(const std::string& relative, const uint8_t* data, size_t size);
std::string_view Text(const uint8_t* data, size_t size);

}  // namespace fuzz
