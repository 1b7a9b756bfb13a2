/*
 * Answers start-up's file-system questions about command-line names and picks the folder where the
 * program keeps its own files. Each query uses the std::error_code overloads of std::filesystem,
 * so a name that cannot be examined reads as missing instead of throwing. FilesFolder builds on
 * InstalledProgram, which compares the first and last places that GridPlaces lists for the datum
 * grid.
 */
#include "app/file_queries.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/datum_grid.h"
#include "session/remembered_settings.h"

namespace ostrel {

namespace fs = std::filesystem;

NameKind KindOfName(const std::string& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  // fs::status follows symbolic links, so a link is judged by what it points to, and a broken link
  // is Missing.
  if (path.empty() || error || !fs::exists(status)) return NameKind::Missing;
  switch (status.type()) {
    case fs::file_type::regular:
    case fs::file_type::fifo: return NameKind::File;
    case fs::file_type::directory: return NameKind::Folder;
    case fs::file_type::character:
    case fs::file_type::block: return NameKind::Device;
    default: return NameKind::Other;
  }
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
  // When fs::absolute fails, the name comes back unchanged. Otherwise "a/../b" resolves to the
  // current folder's "b".
  return error ? path : absolute.lexically_normal().string();
}

bool InstalledProgram(const std::string& appFolder) {
  const std::vector<fs::path> places = GridPlaces(appFolder);
  std::error_code error;
  // A program counts as installed when the first grid place is absent and the last is a regular
  // file. With a single place both tests look at one path, so the answer is false.
  return !fs::exists(places.front(), error) && fs::is_regular_file(places.back(), error);
}

std::string FilesFolder(const std::string& appFolder) {
  // The program's folder is chosen only when the program is not installed, the folder exists and
  // access(W_OK) says this process may write there.
  if (!InstalledProgram(appFolder) && FolderExists(appFolder) &&
      ::access(appFolder.c_str(), W_OK) == 0) {
    return appFolder;
  }
  const fs::path config = RememberedSettings::UserFolder();
  // Without a user folder, or when creating it fails, the program's folder is returned even if it
  // cannot be written.
  if (config.empty()) return appFolder;
  std::error_code error;
  fs::create_directories(config, error);
  return error ? appFolder : config.string();
}

}  // namespace ostrel
