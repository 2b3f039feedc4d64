// Seeding and drawing of the block-order generator, step for step as the shuffle relies on.
#include "game/stage/SubtractiveRandom.h"

#include <limits>

namespace game {

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
  const int32_t magnitude = seed == std::numeric_limits<int32_t>::min() ? kModulus : (seed < 0 ? -seed : seed);
  int32_t v = 161803398 - magnitude;
  _table[55] = v;
  int32_t w = 1;
  for (int i = 1; i < 55; ++i) {
    const int p = (21 * i) % 55;
    _table[p] = w;
    w = v - w;
    if (w < 0) w += kModulus;
    v = _table[p];
  }
  for (int pass = 0; pass < 4; ++pass) {
    for (int i = 1; i < 56; ++i) {
      _table[i] -= _table[1 + (i + 30) % 55];
      if (_table[i] < 0) _table[i] += kModulus;
    }
  }
  _a = 0;
  _b = 21;
}

int32_t SubtractiveRandom::Next() {
  if (++_a >= 56) _a = 1;
  if (++_b >= 56) _b = 1;
  int32_t r = _table[_a] - _table[_b];
  if (r == kModulus) r = kModulus - 1;
  if (r < 0) r += kModulus;
  _table[_a] = r;
  return r;
}

}  // namespace game
