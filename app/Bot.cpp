// The bot's decisions; see Bot.h.
#include "app/Bot.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {
namespace {

// Frames between two looks at the play (about six a second, as a person corrects course).
constexpr int kDecideEvery = 10;
// A little more snow than the rest of a bridge costs before walking onto it.
constexpr float kSnowMargin = 2.0f;
// Frames between taps in the match, for the fastest and the slowest thumb (10 and 5 taps a second).
constexpr int kFastestTap = 6;
constexpr int kSlowestTap = 12;
// Frames of pushing on a bridge without moving before it turns back for more snow.
constexpr int kStallFrames = 20;
// With snow enough for the bridge it still takes the blocks along its way: those ahead of it
// within this reach (metres), as a person sweeps up what is in front of them.
constexpr float kSweepReach = 3.5f;

// The nearest block ahead (not behind `at` by more than `behind` metres) within `reach`; false when none.
bool NearestAhead(const std::vector<glm::vec2>& blocks, glm::vec2 at, float behind, float reach, glm::vec2& out) {
  float best = reach;
  bool found = false;
  for (const glm::vec2& b : blocks) {
    if (b.y < at.y - behind) continue;
    const float d = glm::length(b - at);
    if (d <= best) {
      best = d;
      out = b;
      found = true;
    }
  }
  return found;
}

glm::vec2 Normalised(glm::vec2 v) {
  const float l = std::sqrt(v.x * v.x + v.y * v.y);
  return l > 1e-4f ? v / l : glm::vec2(0.0f, 1.0f);
}

}  // namespace

Bot::Bot(uint32_t seed) : _random(seed) {
  std::uniform_int_distribution<int> thumb(kFastestTap, kSlowestTap);
  _tapEvery = thumb(_random);
}

void Bot::Restart() {
  _frame = 0;
  _framesToDecide = 0;
  _direction = {0.0f, 1.0f};
  _goal = Goal::Collect;
  _lastBridgeZ = -1e9f;
  _stuckFrames = 0;
  _framesToTap = 0;
}

Bot::Goal Bot::Decide(const BotView& view) {
  if (view.state == "Bridge") {
    if (_goal == Goal::Back) return Goal::Back;
    // Walking on but not getting anywhere: the deck has stopped for want of snow.
    const bool stalled = _stuckFrames >= kStallFrames;
    if (view.hasBridge && stalled && view.bridgeCostLeft > 0.0f) return Goal::Back;
    return Goal::Forward;
  }
  if (view.hasBridge) {
    const bool enough = view.score >= view.bridgeCostLeft + kSnowMargin;
    if (!enough) return view.blocks.empty() ? Goal::Bridge : Goal::Collect;
    glm::vec2 near;
    const glm::vec2 at(view.position.x, view.position.z);
    const bool onTheWay = NearestAhead(view.blocks, at, 0.5f, kSweepReach, near) && near.y < view.bridgeStart.y;
    return onTheWay ? Goal::Sweep : Goal::Bridge;
  }
  return view.blocks.empty() ? Goal::Forward : Goal::Collect;
}

glm::vec2 Bot::Steer(const BotView& view) {
  ++_frame;
  if (view.state == "Battle" || view.state == "Goal" || view.state.empty()) return {0.0f, 0.0f};
  if (view.state == "Bridge" && _goal == Goal::Forward && std::abs(view.position.z - _lastBridgeZ) < 0.01f)
    ++_stuckFrames;
  else
    _stuckFrames = 0;
  _lastBridgeZ = view.position.z;
  if (view.state == "Normal" && _goal == Goal::Back) _goal = Goal::Collect;  // off the bridge again
  if (--_framesToDecide > 0) return _direction;
  std::uniform_int_distribution<int> hesitate(0, 4);
  _framesToDecide = kDecideEvery + hesitate(_random);

  _goal = Decide(view);
  const glm::vec2 at(view.position.x, view.position.z);
  glm::vec2 direction(0.0f, 1.0f);
  switch (_goal) {
    case Goal::Collect: {
      // The nearest block, counting one behind as farther than one ahead.
      float best = std::numeric_limits<float>::max();
      glm::vec2 target = at + glm::vec2(0.0f, 1.0f);
      const bool aheadOnly = !view.hasBridge;
      for (const glm::vec2& b : view.blocks) {
        if (aheadOnly && b.y < at.y - 1.0f) continue;
        const float cost = glm::length(b - at) + 0.6f * std::max(0.0f, at.y - b.y);
        if (cost < best) {
          best = cost;
          target = b;
        }
      }
      direction = Normalised(target - at);
      break;
    }
    case Goal::Sweep: {
      glm::vec2 target = at + glm::vec2(0.0f, 1.0f);
      NearestAhead(view.blocks, at, 0.5f, kSweepReach, target);
      direction = Normalised(target - at);
      break;
    }
    case Goal::Bridge: {
      // Line up with the start point a little before it, then walk straight onto the deck.
      const glm::vec2 approach = view.bridgeStart - glm::vec2(0.0f, 1.5f);
      direction = std::abs(at.x - view.bridgeStart.x) < 0.5f && at.y > approach.y - 0.5f
                      ? glm::vec2(0.0f, 1.0f)
                      : Normalised(approach - at);
      break;
    }
    case Goal::Back:
      direction = {0.0f, -1.0f};
      break;
    case Goal::Forward:
      direction = {0.0f, 1.0f};
      break;
  }
  // A person is not a ruler: a small wobble of the thumb.
  std::uniform_real_distribution<float> wobble(-0.08f, 0.08f);
  const float a = wobble(_random);
  _direction = {direction.x * std::cos(a) - direction.y * std::sin(a), direction.x * std::sin(a) + direction.y * std::cos(a)};
  return _direction;
}

bool Bot::TapNow(const BotView& view) {
  if (!view.wrestling) {
    _framesToTap = 0;
    return false;
  }
  if (--_framesToTap > 0) return false;
  std::uniform_int_distribution<int> jitter(-1, 1);
  _framesToTap = _tapEvery + jitter(_random);
  return true;
}

}  // namespace app
