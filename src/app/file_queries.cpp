#include "app/file_queries.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "session/remembered_settings.h"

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

std::string FilesFolder(const std::string& appFolder) {
  if (FolderExists(appFolder) && ::access(appFolder.c_str(), W_OK) == 0) return appFolder;
  const fs::path config = RememberedSettings::UserFolder();
  if (config.empty()) return appFolder;
  std::error_code error;
  fs::create_directories(config, error);
  return error ? appFolder : config.string();
}

}  // namespace ostrel
