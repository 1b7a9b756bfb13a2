/*
 * Runs whole conversions through the real main window. A comma-delimited NAD83 file converted
 * through the window must produce the same bytes as the batch run of the same job. Cancelling the
 * progress dialog of a 200,000-point job must leave neither the output nor the report file. Both
 * tests use the Desktop fixture's scripted file dialogs and modal watches on the fixture's watches
 * object, each registered before the click that opens the window it answers.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <QAbstractButton>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>

#include "app/command_line.h"
#include "app/conversion_job.h"
#include "desktop_fixture.h"

namespace ostrel::testing {
namespace {

namespace fs = std::filesystem;

// Accepts the layout the delimited utility opens with, the next `times` times
// it opens.
void AcceptDelimitedUtility(QObject& watches, int times) {
  // A watch answers one opening; for more, the handler registers the next watch before clicking
  // Done, so it is in place when the utility opens again. With times 2, the first opening sets up
  // the watch for the second, which registers none.
  WhenModalOpens(watches, QStringLiteral("frmOstrelComDel"), [&watches, times](QWidget& window) {
    if (times > 1) AcceptDelimitedUtility(watches, times - 1);
    window.findChild<QPushButton*>(QStringLiteral("btnDone"))->click();
  });
}

// Comma delimited NAD83 latitude and longitude to North State Plane feet,
// chosen in the window with the file dialogs answered; the job takes the
// standard layout for both files in the delimited utility.
void ChooseDelimitedToNorthStatePlane(Desktop& d, const fs::path& in, const fs::path& out) {
  // The scripted file dialogs answer in order, first the source and then the target, matching the
  // source list being clicked before the target list.
  d.dialogs.FileNames = {in.string(), out.string()};
  d.List("lstOutProj").setCurrentRow(2);
  d.Choose("lstSourceFormat", 1);
  d.Choose("lstTargetFormat", 1);
  // Two openings, one for each delimited file.
  AcceptDelimitedUtility(d.watches, 2);
}

TEST_F(Desktop, AFileJobThroughTheWindowWritesWhatTheCommandLineWrites) {
  const fs::path in = folder / "in.csv";
  fs::copy_file(Fixture("e2e/a_nad83_latlong.csv"), in);
  Start();
  ChooseDelimitedToNorthStatePlane(*this, in, folder / "window.csv");
  bool outputShown = false;
  // Registered before Execute; outputShown is read right after the click, so the output window
  // must have opened and been answered by then.
  WhenModalOpens(watches, QStringLiteral("frmOstrelOutput"), [&](QWidget& window) {
    outputShown = true;
    window.findChild<QAbstractButton*>(QStringLiteral("cmdReturn"))->click();
  });
  ASSERT_TRUE(Button("cmdExecute").isEnabled());
  Button("cmdExecute").click();
  EXPECT_TRUE(outputShown);
  // front() is read only when the check fails, that is when Messages is not empty.
  EXPECT_TRUE(dialogs.Messages.empty()) << dialogs.Messages.front().Text;
  // The end of the job is summed up in the status line, not in another box.
  const QString summary = Find<QStatusBar>("sbrJobSummary").currentMessage();
  // Only the tail after the converted count is compared.
  EXPECT_TRUE(
      summary.contains(QStringLiteral(" converted, 0 skipped. Written: window.csv and "
                                      "Ostrel.rpt.")))
      << summary.toStdString();

  std::ostringstream batchErrors;
  StandardErrorUi batchUi(batchErrors);
  Session batch(batchUi, folder.Path());
  MainWindowModel batchWindow(batch.Settings, batchUi, batch.Formats);
  // The same files given on a command line; the byte comparison below shows whether these flags
  // describe the job chosen in the window.
  const std::string line = JoinArguments({in.string(), (folder / "batch.csv").string(), "-B",
                                          "-SF2", "-TF2", "-SP1", "-TP3", "-SUE", "-TUE"});
  // StartUp must pick the batch step; ReadJobSettings then loads the parsed job before
  // ConversionJob runs it, with any error text going to batchErrors.
  ASSERT_EQ(StartUp(line, batchWindow, batch.Settings, batchUi).Step, StartUpStep::RunBatch);
  batchWindow.ReadJobSettings();
  ConversionJob(batch).Run();
  EXPECT_EQ(batchErrors.str(), "");

  const std::string written = ReadBytes(folder / "window.csv");
  // Checked non-empty first, so two empty files could not pass the comparison.
  EXPECT_FALSE(written.empty());
  EXPECT_EQ(written, ReadBytes(folder / "batch.csv"));
}

TEST_F(Desktop, CancelStopsALongJobAndRemovesItsFiles) {
  const fs::path in = folder / "in.csv";
  std::string points;
  // Roughly 40 bytes reserved per line for 200,000 lines; a job this long keeps the progress
  // dialog open long enough to be cancelled.
  points.reserve(200000 * 40);
  for (int n = 1; n <= 200000; ++n) {
    points += "472530.12345,-932215.54321,P" + std::to_string(n) + "," + std::to_string(n) +
              ",300.5,,,\r\n";
  }
  WriteBytes(in, points);
  Start();
  ChooseDelimitedToNorthStatePlane(*this, in, folder / "out.csv");
  bool progressShown = false;
  WhenModalOpens(watches, QStringLiteral("progressDialog"), [&](QWidget& dialog) {
    progressShown = true;
    // Cancelling from inside the watch stops the job while it runs.
    static_cast<QProgressDialog&>(dialog).cancel();
  });
  bool outputShown = false;
  WhenModalOpens(watches, QStringLiteral("frmOstrelOutput"), [&](QWidget& window) {
    outputShown = true;
    window.close();
  });
  Button("cmdExecute").click();

  EXPECT_TRUE(progressShown);
  // A cancelled job must skip the output window, give exactly one message, and leave no output or
  // report file and no modal window behind.
  EXPECT_FALSE(outputShown);
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Title, "Conversion Cancelled");
  EXPECT_EQ(dialogs.Messages[0].Text,
            "The conversion was cancelled; no file was written or replaced.");
  EXPECT_FALSE(fs::exists(folder / "out.csv"));
  EXPECT_FALSE(fs::exists(session.Settings.Choice.ReportFile));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace ostrel::testing
