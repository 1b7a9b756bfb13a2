/*
 * Cuts GDAL's last error down to one line for the user: only what follows the last ") failed: ",
 * only its first line, and nothing when longer than 160 characters.
 */
#include <cpl_error.h>

#include "formats/gis/gdal_formats.h"

namespace ostrel {

std::string GdalReason() {
  const char* last = CPLGetLastErrorMsg();
  std::string reason = last != nullptr ? last : "";
  // "sqlite3_exec(CREATE TABLE ...) failed: disk I/O error"
  constexpr std::string_view Failed = ") failed: ";
  if (const std::size_t at = reason.rfind(Failed); at != std::string::npos) {
    reason.erase(0, at + Failed.size());
  }
  reason = reason.substr(0, reason.find_first_of("\r\n"));
  constexpr std::size_t Longest = 160;
  if (reason.size() > Longest) reason.clear();
  return reason;
}

}  // namespace ostrel
