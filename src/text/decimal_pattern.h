#pragma once

#include <string>

namespace ostrel {

// A value with exactly `decimals` decimals (1..9) and no zero before the point
// when it is below 1, the "#.000" pattern of the database load files: halves
// away from zero, and no sign on a value that rounds to zero. 0.5 at three
// decimals is ".500", -93.25 at nine "-93.250000000".
std::string FormatDecimalPattern(double value, int decimals);

}  // namespace ostrel
