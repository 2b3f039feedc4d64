// Shared set-up of the whole-play tests: a temp folder for data, reports and traces, and the
// authored data the checks compare the play against (stage contents, field widths, level table).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/integration/HeadlessRun.h"
#include "tests/support/TempDir.h"

namespace integration {

constexpr double kStep = 0.02;
constexpr double kFrame = 1.0 / 60.0;

struct LevelRow {
  int level = 0;
  double score = 0;
  double moveSpeed = 0;
};

class PlayTest : public ::testing::Test {
 protected:
  // Options every run gets: its own data folder, no summary.
  std::vector<std::string> Base() const { return {"--data-dir", DataDir(), "--quiet"}; }
  std::string DataDir() const { return (temp.Path() / "data").string(); }
  std::string File(const std::string& name) const { return (temp.Path() / name).string(); }
  std::filesystem::path RecordingsDir() const { return temp.Path() / "data" / "ResourcesOutside" / "Json"; }

  // Runs in process with Base() + args, writing report.json and trace.jsonl.
  RunResult Play(std::vector<std::string> args);
  nlohmann::json Report() const { return ReadJson(File("report.json")); }
  std::vector<nlohmann::json> Trace() const { return ReadTrace(File("trace.jsonl")); }

  // Authored data.
  static nlohmann::json Asset(const std::string& relative);
  // The fields of the authored stage `stageNum` (a fresh player plays stage 1).
  static std::vector<std::string> StageFieldNames(int stageNum = 1);
  static double FieldWidth(const std::string& fieldName);
  static std::vector<LevelRow> LevelTable();
  static const LevelRow& RowForScore(const std::vector<LevelRow>& table, double score);
  static double GeneralNumber(const char* member);

  testing_support::TempDir temp;
};

// The direction a trace line's input asks for on the ground plane, and angles between directions.
double AngleXZ(double ax, double az, double bx, double bz);

}  // namespace integration
