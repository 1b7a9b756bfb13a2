/*
 * Puts the program's Ui on Qt windows. While windows are not open, each dialog call goes to the
 * windowless Ui, and most windows also go there when no session is bound. OpenWindows makes the
 * QApplication on first need, but only when a display is named. It then makes the progress dialog,
 * the printer holder and, if Bind already supplied a session, the window-place filter.
 * ShowMainWindow opens windows and the main window, and Run then enters the event loop. Dialogs
 * take the active modal widget as parent, else the main window.
 */
#include "gui/qt_ui.h"

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QGuiApplication>

#include "app/main_window_model.h"
#include "gui/about_window.h"
#include "gui/delimited_utility_window.h"
#include "gui/delorme_dialog.h"
#include "gui/geodetics_dump_window.h"
#include "gui/keyboard_entry_window.h"
#include "gui/main_window.h"
#include "gui/output_window.h"
#include "gui/point_numbering_dialog.h"
#include "gui/progress_dialog.h"
#include "gui/qt_printer.h"
#include "gui/run_printer.h"
#include "gui/standard_dialogs.h"
#include "gui/user_zone_dialog.h"
#include "gui/waypoint_name_dialog.h"
#include "gui/window_places.h"
#include "gui/window_style.h"
#include "session/session.h"

namespace ostrel {

namespace {

// Qt ends the program when its platform cannot start (a display that is
// named but does not answer): say so in the program's words instead.
int exitStatusWithoutDisplay = 2;

// Installed only while QApplication is being built. A fatal message then means the platform did
// not start, so the program's own message is printed instead. The program then ends with _Exit
// (which runs no exit handlers or destructors) at the status OpenWindows stored. Other messages in
// that window are dropped.
void StartUpMessages(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type != QtFatalMsg) return;
  std::fputs(NoDisplayMessage, stderr);
  std::fputc('\n', stderr);
  std::_Exit(exitStatusWithoutDisplay);
}

}  // namespace

// True when any of the three variables is non-empty; a platform named in QT_QPA_PLATFORM counts
// even with no display variable set.
bool DisplayNamed() {
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
         !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// With no dialogs given, the Ui makes and owns QtStandardDialogs. Dialogs that are given are only
// borrowed and must outlive it.
QtUi::QtUi(Ui& withoutWindows, int& argc, char** argv, StandardDialogs* dialogs)
    : withoutWindows_(withoutWindows), argc_(argc), argv_(argv), dialogs_(dialogs) {
  if (dialogs_ == nullptr) {
    ownDialogs_ = std::make_unique<QtStandardDialogs>();
    dialogs_ = ownDialogs_.get();
  }
}

QtUi::~QtUi() = default;

void QtUi::Bind(Session& session, MainWindowModel& model) {
  session_ = &session;
  model_ = &model;
}

bool QtUi::OpenWindows() {
  if (open_) return true;
  // A batch run that drew a PDF runs Qt without widgets: it has no windows.
  if (QCoreApplication::instance() != nullptr && qobject_cast<QApplication*>(qApp) == nullptr) {
    return false;
  }
  // A QApplication made elsewhere is used as it is, without the start-up handler or the program
  // style.
  if (QApplication::instance() == nullptr) {
    if (!DisplayNamed()) return false;
    // The handler takes no arguments, so the status it exits with is stored in the static before
    // QApplication is built.
    exitStatusWithoutDisplay = ExitStatusWithoutDisplay;
    const QtMessageHandler previous = qInstallMessageHandler(StartUpMessages);
    // argc_ is held by reference because QApplication keeps using argc and argv after
    // construction.
    application_ = std::make_unique<QApplication>(argc_, argv_);
    // Once the platform is up, the previous handler is restored, so later fatal messages go their
    // usual way.
    qInstallMessageHandler(previous);
    SetProgramStyle(*application_);
  }
  progress_ = std::make_unique<JobProgress>();
  printer_ = std::make_unique<RunPrinter>();
  if (session_ != nullptr) {
    places_ = std::make_unique<WindowPlaces>(session_->Remembered, nullptr);
    qApp->installEventFilter(places_.get());
  }
  open_ = true;
  return true;
}

int QtUi::Run(int status) {
  // With no windows or no main window, the status passed in is returned. Otherwise a nonzero code
  // from the event loop wins: exec returning 0 with status 3 gives 3, and exec returning 1 gives
  // 1.
  if (!open_ || !window_) return status;
  // Start-up and a batch job may have selected more after the window opened.
  window_->Repaint();
  const int ended = QApplication::exec();
  return ended != 0 ? ended : status;
}

// A modal dialog that is up becomes the parent, so a message raised inside it stacks above it. The
// result is null when no main window exists.
QWidget* QtUi::Parent() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return window_.get();
}

MessageAnswer QtUi::ShowMessage(const Message& message, MessageButtons buttons) {
  if (!open_) return withoutWindows_.ShowMessage(message, buttons);
  return dialogs_->ShowMessage(Parent(), message, buttons);
}

bool QtUi::ShowNoticeWithOptOut(const Message& message) {
  if (!open_) return withoutWindows_.ShowNoticeWithOptOut(message);
  return dialogs_->ShowNoticeWithOptOut(Parent(), message);
}

KeyboardEntry QtUi::ShowKeyboardEntry() {
  if (!open_ || session_ == nullptr) return withoutWindows_.ShowKeyboardEntry();
  return RunKeyboardEntryWindow(Parent(), session_->Settings, *this);
}

UserDefinedZoneAnswer QtUi::ShowUserDefinedZoneDialog(const UserDefinedZoneAnswer& last) {
  if (!open_ || session_ == nullptr) return withoutWindows_.ShowUserDefinedZoneDialog(last);
  return RunUserZoneDialog(Parent(), last, *this);
}

DelormeSymbology QtUi::ShowDelormeDialog(const DelormeSymbology& current) {
  if (!open_) return withoutWindows_.ShowDelormeDialog(current);
  return RunDelormeDialog(Parent(), current, *this);
}

WaypointNameChoice QtUi::ShowWaypointNameDialog() {
  if (!open_ || session_ == nullptr) return withoutWindows_.ShowWaypointNameDialog();
  return RunWaypointNameDialog(Parent(), session_->Settings.Dialogs.WaypointNameSource);
}

DelimitedUtilityChoice QtUi::ShowDelimitedFormatUtility(char utilityMode) {
  if (!open_ || session_ == nullptr) return withoutWindows_.ShowDelimitedFormatUtility(utilityMode);
  return RunDelimitedFormatUtility(Parent(), *session_, utilityMode);
}

PointNumbering QtUi::ShowDefaultPointNumberingDialog(const PointNumbering& current) {
  if (!open_) return withoutWindows_.ShowDefaultPointNumberingDialog(current);
  return RunPointNumberingDialog(Parent(), current, *this);
}

std::optional<GeodeticsBatchInfo> QtUi::ShowGeodeticsDumpDialog(const GeodeticsBatchInfo& start) {
  if (!open_) return withoutWindows_.ShowGeodeticsDumpDialog(start);
  return RunGeodeticsDumpWindow(Parent(), start);
}

void QtUi::ShowOutputWindow() {
  if (!open_ || session_ == nullptr) return withoutWindows_.ShowOutputWindow();
  RunOutputWindow(Parent(), session_->Output, &session_->Plot);
}

void QtUi::DiscardOutputWindow() {
  if (!open_) withoutWindows_.DiscardOutputWindow();
}

std::optional<std::string> QtUi::ShowOpenFileDialog(const std::string& title,
                                                    const std::string& filter,
                                                    const std::string& initialFolder) {
  if (!open_) return withoutWindows_.ShowOpenFileDialog(title, filter, initialFolder);
  return dialogs_->OpenFile(Parent(), title, filter, initialFolder);
}

std::optional<std::string> QtUi::ShowSaveFileDialog(const std::string& title,
                                                    const std::string& filter,
                                                    const std::string& initialFolder) {
  if (!open_) return withoutWindows_.ShowSaveFileDialog(title, filter, initialFolder);
  return dialogs_->SaveFile(Parent(), title, filter, initialFolder, true);
}

std::optional<ChosenFile> QtUi::ShowSaveFileTypeDialog(const std::string& title,
                                                       const std::string& filter,
                                                       const std::string& initialFolder) {
  if (!open_) return withoutWindows_.ShowSaveFileTypeDialog(title, filter, initialFolder);
  return dialogs_->SaveFileOfType(Parent(), title, filter, initialFolder);
}

std::optional<std::string> QtUi::ShowReportFileDialog(const std::string& title,
                                                      const std::string& filter,
                                                      const std::string& initialName) {
  if (!open_) return withoutWindows_.ShowReportFileDialog(title, filter, initialName);
  return dialogs_->SaveFile(Parent(), title, filter, initialName, false);
}

// A repeated call with the same state is ignored, so override cursors never stack and one restore
// undoes the one set. Leaving busy also closes the progress dialog and resets its clock for the
// next job.
void QtUi::SetBusy(bool busy) {
  if (!open_) return withoutWindows_.SetBusy(busy);
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QGuiApplication::restoreOverrideCursor();
    progress_->Finish();
  }
}

bool QtUi::ReportProgress(std::int64_t pointsDone, int percentRead) {
  if (!open_) return withoutWindows_.ReportProgress(pointsDone, percentRead);
  // The progress dialog is parented to the main window, even while a modal dialog is up.
  return progress_->Report(window_.get(), pointsDone, percentRead);
}

void QtUi::ShowAbout() {
  if (!open_ || session_ == nullptr) return withoutWindows_.ShowAbout();
  RunAboutWindow(Parent(), session_->Version);
}

std::unique_ptr<Printer> QtUi::OpenDefaultPrinter() {
  if (!open_) return withoutWindows_.OpenDefaultPrinter();
  return printer_->Open();
}

std::unique_ptr<Printer> QtUi::OpenPdfPrinter(const std::string& path) {
  if (!open_) return withoutWindows_.OpenPdfPrinter(path);
  return OpenPdfFilePrinter(path);
}

void QtUi::ShowPrinterDialog() {
  if (!open_) return withoutWindows_.ShowPrinterDialog();
  printer_->ShowDialog(Parent());
}

void QtUi::ShowMainWindow() {
  // If windows cannot open or Bind has not supplied both a session and a model, the windowless Ui
  // handles the call.
  if (!OpenWindows() || session_ == nullptr || model_ == nullptr) {
    return withoutWindows_.ShowMainWindow();
  }
  // The main window is made once and then reused; each show repaints it from the model first.
  if (!window_) window_ = std::make_unique<MainWindow>(*session_, *model_);
  window_->Repaint();
  window_->show();
}

}  // namespace ostrel
