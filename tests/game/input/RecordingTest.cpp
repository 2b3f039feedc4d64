// Recording and replay: what is recorded is replayed step for step after the 3-second count-down,
// the file's name, place and format, one recording per manager, and the atomic replacement.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Limits.h"
#include "engine/input/Input.h"
#include "engine/input/scripted/ScriptedInputBackend.h"
#include "game/input/SimulatorInput.h"
#include "tests/game/input/InputFixture.h"

namespace input_test {
namespace {

namespace fs = std::filesystem;

class RecordingTest : public InputTest {
 protected:
  // Drives player 1's controller with a changing direction for `steps` physics steps.
  void ScriptDirections(int frames) {
    auto& scripted = engine::Input::Of().Scripted();
    for (int f = 0; f < frames; ++f) {
      scripted.At(f, [f](engine::ScriptedInputBackend& s) {
        const float angle = 0.37f * static_cast<float>(f);
        s.SetAxis("HorizontalStick", (f % 7 == 0) ? 0.0f : std::cos(angle));
        s.SetAxis("VerticalStick", (f % 7 == 0) ? 0.0f : std::sin(angle));
      });
    }
  }
  std::vector<fs::path> FilesIn(const fs::path& folder) const {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) out.push_back(e.path());
    return out;
  }
};

TEST_F(RecordingTest, HalfASecondAtFiftyStepsGivesTwentyFiveSamplesInANamedFile) {
  CRInputManager* manager = MakeManager({{PlayerType::Player1, InputType::Controller, ""}}, "Stage1");
  manager->Create(PlayerType::Player1);
  // The sampler's calls to GetInput are what fills the recording; without a caller the file would
  // hold no samples.
  auto* sampler = Create("Chara")->AddComponent<StepSampler>();
  manager->StartRecording();
  ASSERT_TRUE(manager->IsRecording());
  // Counts physics steps instead of ticks, since samples are taken per step: 25 steps of 0.02 s
  // make the half second.
  const long before = engine::Time::FixedStepCount();
  while (engine::Time::FixedStepCount() - before < 25) Tick();
  manager->StopRecording();
  EXPECT_FALSE(manager->IsRecording());
  EXPECT_EQ(manager->LastError(), "");

  // The name is the base name, the player and the fixture's time stamp joined together: "Stage1",
  // "_Player1", "_12180825".
  const fs::path file = fs::path(PlaySimulator::ROOT_PATH()) / "Stage1_Player1_12180825.json";
  ASSERT_TRUE(fs::exists(file)) << file;
  ASSERT_EQ(manager->WrittenFiles(), std::vector<std::string>{file.string()});
  const std::string text = testing_support::TempDir::Read(file);
  // With exceptions switched off, bad JSON gives a discarded value, which fails the is_object
  // check below instead of throwing.
  auto json = nlohmann::json::parse(text, nullptr, false);
  ASSERT_TRUE(json.is_object());
  ASSERT_TRUE(json["Inputs"].is_array());
  EXPECT_EQ(json["Inputs"].size(), 25u);
  EXPECT_EQ(sampler->Samples.size(), 25u);
  // Pretty-printed with 4-space indents: the first member sits on its own line, indented by 4.
  EXPECT_EQ(text.rfind("{\n    \"Inputs\": [\n        {\n            \"x\": ", 0), 0u) << text.substr(0, 60);
  EXPECT_EQ(fs::path(PlaySimulator::ROOT_PATH()), temp.Path() / "ResourcesOutside" / "Json");
}

TEST_F(RecordingTest, ReplayGivesTheRecordedInputsStepForStepAfterTheCountDown) {
  CRInputManager* recorder = MakeManager({{PlayerType::Player1, InputType::Controller, ""}}, "Take");
  recorder->Create(PlayerType::Player1);
  auto* sampler = Create("Chara")->AddComponent<StepSampler>();
  ScriptDirections(120);
  recorder->StartRecording();
  Tick(120);
  recorder->StopRecording();
  ASSERT_EQ(recorder->WrittenFiles().size(), 1u);
  const std::vector<glm::vec2> recorded = sampler->Samples;
  ASSERT_GT(recorded.size(), 90u);
  size_t nonZero = 0;
  for (glm::vec2 v : recorded) nonZero += (v != glm::vec2(0.0f));
  ASSERT_GT(nonZero, recorded.size() / 2);  // a real mix of directions and rests

  engine::Destroy(&recorder->GetGameObject());
  engine::Destroy(&sampler->GetGameObject());
  engine::Input::Of().Scripted().ClearAxis("HorizontalStick");
  engine::Input::Of().Scripted().ClearAxis("VerticalStick");
  Tick();

  CRInputManager* player = MakeManager({{PlayerType::Player1, InputType::Simulator, "Take_Player1_12180825"}});
  player->Create(PlayerType::Player1);
  auto* replay = Create("Chara2")->AddComponent<StepSampler>();
  Tick(10);
  player->StartSimulate();
  EXPECT_EQ(player->LastError(), "");
  const size_t startedAt = replay->Samples.size();
  RunSeconds(3.0 + 0.02 * static_cast<double>(recorded.size()) + 1.0);

  const std::vector<glm::vec2>& got = replay->Samples;
  const size_t countDownSteps = 150;  // 3 s of 0.02 s steps
  ASSERT_GE(got.size(), startedAt + countDownSteps + recorded.size() + 10);
  for (size_t i = 0; i < startedAt + countDownSteps - 1; ++i) ASSERT_EQ(got[i], glm::vec2(0.0f)) << "step " << i;
  // The count-down ends in a frame; the first replayed sample is in the physics step after it.
  size_t first = startedAt + countDownSteps - 1;
  while (first < got.size() && got[first] == glm::vec2(0.0f) && recorded[0] != glm::vec2(0.0f)) ++first;
  ASSERT_LE(first, startedAt + countDownSteps + 2);
  for (size_t i = 0; i < recorded.size(); ++i) ASSERT_EQ(got[first + i], recorded[i]) << "sample " << i;
  for (size_t i = first + recorded.size(); i < got.size(); ++i) ASSERT_EQ(got[i], glm::vec2(0.0f));
}

TEST_F(RecordingTest, ShortRecordingReplaysItsThreeSamplesThenZero) {
  fs::create_directories(PlaySimulator::ROOT_PATH());
  temp.Write("ResourcesOutside/Json/Three.json",
             R"({"Inputs": [{"x": 1, "y": 0}, {"x": 0, "y": -1}, {"x": 0.6, "y": 0.8}]})");
  CRInputManager* manager = MakeManager({{PlayerType::Player1, InputType::Simulator, "Three"}});
  auto source = manager->Create(PlayerType::Player1);
  // The static cast relies on the settings above, which give Player1 a simulator source with a
  // file name.
  auto* simulator = static_cast<SimulatorInput*>(source.get());
  EXPECT_EQ(source->GetInput(), glm::vec2(0.0f));  // before StartSimulate
  manager->StartSimulate();
  // 2.9 s is just short of the count-down; the further 0.2 s below brings the total to 3.1 s and
  // crosses it.
  RunSeconds(2.9);
  EXPECT_FALSE(simulator->Simulator().IsStart());
  EXPECT_EQ(source->GetInput(), glm::vec2(0.0f));
  RunSeconds(0.2);
  ASSERT_TRUE(simulator->Simulator().IsStart());
  // Were this to restart the count-down or rewind, the reads below would not begin with the first
  // sample.
  manager->StartSimulate();  // a second start changes nothing
  // No sampler exists in this test, so the ticks so far have consumed nothing and each call here
  // takes the next of the three samples. Past the end the answer stays zero.
  EXPECT_EQ(source->GetInput(), glm::vec2(1, 0));
  EXPECT_EQ(source->GetInput(), glm::vec2(0, -1));
  EXPECT_EQ(source->GetInput(), glm::vec2(0.6f, 0.8f));
  EXPECT_EQ(source->GetInput(), glm::vec2(0.0f));
  EXPECT_EQ(source->GetInput(), glm::vec2(0.0f));
}

TEST_F(RecordingTest, StopWithoutRecordingWritesNothingAndStartTwiceRecordsOnce) {
  CRInputManager* manager = MakeManager({{PlayerType::Player1, InputType::Controller, ""},
                                         {PlayerType::Player2, InputType::Controller, ""}},
                                        "Both");
  manager->Create(PlayerType::Player1);
  manager->Create(PlayerType::Player2);
  // A stop without a start does not even create the recordings folder.
  manager->StopRecording();
  EXPECT_FALSE(fs::exists(PlaySimulator::ROOT_PATH()));

  manager->StartRecording();
  manager->StartRecording();
  for (int i = 0; i < 4; ++i) {
    manager->GetInput(PlayerType::Player1);
    manager->GetInput(PlayerType::Player2);
  }
  // One extra read for Player2 alone shows that recorders count separately: 4 samples against 5.
  // Had the second StartRecording doubled the recorders' work, they would hold 8 and 10.
  manager->GetInput(PlayerType::Player2);
  EXPECT_EQ(manager->FindRecorder(PlayerType::Player1)->Datas().size(), 4u);
  EXPECT_EQ(manager->FindRecorder(PlayerType::Player2)->Datas().size(), 5u);
  manager->StopRecording();
  EXPECT_EQ(FilesIn(PlaySimulator::ROOT_PATH()).size(), 2u);
  EXPECT_TRUE(fs::exists(fs::path(PlaySimulator::ROOT_PATH()) / "Both_Player2_12180825.json"));

  // Replay excludes recording one way: no StartSimulate while recording; a new manager life is
  // needed for another recording.
  manager->StartRecording();
  // The manager has already finished its one recording, so this start is refused.
  EXPECT_FALSE(manager->IsRecording());
}

TEST_F(RecordingTest, WithoutBaseNameNothingIsRecorded) {
  CRInputManager* manager = MakeManager({{PlayerType::Player1, InputType::Controller, ""}}, "");
  manager->Create(PlayerType::Player1);
  manager->StartRecording();
  EXPECT_FALSE(manager->IsRecording());
  // An empty base name switches recording off before any recorder is made.
  EXPECT_EQ(manager->FindRecorder(PlayerType::Player1), nullptr);
}

TEST_F(RecordingTest, NoReplayStartsWhileRecording) {
  fs::create_directories(PlaySimulator::ROOT_PATH());
  temp.Write("ResourcesOutside/Json/One.json", R"({"Inputs": [{"x": 1, "y": 0}]})");
  CRInputManager* manager = MakeManager({{PlayerType::Player1, InputType::Simulator, "One"}}, "Rec");
  auto source = manager->Create(PlayerType::Player1);
  manager->StartRecording();
  // One.json exists and is valid, so only the running recording can hold this replay back. It is
  // turned away before loading, which is why IsLoadComplete stays false.
  manager->StartSimulate();
  EXPECT_FALSE(static_cast<SimulatorInput*>(source.get())->Simulator().IsLoadComplete());
}

// Recordings stopped in the same minute keep each other: the later ones get "_2", "_3", ... after
// the time stamp, whatever already stands under the plain name, and no temporary is left behind.
TEST_F(RecordingTest, RecordingsOfTheSameMinuteNeverReplaceOneAnother) {
  const fs::path folder = fs::path(PlaySimulator::ROOT_PATH());
  temp.Write("ResourcesOutside/Json/Over_Player1_12180825.json", "an earlier recording, kept as it is");
  fs::create_directories(folder / "Over_Player1_12180825_2.json");  // a folder under the next name
  const struct {
    int samples;
    const char* expected;
  } cases[] = {{1, "Over_Player1_12180825_3.json"}, {2, "Over_Player1_12180825_4.json"}, {3, "Over_Player1_12180825_5.json"}};
  for (const auto& c : cases) {
    CRInputManager* manager = MakeManager({{PlayerType::Player1, InputType::Controller, ""}}, "Over");
    manager->Create(PlayerType::Player1);
    manager->StartRecording();
    for (int i = 0; i < c.samples; ++i) manager->GetInput(PlayerType::Player1);
    manager->StopRecording();
    ASSERT_EQ(manager->LastError(), "");
    ASSERT_EQ(manager->WrittenFiles(), std::vector<std::string>{(folder / c.expected).string()});
    auto json = nlohmann::json::parse(testing_support::TempDir::Read(folder / c.expected), nullptr, false);
    ASSERT_TRUE(json.is_object()) << c.expected;
    EXPECT_EQ(json["Inputs"].size(), static_cast<size_t>(c.samples)) << c.expected;
  }
  EXPECT_EQ(testing_support::TempDir::Read(folder / "Over_Player1_12180825.json"), "an earlier recording, kept as it is");
  EXPECT_EQ(FilesIn(folder).size(), 5u);  // the earlier file, the folder, three recordings: no temporaries
}

// A recording stops sampling at the length the reader accepts and says so; the file written at
// the limit replays whole, a file one sample longer is refused by the reader.
TEST_F(RecordingTest, RecordingStopsAtTheLimitTheReaderAcceptsAndSaysSo) {
  const int64_t limit = engine::Limits::kMaxRecordingSamples;
  PlaySimulator recorder;
  recorder.StartRecording();
  for (int64_t i = 0; i < limit; ++i) recorder.SetValue(glm::vec2(i % 2 ? 1.0f : 0.0f, 0.0f));
  EXPECT_FALSE(recorder.ReachedLimit());
  recorder.SetValue({0.0f, 1.0f});  // one past: not kept
  recorder.SetValue({0.0f, 1.0f});
  EXPECT_TRUE(recorder.ReachedLimit());
  EXPECT_EQ(static_cast<int64_t>(recorder.Datas().size()), limit);
  for (int64_t i = 0; i < 2 * limit; ++i) recorder.SetValue({0.0f, 1.0f});  // far past: still cut there
  EXPECT_EQ(static_cast<int64_t>(recorder.Datas().size()), limit);
  EXPECT_EQ(recorder.Datas().back(), glm::vec2(limit % 2 ? 0.0f : 1.0f, 0.0f)) << "the kept samples are the first ones";
  recorder.EndRecording("Long");
  ASSERT_EQ(recorder.LastError(), "");
  EXPECT_NE(recorder.Notice().find("written with the first " + std::to_string(limit) + " samples, cut at the limit"),
            std::string::npos)
      << recorder.Notice();

  PlaySimulator player;
  player.LoadRecorde("Long_12180825");
  ASSERT_EQ(player.LastError(), "");
  EXPECT_EQ(static_cast<int64_t>(player.Datas().size()), limit);

  // One more sample in the file: the reader refuses it by its limit.
  auto json = nlohmann::json::parse(testing_support::TempDir::Read(recorder.LastWrittenPath()), nullptr, false);
  json["Inputs"].push_back({{"x", 0.0}, {"y", 1.0}});
  temp.Write("ResourcesOutside/Json/TooLong.json", json.dump());
  PlaySimulator refused;
  refused.LoadRecorde("TooLong");
  EXPECT_NE(refused.LastError().find("at most " + std::to_string(limit) + " samples"), std::string::npos)
      << refused.LastError();
  EXPECT_TRUE(refused.Datas().empty());

  // A recording under the limit says nothing.
  PlaySimulator shortOne;
  shortOne.StartRecording();
  shortOne.SetValue({1.0f, 0.0f});
  shortOne.EndRecording("Short");
  EXPECT_EQ(shortOne.Notice(), "");
  EXPECT_FALSE(shortOne.ReachedLimit());
}

}  // namespace
}  // namespace input_test
