// A temporary folder for tests that need real files; removed with everything in it.
#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  std::string Str() const { return _path.string(); }
  // Writes `text` to a file below the folder (folders are made), returns its path.
  std::filesystem::path Write(const std::string& relative, const std::string& text) const;
  static std::string Read(const std::filesystem::path& file);

 private:
  std::filesystem::path _path;
};

}  // namespace testing_support
