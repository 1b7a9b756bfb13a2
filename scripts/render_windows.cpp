// Renders each window of the program to a PNG file, for the documentation:
//   render_windows <folder> <comma delimited NAD83 latitude/longitude file>
// The output window shows that file converted to North State Plane feet.
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include "app/command_line.h"
#include "app/conversion_job.h"
#include "app/main_window_model.h"
#include "app/start_up.h"
#include "app/geodetics_dump_model.h"
#include "gui/about_window.h"
#include "gui/delimited_utility_window.h"
#include "gui/delorme_dialog.h"
#include "gui/geodetics_dump_window.h"
#include "gui/help_window.h"
#include "gui/inverse_window.h"
#include "gui/keyboard_entry_window.h"
#include "gui/main_window.h"
#include "gui/output_window.h"
#include "gui/plot_view.h"
#include "gui/point_inspector_window.h"
#include "gui/point_numbering_dialog.h"
#include "gui/progress_dialog.h"
#include "gui/qt_ui.h"
#include "gui/user_zone_dialog.h"
#include "gui/waypoint_name_dialog.h"
#include "session/standard_error_ui.h"
#include "session/session.h"

namespace {

namespace fs = std::filesystem;
using namespace ostrel;

// Shows the window and processes pending events so it is laid out and painted before grab() copies
// its pixels. Then prints the path, adding " could not be written" on failure, and hides the
// window again so it does not show in later pictures.
bool Save(QWidget& window, const fs::path& file) {
  window.show();
  QApplication::processEvents();
  const bool saved = window.grab().save(QString::fromStdString(file.string()));
  std::cout << file.string() << (saved ? "" : " could not be written") << '\n';
  window.hide();
  return saved;
}

// A modal window is saved once it is up, then closed by its title bar, which
// gives it up; `open` returns when it has closed.
bool SaveModal(const fs::path& file, const std::function<void()>& open) {
  bool saved = false;
  // Armed before open() because open() runs the dialog's own event loop and returns only once the
  // dialog is closed. 300 ms later the timer fires inside that loop, grabs the active modal widget
  // and closes it. If no modal widget is up then, nothing is saved.
  QTimer::singleShot(300, [&] {
    if (QWidget* window = QApplication::activeModalWidget()) {
      saved = window->grab().save(QString::fromStdString(file.string()));
      window->close();
    }
  });
  open();
  std::cout << file.string() << (saved ? "" : " could not be written") << '\n';
  return saved;
}

// The file converted by the batch job, with reports, so the grid is filled.
void ConvertForTheGrid(Session& session, const fs::path& source, const fs::path& work) {
  Ui& ui = session.ui;
  // A model of its own over the batch session's settings, so StartUp reads the line into that
  // session instead of the shown one.
  MainWindowModel window(session.Settings, ui, session.Formats);
  // -B sets batch mode. -SF2 and -TF2 choose format row 1, counted from 0. -SP1 and -TP3 choose
  // projection rows 0 and 2. -SUE and -TUE choose feet. -R names the report. JoinArguments quotes
  // any path that has blanks.
  const std::string line =
      JoinArguments({source.string(), (work / "out.csv").string(), "-B", "-SF2", "-TF2", "-SP1",
                     "-TP3", "-SUE", "-TUE", "-R" + (work / "out.rpt").string()});
  StartUp(line, window, session.Settings, ui);
  window.ReadJobSettings();
  ConversionJob(session).Run();
}

// Waits for a surveyor's window to have its answer.
template <typename Window>
void Answered(Window& window) {
  // Polls Busy() at most 500 times, 10 ms apart, so it gives up after about 5 seconds without any
  // sign. Events are processed on each turn because the answer arrives through the event loop.
  for (int i = 0; i < 500 && window.Busy(); ++i) {
    QApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  QApplication::processEvents();
}

// Types into a box of `window` as a user would.
void Type(QWidget& window, const char* box, const char* text) {
  auto* edit = window.findChild<QLineEdit*>(QLatin1String(box));
  // setText alone does not emit textEdited. Emitting it lets the window react as it would to a
  // keystroke, and `box` must be the object name of one of the window's line edits.
  edit->setText(QLatin1String(text));
  emit edit->textEdited(edit->text());
}

// The Point Inspector and the Inverse window with the tool's answers.
bool SaveSurveyWindows(const fs::path& folder, const QString& tool) {
  PointInspectorWindow inspector(0, true, 3, tool, {});
  // A latitude and longitude in decimal degrees. The height choice is set to index 1 before the
  // height is typed.
  Type(inspector, "txtInspectNorth", "45.0352777777778");
  Type(inspector, "txtInspectEast", "-93.2666666666667");
  inspector.findChild<QComboBox*>(QStringLiteral("lstInspectHeight"))->setCurrentIndex(1);
  Type(inspector, "txtInspectHeight", "850");
  inspector.Inspect();
  Answered(inspector);
  bool saved = Save(inspector, folder / "point_inspector.png");

  InverseWindow inverse(2, true, 0, tool);
  // The two points are 10000 apart in both northing and easting, e.g. 675598.837 − 665598.837.
  Type(inverse, "txtInverseNorth1", "665598.837");
  Type(inverse, "txtInverseEast1", "2557591.813");
  Type(inverse, "txtInverseNorth2", "675598.837");
  Type(inverse, "txtInverseEast2", "2567591.813");
  Type(inverse, "txtInverseHeight", "850");
  inverse.Compute();
  Answered(inverse);
  // Accumulated with &=, so one failed picture makes the result false but every window is still
  // saved.
  saved &= Save(inverse, folder / "inverse_window.png");
  return saved;
}

// A job's points for the plot: the lot corners of a small subdivision and its
// control, one of them typed into the wrong zone.
PlotPoints SubdivisionPoints() {
  PlotPoints points;
  PlotSource source;
  source.Title = "Lakeview Subdivision, lot corners";
  source.SourceSystem = "NAD83 Latitude and Longitude";
  source.TargetSystem = "NAD83 Velmora State Plane North Zone";
  source.TargetDatum = "NAD83";
  source.Units = "U.S. survey feet";
  source.SourceFile = "lakeview_corners.csv";
  // The job is started before any points are added.
  points.StartJob(false, "ft", source);
  int number = 100;
  // 35 lot corners, LC101 to LC135, since the number is raised before its first use. Each column
  // steps 165 east and 9 south, and each row 120 north and 12 east: row 1, column 2 lies at
  // 2557842, 665602.
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 7; ++column) {
      const double x = 2557500 + column * 165.0 + row * 12.0;
      const double y = 665500 + row * 120.0 - column * 9.0;
      points.Add(x, y, "LC" + std::to_string(++number), false);
    }
  }
  points.Add(2557350, 665380, "CTL-1", false);
  points.Add(2558700, 666150, "CTL-2", false);
  // The only point added with true.
  points.Add(2558950, 665420, "CTL-3?", true);
  return points;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Needs exactly the folder and the source file; otherwise prints the usage and exits with 2.
  if (argc != 3) {
    std::cerr << "usage: render_windows <folder> <delimited latitude/longitude file>\n";
    return 2;
  }
  const fs::path folder = argv[1];
  const fs::path source = argv[2];
  fs::create_directories(folder);
  // Everything under the parent of this folder is removed before exit.
  const fs::path work = fs::temp_directory_path() / "ostrel-render-windows" / "Ostrel";
  fs::create_directories(work);

  // Both sessions write their messages into this stream, which is never printed, so they stay off
  // the console.
  std::ostringstream messages;
  StandardErrorUi withoutWindows(messages);
  QtUi ui(withoutWindows, argc, argv);
  Session session(ui, work);
  MainWindowModel model(session.Settings, ui, session.Formats);
  ui.Bind(session, model);
  // Without a display no window can be opened, so the run stops with exit code 2.
  if (!ui.OpenWindows()) {
    std::cerr << NoDisplayMessage << '\n';
    return 2;
  }
  bool saved = true;
  // An empty command line, as when the program is started with no arguments.
  StartUp("", model, session.Settings, ui);
  saved &= Save(*ui.Window(), folder / "main_window.png");

  QWidget* main = ui.Window();
  // Set before the keyboard entry window opens, so it opens with zone row 0 and these labels.
  session.Settings.Choice.SourceZone = 0;
  session.Settings.Labels.SourceUnitsLabel = "(ft)";
  session.Settings.Labels.SourceDatumLabel = "NAD83";
  saved &= SaveModal(folder / "keyboard_entry_window.png",
                     [&] { RunKeyboardEntryWindow(main, session.Settings, ui); });
  saved &= SaveModal(folder / "user_zone_dialog.png",
                     [&] { RunUserZoneDialog(main, {}, ui); });
  saved &= SaveModal(folder / "delorme_dialog.png",
                     [&] { RunDelormeDialog(main, {1, 4, 4, 1, 1}, ui); });
  saved &= SaveModal(folder / "waypoint_name_dialog.png",
                     [&] { RunWaypointNameDialog(main, "PN"); });
  saved &= SaveModal(folder / "point_numbering_dialog.png",
                     [&] { RunPointNumberingDialog(main, {1, 1, 1}, ui); });
  saved &= SaveModal(folder / "about_window.png", [&] { RunAboutWindow(main, session.Version); });
  saved &= SaveModal(folder / "delimited_utility_window.png",
                     [&] { RunDelimitedFormatUtility(main, session, 'M'); });
  // For a job's source: with the file's first lines in the layout's fields.
  session.Settings.Choice.SourceFile = source.string();
  saved &= SaveModal(folder / "delimited_utility_input.png",
                     [&] { RunDelimitedFormatUtility(main, session, 'I'); });
  // The help window is not modal, so it is looked up among the top-level windows by object name
  // once it is shown.
  ShowHelpWindow(main);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QStringLiteral("helpWindow")) {
      saved &= Save(*window, folder / "help_window.png");
    }
  }

  // A second session with its own windowless UI, so the batch conversion runs outside the shown
  // session; it shares the same work folder.
  StandardErrorUi batchUi(messages);
  Session batch(batchUi, work);
  ConvertForTheGrid(batch, source, work);
  std::unique_ptr<QWidget> output(MakeOutputWindow(nullptr, batch.Output));
  saved &= Save(*output, folder / "output_window.png");
  const PlotPoints plot = SubdivisionPoints();
  // The same output shown again, this time with the subdivision points. Tab 1 is selected before
  // saving.
  std::unique_ptr<QWidget> plotted(MakeOutputWindow(nullptr, batch.Output, &plot));
  plotted->findChild<QTabWidget*>(QStringLiteral("tabsOutput"))->setCurrentIndex(1);
  saved &= Save(*plotted, folder / "output_plot.png");
  // The exhibit the plot exports, as the view above shows it.
  plotted->show();
  QApplication::processEvents();
  auto* view = plotted->findChild<PlotView*>(QStringLiteral("pltPoints"));
  const fs::path exhibit = folder / "output_plot_exhibit.png";
  const bool exported = ExportPlotPng(view->Model(), ExhibitPapers()[0],
                                      QString::fromStdString(exhibit.string()));
  std::cout << exhibit.string() << (exported ? "" : " could not be written") << '\n';
  saved &= exported;
  plotted->hide();
  // The survey tool's name comes from a compile-time definition.
  saved &= SaveSurveyWindows(folder, QStringLiteral(OSTREL_SURVEY_PROGRAM));

  GeodeticsBatchInfo info;
  info.ProjectYear = "2026";
  info.EnteredDate = "12/16/2026";
  GeodeticsDumpModel dump(info);
  std::unique_ptr<QWidget> dumpWindow(MakeGeodeticsDumpWindow(nullptr, dump));
  saved &= Save(*dumpWindow, folder / "geodetics_dump_dialog.png");

  JobProgress progress;
  // Reported twice, 150 ms apart. The progress dialog is looked up by object name only after the
  // second report.
  progress.Report(nullptr, 0, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  progress.Report(nullptr, 412500, 41);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QStringLiteral("progressDialog")) {
      saved &= Save(*window, folder / "progress_dialog.png");
    }
  }
  progress.Finish();
  // Removes the whole temporary folder tree, together with the batch output and report written
  // into it.
  fs::remove_all(work.parent_path());
  // Exits 0 only when every picture was written, 1 otherwise.
  return saved ? 0 : 1;
}
