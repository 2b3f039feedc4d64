// Seeding and drawing of the block-order generator, step for step as the shuffle relies on.
#include "game/stage/SubtractiveRandom.h"

#include <limits>

namespace game {

namespace {

// a - b modulo 2^32. Large seeds leave negative entries in the table while it is being mixed, and
// the generator's numbers are defined by two's-complement wrap-around there; plain int32_t
// subtraction would overflow (undefined behaviour) instead.
int32_t WrappingSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
  const int32_t magnitude = seed == std::numeric_limits<int32_t>::min() ? kModulus : (seed < 0 ? -seed : seed);
  int32_t v = 161803398 - magnitude;
  _table[55] = v;
  int32_t w = 1;
  for (int i = 1; i < 55; ++i) {
    const int p = (21 * i) % 55;
    _table[p] = w;
    w = WrappingSub(v, w);
    if (w < 0) w += kModulus;
    v = _table[p];
  }
  for (int pass = 0; pass < 4; ++pass) {
    for (int i = 1; i < 56; ++i) {
      _table[i] = WrappingSub(_table[i], _table[1 + (i + 30) % 55]);
      if (_table[i] < 0) _table[i] += kModulus;
    }
  }
  _a = 0;
  _b = 21;
}

int32_t SubtractiveRandom::Next() {
  if (++_a >= 56) _a = 1;
  if (++_b >= 56) _b = 1;
  int32_t r = WrappingSub(_table[_a], _table[_b]);
  if (r == kModulus) r = kModulus - 1;
  if (r < 0) r += kModulus;
  _table[_a] = r;
  return r;
}

}  // namespace game
