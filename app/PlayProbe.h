// PlayProbe: what the runner and the web page read of a play and the few things they do to it
// (press the end-of-play popups' buttons, set the stored stage, start a replay or a recording). The one place that knows the
// game's classes on behalf of the front ends.
#pragma once

#include <map>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "app/Bot.h"
#include "engine/core/Result.h"

namespace app {

struct PlayerSnapshot {
  std::string state;  // the behaviour state's name
  float score = 0;
  int level = 0;
  float snowBallScale = 0;
  float moveSpeed = 0;
  int fieldIndex = 0;
  glm::vec3 position{0};
  glm::vec3 forward{0, 0, 1};
  glm::vec2 input{0};  // the direction handed to the state at the last physics step
};

// The texts the in-game HUD shows ("" for a label the scene does not have).
struct HudTexts {
  std::string score;
  std::string level;
  std::string stage;
  std::string time;
};

// How the in-game play stands: the stage number played, how it ended ("none" while it goes on:
// "win", "lose", "timeout"), the score paid into bridge decks, the blocks picked up and the
// highest level the player reached.
struct PlayStatus {
  int stageNum = 1;
  std::string result = "none";
  float bridgeSpent = 0;
  int blocksPicked = 0;
  int highestLevel = 0;
};

class PlayProbe {
 public:
  // The name of the active scene ("" before one is loaded).
  static std::string SceneName();
  // The in-game play of the running scene, if it is the in-game scene and its play has begun.
  static std::optional<PlayStatus> InGamePlay();
  // The stored stage number (what the next in-game play plays) and setting it, as a returning
  // player at that stage would find it.
  static int StoredStageNum();
  static void SetStoredStageNum(int stageNum);
  static bool GameOverPopupOpen();
  // Clicks the open game-over popup's button; false when it is not open.
  static bool PressGameOverPopupButton();
  // The bonus run's result popup (goal scene) and its button.
  static bool BonusResultOpen();
  static bool PressBonusResultButton();

  // The player character (id 1) of the running scene, if there is one.
  static std::optional<PlayerSnapshot> Player();
  static bool ClearPopupOpen();
  // Where the player's character shows in the main camera's view: (0, 0) lower left to (1, 1)
  // upper right, for a character in front of the camera; none without a camera or character.
  static std::optional<glm::vec2> PlayerViewportPoint();
  // What the bot sees of the running play (an empty state without a player).
  static BotView ViewForBot();
  // The HUD's texts, when the running scene has a HUD.
  static std::optional<HudTexts> Hud();
  // How many times each sound clip has started since the engine began, by asset path ("SE/PickUp").
  static std::map<std::string, int> SoundStarts();
  // The on-screen joystick's direction this frame ((0, 0) when released or when there is none).
  static glm::vec2 JoystickDirection();
  // Clicks the open clear popup's button; false when it is not open or its button does not answer yet.
  static bool PressClearPopupButton();
  // A short digest of where the stage's blocks stand and which kind each is (positions to the
  // millimetre, rotations, object names): equal for equal layouts, different when anything moved.
  static std::string BlockLayoutDigest();

  // Why the play did not start (the stage could not be laid out), or "".
  static std::string StartError();
  // What the last stopped recording has to say (cut at the length limit), or "".
  static std::string RecordingNotice();

  // Player 1 replays the recording `name` in every scene started from now on (its input setting
  // becomes a replay); StartReplay then starts it in the running scene.
  static void PrepareReplay(const std::string& name);
  static void ClearReplay();
  static engine::Status StartReplay();
  static engine::Status StartRecording(const std::string& baseName);
  static engine::Status StopRecording();
};

}  // namespace app
