// The match's bar and hint; see BattleHud.h.
#include "game/framework/BattleHud.h"

#include <algorithm>

void BattleHud::Show(bool on) {
  if (engine::GameObject* root = _root.Get()) root->SetActive(on);
  if (!on) return;
  // The run is over once the match begins: its controls stay hidden for the rest of the play.
  for (auto& hidden : _hideWhileShown)
    if (engine::GameObject* o = hidden.Get()) o->SetActive(false);
  SetProgress(0.0f);
  SetEffort(0.0f);
}

bool BattleHud::IsShown() const {
  engine::GameObject* root = _root.Get();
  return root && root->ActiveInHierarchy();
}

void BattleHud::SetProgress(float progress) {
  _progress = std::clamp(progress, -1.0f, 1.0f);
  if (engine::RectLayout* fill = _playerFill.Get()) {
    glm::vec2 max = fill->AnchorMax();
    max.x = (_progress + 1.0f) * 0.5f;
    fill->SetAnchorMax(max);
  }
}

void BattleHud::SetEffort(float effort) {
  engine::UiText* hint = _hint.Get();
  if (!hint) return;
  if (_hintFontSize < 0.0f) _hintFontSize = hint->FontSize();
  hint->SetFontSize(_hintFontSize * (1.0f + 0.15f * std::clamp(effort, 0.0f, 1.0f)));
}

void BattleHud::SetHint(const std::string& text) {
  if (engine::UiText* hint = _hint.Get()) hint->SetText(text);
}
