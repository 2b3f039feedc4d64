/*
 * Ties a folder on disk to the object's life through _path; Write resolves against it, Read does
 * not.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testing_support {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "snowroll-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so it needs a writable buffer.
  char* made = mkdtemp(pattern.data());
  _path = made ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(_path, ec);
}

std::filesystem::path TempDir::Write(const std::string& relative, const std::string& text) const {
  const std::filesystem::path file = _path / relative;
  std::filesystem::create_directories(file.parent_path());
  // The unnamed stream closes within this statement, flushing the text before the path is
  // returned.
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

// A file that cannot be opened gives an empty string.
std::string TempDir::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace testing_support
