#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/zone_catalogue.h"
#include "formats/message.h"
#include "reports/printer.h"
#include "session/conversion_settings.h"

namespace ostrel {

// The buttons of a message box, and which one the user pressed. A point's
// box in the window (OkSkipAllCancel) offers OK, "Skip all such messages for
// this job" (SkipAll) and "Cancel the job" (Cancel, also Esc).
enum class MessageButtons : std::uint8_t { Ok, YesNo, OkCancel, OkSkipAllCancel };
enum class MessageAnswer : std::uint8_t { Ok, Yes, No, Cancel, SkipAll };

// What the keyboard entry window hands back when it closes.
struct KeyboardEntry {
  bool accepted = false;           // a point was entered; false when the user pressed Done
  std::string number;              // point number as typed
  std::string name;                // point name as typed
  std::string latitudeOrNorthing;  // latitude in radians as text, or the northing as typed
  std::string longitudeOrEasting;  // longitude in radians as text, or the easting as typed
  double elevation = 0;            // 0 when none
  double ellipsoidHeight = 0;      // 0 when none
  double geoidHeight = 0;          // 0 when none
};

// The DeLorme label symbology. The dialog opens with the symbol, size and
// color rows of the request preselected.
struct DelormeSymbology {
  bool accepted = false;       // false when left with Back
  std::int16_t symbol = 0;     // DeLorme symbol number
  std::int16_t symbolRow = 0;  // row of the symbol list
  std::int16_t sizeRow = 0;
  std::int16_t colorRow = 0;
};

// Result of the waypoint NAME source dialog.
struct WaypointNameChoice {
  bool accepted = false;
  std::string source;  // "PN", "PD" or "ST" as the dialog settled it
};

// Result of the delimited format utility opened for a job ('I' source, 'O'
// target). The utility edits the session's format list itself; the job takes
// the accepted format from formatIndex of that list.
struct DelimitedUtilityChoice {
  bool accepted = false;
  int formatIndex = 0;
};

// Result of the default point numbering dialog.
struct PointNumbering {
  bool accepted = false;
  std::int32_t next = 1;
  std::int32_t increment = 1;
};

// A file chosen in a save dialog, and the file type it was chosen under.
struct ChosenFile {
  std::string Path;
  int FileType = 0;
};

// The platform side of the program as the rules see it: message boxes, the
// modal windows and dialogs (each a call that returns its public members), the
// file dialogs and the busy pointer. The Qt windows implement it; so does the
// headless implementation that batch runs and the tests use.
class Ui {
 public:
  virtual ~Ui() = default;

  // A modal message box; returns the button pressed (Ok for an OK box).
  virtual MessageAnswer ShowMessage(const Message& message,
                                    MessageButtons buttons = MessageButtons::Ok) = 0;

  // A notice with a "Do not show this again" box; true when the user ticked
  // it. A run without that box shows the plain message box.
  virtual bool ShowNoticeWithOptOut(const Message& message) {
    ShowMessage(message);
    return false;
  }

  virtual KeyboardEntry ShowKeyboardEntry() = 0;
  // The user-defined project zone dialog; its members keep their values from
  // one showing to the next, so the caller hands in the last answer.
  virtual UserDefinedZoneAnswer ShowUserDefinedZoneDialog(const UserDefinedZoneAnswer& last) = 0;
  virtual DelormeSymbology ShowDelormeDialog(const DelormeSymbology& current) = 0;
  virtual WaypointNameChoice ShowWaypointNameDialog() = 0;
  virtual DelimitedUtilityChoice ShowDelimitedFormatUtility(char utilityMode) = 0;
  virtual PointNumbering ShowDefaultPointNumberingDialog(const PointNumbering& current) = 0;
  // The dump's batch information dialog, its boxes filled from `start`; no
  // value when the user gave up.
  virtual std::optional<GeodeticsBatchInfo> ShowGeodeticsDumpDialog(
      const GeodeticsBatchInfo& start) = 0;

  // The output window with the session's current grid, modal; returns when the
  // user leaves it. DiscardOutputWindow drops the window and its grid.
  virtual void ShowOutputWindow() = 0;
  virtual void DiscardOutputWindow() = 0;

  // File dialogs; no value when the user cancelled.
  virtual std::optional<std::string> ShowOpenFileDialog(const std::string& title,
                                                        const std::string& filter,
                                                        const std::string& initialFolder) = 0;
  virtual std::optional<std::string> ShowSaveFileDialog(const std::string& title,
                                                        const std::string& filter,
                                                        const std::string& initialFolder) = 0;
  // A save dialog that offers the file types of `filter`; the answer names
  // the file and the type chosen (its place in the filter, from 0). A run
  // without such a dialog offers the first type.
  virtual std::optional<ChosenFile> ShowSaveFileTypeDialog(const std::string& title,
                                                           const std::string& filter,
                                                           const std::string& initialFolder) {
    std::optional<std::string> path = ShowSaveFileDialog(title, filter, initialFolder);
    if (!path) return std::nullopt;
    return ChosenFile{std::move(*path), 0};
  }
  // The report file's save dialog, which does not ask before replacing a
  // file: the report is written anew by every job.
  virtual std::optional<std::string> ShowReportFileDialog(const std::string& title,
                                                          const std::string& filter,
                                                          const std::string& initialName) {
    return ShowSaveFileDialog(title, filter, initialName);
  }

  virtual void SetBusy(bool busy) = 0;

  // Called by a file job after each point: the points done so far and the
  // percentage of the source file read. Returns false when the user asked to
  // cancel the job. A run without windows shows nothing and goes on.
  virtual bool ReportProgress(std::int64_t /*pointsDone*/, int /*percentRead*/) { return true; }

  // Help > About: the About window, modal.
  virtual void ShowAbout() {}

  // The printers of the printed report. The default printer is none when the
  // system has none (or the run has no windows). A PDF file is written under
  // a temporary name and put in place when its document ends; none when it
  // cannot be created.
  virtual std::unique_ptr<Printer> OpenDefaultPrinter() = 0;
  virtual std::unique_ptr<Printer> OpenPdfPrinter(const std::string& path) = 0;
  // The printer settings dialog; the printer and page settings chosen there
  // are used for the rest of the run.
  virtual void ShowPrinterDialog() = 0;

  // Makes the program interactive: the main window is shown with the current
  // selections.
  virtual void ShowMainWindow() = 0;
};

}  // namespace ostrel
