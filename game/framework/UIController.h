// UIController: the in-game HUD singleton. It runs the play countdown over the general data's
// PlayTime: the remaining time shows in a screen-space label as "00:{0:00}", and when the time is
// used up the clear popup opens. The countdown belongs to this component and ends when it is
// destroyed, so an earlier play can never open a popup in a later one.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/UiText.h"
#include "game/core/VeskSingletonBehaviour.h"
#include "game/framework/CountDownTimer.h"

class UIController : public VeskSingletonBehaviour<UIController> {
 public:
  // Shows the label and (re)starts the countdown from the full play time, one step a second.
  void StartTimer();
  const Vesk::Time::CountDownTimer& Timer() const { return _timer; }
  engine::UiText* RemainTimeLabel() const { return _remainTime.Get(); }

  // "00:" and the value rounded to a whole number (halves away from zero), at least two digits;
  // no carry into minutes (75 reads 00:75).
  static std::string FormatRemainTime(float seconds);

  // For HUDs built in code (tests, tools).
  void SetRemainTimeLabel(engine::UiText* label) { _remainTime = label; }

  void OnDestroy() override { _timer.Stop(); }

  template <class D>
  static void Describe(D& d) {
    DescribeSingleton(d);
    d.Field("_remainTime", &UIController::_remainTime);
  }

 private:
  void OnTimeUp();

  engine::Ref<engine::UiText> _remainTime;
  Vesk::Time::CountDownTimer _timer;
};
