// WholeNumberText: the "{0:00}" text of a number that the HUD countdown and the island material
// names use: rounded to a whole number (halves away from zero), at least two digits, a minus sign
// before negatives ("05", "75", "100", "-05"). Any double is safe, however large.
#pragma once

#include <string>

std::string WholeNumberText(double value);
