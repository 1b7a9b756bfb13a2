/*
 * Deletes a job's partial output only when it is a regular file; errors are ignored.
 */
#include "session/unfinished_file.h"

#include <filesystem>
#include <system_error>

namespace ostrel {

void RemoveUnfinishedFile(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_regular_file(path, error)) std::filesystem::remove(path, error);
}

}  // namespace ostrel
