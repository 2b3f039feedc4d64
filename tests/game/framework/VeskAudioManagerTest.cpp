// The audio manager: the effect pool growing to its limit and then taking its sources over in
// turn, idle pooled sources reused, the dedicated source cut by a second effect, missing clips,
// and the music source's track handling.
#include <gtest/gtest.h>

#include "VeskAudioManagerTestWav.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "game/framework/VeskAudioManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

// Exercises VeskAudioManager against real AudioSource components and generated silent clips in a
// temporary asset root. SetUp registers the audio types, writes the clips and points the asset
// database at them, then builds the manager with a dedicated effect source on a child object and a
// music source on its own object. The tests request sounds by bare name, advance time with Tick
// and RunSeconds, and read state, position, clip and volume back from the sources. The third
// argument of PlaySE picks the route: true plays through the pool, false through the dedicated
// source.
class AudioManager : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::RegisterAudioTypes(engine::TypeRegistry::Global());
    dir.Write("SE/Long.wav", audio_tests::SilentWav(2.0));
    dir.Write("SE/Short.wav", audio_tests::SilentWav(0.1));
    dir.Write("BGM/home.wav", audio_tests::SilentWav(3.0));
    dir.Write("BGM/battle.wav", audio_tests::SilentWav(3.0));
    // Names resolve below this root: PlaySE("Long") finds SE/Long.wav and PlayBGM("home") finds
    // BGM/home.wav.
    engine->Of<engine::AssetDatabase>().SetRoot(dir.Str());
    engine::GameObject* object = Create("Audio");
    manager = object->AddComponent<VeskAudioManager>();
    engine::GameObject* seObject = Create("SE", &object->GetTransform());
    se = seObject->AddComponent<engine::AudioSource>();
    bgm = object->AddComponent<engine::AudioSource>();
    manager->SetSources(se, bgm);
  }
  // Play positions of the pooled sources: a restarted source is back at zero.
  std::vector<double> Positions() const {
    // The list keeps the pool's order, so entry i belongs to the source that
    // LastAudioSourceIndex() calls i.
    std::vector<double> out;
    for (const auto& s : manager->PooledSources()) out.push_back(s->Time());
    return out;
  }
  testing_support::TempDir dir;
  VeskAudioManager* manager = nullptr;
  engine::AudioSource* se = nullptr;
  engine::AudioSource* bgm = nullptr;
};

TEST_F(AudioManager, PoolGrowsToTwentyThenTakesSourcesOverInTurn) {
  for (int i = 0; i < 20; ++i) {
    manager->PlaySE("Long", false, true);
    // Growth by exactly one per call holds only while no earlier source has fallen idle, so twenty
    // frames must stay shorter than the two-second clip.
    ASSERT_EQ(manager->PooledSources().size(), static_cast<size_t>(i + 1));
    Tick();  // every source is still busy with its two-second clip
  }
  for (const auto& s : manager->PooledSources()) {
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(&s->GetGameObject(), &se->GetGameObject());  // added beside the effect source
  }
  // Adding sources leaves the index at -1; only taking over a busy source moves it.
  EXPECT_EQ(manager->LastAudioSourceIndex(), -1);
  for (int k = 0; k < 25; ++k) {
    manager->PlaySE("Long", false, true);
    // Twenty-five rounds carry the index past the end of the pool: k = 19 takes source 19, k = 20
    // wraps to source 0, and k = 24 ends on source 4.
    const int expected = k % 20;
    ASSERT_EQ(manager->PooledSources().size(), 20u);
    ASSERT_EQ(manager->LastAudioSourceIndex(), expected);
    const std::vector<double> positions = Positions();
    for (int i = 0; i < 20; ++i) {
      if (i == expected) {
        EXPECT_DOUBLE_EQ(positions[static_cast<size_t>(i)], 0.0) << "source " << i << " restarted";
      } else {
        EXPECT_GT(positions[static_cast<size_t>(i)], 0.0) << "source " << i << " untouched";
      }
    }
    // This frame moves the restarted source off zero, so in the next round exactly one source can
    // stand at 0.0.
    Tick();
  }
  EXPECT_FALSE(se->IsPlaying());  // the dedicated source never joins the pool
}

TEST_F(AudioManager, AnIdlePooledSourceIsReusedBeforeAnyNewOne) {
  manager->PlaySE("Short", false, true);
  manager->PlaySE("Long", false, true);
  ASSERT_EQ(manager->PooledSources().size(), 2u);
  // 0.2 s lies beyond the 0.1 s clip and well short of the 2.0 s one, which leaves slot 0 idle and
  // slot 1 busy.
  RunSeconds(0.2);  // the short clip ended, the long one plays on
  ASSERT_FALSE(manager->PooledSources()[0]->IsPlaying());
  ASSERT_TRUE(manager->PooledSources()[1]->IsPlaying());
  manager->PlaySE("Long", false, true);
  // An unchanged size together with the new clip in slot 0 shows that the search for an idle
  // source comes before growth.
  EXPECT_EQ(manager->PooledSources().size(), 2u);
  EXPECT_TRUE(manager->PooledSources()[0]->IsPlaying());
  EXPECT_EQ(manager->PooledSources()[0]->Clip()->Name(), "Long");
}

TEST_F(AudioManager, WithoutOverlapTheSecondEffectCutsTheFirst) {
  manager->SetSEVolume(0.4f);
  // The first effect loops, so the Loop() check below proves that the next call resets the flag
  // instead of inheriting it.
  manager->PlaySE("Long", true, false);
  RunSeconds(0.5);
  const double before = se->Time();
  EXPECT_GT(before, 0.4);
  manager->PlaySE("Short", false, false);
  EXPECT_EQ(se->Clip()->Name(), "Short");
  EXPECT_DOUBLE_EQ(se->Time(), 0.0);
  EXPECT_FALSE(se->Loop());
  EXPECT_FLOAT_EQ(se->Volume(), 0.4f);
  EXPECT_TRUE(manager->PooledSources().empty());
}

TEST_F(AudioManager, EffectWithoutAClipPlaysNothingAndAddsNoSource) {
  // Both routes are tried, since each could leave its own trace: a new pooled source or a changed
  // dedicated one.
  manager->PlaySE("Nothing", false, true);
  manager->PlaySE("Nothing", false, false);
  EXPECT_TRUE(manager->PooledSources().empty());
  EXPECT_FALSE(se->IsPlaying());
  EXPECT_FALSE(se->Clip());
}

TEST_F(AudioManager, MusicRestartsOnlyForANewTrack) {
  EXPECT_TRUE(manager->PlayBGM("home", true, AssetLoadType::Builtin));
  RunSeconds(0.5);
  EXPECT_FALSE(manager->PlayBGM("home", true, AssetLoadType::DL));  // already loaded: untouched
  // A restart would have put the position back to zero; a different load type alone does not make
  // it a new track.
  EXPECT_GT(bgm->Time(), 0.4);
  EXPECT_TRUE(manager->PlayBGM("battle", false, AssetLoadType::Builtin));
  EXPECT_EQ(bgm->Clip()->Name(), "battle");
  EXPECT_DOUBLE_EQ(bgm->Time(), 0.0);
  EXPECT_TRUE(manager->IsBGMPlaying());
  manager->PauseBGM();
  EXPECT_FALSE(manager->IsBGMPlaying());
  manager->UnPauseBGM();
  EXPECT_TRUE(manager->IsBGMPlaying());

  manager->StopBGM();
  EXPECT_FALSE(bgm->Clip());
  EXPECT_FALSE(manager->IsBGMPlaying());
  EXPECT_TRUE(manager->PlayBGM("battle", false, AssetLoadType::Builtin));  // the clip was removed
  EXPECT_TRUE(manager->IsBGMPlaying());

  // The result reports a change of track, not success: the missing clip still replaces "battle",
  // so the call returns true while the source ends up empty and silent.
  EXPECT_TRUE(manager->PlayBGM("missing", true, AssetLoadType::Builtin));
  EXPECT_FALSE(bgm->Clip());
  EXPECT_FALSE(manager->IsBGMPlaying());
}

TEST_F(AudioManager, VolumesReachTheDedicatedSourcesAndLaterEffects) {
  manager->SetBgmVolume(0.25f);
  EXPECT_FLOAT_EQ(bgm->Volume(), 0.25f);
  manager->PlaySE("Long", false, true);
  manager->SetSEVolume(0.5f);
  EXPECT_FLOAT_EQ(se->Volume(), 0.5f);
  EXPECT_FLOAT_EQ(manager->PooledSources()[0]->Volume(), 1.0f);  // takes it when it next starts
  // Slot 0 is still busy, so this request adds slot 1, which starts at the new 0.5 while slot 0
  // was started at 1.0.
  manager->PlaySE("Long", false, true);
  EXPECT_FLOAT_EQ(manager->PooledSources()[1]->Volume(), 0.5f);
}

}  // namespace
