// File access of the recordings: size limit before reading, tolerant parse, atomic replacement.
#include "game/input/JsonFileLoader.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/AtomicFile.h"

namespace Shared::PlaySimulator {

bool JsonFileLoader::Exists(const std::string& path) {
  std::error_code ec;
  // The error_code overload does not throw on a file system error; the result is then false.
  return std::filesystem::is_regular_file(path, ec);
}

engine::Result<nlohmann::json> JsonFileLoader::LoadJson(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return engine::MakeError(path + ": no such file");
  if (!std::filesystem::is_regular_file(path, ec)) return engine::MakeError(path + ": not a regular file");
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  // Must come before the size test: on failure file_size returns the largest uintmax_t value,
  // which would be reported as an oversized file. Each call resets ec, so this tests file_size
  // alone.
  if (ec) return engine::MakeError(path + ": cannot read its size (" + ec.message() + ")");
  // The limit is 8 * 1024 * 1024 = 8388608 bytes; a file of exactly that size is still read.
  if (size > kMaxFileBytes)
    return engine::MakeError(path + ": " + std::to_string(size) + " bytes, more than the limit of " +
                             std::to_string(kMaxFileBytes));
  engine::Result<std::string> text = engine::ReadWholeFile(path);
  if (!text) return text.TakeError();
  // The false argument turns parse exceptions off; bad text yields a discarded value, tested on
  // the next line.
  nlohmann::json json = nlohmann::json::parse(text.Value(), nullptr, false);
  if (json.is_discarded()) return engine::MakeError(path + ": not valid JSON");
  return json;
}

engine::Status JsonFileLoader::SaveJson(const std::string& path, const nlohmann::json& json) {
  return engine::WriteFileAtomically(path, json.dump(4) + "\n");
}

}  // namespace Shared::PlaySimulator
