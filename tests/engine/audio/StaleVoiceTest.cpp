// Calls through the handle of a voice that was given back: they never reach the voice that reuses
// its slot; the ones that would change a voice are named by validation (StaleHandle), the ones a
// source makes on finished one-shots all the time are quiet.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Validation.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Misuse;

// Each row of a table of AudioSystem calls is run against a handle whose slot has been given to a
// second voice, and the test then looks at two things: the state of that second voice, and what
// validation counted and logged. The engine comes from the base fixture, while the log capture
// collects the printed lines. `lines` is a reference into `log`, so `log` has to stay declared
// before it. Counts and lines build up across calls, so the loop clears both before each row.
class StaleVoiceTest : public testing_support::EngineTest {
 protected:
  testing_support::LogCapture log;
  std::vector<std::string>& lines = log.lines;
};

TEST_F(StaleVoiceTest, CallsThroughAGivenBackVoiceNeverReachItsSuccessor) {
  struct Case {
    const char* call;
    bool misuse;  // named as StaleHandle
    std::function<void(engine::AudioSystem&, engine::VoiceHandle)> use;
  };
  auto clip = std::make_shared<engine::AudioClip>("clip", 1, 1000, std::vector<int16_t>(1000));
  const std::vector<Case> cases = {
      {"Play", true, [&](engine::AudioSystem& a, engine::VoiceHandle h) { a.Play(h, clip, 0.5f, true); }},
      {"SetVolume", true, [](engine::AudioSystem& a, engine::VoiceHandle h) { a.SetVolume(h, 0.1f); }},
      {"SetLoop", true, [](engine::AudioSystem& a, engine::VoiceHandle h) { a.SetLoop(h, false); }},
      {"ReleaseWhenDone", true, [](engine::AudioSystem& a, engine::VoiceHandle h) { a.ReleaseWhenDone(h); }},
      {"Stop", false, [](engine::AudioSystem& a, engine::VoiceHandle h) { a.Stop(h); }},
      {"Pause", false, [](engine::AudioSystem& a, engine::VoiceHandle h) { a.Pause(h); }},
      {"Resume", false, [](engine::AudioSystem& a, engine::VoiceHandle h) { a.Resume(h); }},
      {"ReleaseVoice", false, [](engine::AudioSystem& a, engine::VoiceHandle h) { a.ReleaseVoice(h); }},
  };
  engine::AudioSystem& audio = engine->Of<engine::AudioSystem>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    engine->Misuses().Reset();
    lines.clear();
    const engine::VoiceHandle gone = audio.AcquireVoice();
    audio.ReleaseVoice(gone);
    const engine::VoiceHandle successor = audio.AcquireVoice();
    ASSERT_EQ(successor.index, gone.index);  // the slot was reused
    // Looped at full volume, so a Stop or Pause that reached the successor would show up as
    // IsPlaying turning false.
    audio.Play(successor, clip, 1.0f, true);
    // Used twice on purpose: both uses are counted, but the expectations below allow one printed
    // line, so a repeat must not fill the log.
    c.use(audio, gone);
    c.use(audio, gone);
    EXPECT_TRUE(audio.IsValid(successor));
    EXPECT_TRUE(audio.IsPlaying(successor));
    EXPECT_FALSE(audio.IsValid(gone));
    // `&&` binds tighter than `?:`, so 2 needs both a row marked as misuse and a build with
    // validation on; otherwise nothing may be counted or logged.
    const int expected = c.misuse && SNOWROLL_VALIDATION ? 2 : 0;
    EXPECT_EQ(engine->Misuses().Count(Misuse::StaleHandle), expected);
    EXPECT_EQ(engine->Misuses().Total(), expected);
    ASSERT_EQ(lines.size(), expected ? 1u : 0u);
    if (expected) {
      EXPECT_NE(lines[0].find(std::string("VALIDATION: StaleHandle: ") + c.call + " through the handle of a voice"),
                std::string::npos)
          << lines[0];
    }
    // Gives the slot back so that the next row starts with no voice left over from this one.
    audio.ReleaseVoice(successor);
  }
}

// A default handle names no voice at all, which is different from a stale one: the calls are
// ignored without a count or a line, even Play with a null clip.
TEST_F(StaleVoiceTest, TheNullVoiceIsNoMisuse) {
  engine::AudioSystem& audio = engine->Of<engine::AudioSystem>();
  audio.SetVolume({}, 0.5f);
  audio.SetLoop({}, true);
  audio.Play({}, nullptr, 1.0f, false);
  EXPECT_EQ(engine->Misuses().Total(), 0);
  EXPECT_TRUE(lines.empty());
}

}  // namespace
