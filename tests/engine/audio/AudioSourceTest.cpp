// Audio sources on the null backend: play state in game time (a clip ends after its length),
// loop, stop, pause, application pause, one-shots, playOnAwake, and reuse of voices.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "tests/support/EngineFixture.h"

namespace {

// A clip of `seconds` at 1000 frames per second.
std::shared_ptr<engine::AudioClip> Clip(double seconds, const char* name = "clip") {
  // At 1000 frames per second and one channel, the sample count is seconds times 1000: 0.5 gives
  // 500 silent samples. The cast drops any fraction of a frame.
  return std::make_shared<engine::AudioClip>(name, 1, 1000, std::vector<int16_t>(static_cast<size_t>(seconds * 1000)));
}

// Tests compare two views of the same sound: what the source and the AudioSystem report, and what
// the null backend was told to do with its voice.
class AudioSourceTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    audio = &engine->Of<engine::AudioSystem>();
    auto backend = std::make_unique<engine::NullAudioBackend>();
    // The raw pointer is taken before the move, since the system owns the backend from then on. It
    // is good only until another SetBackend call, after which a test has to point it at the new
    // one.
    null = backend.get();
    audio->SetBackend(std::move(backend));
  }
  engine::AudioSource* MakeSource(std::shared_ptr<engine::AudioClip> clip, const char* name = "source") {
    auto* s = Create(name)->AddComponent<engine::AudioSource>();
    s->SetClip(std::move(clip));
    return s;
  }
  // Voice indices start at 1 and backend voices at 0, so index 1 is read from Get(0). The source
  // must already hold a voice, as it does after Play(): index 0 would ask for voice -1.
  const engine::NullAudioBackend::Voice& BackendVoiceOf(const engine::AudioSource& s) {
    return *null->Get(0 + static_cast<int>(s.Voice().index) - 1);
  }
  engine::AudioSystem* audio = nullptr;
  engine::NullAudioBackend* null = nullptr;
};

TEST_F(AudioSourceTest, NonLoopingClipStopsAfterItsLengthInGameTime) {
  auto* s = MakeSource(Clip(0.5));
  s->Play();
  EXPECT_TRUE(s->IsPlaying());
  // The clip lasts 0.5 seconds: it still plays at 0.45 and has ended by 0.55.
  RunSeconds(0.45);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_NEAR(s->Time(), 0.45, 1e-3);
  RunSeconds(0.1);
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_FALSE(BackendVoiceOf(*s).playing);
  EXPECT_EQ(BackendVoiceOf(*s).playCount, 1);
}

// Play position follows scaled game time. A full second at scale 0 does not use up a 0.2-second
// clip; once the scale is back at 1, another 0.25 seconds does.
TEST_F(AudioSourceTest, TimeScaleZeroHoldsTheClip) {
  auto* s = MakeSource(Clip(0.2));
  s->Play();
  engine::Time::SetTimeScale(0.0f);
  RunSeconds(1.0);
  EXPECT_TRUE(s->IsPlaying());
  engine::Time::SetTimeScale(1.0f);
  RunSeconds(0.25);
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndStopEndsIt) {
  auto* s = MakeSource(Clip(0.3));
  s->SetLoop(true);
  s->Play();
  RunSeconds(1.0);
  EXPECT_TRUE(s->IsPlaying());
  // The position wraps at the clip's length: after 1.0 seconds, three rounds of 0.3 are over and
  // about 0.1 of the fourth has played.
  EXPECT_LT(s->Time(), 0.3);
  EXPECT_TRUE(BackendVoiceOf(*s).loop);
  s->Stop();
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(s->Time(), 0.0);
  EXPECT_FALSE(BackendVoiceOf(*s).playing);
}

TEST_F(AudioSourceTest, PlayAgainRestartsFromTheStart) {
  auto* s = MakeSource(Clip(0.5));
  s->Play();
  RunSeconds(0.4);
  s->Play();
  RunSeconds(0.4);
  // 0.8 seconds have passed in total, more than the clip's 0.5, so it can still be playing only
  // because the second Play() went back to the start.
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_EQ(BackendVoiceOf(*s).playCount, 2);
}

TEST_F(AudioSourceTest, PauseHoldsPositionUntilUnPause) {
  auto* s = MakeSource(Clip(0.5));
  s->Play();
  RunSeconds(0.3);
  s->Pause();
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_TRUE(s->IsPaused());
  EXPECT_TRUE(BackendVoiceOf(*s).paused);
  // Paused time does not count. The position stays at 0.3, so the clip still plays at 0.45 and has
  // ended by 0.55, despite these two seconds.
  RunSeconds(2.0);
  s->UnPause();
  EXPECT_TRUE(s->IsPlaying());
  RunSeconds(0.15);
  EXPECT_TRUE(s->IsPlaying());
  RunSeconds(0.1);
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, ApplicationPausePausesAndResumes) {
  auto* playing = MakeSource(Clip(1.0), "playing");
  auto* userPaused = MakeSource(Clip(1.0), "userPaused");
  playing->Play();
  userPaused->Play();
  userPaused->Pause();
  Tick();
  // The application's pause also makes IsPlaying() false, but it is kept apart from a source's own
  // Pause(), so that resuming restarts only what the game had not paused itself.
  engine->SetPaused(true);
  EXPECT_TRUE(BackendVoiceOf(*playing).paused);
  EXPECT_FALSE(playing->IsPlaying());
  engine->SetPaused(false);
  EXPECT_TRUE(playing->IsPlaying());
  EXPECT_FALSE(BackendVoiceOf(*playing).paused);
  EXPECT_TRUE(userPaused->IsPaused());  // paused by the game: stays paused
}

TEST_F(AudioSourceTest, NoClipPlaysNothing) {
  auto* s = MakeSource(nullptr);
  s->Play();
  EXPECT_FALSE(s->IsPlaying());
  Tick();
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeAndDisable) {
  auto* go = Create("bgm");
  // The object stays inactive while the source is set up, so that the clip and the playOnAwake
  // setting are in place when activation decides whether to start playing.
  go->SetActive(false);
  auto* s = go->AddComponent<engine::AudioSource>();
  s->SetClip(Clip(1.0));
  EXPECT_FALSE(s->IsPlaying());
  go->SetActive(true);
  EXPECT_TRUE(s->IsPlaying());
  go->SetActive(false);
  EXPECT_FALSE(s->IsPlaying());

  auto* quiet = Create("quiet");
  quiet->SetActive(false);
  auto* q = quiet->AddComponent<engine::AudioSource>();
  q->SetClip(Clip(1.0));
  q->SetPlayOnAwake(false);
  quiet->SetActive(true);
  EXPECT_FALSE(q->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndGiveTheirVoiceBack) {
  auto* s = MakeSource(Clip(1.0));
  s->Play();
  s->PlayOneShot(Clip(0.1, "blip"));
  s->PlayOneShot(Clip(0.1, "blip"));
  // One voice for the source's own clip and one for each one-shot. After 0.2 seconds both
  // 0.1-second blips are over and only the first voice remains in use.
  EXPECT_EQ(audio->VoicesInUse(), 3u);
  RunSeconds(0.2);
  EXPECT_EQ(audio->VoicesInUse(), 1u);
  EXPECT_TRUE(s->IsPlaying());
}

TEST_F(AudioSourceTest, VoicesOfDestroyedSourcesAreReused) {
  for (int round = 0; round < 5; ++round) {
    std::vector<engine::AudioSource*> sources;
    for (int i = 0; i < 4; ++i) {
      sources.push_back(MakeSource(Clip(1.0)));
      sources.back()->Play();
    }
    Tick();
    for (auto* s : sources) engine::Destroy(&s->GetGameObject());
    Tick();
    EXPECT_EQ(audio->VoicesInUse(), 0u);
  }
  // Twenty sources have played over the five rounds, but never more than four at once, so four
  // backend voices and four slots are enough.
  EXPECT_EQ(null->CreatedCount(), 4);
  EXPECT_EQ(audio->VoiceSlotCount(), 4u);
  // A destroyed source's voice was stopped, and its old handle no longer reaches the slot.
  auto* a = MakeSource(Clip(1.0));
  a->Play();
  const engine::VoiceHandle old = a->Voice();
  engine::Destroy(&a->GetGameObject());
  Tick();
  EXPECT_FALSE(audio->IsValid(old));
  auto* b = MakeSource(Clip(1.0));
  b->Play();
  // Old and new handles share an index, so the index alone can't tell them apart; the old one must
  // be recognised as outdated by something else in the handle.
  EXPECT_EQ(b->Voice().index, old.index);
  audio->Stop(old);  // a stale handle must not stop the new owner
  EXPECT_TRUE(b->IsPlaying());
}

TEST_F(AudioSourceTest, NoCallOnAStaleVoiceHandleReachesTheVoiceThatReusedItsSlot) {
  struct Case {
    const char* name;
    void (*call)(engine::AudioSystem&, engine::VoiceHandle);
  };
  // The arguments are chosen to leave a trace if a call got through: volume 0 or 0.1 would fail
  // the 0.5 check, looping would keep the voice playing past 0.6 seconds, and either release call
  // would make the fresh handle invalid.
  const Case cases[] = {
      {"Stop", [](engine::AudioSystem& a, engine::VoiceHandle h) { a.Stop(h); }},
      {"Pause", [](engine::AudioSystem& a, engine::VoiceHandle h) { a.Pause(h); }},
      {"Play", [](engine::AudioSystem& a, engine::VoiceHandle h) { a.Play(h, Clip(0.01), 0.1f, false); }},
      {"SetVolume", [](engine::AudioSystem& a, engine::VoiceHandle h) { a.SetVolume(h, 0.0f); }},
      {"SetLoop", [](engine::AudioSystem& a, engine::VoiceHandle h) { a.SetLoop(h, true); }},
      {"ReleaseWhenDone", [](engine::AudioSystem& a, engine::VoiceHandle h) { a.ReleaseWhenDone(h); }},
      {"ReleaseVoice", [](engine::AudioSystem& a, engine::VoiceHandle h) { a.ReleaseVoice(h); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::VoiceHandle old = audio->AcquireVoice();
    audio->ReleaseVoice(old);
    const engine::VoiceHandle fresh = audio->AcquireVoice();
    ASSERT_EQ(old.index, fresh.index);  // the slot was reused
    audio->Play(fresh, Clip(0.5), 0.5f, false);
    c.call(*audio, old);
    EXPECT_FALSE(audio->IsValid(old));
    ASSERT_TRUE(audio->IsValid(fresh));
    EXPECT_TRUE(audio->IsPlaying(fresh));
    EXPECT_FLOAT_EQ(null->Get(static_cast<int>(fresh.index) - 1)->volume, 0.5f);
    RunSeconds(0.6);
    EXPECT_FALSE(audio->IsPlaying(fresh));  // ended after its own length: not looped, not replaced
    EXPECT_TRUE(audio->IsValid(fresh));     // and kept: nobody asked to release it
    audio->ReleaseVoice(fresh);
  }
  EXPECT_EQ(audio->VoicesInUse(), 0u);
  EXPECT_EQ(null->CreatedCount(), 1);  // one device voice served every slot use
}

TEST_F(AudioSourceTest, VolumeAndMasterVolumeReachTheBackend) {
  auto* s = MakeSource(Clip(1.0));
  s->SetVolume(0.25f);
  s->Play();
  EXPECT_FLOAT_EQ(BackendVoiceOf(*s).volume, 0.25f);
  // Volume is clamped to 1, so 2.0 reaches the backend as 1.0, and it does so while the voice is
  // playing.
  s->SetVolume(2.0f);
  EXPECT_FLOAT_EQ(BackendVoiceOf(*s).volume, 1.0f);
  engine::AudioListener::SetMasterVolume(0.5f);
  EXPECT_FLOAT_EQ(null->MasterVolume(), 0.5f);
}

TEST_F(AudioSourceTest, SwitchingBackendKeepsPlayState) {
  auto* s = MakeSource(Clip(1.0));
  s->Play();
  RunSeconds(0.2);
  auto fresh = std::make_unique<engine::NullAudioBackend>();
  auto* second = fresh.get();
  audio->SetBackend(std::move(fresh));
  // BackendVoiceOf reads through this pointer, so it has to follow the switch before the next
  // check.
  null = second;
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_TRUE(BackendVoiceOf(*s).playing);
  // 0.2 seconds on the first backend and 0.85 on the second make 1.05, just past the clip's
  // length; the clip would still be playing if the switch had restarted it.
  RunSeconds(0.85);
  EXPECT_FALSE(s->IsPlaying());
}

}  // namespace
