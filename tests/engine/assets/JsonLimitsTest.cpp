// JSON documents are bounded while they are read: nesting deeper than Limits::kMaxJsonNesting and
// files larger than Limits::kMaxDocumentBytes are errors naming the file and the limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/JsonText.h"
#include "engine/core/Limits.h"
#include "tests/support/TempDir.h"

namespace {

std::string Nested(int levels) { return std::string(static_cast<size_t>(levels), '[') + std::string(static_cast<size_t>(levels), ']'); }

TEST(JsonLimits, NestingIsCountedWhileParsing) {
  const int limit = engine::Limits::kMaxJsonNesting;
  const struct {
    int levels;
    bool accepted;
  } cases[] = {{limit, true}, {limit + 1, false}, {1000000, false}};
  for (const auto& c : cases) {
    engine::Result<engine::Json> r = engine::ParseJson(Nested(c.levels), "Scenes/Deep.json");
    EXPECT_EQ(r.Ok(), c.accepted) << c.levels;
    if (!r.Ok()) {
      EXPECT_NE(r.ErrorMessage().find("Scenes/Deep.json"), std::string::npos) << r.ErrorMessage();
      EXPECT_NE(r.ErrorMessage().find("nested more than " + std::to_string(limit)), std::string::npos)
          << r.ErrorMessage();
    }
  }
  // Objects count as arrays do.
  std::string objects;
  for (int i = 0; i <= limit; ++i) objects += "{\"a\":";
  objects += "1" + std::string(static_cast<size_t>(limit) + 1, '}');
  EXPECT_FALSE(engine::ParseJson(objects, "x").Ok());
}

TEST(JsonLimits, DocumentsLargerThanTheLimitAreRefusedBeforeReading) {
  testing_support::TempDir dir;
  const size_t limit = static_cast<size_t>(engine::Limits::kMaxDocumentBytes);
  const struct {
    size_t bytes;
    bool accepted;
  } cases[] = {{limit, true}, {limit + 1, false}};
  for (const auto& c : cases) {
    std::string text = "[" + std::string(c.bytes - 2, ' ') + "]";
    const std::string file = dir.Write("doc.json", text).string();
    engine::Result<engine::Json> r = engine::ReadJsonFile(file);
    EXPECT_EQ(r.Ok(), c.accepted) << c.bytes << ": " << (r.Ok() ? "" : r.ErrorMessage());
    if (!r.Ok()) {
      EXPECT_NE(r.ErrorMessage().find("above the limit of " + std::to_string(limit)), std::string::npos);
    }
  }
  // Far past: a 64 GiB file (sparse, so it costs no disk) is refused by its size, without reading it.
  const std::filesystem::path far = dir.Path() / "far.json";
  std::ofstream(far) << "[";
  std::filesystem::resize_file(far, uintmax_t{64} << 30);
  engine::Result<engine::Json> r = engine::ReadJsonFile(far.string());
  ASSERT_FALSE(r.Ok());
  EXPECT_NE(r.ErrorMessage().find("68719476736 bytes, above the limit of " + std::to_string(limit)), std::string::npos)
      << r.ErrorMessage();
  EXPECT_NE(r.ErrorMessage().find("far.json"), std::string::npos) << r.ErrorMessage();
}

}  // namespace
