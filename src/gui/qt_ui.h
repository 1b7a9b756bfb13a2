#pragma once

#include <memory>
#include <optional>
#include <string>

#include "session/ui.h"

class QApplication;
class QWidget;

namespace ostrel {

class JobProgress;
class RunPrinter;
class MainWindow;
class MainWindowModel;
class Session;
class StandardDialogs;
class WindowPlaces;

// The Ui port with real windows. Until the windows are opened every call
// goes to the Ui of a run without windows, so a batch run never needs a
// display; a call that shows the main window opens them.
class QtUi : public Ui {
 public:
  // `withoutWindows` serves the calls while no window is open. `dialogs`
  // answers the message boxes and file dialogs; null means Qt's own.
  QtUi(Ui& withoutWindows, int& argc, char** argv, StandardDialogs* dialogs = nullptr);
  ~QtUi() override;

  // The session and main-window model the windows show; set once both exist.
  void Bind(Session& session, MainWindowModel& model);

  // Starts Qt when it is not running yet. False when no display can be
  // opened: then the calls keep going to the Ui without windows.
  bool OpenWindows();
  bool WindowsOpen() const { return open_; }
  // The exit status when Qt itself finds no display while starting.
  int ExitStatusWithoutDisplay = 2;

  // Runs the interactive program until the main window closes; returns the
  // exit status (`status` unless the program ended on an error).
  int Run(int status);

  MainWindow* Window() const { return window_.get(); }

  MessageAnswer ShowMessage(const Message& message,
                            MessageButtons buttons = MessageButtons::Ok) override;
  bool ShowNoticeWithOptOut(const Message& message) override;
  KeyboardEntry ShowKeyboardEntry() override;
  UserDefinedZoneAnswer ShowUserDefinedZoneDialog(const UserDefinedZoneAnswer& last) override;
  DelormeSymbology ShowDelormeDialog(const DelormeSymbology& current) override;
  WaypointNameChoice ShowWaypointNameDialog() override;
  DelimitedUtilityChoice ShowDelimitedFormatUtility(char utilityMode) override;
  PointNumbering ShowDefaultPointNumberingDialog(const PointNumbering& current) override;
  std::optional<GeodeticsBatchInfo> ShowGeodeticsDumpDialog(
      const GeodeticsBatchInfo& start) override;
  void ShowOutputWindow() override;
  void DiscardOutputWindow() override;
  std::optional<std::string> ShowOpenFileDialog(const std::string& title, const std::string& filter,
                                                const std::string& initialFolder) override;
  std::optional<std::string> ShowSaveFileDialog(const std::string& title, const std::string& filter,
                                                const std::string& initialFolder) override;
  std::optional<ChosenFile> ShowSaveFileTypeDialog(const std::string& title,
                                                   const std::string& filter,
                                                   const std::string& initialFolder) override;
  std::optional<std::string> ShowReportFileDialog(const std::string& title,
                                                  const std::string& filter,
                                                  const std::string& initialName) override;
  void SetBusy(bool busy) override;
  bool ReportProgress(std::int64_t pointsDone, int percentRead) override;
  void ShowAbout() override;
  std::unique_ptr<Printer> OpenDefaultPrinter() override;
  std::unique_ptr<Printer> OpenPdfPrinter(const std::string& path) override;
  void ShowPrinterDialog() override;
  void ShowMainWindow() override;

 private:
  QWidget* Parent() const;

  Ui& withoutWindows_;
  int& argc_;
  char** argv_;
  std::unique_ptr<StandardDialogs> ownDialogs_;
  StandardDialogs* dialogs_;
  Session* session_ = nullptr;
  MainWindowModel* model_ = nullptr;
  std::unique_ptr<QApplication> application_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<JobProgress> progress_;
  std::unique_ptr<RunPrinter> printer_;
  std::unique_ptr<WindowPlaces> places_;
  bool open_ = false;
  bool busy_ = false;
};

// True when the environment names a display Qt can use: QT_QPA_PLATFORM,
// DISPLAY or WAYLAND_DISPLAY is set.
bool DisplayNamed();

// What a program without a display says when it is asked for its window.
inline constexpr const char* NoDisplayMessage =
    "Ostrel needs a display for its main window; use -B or -Q to convert without one.";

}  // namespace ostrel
