#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

// A window's place on the screen, in the window system's logical pixels.
struct WindowPlace {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
};

// What the desktop program keeps from one run to the next in the user's
// configuration folder: the last folder of each file dialog, the report file
// and its header description, the window places and whether the datum-change
// notice is still wanted. Start-up selections are never kept. A settings
// object without a folder keeps nothing (batch runs and tests).
class RememberedSettings {
 public:
  // $XDG_CONFIG_HOME/ostrel when that is an absolute path, else
  // $HOME/.config/ostrel; empty when neither is known.
  static std::filesystem::path UserFolder();

  RememberedSettings() = default;
  // Reads "settings.ini" from `folder`; a missing or unreadable file, and any
  // line it does not understand, leave the defaults.
  explicit RememberedSettings(std::filesystem::path folder);

  // Writes the file (under a temporary name, then put in place); false when
  // it cannot, which costs nothing but the memory of this run.
  bool Save() const;

  // The folder the named file dialog ("source", "target") last chose a file
  // in; empty when none.
  std::string LastFolder(std::string_view dialog) const;
  // Notes the folder of `chosenFile` for the named dialog and saves.
  void NoteChosenFile(std::string_view dialog, const std::string& chosenFile);

  const std::optional<std::string>& ReportFile() const { return reportFile_; }
  const std::optional<std::string>& ReportTitle() const { return reportTitle_; }
  void NoteReport(const std::string& file, const std::string& title);

  // The place a run before this one noted (kept for settings written before
  // the windows kept their whole geometry).
  std::optional<WindowPlace> Place(std::string_view window) const;
  void NotePlace(std::string_view window, const WindowPlace& place);

  // A window's geometry as the window system saved it (printable text, such
  // as base64); empty when none was noted.
  std::string Geometry(std::string_view window) const;
  // Notes it and saves, when it differs from the one noted.
  void NoteGeometry(std::string_view window, const std::string& geometry);

  // "Write .prj beside the target file", off until the user sets it.
  bool PrjBeside() const { return prjBeside_; }
  void NotePrjBeside(bool wanted);

  bool DatumNoticeWanted() const { return datumNoticeWanted_; }
  void StopDatumNotice();

 private:
  void Read();

  std::filesystem::path folder_;
  std::map<std::string, std::string, std::less<>> folders_;
  std::optional<std::string> reportFile_;
  std::optional<std::string> reportTitle_;
  std::map<std::string, WindowPlace, std::less<>> places_;
  std::map<std::string, std::string, std::less<>> geometries_;
  bool datumNoticeWanted_ = true;
  bool prjBeside_ = false;
};

}  // namespace ostrel
