#pragma once

#include <cstdint>
#include <string>

namespace ostrel {

// The default number of a point that has none: the current next number as
// text. The next number then grows by the increment, unless that would reach
// 2147483647 or fall below the smallest 32-bit number; then it stays, and the
// last number is repeated.
std::string TakeDefaultNumber(std::int32_t& nextNumber, std::int32_t increment);

}  // namespace ostrel
