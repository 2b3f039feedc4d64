// ClearPopup: the popup shown when a play ends without a lost match: a won stage, or the play time
// used up. It tells the player what the play achieved (stage, score, level, blocks) and, for a
// time-out, that the time ran out. Its button goes on: after a win to the bonus run (the goal
// scene, when the play handed it one), otherwise it replays the stage by reloading the active
// scene; the load itself happens at the end of the frame, and the popup closes.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/core/PlayResult.h"
#include "game/framework/PlaySummary.h"
#include "game/framework/PopupButtonLock.h"

class ClearPopup : public engine::Component {
 public:
  static constexpr const char* kWinTitle = "CLEAR!";
  static constexpr const char* kTimeOutTitle = "TIME UP!";

  // Wires the button (once: a popup that is closed and opened again keeps its one listener).
  void Start() override;
  // The button holds still and faint for a moment after the popup opens (PopupButtonLock).
  void OnEnable() override { _lock.Begin(_nextBtn.Get()); }
  void Update() override;
  bool IsButtonLocked() const { return _lock.IsLocked(); }

  // How the play ended (Win or TimeOut): the title and the button's label follow it.
  void SetResult(PlayResult result);
  PlayResult Result() const { return _result; }
  // The achievement lines under the title.
  void SetSummary(const PlaySummary& summary);
  // The scene the button loads after a win ("" reloads the active scene).
  void SetNextScene(std::string scene) { _nextScene = std::move(scene); }
  const std::string& NextScene() const { return _nextScene; }

  // The summary lines (PlaySummaryText), preceded by "Time ran out" for a time-out.
  static std::string SummaryText(PlayResult result, const PlaySummary& summary);

  engine::Button* NextButton() const { return _nextBtn.Get(); }
  void SetNextButton(engine::Button* button) { _nextBtn = button; }
  engine::UiText* Title() const { return _title.Get(); }
  engine::UiText* Stats() const { return _stats.Get(); }
  engine::UiText* NextLabel() const { return _nextLabel.Get(); }
  void SetTexts(engine::UiText* title, engine::UiText* stats, engine::UiText* nextLabel) {
    _title = title;
    _stats = stats;
    _nextLabel = nextLabel;
  }

  template <class D>
  static void Describe(D& d) {
    d.Field("_nextBtn", &ClearPopup::_nextBtn);
    d.Field("_title", &ClearPopup::_title);
    d.Field("_stats", &ClearPopup::_stats);
    d.Field("_nextLabel", &ClearPopup::_nextLabel);
  }

 private:
  void OnNext();

  engine::Ref<engine::Button> _nextBtn;
  engine::Ref<engine::UiText> _title;
  engine::Ref<engine::UiText> _stats;
  engine::Ref<engine::UiText> _nextLabel;
  PopupButtonLock _lock;
  PlayResult _result = PlayResult::Win;
  std::string _nextScene;
};

// What both popups' buttons do: ask for a reload of the active scene, then deactivate `popup`.
void ReloadSceneAndClose(engine::Component& popup);
