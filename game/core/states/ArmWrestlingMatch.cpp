// The arm-wrestling contest: effort, pushes and the arms' travel.
#include "game/core/states/ArmWrestlingMatch.h"

#include <algorithm>
#include <cmath>

#include "game/core/GeneralData.h"

// Steps an arm-wrestling match through time from tuning values and two strengths. Tap and Rub both
// feed AddEffort, which raises one shared effort capped at 1. Tick sets that effort against the
// opponent's growing strength, moves the progress by the difference and lets the effort fade. Once
// Tick sets a result, further effort and further ticks are ignored.
ArmWrestlingRules ArmWrestlingRules::From(const GeneralData& g) {
  ArmWrestlingRules r;
  r.TapEffort = g.BattleTapEffort;
  r.RubEffort = g.BattleRubEffort;
  r.EffortDecay = g.BattleEffortDecay;
  r.MatchSpeed = g.BattleMatchSpeed;
  r.EnemyGrowthPerSecond = g.BattleEnemyStrengthGrowthPerSecond;
  return r;
}

ArmWrestlingMatch::ArmWrestlingMatch(const ArmWrestlingRules& rules, float playerStrength, float enemyStrength)
    : _rules(rules), _playerStrength(std::max(0.0f, playerStrength)), _enemyStrength(std::max(0.0f, enemyStrength)) {}

float ArmWrestlingMatch::PlayerStrength(const GeneralData& g, int level, float snowBallScale) {
  return g.BattlePlayerBaseStrength + g.BattlePlayerStrengthPerLevel * static_cast<float>(std::max(0, level)) +
         g.BattlePlayerStrengthPerSnowBallScale * std::max(0.0f, snowBallScale);
}

float ArmWrestlingMatch::EnemyStrength(const GeneralData& g, int stageNum) {
  return g.BattleEnemyBaseStrength + g.BattleEnemyStrengthPerStage * static_cast<float>(std::max(1, stageNum) - 1);
}

void ArmWrestlingMatch::AddEffort(float effort) {
  // The negated comparison also rejects NaN, which would otherwise stay in the effort.
  if (IsOver() || !(effort > 0.0f)) return;
  _effort = std::min(1.0f, _effort + effort);
}

void ArmWrestlingMatch::Tap(int count) { AddEffort(_rules.TapEffort * static_cast<float>(std::max(0, count))); }

void ArmWrestlingMatch::Rub(float screenHeights) { AddEffort(_rules.RubEffort * std::abs(screenHeights)); }

float ArmWrestlingMatch::EnemyStrengthNow() const {
  return _enemyStrength * (1.0f + std::max(0.0f, _rules.EnemyGrowthPerSecond) * _elapsed);
}

void ArmWrestlingMatch::Tick(float seconds) {
  if (IsOver() || !(seconds > 0.0f)) return;
  const float push = _playerStrength * _effort - EnemyStrengthNow();
  // With a player push of 2, an opponent at 1 and a speed of 0.5, a 0.1 s tick adds 0.05.
  _progress = std::clamp(_progress + _rules.MatchSpeed * push * seconds, -1.0f, 1.0f);
  _elapsed += seconds;
  // The exponential keeps the fade independent of tick length: at a decay of 2, half a second
  // leaves about 37%.
  _effort *= std::exp(-std::max(0.0f, _rules.EffortDecay) * seconds);
  if (_progress >= 1.0f) {
    _result = Result::Won;
  } else if (_progress <= -1.0f) {
    _result = Result::Lost;
  }
}
