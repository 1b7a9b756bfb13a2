// Times the desktop program: start-up to a shown main window, and a file job
// run through the window against the same conversion in batch mode.
//   window_job --startup          start-up to the shown main window, then exit
//   window_job <points>           the interactive and the batch job (default 1000000)
// Run it on the offscreen platform (QT_QPA_PLATFORM=offscreen) or a display.
// The interactive figure includes the progress dialog's updates; the longest
// pause of the event loop during the job says how responsive the windows stay.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>

#include "app/command_line.h"
#include "app/conversion_job.h"
#include "app/main_window_model.h"
#include "app/start_up.h"
#include "gui/main_window.h"
#include "gui/qt_ui.h"
#include "gui/standard_dialogs.h"
#include "session/session.h"
#include "session/standard_error_ui.h"

namespace {

namespace fs = std::filesystem;
using namespace ostrel;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

// Answers the file dialogs from a list and every box with its first button.
class AnsweredDialogs : public StandardDialogs {
 public:
  std::vector<std::string> Files;
  MessageAnswer ShowMessage(QWidget*, const Message& message, MessageButtons) override {
    std::cerr << message.Title << ": " << message.Text << '\n';
    return MessageAnswer::Ok;
  }
  std::optional<std::string> OpenFile(QWidget*, const std::string&, const std::string&,
                                      const std::string&) override {
    return Next();
  }
  std::optional<std::string> SaveFile(QWidget*, const std::string&, const std::string&,
                                      const std::string&, bool) override {
    return Next();
  }

 private:
  std::optional<std::string> Next() {
    if (Files.empty()) return std::nullopt;
    std::string name = Files.front();
    Files.erase(Files.begin());
    return name;
  }
};

// The delimited utility, until it has a window: the standard layout.
class StandardLayoutUi : public StandardErrorUi {
 public:
  using StandardErrorUi::StandardErrorUi;
  DelimitedUtilityChoice ShowDelimitedFormatUtility(char) override { return {false, 0}; }
};

// Points spread over the state, NAD83 decimal degrees.
void Generate(const fs::path& file, long points) {
  std::ofstream out(file, std::ios::binary);
  char line[96];
  for (long i = 0; i < points; ++i) {
    const double lat = 43.1 + std::fmod(i * 0.6180339887, 6.0);
    const double lon = -96.9 + std::fmod(i * 0.4142135623, 7.0);
    const int n = std::snprintf(line, sizeof line, "%.7f,%.7f,P%ld,%ld,,,,\r\n", lat, lon, i, i);
    out.write(line, n);
  }
}

template <typename Widget>
Widget& Find(QWidget& window, const char* name) {
  return *window.findChild<Widget*>(QLatin1String(name));
}

// Chooses a row of a format list as Space on it does: its file dialog opens.
void ChooseFormat(QWidget& window, const char* name, int row) {
  auto& list = Find<QListWidget>(window, name);
  list.setCurrentRow(row);
  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QApplication::sendEvent(&list, &space);
}

}  // namespace

int main(int argc, char* argv[]) {
  const Clock::time_point start = Clock::now();
  const bool startUpOnly = argc > 1 && std::string(argv[1]) == "--startup";
  const long points = argc > 1 && !startUpOnly ? std::stol(argv[1]) : 1000000;
  const fs::path work =
      fs::temp_directory_path() / ("ostrel-window-job-" + std::to_string(getpid()));
  fs::create_directories(work);

  std::ostringstream messages;
  StandardLayoutUi withoutWindows(messages);
  AnsweredDialogs dialogs;
  int qtArgc = 1;
  QtUi ui(withoutWindows, qtArgc, argv, &dialogs);
  Session session(ui, work);
  MainWindowModel model(session.Settings, ui, session.Formats);
  ui.Bind(session, model);
  if (!ui.OpenWindows()) return 2;
  StartUp("", model, session.Settings, ui);
  QApplication::processEvents();
  const double shown = Seconds(start);
  if (startUpOnly) {
    std::printf("start-up to the shown main window: %.1f ms\n", shown * 1000);
    fs::remove_all(work);
    return 0;
  }

  const fs::path in = work / "in.csv";
  Generate(in, points);
  MainWindow& window = *ui.Window();
  dialogs.Files = {in.string(), (work / "window.csv").string()};
  Find<QListWidget>(window, "lstOutProj").setCurrentRow(2);
  ChooseFormat(window, "lstSourceFormat", 1);
  ChooseFormat(window, "lstTargetFormat", 1);
  Find<QComboBox>(window, "lstLLFormat").setCurrentIndex(3);

  // The event loop's longest pause while the job runs.
  QElapsedTimer sinceTick;
  qint64 longestPause = 0;
  QTimer ticks;
  ticks.setInterval(10);
  QObject::connect(&ticks, &QTimer::timeout,
                   [&] { longestPause = std::max(longestPause, sinceTick.restart()); });
  double interactive = 0;
  double interactiveCpu = 0;
  Clock::time_point jobStart;
  std::clock_t jobCpuStart = 0;
  // The job ends by showing the output window: the time is taken there.
  QTimer closer;
  closer.setInterval(1);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    // The delimited layout dialogs of the source and the target: the standard layout.
    if (modal && modal->objectName() == QStringLiteral("frmOstrelComDel")) {
      Find<QAbstractButton>(*modal, "btnDone").click();
      return;
    }
    if (modal && modal->objectName() == QStringLiteral("frmOstrelOutput")) {
      interactive = Seconds(jobStart);
      interactiveCpu = double(std::clock() - jobCpuStart) / CLOCKS_PER_SEC;
      closer.stop();
      modal->close();
    }
  });
  closer.start();
  sinceTick.start();
  ticks.start();
  jobStart = Clock::now();
  jobCpuStart = std::clock();
  Find<QAbstractButton>(window, "cmdExecute").click();
  ticks.stop();

  StandardErrorUi batchUi(messages);
  Session batch(batchUi, work);
  MainWindowModel batchWindow(batch.Settings, batchUi, batch.Formats);
  const std::string line =
      JoinArguments({in.string(), (work / "batch.csv").string(), "-B", "-SF2", "-TF2", "-SP1",
                     "-TP3", "-SUE", "-TUE", "-F4", "-R" + (work / "batch.rpt").string()});
  StartUp(line, batchWindow, batch.Settings, batchUi);
  batchWindow.ReadJobSettings();
  const Clock::time_point batchStart = Clock::now();
  const std::clock_t batchCpuStart = std::clock();
  ConversionJob(batch).Run();
  const double batchSeconds = Seconds(batchStart);
  const double batchCpu = double(std::clock() - batchCpuStart) / CLOCKS_PER_SEC;

  std::ifstream a(work / "window.csv", std::ios::binary), b(work / "batch.csv", std::ios::binary);
  const bool same =
      std::equal(std::istreambuf_iterator<char>(a), {}, std::istreambuf_iterator<char>(b), {});
  std::printf("start-up to the shown main window: %.1f ms\n", shown * 1000);
  std::printf(
      "%ld points through the window: %.2f s (%.2f s CPU), in batch mode: %.2f s "
      "(%.2f s CPU); throughput %.0f%% of batch (%.0f%% by CPU time)\n",
      points, interactive, interactiveCpu, batchSeconds, batchCpu, 100 * batchSeconds / interactive,
      100 * batchCpu / interactiveCpu);
  std::printf("longest pause of the event loop during the job: %lld ms; files %s\n",
              static_cast<long long>(longestPause), same ? "identical" : "DIFFER");
  std::cerr << messages.str();
  fs::remove_all(work);
  return same ? 0 : 1;
}
