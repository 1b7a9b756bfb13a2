#include "session/same_file.h"

#include <filesystem>
#include <system_error>

namespace ostrel {

bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code error;
  return std::filesystem::equivalent(a, b, error) && !error;
}

}  // namespace ostrel
