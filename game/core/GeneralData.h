// GeneralData: the general tuning asset (turning speed, pickup scores, camera tweens, start camera,
// pickup sound, play time...). Member names in data files are the field names below; a fresh
// record holds the defaults, and the authored asset (assets/Data/GeneralData.json) the game's values.
#pragma once

#include "engine/core/Limits.h"

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/tween/Ease.h"

struct GeneralData {
  float RotateSpeed = 0.0f;  // radians per second
  // Starts empty, so there is no entry to clamp to until data fills it. With three scores, a block
  // of level 7 reads index 2.
  std::vector<float> ItemScores;  // indexed by block level (index clamped)
  float PlayerMoveScore = 0.1f;
  float PlayerMoveScoreDistance = 5.0f;  // metres

  // Physics
  bool ItemCollisionEnabled = true;
  // Six entries by default, covering levels 0 to 5; a list from the data may have another length.
  std::vector<float> ItemMassByLevel = {3.0f, 3.0f, 3.0f, 3.0f, 3.0f, 3.0f};

  // Muscle-rate change motion
  engine::Ease PlayerMuscleRateCameraMoveEase = engine::Ease::Unset;
  float PlayerMuscleRateCameraMoveDuration = 0.0f;

  // Pick-up jump
  bool ItemJumpEnabled = true;
  float ItemJumpHeight = 1.0f;
  float ItemJumpPower = 2.0f;
  float ItemJumpDuration = 0.65f;

  // Battle
  float PlayerMoveSpeedWhenBattle = 0.0f;
  float BattleStartDelay = 0.0f;
  float BattleShakeHandsMotionDuration = 0.5f;
  float BattleBodyRotationMotionDuration = 0.5f;
  glm::vec3 AddForceBodyWhenLosingBattle{0.0f};
  glm::vec3 AddForceArmWhenLosingBattle{0.0f};
  // The match. The player pushes with strength x effort, where strength grows with the level and
  // the snowball reached and effort is what the thumb puts in (each tap, each screen height
  // rubbed), fading away when the thumb rests. The opponent pushes with a strength set by the stage
  // number, growing while the match lasts, so no match stalls. The arms move by the difference.
  float BattlePlayerBaseStrength = 1.0f;
  float BattlePlayerStrengthPerLevel = 0.15f;
  float BattlePlayerStrengthPerSnowBallScale = 0.2f;
  float BattleEnemyBaseStrength = 0.5f;
  float BattleEnemyStrengthPerStage = 0.045f;
  float BattleEnemyStrengthGrowthPerSecond = 0.02f;  // fraction of its strength added per second
  float BattleTapEffort = 0.25f;         // effort one tap adds
  float BattleRubEffort = 0.6f;          // effort a rub across the screen's height adds
  float BattleEffortDecay = 2.0f;        // per second: effort fades as exp(-decay t)
  float BattleMatchSpeed = 0.5f;         // arm travel (-1 lost .. 1 won) per second per unit of push
  float BattleResultDelay = 1.0f;        // seconds between a won match and the clear popup

  // Damage
  std::shared_ptr<engine::Material> DamageMaterial;
  float DamageBlinkDuration = 0.0f;
  int DamageBlinkCount = 0;
  float DamageBlinkAlpha = 0.0f;

  // Camera
  float BattleCamFOV = 0.0f;
  // InGameSceneVM::InitCamera hands these offsets, BattleCamFOV, BattleLoseCamAngle and
  // BattleLoseCamPositionY to the CameraController when a play starts.
  glm::vec3 BattleCamFollowOffset{0.0f};
  glm::vec3 BattleCamTrackedObjectOffset{0.0f};
  // Not among the values that InitCamera passes to the camera controller.
  float BattleLoseCamSwitchDelay = 0.5f;
  float BattleLoseCamAngle = 0.0f;
  float BattleLoseCamPositionY = 0.0f;
  float PlayerMuscleRateCameraMoveFactor = 1.0f;

  // Start camera
  bool StartCameraEnabled = false;
  // The start camera shows only when this is above 0, StartCameraEnabled is true and the stage's
  // last field offers a target. With the defaults, 0 and false, InitCamera goes straight to the
  // main camera.
  float StartCameraDuration = 0.0f;
  float StartCamFOV = 0.0f;
  // Passed to the camera controller together with StartCamFOV even when the start camera is
  // disabled.
  glm::vec3 StartCamFollowOffset{0.0f};
  glm::vec3 StartCamTrackedObjectOffset{0.0f};

  // UI
  float BlackoutDuration = 0.0f;
  engine::Ease BlackoutEase = engine::Ease::InOutSine;
  engine::Color BlackoutColor{0.0f, 0.0f, 0.0f, 0.0f};

  // SE
  bool OverlapSE = true;
  std::string PickUpSEName;

  // Play time
  float PlayTime = 5.0f;  // seconds

  // Bridges: the score each started metre of a snow deck costs its builder.
  int BridgeScorePerMetre = 2;

  template <class D>
  static void Describe(D& d) {
    d.Field("RotateSpeed", &GeneralData::RotateSpeed).Range(0, engine::Limits::kMaxSpeed, "radians per second");
    d.Field("ItemScores", &GeneralData::ItemScores);
    d.Field("PlayerMoveScore", &GeneralData::PlayerMoveScore);
    d.Field("PlayerMoveScoreDistance", &GeneralData::PlayerMoveScoreDistance).Above(0, engine::Limits::kMaxDistance, "metres");
    d.Field("ItemCollisionEnabled", &GeneralData::ItemCollisionEnabled);
    d.Field("ItemMassByLevel", &GeneralData::ItemMassByLevel);
    d.Field("PlayerMuscleRateCameraMoveEase", &GeneralData::PlayerMuscleRateCameraMoveEase);
    d.Field("PlayerMuscleRateCameraMoveDuration", &GeneralData::PlayerMuscleRateCameraMoveDuration).Range(0, engine::Limits::kMaxSeconds, "seconds");
    d.Field("ItemJumpEnabled", &GeneralData::ItemJumpEnabled);
    d.Field("ItemJumpHeight", &GeneralData::ItemJumpHeight);
    d.Field("ItemJumpPower", &GeneralData::ItemJumpPower);
    d.Field("ItemJumpDuration", &GeneralData::ItemJumpDuration).Range(0, engine::Limits::kMaxSeconds, "seconds");
    d.Field("PlayerMoveSpeedWhenBattle", &GeneralData::PlayerMoveSpeedWhenBattle).Range(0, engine::Limits::kMaxSpeed, "metres per second");
    d.Field("BattleStartDelay", &GeneralData::BattleStartDelay).Range(0, engine::Limits::kMaxSeconds, "seconds");
    d.Field("BattleShakeHandsMotionDuration", &GeneralData::BattleShakeHandsMotionDuration).Range(0, engine::Limits::kMaxSeconds, "seconds");
    d.Field("BattleBodyRotationMotionDuration", &GeneralData::BattleBodyRotationMotionDuration).Range(0, engine::Limits::kMaxSeconds, "seconds");
    d.Field("AddForceBodyWhenLosingBattle", &GeneralData::AddForceBodyWhenLosingBattle);
    d.Field("AddForceArmWhenLosingBattle", &GeneralData::AddForceArmWhenLosingBattle);
    d.Field("BattlePlayerBaseStrength", &GeneralData::BattlePlayerBaseStrength);
    d.Field("BattlePlayerStrengthPerLevel", &GeneralData::BattlePlayerStrengthPerLevel);
    d.Field("BattlePlayerStrengthPerSnowBallScale", &GeneralData::BattlePlayerStrengthPerSnowBallScale);
    d.Field("BattleEnemyBaseStrength", &GeneralData::BattleEnemyBaseStrength);
    d.Field("BattleEnemyStrengthPerStage", &GeneralData::BattleEnemyStrengthPerStage);
    d.Field("BattleEnemyStrengthGrowthPerSecond", &GeneralData::BattleEnemyStrengthGrowthPerSecond);
    d.Field("BattleTapEffort", &GeneralData::BattleTapEffort);
    d.Field("BattleRubEffort", &GeneralData::BattleRubEffort);
    d.Field("BattleEffortDecay", &GeneralData::BattleEffortDecay);
    d.Field("BattleMatchSpeed", &GeneralData::BattleMatchSpeed);
    d.Field("BattleResultDelay", &GeneralData::BattleResultDelay);
    d.Field("DamageMaterial", &GeneralData::DamageMaterial);
    d.Field("DamageBlinkDuration", &GeneralData::DamageBlinkDuration).Range(0, engine::Limits::kMaxSeconds, "seconds");
    d.Field("DamageBlinkCount", &GeneralData::DamageBlinkCount).Range(0, engine::Limits::kMaxCount, "blinks");
    d.Field("DamageBlinkAlpha", &GeneralData::DamageBlinkAlpha);
    d.Field("BattleCamFOV", &GeneralData::BattleCamFOV).Range(0, 179, "degrees");
    d.Field("BattleCamFollowOffset", &GeneralData::BattleCamFollowOffset);
    d.Field("BattleCamTrackedObjectOffset", &GeneralData::BattleCamTrackedObjectOffset);
    d.Field("BattleLoseCamSwitchDelay", &GeneralData::BattleLoseCamSwitchDelay).Range(0, engine::Limits::kMaxSeconds, "seconds");
    d.Field("BattleLoseCamAngle", &GeneralData::BattleLoseCamAngle);
    d.Field("BattleLoseCamPositionY", &GeneralData::BattleLoseCamPositionY);
    d.Field("PlayerMuscleRateCameraMoveFactor", &GeneralData::PlayerMuscleRateCameraMoveFactor);
    d.Field("StartCameraEnabled", &GeneralData::StartCameraEnabled);
    d.Field("StartCameraDuration", &GeneralData::StartCameraDuration).Range(0, engine::Limits::kMaxSeconds, "seconds");
    d.Field("StartCamFOV", &GeneralData::StartCamFOV).Range(0, 179, "degrees");
    d.Field("StartCamFollowOffset", &GeneralData::StartCamFollowOffset);
    d.Field("StartCamTrackedObjectOffset", &GeneralData::StartCamTrackedObjectOffset);
    d.Field("BlackoutDuration", &GeneralData::BlackoutDuration).Range(0, engine::Limits::kMaxSeconds, "seconds");
    d.Field("BlackoutEase", &GeneralData::BlackoutEase);
    d.Field("BlackoutColor", &GeneralData::BlackoutColor);
    d.Field("OverlapSE", &GeneralData::OverlapSE);
    d.Field("PickUpSEName", &GeneralData::PickUpSEName);
    // At least one physics step: a shorter play cannot be played.
    d.Field("PlayTime", &GeneralData::PlayTime).Range(0.02, engine::Limits::kMaxSeconds, "seconds");
    d.Field("BridgeScorePerMetre", &GeneralData::BridgeScorePerMetre);
  }
};
