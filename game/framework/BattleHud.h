// BattleHud: what the screen shows during the arm-wrestling match — a bar across the top split
// between the player's colour and the opponent's at the arms' position, and a hint telling the
// player to tap or rub. While the match runs the run's joystick and countdown are hidden, so the
// whole screen is the thumb's. Scene-bound.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiText.h"
#include "game/core/VeskSingletonBehaviour.h"

class BattleHud : public VeskSingletonBehaviour<BattleHud> {
 public:
  BattleHud() { IsDontDestroy = false; }

  // Shows the bar at the even position and hides the run's controls (for the rest of the play),
  // or hides the bar again.
  void Show(bool on);
  bool IsShown() const;
  // `progress` from -1 (the opponent has pinned the player) to 1 (the player has won): the
  // player's part of the bar fills (progress + 1) / 2 of it.
  void SetProgress(float progress);
  float Progress() const { return _progress; }
  // `effort` 0..1 of the thumb: the hint swells with it.
  void SetEffort(float effort);
  void SetHint(const std::string& text);

  // For HUDs built in code (tests, tools).
  void SetParts(engine::GameObject* root, engine::RectLayout* playerFill, engine::UiText* hint) {
    _root = root;
    _playerFill = playerFill;
    _hint = hint;
  }

  template <class D>
  static void Describe(D& d) {
    DescribeSingleton(d);
    d.Field("_root", &BattleHud::_root);
    d.Field("_playerFill", &BattleHud::_playerFill);
    d.Field("_hint", &BattleHud::_hint);
    d.Field("_hideWhileShown", &BattleHud::_hideWhileShown);
  }

 private:
  engine::Ref<engine::GameObject> _root;
  engine::Ref<engine::RectLayout> _playerFill;
  engine::Ref<engine::UiText> _hint;
  std::vector<engine::Ref<engine::GameObject>> _hideWhileShown;
  float _progress = 0.0f;
  float _hintFontSize = -1.0f;
};
