// Round-robin owner list, one seeded draw per element in element order, stable sort by the draws.
#include "game/stage/BlockOwnerOrder.h"

#include <algorithm>
#include <utility>

#include "game/stage/SubtractiveRandom.h"

namespace game {

std::vector<int> MakeBlockOwners(int count, const std::vector<int>& charaIds, int32_t seed) {
  SubtractiveRandom random(seed);
  if (count <= 0 || charaIds.empty()) return {};
  std::vector<std::pair<int32_t, int>> keyed;
  keyed.reserve(static_cast<size_t>(count));
  const size_t k = charaIds.size();
  for (int c = 0; c < count; ++c) keyed.emplace_back(random.Next(), charaIds[static_cast<size_t>(c) % k]);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> owners;
  owners.reserve(keyed.size());
  for (const auto& [key, owner] : keyed) owners.push_back(owner);
  return owners;
}

}  // namespace game
