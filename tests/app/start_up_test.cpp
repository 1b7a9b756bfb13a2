/*
 * Feeds command-line text to StartUp together with a MainWindowModel, settings and a RecordingUi.
 * Each test checks the StartUpDecision that comes back (show the window, show help, run a batch or
 * end, with an exit status), along with the choices, window boxes, message boxes and file dialogs
 * the line leaves behind. Numbered options count from 1, while the zone and notation rows they set
 * count from 0. AfterBatchJob is tested on its own, for how a finished job's message and batch
 * mode choose between ending and showing the window.
 */
#include "app/start_up.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../test_files.h"
#include "recording_ui.h"

namespace ostrel {
namespace {

using testing::TempFolder;

// Settings whose only fact set is the program folder, which here is the test's temporary folder.
ConversionSettings InFolder(const std::filesystem::path& folder) {
  ConversionSettings settings;
  settings.Facts.AppFolder = folder.string();
  return settings;
}

// Members are initialised in declaration order, so folder_ may refer to temp_.Path() and window
// may be built from settings, ui and formats declared above it. source names a real file, written
// by temp_.File.
class StartUpTest : public ::testing::Test {
 protected:
  StartUpDecision Start(const std::string& commandText) {
    return StartUp(commandText, window, settings, ui);
  }

  // The quotes keep a temporary path that contains blanks together as one name. The trailing blank
  // lets a test append further options directly.
  std::string Good() const { return "\"" + source + "\" out.csv -SUE -TUM -SF2 -TF2 -SP3 -TP6 "; }

  TempFolder temp_;
  const std::filesystem::path& folder_ = temp_.Path();
  std::string source = temp_.File("in.csv");
  ConversionSettings settings = InFolder(folder_);
  RecordingUi ui;
  FormatList formats;
  MainWindowModel window{settings, ui, formats};
};

// A line of blanks counts as empty. It gives keyboard to screen, zone rows 0 and 1, feet on both
// sides and reports on, without asking for any file.
TEST_F(StartUpTest, EmptyLineStartsKeyboardToScreen) {
  const StartUpDecision decision = Start("   ");
  EXPECT_EQ(decision.Step, StartUpStep::ShowWindow);
  EXPECT_EQ(decision.ExitStatus, 0);
  EXPECT_EQ(settings.Choice.SourceFormat, SourceFormat::Keyboard);
  EXPECT_EQ(settings.Choice.TargetFormat, TargetFormat::ScreenOnly);
  EXPECT_EQ(settings.Choice.SourceZone, 0);
  EXPECT_EQ(settings.Choice.TargetZone, 1);
  EXPECT_EQ(settings.Choice.SourceUnits, UnitOption::Feet);
  EXPECT_EQ(settings.Choice.TargetUnits, UnitOption::Feet);
  EXPECT_TRUE(settings.Choice.ReportsEnabled);
  EXPECT_TRUE(window.ConvertEnabled());
  EXPECT_TRUE(window.Visible());
  EXPECT_TRUE(ui.Dialogs.empty());
}

// A lone -h after a name asks for help, and the main window is never shown.
TEST_F(StartUpTest, HelpOption) {
  EXPECT_EQ(Start("in.csv -h").Step, StartUpStep::ShowHelp);
  EXPECT_EQ(ui.MainWindowShown, 0);
}

// -h counts as the option only when it stands alone. Inside "my-hill.csv" or the quoted "out
// -h.csv" it is part of a name.
TEST_F(StartUpTest, FileNameWithHyphenHIsAFileName) {
  const StartUpDecision decision = Start("my-hill.csv \"out -h.csv\"");
  EXPECT_EQ(decision.Step, StartUpStep::ShowWindow);
  EXPECT_EQ(window.TargetFileText(), "out -h.csv");
}

// Names alone leave both formats at None and reports off, and the window opens showing the two
// names.
TEST_F(StartUpTest, TwoNamesOnlyOpenTheWindowWithThem) {
  const StartUpDecision decision = Start("\"" + source + "\" out.csv");
  EXPECT_EQ(decision.Step, StartUpStep::ShowWindow);
  EXPECT_EQ(decision.ExitStatus, 0);
  EXPECT_EQ(window.SourceFileText(), source);
  EXPECT_EQ(window.TargetFileText(), "out.csv");
  EXPECT_EQ(settings.Choice.SourceFormat, SourceFormat::None);
  EXPECT_EQ(settings.Choice.TargetFormat, TargetFormat::None);
  EXPECT_TRUE(ui.Messages.empty());
  EXPECT_TRUE(window.Visible());
  EXPECT_FALSE(settings.Choice.ReportsEnabled);
  EXPECT_EQ(std::filesystem::path(settings.Dialogs.InitialFolder), folder_);

  // The names came from the command line: the first format choice asks for no file.
  window.SelectSourceFormat(1);
  EXPECT_TRUE(ui.Dialogs.empty());
}

// The numbering shift in a worked case: -SP3 and -TP6 select zone rows 2 and 5, -A3 gives accuracy
// 2 and -F2 gives notation row 1. -R supplies the report file and turns reports on, and -B runs
// the batch with the window hidden.
TEST_F(StartUpTest, GoodBatchLineSelectsRowsWithoutDialogs) {
  const StartUpDecision decision =
      Start(Good() + "-B -A3 -F2 -Y9 -R\"" + (folder_ / "r.rpt").string() + "\"");
  EXPECT_EQ(decision.Step, StartUpStep::RunBatch);
  EXPECT_TRUE(ui.Dialogs.empty());
  EXPECT_TRUE(ui.Messages.empty());
  EXPECT_FALSE(window.Visible());
  EXPECT_EQ(settings.Choice.BatchMode, BatchMode::Batch);
  EXPECT_EQ(settings.Choice.SourceZone, 2);
  EXPECT_EQ(settings.Choice.TargetZone, 5);
  EXPECT_EQ(settings.Choice.SourceFormat, SourceFormat::CommaDelimited);
  EXPECT_EQ(settings.Choice.TargetFormat, TargetFormat::CommaDelimited);
  EXPECT_EQ(settings.Choice.Accuracy, 2);
  EXPECT_EQ(window.NotationRow(), 1);
  EXPECT_FALSE(settings.Choice.LatLongSelectorShown);  // decided again by the grid source row
  EXPECT_EQ(window.SourceFileText(), source);
  EXPECT_EQ(window.TargetFileText(), "out.csv");
  EXPECT_TRUE(window.ConvertEnabled());
  EXPECT_TRUE(settings.Choice.ReportsEnabled);
  EXPECT_EQ(window.PrintFileText(), (folder_ / "r.rpt").string());

  // -Y9: both groups on 1996, and the job's datum labels follow.
  EXPECT_EQ(window.SourceAdjustmentOption(), NadAdjustment::Y1996);
  EXPECT_EQ(window.TargetAdjustmentOption(), NadAdjustment::Y1996);
  // The datum labels are checked only after ReadJobSettings has run on the window.
  window.ReadJobSettings();
  EXPECT_EQ(settings.Labels.SourceDatumLabel, "NAD83(1996)");
  EXPECT_EQ(settings.Labels.TargetDatumLabel, "NAD83(1996)");
}

// -F works without any names. -F3 selects row 2 and shows the lat/long selector, and a second
// Start on the same fixture with -F1 moves the row back to 0.
TEST_F(StartUpTest, NotationOptionAloneShowsTheSelectorSetting) {
  Start("-F3");
  EXPECT_EQ(window.NotationRow(), 2);
  EXPECT_TRUE(settings.Choice.LatLongSelectorShown);
  Start("-F1");
  EXPECT_EQ(window.NotationRow(), 0);
}

// A printer set in the window beforehand is cleared by a -Q batch line. Without -R, reports stay
// off.
TEST_F(StartUpTest, BatchClearsThePrinterAndKeepsReportsOffWithoutR) {
  window.SetPrint(true);
  EXPECT_EQ(Start(Good() + "-Q").Step, StartUpStep::RunBatch);
  EXPECT_FALSE(settings.Choice.PrintReport);
  EXPECT_FALSE(settings.Choice.ReportsEnabled);
  EXPECT_EQ(settings.Choice.BatchMode, BatchMode::Quiet);
}

// Under -Q a refused line ends the run with status 2. One box without an icon lists every problem,
// each on its own line and separated by CRLF. The window never opens and no file dialog is asked
// for.
TEST_F(StartUpTest, QuietBatchRefusedLineEndsAfterOneBox) {
  const StartUpDecision decision = Start("missing.csv out.csv -SUE -SF2 -TF2 -SP1 -TP2 -Q");
  EXPECT_EQ(decision.Step, StartUpStep::End);
  EXPECT_EQ(decision.ExitStatus, 2);
  ASSERT_EQ(ui.Messages.size(), 1u);
  EXPECT_EQ(ui.Messages[0].Title, "Command Line Error");
  EXPECT_EQ(ui.Messages[0].Icon, MessageIcon::None);
  EXPECT_EQ(ui.Messages[0].Text,
            "Source File Does Not Exist.\r\nTarget File Units Were Not Specified.");
  EXPECT_EQ(ui.MainWindowShown, 0);
  EXPECT_TRUE(ui.Dialogs.empty());
}

// Under -B the same kind of refusal still returns status 2 but switches to interactive and shows
// the window. -SP264 draws the user-defined projection refusal and leaves the source zone at -1.
// The scripted FileNames answers the one dialog that follows.
TEST_F(StartUpTest, BatchRefusedLineTurnsInteractive) {
  ui.FileNames = {"/data/chosen.csv"};
  const StartUpDecision decision = Start("missing.csv out.csv -SUE -TUE -SF2 -TF2 -SP264 -TP2 -B");
  EXPECT_EQ(decision.Step, StartUpStep::ShowWindow);
  EXPECT_EQ(decision.ExitStatus, 2);
  EXPECT_EQ(settings.Choice.BatchMode, BatchMode::Interactive);
  EXPECT_TRUE(window.Visible());
  ASSERT_EQ(ui.Messages.size(), 1u);
  EXPECT_EQ(ui.Messages[0].Text,
            "Source File Does Not Exist.\r\n"
            "Batch Mode Source Projection Cannot Be User Defined.");
  // The missing source leaves the box empty, so its format asks for a file in
  // the window that is now shown; the target name came from the line.
  ASSERT_EQ(ui.Dialogs.size(), 1u);
  EXPECT_EQ(ui.Dialogs[0].Title, "Source Coordinate Input file");
  EXPECT_EQ(window.SourceFileText(), "/data/chosen.csv");
  EXPECT_EQ(window.TargetFileText(), "out.csv");
  EXPECT_EQ(settings.Choice.SourceZone, -1);
  EXPECT_EQ(settings.Choice.TargetZone, 1);
  EXPECT_EQ(settings.Choice.SourceFormat, SourceFormat::CommaDelimited);
  EXPECT_EQ(settings.Choice.TargetFormat, TargetFormat::CommaDelimited);
}

// FileNames are answered in the order the dialogs are asked for, so the output name is listed
// first. Convert stays off after the dialogs.
TEST_F(StartUpTest, InteractiveLineWithoutNamesAsksForTheFiles) {
  ui.FileNames = {"/data/out.csv", "/data/in.csv"};
  EXPECT_EQ(Start("-SF2 -TF3 -SUM").Step, StartUpStep::ShowWindow);
  EXPECT_EQ(ui.Messages.size(), 0u);
  ASSERT_EQ(ui.Dialogs.size(), 2u);
  EXPECT_EQ(ui.Dialogs[0].Title, "Converted Coordinate Output file");  // target format first
  EXPECT_EQ(ui.Dialogs[1].Title, "Source Coordinate Input file");
  EXPECT_EQ(settings.Choice.SourceUnits, UnitOption::Meters);
  EXPECT_FALSE(window.ConvertEnabled());
}

TEST_F(StartUpTest, CompanionFormatsFromTheLine) {
  // Source format 8 selects target format 9 and rows 0, with no dialog.
  EXPECT_EQ(Start("\"" + source + "\" out.dat -SUM -TUM -SF9 -TF2 -SP5 -TP5 -B").Step,
            StartUpStep::RunBatch);
  // The target format comes out as GeodeticsDump even though the line gives -TF2.
  EXPECT_EQ(settings.Choice.TargetFormat, TargetFormat::GeodeticsDump);
  EXPECT_EQ(settings.Choice.SourceZone, 0);
  EXPECT_EQ(settings.Choice.TargetZone, 0);
  EXPECT_TRUE(ui.Dialogs.empty());
}

// Quiet with an empty message ends with status 0 and no box. A message ends with status 1 and one
// "Batch Mode Error" box. Once the run has turned interactive, the window is shown instead, still
// with status 1, and no further box is added.
TEST_F(StartUpTest, AfterBatchJob) {
  settings.Choice.BatchMode = BatchMode::Quiet;
  JobResult job;
  StartUpDecision decision = AfterBatchJob(window, settings.Choice, job, ui);
  EXPECT_EQ(decision.Step, StartUpStep::End);
  EXPECT_EQ(decision.ExitStatus, 0);
  EXPECT_TRUE(ui.Messages.empty());

  job.Message = "Source file has same name as target file.";
  decision = AfterBatchJob(window, settings.Choice, job, ui);
  EXPECT_EQ(decision.Step, StartUpStep::End);
  EXPECT_EQ(decision.ExitStatus, 1);
  ASSERT_EQ(ui.Messages.size(), 1u);
  EXPECT_EQ(ui.Messages[0].Title, "Batch Mode Error");

  settings.Choice.BatchMode = BatchMode::Interactive;  // the job turned the run interactive
  decision = AfterBatchJob(window, settings.Choice, job, ui);
  EXPECT_EQ(decision.Step, StartUpStep::ShowWindow);
  EXPECT_EQ(decision.ExitStatus, 1);
  EXPECT_TRUE(window.Visible());
  EXPECT_EQ(ui.Messages.size(), 1u);
}

}  // namespace
}  // namespace ostrel
