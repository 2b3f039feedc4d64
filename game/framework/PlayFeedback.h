// PlayFeedback: how the play answers the player. It watches the player's character and the popups
// and, for each event a player cares about, gives something to see, hear and feel:
// - a pickup: a "+N" that floats up from the character and fades, a light vibration;
// - a level-up to a level not reached before in this play: the snowball pops and throws a burst of
//   snow, the level-up sound, a "LEVEL UP!" banner that pops in and fades, a firmer vibration (a
//   level won back after a bridge took it is only the ball growing again);
// - snow spent on a bridge deck: the building sound;
// - a popup opening: the popup sound, and its title popping in; its button clicks;
// - the match: a knock for every tap, the win fanfare or the losing phrase at its end; the goal
//   fanfare when the goal gate ends the run.
// The pickup sound itself is the block's own. Everything it drives is optional: a missing label,
// sound or vibrator skips that part.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiText.h"

class CharaVM;

class PlayFeedback : public engine::Component {
 public:
  // Sound names under "SE/".
  static constexpr const char* kLevelUpSE = "LevelUp";
  static constexpr const char* kBuildSE = "Build";
  static constexpr const char* kPopupSE = "Popup";
  static constexpr const char* kButtonSE = "Button";
  static constexpr const char* kTapSE = "Tap";
  static constexpr const char* kWinSE = "Win";
  static constexpr const char* kLoseSE = "Lose";
  static constexpr const char* kGoalSE = "Goal";

  // Seconds a "+N" takes to float up and fade, and how far it rises (canvas units).
  static constexpr float kFloatDuration = 0.75f;
  static constexpr float kFloatRise = 110.0f;
  // Score gains below this are the running trickle, not a pickup.
  static constexpr float kPickupMinGain = 0.5f;

  void Start() override;
  void Update() override;

  // How many of each event it has answered (tests, tools).
  int Pickups() const { return _pickups; }
  int LevelUps() const { return _levelUps; }
  int PopupsOpened() const { return _popupsOpened; }

  void SetBanner(engine::UiText* banner) { _banner = banner; }
  void SetFloats(std::vector<engine::Ref<engine::UiText>> floats) { _floats = std::move(floats); }
  void SetLevelUpBurst(engine::ParticleSystem* burst) { _levelUpBurst = burst; }

  template <class D>
  static void Describe(D& d) {
    d.Field("_banner", &PlayFeedback::_banner);
    d.Field("_floats", &PlayFeedback::_floats);
    d.Field("_levelUpBurst", &PlayFeedback::_levelUpBurst);
  }

 private:
  CharaVM* Player();
  void OnPickup(const CharaVM& player, float gain);
  void OnLevelUp(const CharaVM& player);
  void OnPopupOpened(engine::GameObject& popup);
  void WatchMatch(const CharaVM& player);

  engine::Ref<engine::UiText> _banner;
  std::vector<engine::Ref<engine::UiText>> _floats;  // reused in turn
  engine::Ref<engine::ParticleSystem> _levelUpBurst;

  engine::Ref<CharaVM> _player;
  bool _seen = false;  // the first look only records where the play stands
  float _lastScore = 0.0f;
  int _highestLevel = 0;  // the highest level of this play so far
  bool _clearOpen = false;
  bool _gameOverOpen = false;
  int _matchPhase = 0;  // the match's phase at the last look
  size_t _nextFloat = 0;
  int _pickups = 0;
  int _levelUps = 0;
  int _popupsOpened = 0;
};

// SceneMusic: starts the scene's music loop ("BGM/<_bgmName>") once the scene is running.
class SceneMusic : public engine::Component {
 public:
  void Start() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("_bgmName", &SceneMusic::_bgmName);
  }

 private:
  std::string _bgmName;
};

namespace engine {
class TypeRegistry;
}
void RegisterFeedbackTypes(engine::TypeRegistry& registry);
