/*
 * Keeps per-user settings in one key=value file in the user's config folder: dialog folders,
 * report file and title, window places and geometries, the datum notice and the .prj choice. The
 * constructor reads the file once. Each Note method updates the in-memory maps and rewrites the
 * whole file through Save, most of them only when the value changed. Values are escaped so any
 * text fits on one line.
 */
#include "session/remembered_settings.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "formats/staged_file.h"

namespace ostrel {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view FileName = "settings.ini";
constexpr std::string_view FolderKey = "folder.";
constexpr std::string_view PlaceKey = "window.";
constexpr std::string_view GeometryKey = "geometry.";
constexpr std::string_view ReportFileKey = "report.file";
constexpr std::string_view ReportTitleKey = "report.title";
constexpr std::string_view DatumNoticeKey = "notice.datum";
constexpr std::string_view PrjBesideKey = "target.prj";

// One value per line: a line break or a backslash in a value is written as
// "\n" or "\\", so a file name of any characters comes back unchanged.
std::string Escaped(std::string_view value) {
  // Backslashes are doubled and CR and LF become backslash-r and backslash-n, so a value holding a
  // line break stays on one line.
  std::string text;
  for (const char c : value) {
    if (c == '\\') {
      text += "\\\\";
    } else if (c == '\n') {
      text += "\\n";
    } else if (c == '\r') {
      text += "\\r";
    } else {
      text += c;
    }
  }
  return text;
}

std::string Unescaped(std::string_view text) {
  std::string value;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A lone trailing backslash is kept as it is. After a backslash, n and r give LF and CR, and
    // any other character gives itself, so a doubled backslash gives one.
    if (text[i] != '\\' || i + 1 == text.size()) {
      value += text[i];
      continue;
    }
    const char next = text[++i];
    value += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return value;
}

std::optional<WindowPlace> ParsePlace(const std::string& text) {
  WindowPlace place;
  char c1 = 0, c2 = 0, c3 = 0;
  std::istringstream in(text);
  // Expects "X,Y,Width,Height", such as "10,20,800,600"; a missing comma, a non-number or a
  // non-positive width or height discards the entry.
  if (!(in >> place.X >> c1 >> place.Y >> c2 >> place.Width >> c3 >> place.Height) || c1 != ',' ||
      c2 != ',' || c3 != ',' || place.Width <= 0 || place.Height <= 0) {
    return std::nullopt;
  }
  return place;
}

}  // namespace

fs::path RememberedSettings::UserFolder() {
  // XDG_CONFIG_HOME counts only when absolute. Otherwise HOME/.config is used, and without HOME an
  // empty path turns reading and saving off.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr) {
    const fs::path config(xdg);
    if (config.is_absolute()) return config / "ostrel";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return fs::path(home) / ".config" / "ostrel";
  }
  return {};
}

RememberedSettings::RememberedSettings(fs::path folder) : folder_(std::move(folder)) { Read(); }

void RememberedSettings::Read() {
  if (folder_.empty()) return;
  // A missing file yields no lines and leaves the defaults.
  std::ifstream in(folder_ / FileName, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    const auto equals = line.find('=');
    // Lines without '=' are skipped; the key ends at the first '=', so a value may itself contain
    // '='.
    if (equals == std::string::npos) continue;
    const std::string_view key(line.data(), equals);
    const std::string value = Unescaped(std::string_view(line).substr(equals + 1));
    if (key.starts_with(FolderKey)) {
      folders_[std::string(key.substr(FolderKey.size()))] = value;
    } else if (key.starts_with(PlaceKey)) {
      // A place that does not parse is dropped, leaving any earlier place for that window.
      if (const auto place = ParsePlace(value))
        places_[std::string(key.substr(PlaceKey.size()))] = *place;
    } else if (key.starts_with(GeometryKey)) {
      geometries_[std::string(key.substr(GeometryKey.size()))] = value;
    } else if (key == ReportFileKey) {
      reportFile_ = value;
    } else if (key == ReportTitleKey) {
      reportTitle_ = value;
    } else if (key == DatumNoticeKey) {
      // Any value but "0" keeps the notice wanted, while the .prj setting needs exactly "1".
      datumNoticeWanted_ = value != "0";
    } else if (key == PrjBesideKey) {
      prjBeside_ = value == "1";
    }
  }
}

bool RememberedSettings::Save() const {
  if (folder_.empty()) return false;
  std::error_code error;
  // The folder is created first so that a first save in a new config folder can open the file; a
  // failure here shows when Begin returns null.
  fs::create_directories(folder_, error);
  std::ostringstream text;
  for (const auto& [dialog, folder] : folders_)
    text << FolderKey << dialog << '=' << Escaped(folder) << '\n';
  if (reportFile_) text << ReportFileKey << '=' << Escaped(*reportFile_) << '\n';
  if (reportTitle_) text << ReportTitleKey << '=' << Escaped(*reportTitle_) << '\n';
  for (const auto& [window, p] : places_) {
    text << PlaceKey << window << '=' << p.X << ',' << p.Y << ',' << p.Width << ',' << p.Height
         << '\n';
  }
  for (const auto& [window, geometry] : geometries_)
    text << GeometryKey << window << '=' << Escaped(geometry) << '\n';
  // The datum notice is written on every save, so a stopped notice survives a restart; the .prj
  // key is written only when set.
  text << DatumNoticeKey << '=' << (datumNoticeWanted_ ? '1' : '0') << '\n';
  if (prjBeside_) text << PrjBesideKey << "=1\n";

  // Commit is reached only after every byte is written and fclose succeeds; any failure returns
  // false before it.
  StagedFile file;
  std::FILE* out = file.Begin((folder_ / FileName).string());
  if (out == nullptr) return false;
  const std::string bytes = text.str();
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  if (std::fclose(out) != 0 || !written) return false;
  return file.Commit();
}

std::string RememberedSettings::LastFolder(std::string_view dialog) const {
  const auto found = folders_.find(dialog);
  return found == folders_.end() ? std::string() : found->second;
}

void RememberedSettings::NoteChosenFile(std::string_view dialog, const std::string& chosenFile) {
  const std::string folder = fs::path(chosenFile).parent_path().string();
  // A chosen file with no folder part, or in the folder already remembered, changes nothing and
  // skips the save.
  if (folder.empty() || LastFolder(dialog) == folder) return;
  folders_[std::string(dialog)] = folder;
  Save();
}

void RememberedSettings::NoteReport(const std::string& file, const std::string& title) {
  if (reportFile_ == file && reportTitle_ == title) return;
  reportFile_ = file;
  reportTitle_ = title;
  Save();
}

std::optional<WindowPlace> RememberedSettings::Place(std::string_view window) const {
  const auto found = places_.find(window);
  if (found == places_.end()) return std::nullopt;
  return found->second;
}

void RememberedSettings::NotePlace(std::string_view window, const WindowPlace& place) {
  places_[std::string(window)] = place;
  Save();
}

std::string RememberedSettings::Geometry(std::string_view window) const {
  const auto found = geometries_.find(window);
  return found == geometries_.end() ? std::string() : found->second;
}

void RememberedSettings::NoteGeometry(std::string_view window, const std::string& geometry) {
  if (Geometry(window) == geometry) return;
  geometries_[std::string(window)] = geometry;
  Save();
}

void RememberedSettings::NotePrjBeside(bool wanted) {
  if (prjBeside_ == wanted) return;
  prjBeside_ = wanted;
  Save();
}

void RememberedSettings::StopDatumNotice() {
  datumNoticeWanted_ = false;
  Save();
}

}  // namespace ostrel
