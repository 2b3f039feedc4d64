// Runs the headless runner for the whole-play tests and reads what it writes.
#include "tests/integration/HeadlessRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "tests/support/TempDir.h"

namespace integration {
namespace {

// Starts the runner in one of two ways, directly with string streams or through the shell with
// output sent to files, and gives both back as the same result type. The rest reads JSON reports
// and traces, reporting bad data as test failures instead of throwing. For the shell, each
// argument is wrapped in single quotes, and a quote inside closes the string, adds an escaped
// quote and reopens it: a'b becomes 'a'\''b'.
std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\'') q += "'\\''";
    else q += c;
  }
  return q + "'";
}

}  // namespace

RunResult RunInProcess(const std::vector<std::string>& args) {
  RunResult r;
  engine::Result<app::Options> options = app::ParseOptions(args);
  if (!options) {
    // Set by hand, because the runner is never reached when parsing fails.
    r.code = 2;
    r.err = options.ErrorMessage();
    return r;
  }
  std::ostringstream out, err;
  r.code = app::RunHeadless(*options, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

RunResult RunExecutable(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
  const std::filesystem::path outFile = scratch / "exe.out";
  const std::filesystem::path errFile = scratch / "exe.err";
  std::string command = Quote(SNOWROLL_EXE);
  for (const std::string& a : args) command += " " + Quote(a);
  // Input comes from /dev/null, so the program cannot wait on the terminal. The scratch paths are
  // quoted too, as they may contain spaces.
  command += " >" + Quote(outFile.string()) + " 2>" + Quote(errFile.string()) + " </dev/null";
  const int status = std::system(command.c_str());
  RunResult r;
  // The status from system is encoded and must be unpacked. A process ended by a signal has no
  // exit code and gives -1, which no normal exit can produce.
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = testing_support::TempDir::Read(outFile);
  r.err = testing_support::TempDir::Read(errFile);
  return r;
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nlohmann::json(nlohmann::json::value_t::discarded);
  std::stringstream ss;
  ss << in.rdbuf();
  // With exceptions off, malformed text gives the same discarded value as a missing file, so
  // callers need just one check.
  return nlohmann::json::parse(ss.str(), nullptr, false);
}

std::vector<nlohmann::json> ReadTrace(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file, std::ios::binary);
  // ASSERT macros return without a value and cannot be used in a function that returns one, hence
  // EXPECT with an explicit way out.
  EXPECT_TRUE(in) << "no trace at " << file;
  std::string line;
  while (std::getline(in, line)) {
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    EXPECT_TRUE(j.is_object()) << file << " line " << lines.size() + 1 << " is not a JSON object: " << line;
    // Stops at the first bad line, so a broken file gives one failure, and the good lines before
    // it are still returned.
    if (!j.is_object()) break;
    lines.push_back(std::move(j));
  }
  return lines;
}

std::filesystem::path AssetRoot() {
  // The environment variable wins over the path built into the tests.
  if (const char* env = std::getenv("SNOWROLL_ASSETS")) return env;
  return SNOWROLL_ASSET_ROOT;
}

double Num(const nlohmann::json& j, const char* key) {
  const auto it = j.find(key);
  // Uses find because indexing a const object with a missing key is undefined. The failure is
  // recorded and 0 returned, so the calling test continues.
  if (it == j.end() || !it->is_number()) {
    ADD_FAILURE() << "member \"" << key << "\" is not a number in " << j.dump();
    return 0;
  }
  return it->get<double>();
}

double At(const nlohmann::json& j, const char* key, size_t index) {
  const auto it = j.find(key);
  // The order matters: the array and its size are checked before the element is touched.
  if (it == j.end() || !it->is_array() || index >= it->size() || !(*it)[index].is_number()) {
    ADD_FAILURE() << "member \"" << key << "\"[" << index << "] is not a number in " << j.dump();
    return 0;
  }
  return (*it)[index].get<double>();
}

}  // namespace integration
