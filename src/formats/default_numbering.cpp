/*
 * Hands out default point numbers from a counter the caller holds.
 */
#include "formats/default_numbering.h"

#include <limits>

namespace ostrel {

std::string TakeDefaultNumber(std::int32_t& nextNumber, std::int32_t increment) {
  std::string number = std::to_string(nextNumber);
  // Widening to 64 bits lets the sum be tested before it is stored; for example, 2147483640 + 10
  // is seen to pass the limit.
  const std::int64_t advanced = std::int64_t{nextNumber} + increment;
  if (advanced < std::numeric_limits<std::int32_t>::max() &&
      advanced >= std::numeric_limits<std::int32_t>::min()) {
    nextNumber = static_cast<std::int32_t>(advanced);
  }
  return number;
}

}  // namespace ostrel
