// Bot: a scripted player that plays as a decent person would, for balancing and long headless
// runs. It steers the joystick to its own blocks that it can take (with snow enough for the next
// bridge, still those just ahead on its way), walks each bridge to build it
// and goes back for more snow when the deck stops, and plays the match by tapping at a steady,
// human rate. It sees what a person sees (where things are) and decides a few times a second;
// its small hesitations, and how fast its thumb taps (players differ: about five to ten taps a
// second), come from its own generator, so a seed repeats a play exactly.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace app {

// What the bot looks at in one decision: the play as it stands.
struct BotView {
  std::string state;  // the behaviour state's name
  glm::vec3 position{0.0f};
  float score = 0.0f;
  // Blocks of the player's field (and the next one) that it can pick up now, as ground points.
  std::vector<glm::vec2> blocks;  // (x, z)
  // The bridge out of the player's field, if any: its start point, the walkable end of its deck
  // so far, its far end, and what the rest of it costs.
  bool hasBridge = false;
  glm::vec2 bridgeStart{0.0f};
  float bridgeWalkableEndZ = 0.0f;
  float bridgeEndZ = 0.0f;
  float bridgeCostLeft = 0.0f;
  // The player's field along Z, and whether it is the last one.
  float fieldMinZ = 0.0f, fieldMaxZ = 0.0f;
  bool lastField = false;
  // The match is at the stage where taps count.
  bool wrestling = false;
};

class Bot {
 public:
  explicit Bot(uint32_t seed);

  // The joystick direction this frame ((0, 0) lets go of it), given what it sees.
  glm::vec2 Steer(const BotView& view);
  // Whether a tap starts this frame (the match).
  bool TapNow(const BotView& view);

  // A new play: plans and memory start again.
  void Restart();

 private:
  enum class Goal { Collect, Sweep, Bridge, Back, Forward };
  Goal Decide(const BotView& view);

  std::mt19937 _random;
  long _frame = 0;
  int _framesToDecide = 0;
  glm::vec2 _direction{0.0f, 1.0f};
  Goal _goal = Goal::Collect;
  float _lastBridgeZ = -1e9f;
  int _stuckFrames = 0;
  int _framesToTap = 0;
  int _tapEvery = 8;  // this player's thumb: frames between taps
};

}  // namespace app
