/*
 * Helpers for a job that converted no points: telling existing regular files apart and naming
 * files in one English list.
 */
#include "session/kept_files.h"

#include <filesystem>
#include <system_error>

namespace ostrel {

bool IsExistingFile(const std::string& path) {
  std::error_code error;
  // The error_code overload makes a missing or unreachable path read as false instead of throwing.
  return std::filesystem::is_regular_file(path, error);
}

std::string FileName(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

std::string NamesText(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The last name is joined by " and ", earlier ones by ", "; one name stands alone, and no
    // names give "".
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

std::string NoPointsText(const std::vector<std::string>& kept) {
  std::string text = "No points were converted.";
  if (!kept.empty()) {
    text += "\r\n" + NamesText(kept) +
            (kept.size() == 1 ? " was left as it was." : " were left as they were.");
  }
  return text;
}

}  // namespace ostrel
