// WholeNumberText: rounding and padding through printf, which writes any finite double exactly.
#include "game/util/WholeNumberText.h"

#include <cmath>
#include <cstdio>

std::string WholeNumberText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  const double rounded = std::round(value);  // halves away from zero; -0.4 gives -0, written "00"
  // 309 digits for the largest double, the sign and the terminator.
  char digits[320];
  std::snprintf(digits, sizeof digits, "%s%02.0f", rounded < 0 ? "-" : "", std::fabs(rounded));
  return digits;
}
