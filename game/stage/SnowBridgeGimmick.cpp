// Building the deck from the owner's score, metre by metre.
#include "game/stage/SnowBridgeGimmick.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "game/core/CharaModel.h"
#include "game/core/Parameter.h"

namespace {
// A deck end this close to a point counts as reaching it (float sums of whole metres).
constexpr float kReach = 1e-4f;
}  // namespace

void SnowBridgeGimmick::Init(int charaId) {
  const Parameter* parameter = Parameter::I();
  const GeneralData* general = parameter ? parameter->General() : nullptr;
  _scorePerMetre = general ? general->BridgeScorePerMetre : GeneralData{}.BridgeScorePerMetre;
  BridgeGimmick::Init(charaId);
  Reset();
}

// Measured from the road root, or from this object when there is no root. It is computed on each
// call, so it follows a bridge that is moved.
float SnowBridgeGimmick::DeckEndZ() const {
  const engine::Transform* root = _roadRoot.Get();
  return (root ? root->Position().z : GetTransform().Position().z) + _depth;
}

void SnowBridgeGimmick::ShowDeck() {
  engine::Transform* root = _roadRoot.Get();
  if (!root) return;
  if (!root->GetGameObject().ActiveSelf()) root->GetGameObject().SetActive(true);
  // The built share of the depth becomes the root's Z scale: root at 20, depth 10 and deck end 24
  // give 0.4. A depth of zero or less shows full length instead of dividing by it.
  const float length = _depth > 0.0f ? (_maxPosZ - root->Position().z) / _depth : 1.0f;
  root->SetLocalScale({1.0f, 1.0f, std::clamp(length, 0.0f, 1.0f)});
}

void SnowBridgeGimmick::Complete() {
  BridgeGimmick::Complete();
  // Takes the larger value, so completing never pulls the deck back.
  _maxPosZ = std::max(_maxPosZ, DeckEndZ());
  ShowDeck();
}

void SnowBridgeGimmick::Reset() {
  BridgeGimmick::Reset();
  _paidMetres = 0;
  _scoreSpent = 0.0f;
  _isComplete = false;
}

// Each pass either finds the target covered by paid metres or buys one more. With the start at 0,
// the end at 10 and posZ 2.5, it pays for three metres and sets the deck end to 2.5; walking on to
// 2.9 then costs nothing.
void SnowBridgeGimmick::UpdateRoadLength(float posZ) {
  const float end = DeckEndZ();
  const float target = std::min(posZ, end);
  if (_isComplete || target <= _maxPosZ) return;
  const std::shared_ptr<CharaModel> builder = _builder.lock();
  const float before = _maxPosZ;
  for (;;) {
    const float covered = std::min(_startPosZ + static_cast<float>(_paidMetres), end);
    if (target <= covered + kReach) {
      _maxPosZ = target >= end - kReach ? end : target;
      break;
    }
    // Set before the exits below, so a missing builder or an empty score leaves the deck at the
    // last paid metre.
    _maxPosZ = std::max(_maxPosZ, covered);
    if (_scorePerMetre <= 0) {
      ++_paidMetres;  // a free deck builds without anyone's snow
      continue;
    }
    if (!builder) break;
    const float score = builder->Score().Value();
    if (!(score > 0.0f)) break;  // out of snow: the deck stops at the last paid metre
    builder->RemoveScore(_scorePerMetre);
    // The charge is measured, not assumed to be the full price: at a price of 5, a remaining score
    // of 3 is recorded as 3 and still buys the whole metre.
    const float paid = score - builder->Score().Value();
    _scoreSpent += paid;
    builder->AddBridgeSpent(paid);
    ++_paidMetres;
  }
  if (_maxPosZ <= before) return;
  const float span = end - _startPosZ;
  _progressRate = span > 0.0f ? std::clamp((_maxPosZ - _startPosZ) / span, 0.0f, 1.0f) : 1.0f;
  ShowDeck();
}

// Infinity stands for no limit, once the bridge is complete or the deck is within kReach of its
// end.
float SnowBridgeGimmick::WalkableEndZ() const {
  if (_isComplete || _maxPosZ >= DeckEndZ() - kReach) return std::numeric_limits<float>::infinity();
  return _maxPosZ;
}
