// Names of the game states as event ids spell them.
#include "game/analytics/GameState.h"

// Spells a game state for analytics; the text becomes the first part of the id sent by
// SendGameState, so changing a string here changes the event id.
std::string GameStateName(GameState state) {
  switch (state) {
    case GameState::None: return "None";
    case GameState::Start: return "Start";
    case GameState::Play: return "Play";
    case GameState::TimeOut: return "TimeOut";
    case GameState::GameOver: return "GameOver";
    case GameState::Lose: return "Lose";
    case GameState::Clear: return "Clear";
    case GameState::Retry: return "Retry";
    case GameState::Finish: return "Finish";
    case GameState::Skip: return "Skip";
    case GameState::Pause: return "Pause";
  }
  // Reached by values outside the enumeration, since the switch handles each member.
  return std::to_string(static_cast<int>(state));
}
