// The "{0:00}" number text: rounding halves away from zero, two-digit padding, signs, and numbers
// far beyond any integer type.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "game/util/WholeNumberText.h"

namespace {

TEST(WholeNumberText, RoundsPadsAndKeepsTheSign) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0, "00"},       {5, "05"},          {9.49, "09"},       {9.5, "10"},
      {2.5, "03"},     {-2.5, "-03"},      {-5, "-05"},        {-0.4, "00"},
      {75, "75"},      {100, "100"},       {1e30, "1000000000000000019884624838656"},
      {-1e20, "-100000000000000000000"},   {inf, "Infinity"},  {-inf, "-Infinity"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
  };
  for (const Case& c : cases) EXPECT_EQ(WholeNumberText(c.value), c.text) << c.value;
}

}  // namespace
