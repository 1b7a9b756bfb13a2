#include "app/file_queries.h"

#include <filesystem>
#include <system_error>

namespace ostrel {

namespace fs = std::filesystem;

bool FileExists(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::is_regular_file(path, error);
}

bool FolderExists(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::is_directory(path, error);
}

std::string ParentFolderName(const std::string& path) {
  return fs::path(path).parent_path().string();
}

std::string AbsolutePathName(const std::string& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

}  // namespace ostrel
