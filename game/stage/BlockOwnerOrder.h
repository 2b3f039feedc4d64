// The owners of a field's generated blocks: the character ids dealt round robin over the grid, then
// shuffled by the seeded order generator, so the same seed and characters give the same owners on
// every play.
#pragma once

#include <cstdint>
#include <vector>

namespace game {

// `count` owners for the grid in element order (column-major: element i * depth + j). `charaIds`
// must not be empty (the caller checks); an empty list gives an empty result.
std::vector<int> MakeBlockOwners(int count, const std::vector<int>& charaIds, int32_t seed);

}  // namespace game
