// SubtractiveRandom: the seeded order generator of the block-owner shuffle, a subtractive
// generator over a table of 55 entries. The same seed gives the same numbers on every platform and
// every play; it is separate from the engine's global random generator on purpose.
#pragma once

#include <array>
#include <cstdint>

namespace game {

class SubtractiveRandom {
 public:
  static constexpr int32_t kModulus = 2147483647;  // 2^31 - 1

  explicit SubtractiveRandom(int32_t seed);

  // The next number, in [0, kModulus).
  int32_t Next();

 private:
  std::array<int32_t, 56> _table{};  // entries 1..55 are used
  int _a = 0;
  int _b = 21;
};

}  // namespace game
