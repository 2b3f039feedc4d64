// ArmWrestlingMatch: the contest at the end of a battle stage, apart from how it is drawn. The
// clasped arms stand at a progress of 0 and fall to the player's side at -1 (lost) or the
// opponent's at +1 (won). The player pushes with a strength set by the level and snowball reached
// on the run, times an effort that the thumb builds up (taps, and rubbing across the screen) and
// that fades while the thumb rests; the opponent pushes with a strength set by the stage number,
// growing the longer the match lasts. The arms move by the difference.
#pragma once

struct GeneralData;

struct ArmWrestlingRules {
  float TapEffort = 0.25f;
  float RubEffort = 0.6f;  // per screen height rubbed
  float EffortDecay = 2.0f;
  float MatchSpeed = 0.5f;
  float EnemyGrowthPerSecond = 0.02f;

  static ArmWrestlingRules From(const GeneralData& general);
};

class ArmWrestlingMatch {
 public:
  enum class Result { None, Won, Lost };

  ArmWrestlingMatch() = default;
  ArmWrestlingMatch(const ArmWrestlingRules& rules, float playerStrength, float enemyStrength);

  // The two sides' strengths from the tuning data.
  static float PlayerStrength(const GeneralData& general, int level, float snowBallScale);
  static float EnemyStrength(const GeneralData& general, int stageNum);

  // The thumb's work since the last tick: `count` taps, and rubbing over `screenHeights`.
  void Tap(int count = 1);
  void Rub(float screenHeights);
  // Advances the match by `seconds`; nothing moves once it is decided.
  void Tick(float seconds);

  float Progress() const { return _progress; }
  // 0 (resting thumb) .. 1 (the most a thumb can put in).
  float Effort() const { return _effort; }
  float PlayerStrength() const { return _playerStrength; }
  // The opponent's strength now (it grows while the match lasts).
  float EnemyStrengthNow() const;
  float Elapsed() const { return _elapsed; }
  Result GetResult() const { return _result; }
  bool IsOver() const { return _result != Result::None; }

 private:
  void AddEffort(float effort);

  ArmWrestlingRules _rules;
  float _playerStrength = 1.0f;
  float _enemyStrength = 1.0f;
  float _effort = 0.0f;
  float _progress = 0.0f;
  float _elapsed = 0.0f;
  Result _result = Result::None;
};
