/*
 * Tests MainWindowModel by driving it through a RecordingUi, which supplies scripted file names
 * and dialog answers and records every dialog, message and window shown. Each test checks both
 * what the model displays and what it writes into ConversionSettings. Building the model runs a
 * load step in the settings' app folder, so each fixture starts from a temporary folder. Tests
 * that need a clean start on each pass build their own settings, UI and model inside a loop.
 */
#include "app/main_window_model.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "../catalogue_rows.h"
#include "../test_files.h"
#include "recording_ui.h"

namespace ostrel {
namespace {

using testing::TempFolder;

// Titles the model gives the source and target file dialogs; tests compare them with the recorded
// Dialog.Title values in call order.
constexpr const char* SourceDialog = "Source Coordinate Input file";
constexpr const char* TargetDialog = "Converted Coordinate Output file";

// Only Facts.AppFolder is set; the load step builds the report and layout file paths from it, as
// the first two tests check.
ConversionSettings InFolder(const std::string& folder) {
  ConversionSettings settings;
  settings.Facts.AppFolder = folder;
  return settings;
}

// Members are built in declaration order. The path of temp is read by settings, and window is
// built last from settings, ui and formats, so the load step runs before any test body.
class MainWindow : public ::testing::Test {
 protected:
  // The window as the interactive start leaves it.
  void StartInteractive() {
    // Format row 0 on both sides with a lat-long source, a UTM target and feet;
    // InteractiveStartEnablesConvert shows that this enables Convert without opening a dialog.
    window.SelectSourceFormat(0);
    window.SelectTargetFormat(0);
    window.SelectSourceZone(zones::LatLongNad83);
    window.SelectTargetZone(zones::Utm15Nad83);
    window.SetSourceUnits(UnitOption::Feet);
    window.SetTargetUnits(UnitOption::Feet);
    window.Show();
  }

  // Returns the recorded dialog titles in the order the dialogs were opened.
  std::vector<std::string> DialogTitles() const {
    std::vector<std::string> titles;
    for (const auto& dialog : ui.Dialogs) titles.push_back(dialog.Title);
    return titles;
  }

  TempFolder temp;
  ConversionSettings settings = InFolder(temp.Path().string());
  RecordingUi ui;
  FormatList formats;
  MainWindowModel window{settings, ui, formats};
};

// After loading, the report file is Ostrel.rpt in the app folder and Ostrel.cdf has been written
// there. One format has been loaded, and nothing is visible or enabled yet.
TEST_F(MainWindow, LoadStepNamesTheReportFileAndLoadsTheLayouts) {
  const std::string report = (temp.Path() / "Ostrel.rpt").string();
  EXPECT_EQ(settings.Choice.ReportFile, report);
  EXPECT_EQ(window.PrintFileText(), report);
  EXPECT_TRUE(std::filesystem::exists(temp.Path() / "Ostrel.cdf"));
  ASSERT_EQ(formats.Count(), 1u);
  EXPECT_EQ(formats[0].FieldList, " 0~ 1~ 2~ 3~ 4~ 5~ 6~ 7~");
  EXPECT_TRUE(ui.Messages.empty());
  EXPECT_FALSE(window.Visible());
  EXPECT_FALSE(window.ConvertEnabled());
  EXPECT_FALSE(window.NotationSelectorVisible());
  EXPECT_FALSE(window.SourceAdjustmentVisible());
  EXPECT_FALSE(window.TargetAdjustmentVisible());
  EXPECT_FALSE(window.PrinterButtonVisible());

  // A trailing separator on the folder yields the same report path, so the joined path never holds
  // a doubled separator.
  ConversionSettings other = InFolder(temp.Path().string() + "/");
  FormatList otherFormats;
  MainWindowModel second(other, ui, otherFormats);
  EXPECT_EQ(other.Choice.ReportFile, report);
}

TEST_F(MainWindow, UnwritableProgramFolderFallsBackToTheConfigFolder) {
  // The old value is saved and put back right after the model is built, so later tests see the
  // environment unchanged.
  const char* before = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = before != nullptr ? before : "";
  ::setenv("XDG_CONFIG_HOME", (temp.Path() / "config").c_str(), 1);
  // With an app folder that does not exist, both the report name and the layout file go under the
  // ostrel folder of XDG_CONFIG_HOME.
  ConversionSettings other = InFolder((temp.Path() / "missing").string());
  FormatList otherFormats;
  MainWindowModel second(other, ui, otherFormats);
  if (before != nullptr)
    ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(other.Choice.ReportFile, (temp.Path() / "config" / "ostrel" / "Ostrel.rpt").string());
  EXPECT_TRUE(std::filesystem::exists(temp.Path() / "config" / "ostrel" / "Ostrel.cdf"));
}

TEST_F(MainWindow, InteractiveStartEnablesConvert) {
  StartInteractive();
  EXPECT_TRUE(window.ConvertEnabled());
  // On a lat-long source the units caption reads "Vertical Only"; on a grid target it reads
  // "Horizontal + Vertical".
  EXPECT_EQ(window.SourceUnitsCaption(), "Vertical Only");
  EXPECT_EQ(window.TargetUnitsCaption(), "Horizontal + Vertical");
  EXPECT_TRUE(window.NotationSelectorVisible());
  EXPECT_TRUE(settings.Choice.LatLongSelectorShown);
  EXPECT_TRUE(window.SourceAdjustmentVisible());
  EXPECT_TRUE(window.TargetAdjustmentVisible());
  EXPECT_EQ(settings.Labels.SourceUnitsTag, "(f)");
  EXPECT_EQ(settings.Labels.SourceUnitsLabel, "(ft)");
  EXPECT_TRUE(ui.Dialogs.empty());
  EXPECT_EQ(ui.MainWindowShown, 1);
}

// Zones and formats are chosen first, then units one side at a time, to show that Convert waits
// for both units.
TEST_F(MainWindow, ConvertNeedsFourRowsAndBothUnits) {
  window.SelectSourceZone(zones::LatLongNad83);
  window.SelectTargetZone(zones::Utm15Nad83);
  window.SelectSourceFormat(0);
  window.SelectTargetFormat(0);
  EXPECT_FALSE(window.ConvertEnabled());  // latitude and longitude still need units
  window.SetSourceUnits(UnitOption::Meters);
  EXPECT_FALSE(window.ConvertEnabled());
  window.SetTargetUnits(UnitOption::Meters);
  EXPECT_TRUE(window.ConvertEnabled());
}

// Choosing the first row of a pair opens its dialog, selects its companion,
// whose rule opens the other dialog, and sets both projection rows.
TEST_F(MainWindow, CompanionFormatsCascade) {
  // The same row number means different formats on the two sides. For example, source row 7 and
  // target row 8 both give the GeodeticsSpecial pair. The row field is the zone expected on both
  // sides, and dialogs lists the chosen side's dialog first, then its companion's.
  const struct {
    bool chooseSource;
    int format;
    SourceFormat sourceFormat;
    TargetFormat targetFormat;
    int row;
    std::vector<std::string> dialogs;
  } cases[] = {
      {true,
       7,
       SourceFormat::GeodeticsSpecial,
       TargetFormat::GeodeticsSpecial,
       0,
       {SourceDialog, TargetDialog}},
      {false,
       8,
       SourceFormat::GeodeticsSpecial,
       TargetFormat::GeodeticsSpecial,
       0,
       {TargetDialog, SourceDialog}},
      {true,
       8,
       SourceFormat::BlueBookBatch,
       TargetFormat::GeodeticsDump,
       0,
       {SourceDialog, TargetDialog}},
      {false,
       9,
       SourceFormat::BlueBookBatch,
       TargetFormat::GeodeticsDump,
       0,
       {TargetDialog, SourceDialog}},
      {true,
       9,
       SourceFormat::CpiBatch,
       TargetFormat::CpiBatch,
       BatchFileRow,
       {SourceDialog, TargetDialog}},
      {false,
       10,
       SourceFormat::CpiBatch,
       TargetFormat::CpiBatch,
       BatchFileRow,
       {TargetDialog, SourceDialog}},
      {true,
       10,
       SourceFormat::AcpBatch,
       TargetFormat::AcpBatch,
       BatchFileRow,
       {SourceDialog, TargetDialog}},
      {false,
       11,
       SourceFormat::AcpBatch,
       TargetFormat::AcpBatch,
       BatchFileRow,
       {TargetDialog, SourceDialog}},
  };
  // Each case starts from a fresh model, but all cases share the fixture's format list. The first
  // dialog takes first.dat and the companion dialog takes second.dat.
  for (const auto& c : cases) {
    ConversionSettings s = InFolder(temp.Path().string());
    RecordingUi u;
    u.FileNames = {"first.dat", "second.dat"};
    MainWindowModel w(s, u, formats);
    w.Show();
    if (c.chooseSource)
      w.SelectSourceFormat(c.format);
    else
      w.SelectTargetFormat(c.format);
    SCOPED_TRACE(::testing::Message() << (c.chooseSource ? "source " : "target ") << c.format);
    EXPECT_EQ(s.Choice.SourceFormat, c.sourceFormat);
    EXPECT_EQ(s.Choice.TargetFormat, c.targetFormat);
    EXPECT_EQ(s.Choice.SourceZone, c.row);
    EXPECT_EQ(s.Choice.TargetZone, c.row);
    std::vector<std::string> titles;
    for (const auto& d : u.Dialogs) titles.push_back(d.Title);
    EXPECT_EQ(titles, c.dialogs);
    EXPECT_EQ(w.SourceFileText(), c.chooseSource ? "first.dat" : "second.dat");
    EXPECT_EQ(w.TargetFileText(), c.chooseSource ? "second.dat" : "first.dat");
    // Source dialogs open files and target dialogs save them, so the first dialog's Save flag is
    // the opposite of chooseSource.
    EXPECT_FALSE(u.Dialogs[0].Save == c.chooseSource);
  }
}

// Target rows 6, 12 and 13 force the lat-long target row 0. The source zone keeps its row, and no
// source format is picked.
TEST_F(MainWindow, WaypointTargetsSelectLatLongTargetOnly) {
  for (const int format : {6, 12, 13}) {
    ConversionSettings s = InFolder(temp.Path().string());
    RecordingUi u;
    u.FileNames = {"out.dat"};
    MainWindowModel w(s, u, formats);
    w.Show();
    w.SelectSourceZone(zones::AlderCounty);
    w.SelectTargetZone(zones::CentralStatePlaneNad83);
    w.SelectTargetFormat(format);
    EXPECT_EQ(s.Choice.TargetZone, 0) << format;
    EXPECT_EQ(s.Choice.SourceZone, 5) << format;
    EXPECT_EQ(s.Choice.SourceFormat, SourceFormat::None) << format;
  }
}

// Source row 11 forces zone 0 and notation row 3, while row 12 picks notation row 2; both keep the
// notation selector visible.
TEST_F(MainWindow, GarminAndMaptechSourcesPickTheirNotation) {
  window.Show();
  ui.FileNames = {"a.mxf", "b.txt", "c.csv"};
  window.SelectSourceZone(zones::BastianCounty);
  window.SelectSourceFormat(11);
  EXPECT_EQ(settings.Choice.SourceZone, 0);
  EXPECT_EQ(window.NotationRow(), 3);
  EXPECT_TRUE(window.NotationSelectorVisible());
  EXPECT_EQ(window.SourceUnitsCaption(), "Vertical Only");

  window.SelectSourceFormat(12);
  EXPECT_EQ(window.NotationRow(), 2);
  EXPECT_TRUE(window.NotationSelectorVisible());

  // A delimited file on latitude and longitude keeps the selector; on a grid
  // row it goes.
  window.SelectSourceFormat(1);
  EXPECT_TRUE(window.NotationSelectorVisible());
  // Moving the source to a grid zone hides the selector, clears LatLongSelectorShown and switches
  // the units caption.
  window.SelectSourceZone(zones::NorthStatePlaneNad83);
  EXPECT_FALSE(window.NotationSelectorVisible());
  EXPECT_FALSE(settings.Choice.LatLongSelectorShown);
  EXPECT_EQ(window.SourceUnitsCaption(), "Horizontal + Vertical");
}

TEST_F(MainWindow, DroppedNameSavesOneDialog) {
  window.Show();
  // Only the first dropped name is used. Because the box then holds a name, selecting format 1
  // opens no dialog and SourceNameGiven stays false.
  window.DropSourceFiles({"/data/dropped.csv", "/data/other.csv"});
  EXPECT_EQ(window.SourceFileText(), "/data/dropped.csv");
  window.SelectSourceFormat(1);
  EXPECT_TRUE(ui.Dialogs.empty());
  EXPECT_FALSE(settings.Choice.SourceNameGiven);

  ui.FileNames = {"/data/chosen.csv"};
  // A later format change still opens a dialog, starting at the name in the box; row 0 then
  // empties the box.
  window.SelectSourceFormat(2);
  ASSERT_EQ(ui.Dialogs.size(), 1u);
  EXPECT_EQ(ui.Dialogs[0].Initial, "/data/dropped.csv");
  EXPECT_EQ(window.SourceFileText(), "/data/chosen.csv");

  window.SelectSourceFormat(0);
  EXPECT_EQ(window.SourceFileText(), "");
}

TEST_F(MainWindow, EmptyBoxOffersTheInitialFolder) {
  // With an empty box, the save dialog starts at InitialFolder instead.
  settings.Dialogs.InitialFolder = "/data";
  window.Show();
  ui.FileNames = {"/data/x.csv"};
  window.SelectTargetFormat(1);
  ASSERT_EQ(ui.Dialogs.size(), 1u);
  EXPECT_TRUE(ui.Dialogs[0].Save);
  EXPECT_EQ(ui.Dialogs[0].Initial, "/data");
}

TEST_F(MainWindow, CancelledDialogLeavesTheSideWithoutFormat) {
  StartInteractive();
  // No file name is scripted, so the dialog returns empty. The placeholder text comes back, and
  // the target stays ScreenOnly, so Convert turns off.
  window.SelectSourceFormat(7);  // cancelled: no companions either
  EXPECT_EQ(window.SourceFileText(), "Source File Name");
  EXPECT_EQ(settings.Choice.SourceFormat, SourceFormat::None);
  EXPECT_EQ(settings.Choice.TargetFormat, TargetFormat::ScreenOnly);
  EXPECT_EQ(settings.Choice.TargetZone, 1);
  EXPECT_FALSE(window.ConvertEnabled());

  // A cancelled target dialog likewise leaves the placeholder text and no target format.
  window.SelectTargetFormat(3);
  EXPECT_EQ(window.TargetFileText(), "Target File Name");
  EXPECT_EQ(settings.Choice.TargetFormat, TargetFormat::None);
}

TEST_F(MainWindow, AdjustmentGroupsShowTheSameYear) {
  StartInteractive();
  // Both groups read the single Adjustment setting, so a choice made on the target group also
  // shows on the source group.
  window.SetTargetAdjustment(NadAdjustment::Y1996);
  EXPECT_EQ(settings.Choice.Adjustment, NadAdjustment::Y1996);
  EXPECT_EQ(window.SourceAdjustmentOption(), NadAdjustment::Y1996);

  // A hidden group keeps its option until it is shown again.
  window.SelectSourceZone(zones::Utm15Nad27);
  EXPECT_FALSE(window.SourceAdjustmentVisible());
  window.SetTargetAdjustment(NadAdjustment::Y2007);
  EXPECT_EQ(window.SourceAdjustmentOption(), NadAdjustment::Y1996);
  // When the group is shown again, it picks up the adjustment chosen while it was hidden.
  window.SelectSourceZone(BadCountyRow);
  EXPECT_TRUE(window.SourceAdjustmentVisible());
  EXPECT_EQ(window.SourceAdjustmentOption(), NadAdjustment::Y2007);
}

TEST_F(MainWindow, AdjustmentGroupsByRow) {
  const struct {
    int row;
    bool shown;
  } cases[] = {{0, true},    {102, true}, {103, false}, {107, false}, {263, false},
               {265, false}, {266, true}, {267, true},  {268, true},  {269, false}};
  for (const auto& c : cases) {
    window.SelectSourceZone(c.row);
    window.SelectTargetZone(c.row);
    EXPECT_EQ(window.SourceAdjustmentVisible(), c.shown) << c.row;
    EXPECT_EQ(window.TargetAdjustmentVisible(), c.shown) << c.row;
    // The group is shown exactly where the reports name the adjustment.
    if (c.row != BatchFileRow) {
      // Ties group visibility to the datum label used in reports. BatchFileRow is exempt, since
      // its label is not checked.
      EXPECT_EQ(DatumLabel(c.row, NadAdjustment::Y1996) == "NAD83(1996)", c.shown) << c.row;
    }
  }
}

TEST_F(MainWindow, ReportControls) {
  window.SetReportsDisabled(false);
  window.SetPrint(true);
  EXPECT_TRUE(window.PrinterButtonVisible());
  EXPECT_EQ(window.PrintTitleCaption(), "Report File and Print Description");

  // Turning reports off clears ReportsEnabled and disables the controls, but keeps the print
  // choice.
  window.SetReportsDisabled(true);
  EXPECT_FALSE(window.ReportControlsEnabled());
  EXPECT_FALSE(settings.Choice.ReportsEnabled);
  EXPECT_TRUE(settings.Choice.PrintReport);  // kept for when reports come back
  window.SetReportsDisabled(false);
  EXPECT_TRUE(window.ReportControlsEnabled());

  // The print choice alone decides whether the printer button shows and which caption the title
  // uses.
  window.SetPrint(false);
  EXPECT_FALSE(window.PrinterButtonVisible());
  EXPECT_EQ(window.PrintTitleCaption(), "Report File Header Description");
}

TEST_F(MainWindow, ReportFileDialog) {
  // The second scripted name is empty, so the second dialog is cancelled and the report file stays
  // the same. That dialog starts at the current report file.
  ui.FileNames = {"/tmp/job.rpt", ""};
  window.ChangeReportFile();
  EXPECT_EQ(settings.Choice.ReportFile, "/tmp/job.rpt");
  EXPECT_EQ(window.PrintFileText(), "/tmp/job.rpt");
  window.ChangeReportFile();  // cancelled
  EXPECT_EQ(settings.Choice.ReportFile, "/tmp/job.rpt");
  ASSERT_EQ(ui.Dialogs.size(), 2u);
  EXPECT_EQ(ui.Dialogs[1].Title, "Set Default Report File To");
  EXPECT_EQ(ui.Dialogs[1].Initial, "/tmp/job.rpt");
}

TEST_F(MainWindow, RemembersFoldersAndTheReportForTheNextRun) {
  const auto config = temp.Path() / "config";
  {
    RememberedSettings remembered(config);
    window.Remember(remembered);
    window.Show();
    ui.FileNames = {"/survey/in/points.csv", "/survey/out/north.csv", "/survey/job.rpt"};
    window.SelectSourceFormat(1);
    window.SelectTargetFormat(1);
    window.ChangeReportFile();
    window.SetReportTitle("Lake County");
    // Reads the boxes into the settings, including the title set just before.
    window.ReadJobSettings();
  }
  // The next run: the selections start as always, the rest comes back.
  ConversionSettings next = InFolder(temp.Path().string());
  FormatList nextFormats;
  RecordingUi nextUi;
  MainWindowModel second(next, nextUi, nextFormats);
  RememberedSettings remembered(config);
  second.Remember(remembered);
  // The report file and title carry over to the next run, but the format selection does not.
  EXPECT_EQ(next.Choice.ReportFile, "/survey/job.rpt");
  EXPECT_EQ(second.PrintFileText(), "/survey/job.rpt");
  EXPECT_EQ(second.ReportTitle(), "Lake County");
  EXPECT_EQ(next.Choice.SourceFormat, SourceFormat::None);
  second.Show();
  // The empty names cancel both dialogs. Only their starting folders matter: the folders of the
  // last source and target files chosen.
  nextUi.FileNames = {"", ""};
  second.SelectSourceFormat(3);
  second.SelectTargetFormat(3);
  ASSERT_EQ(nextUi.Dialogs.size(), 2u);
  EXPECT_EQ(nextUi.Dialogs[0].Initial, "/survey/in");
  EXPECT_EQ(nextUi.Dialogs[1].Initial, "/survey/out");

  // A folder from the command line still comes first.
  next.Dialogs.InitialFolder = "/data";
  // Row 0 empties the box, so format 1 opens a dialog again, and that dialog starts at
  // InitialFolder rather than the remembered folder.
  second.SelectSourceFormat(0);
  second.SelectSourceFormat(1);
  EXPECT_EQ(nextUi.Dialogs.back().Initial, "/data");
}

TEST_F(MainWindow, PointNumberingDialog) {
  // The first answer is accepted with 500 and 10; the second is declined, so the stored next
  // number stays 500.
  ui.PointNumberingAnswers = {{true, 500, 10}, {false, 7, 7}};
  window.ChangeDefaultPointNumbering();
  EXPECT_EQ(window.NextPointNumberText(), "500");
  EXPECT_EQ(window.IncrementText(), "10");
  window.ChangeDefaultPointNumbering();  // given up
  EXPECT_EQ(settings.Dialogs.NextPointNumber, 500);
}

TEST_F(MainWindow, DelimitedFileUtilityFromTheMenu) {
  // Opening from the menu sets mode 'M' whatever the mode was, and asks the UI exactly once with
  // that mode.
  settings.Dialogs.UtilityMode = 'I';
  window.OpenDelimitedFileUtility();
  EXPECT_EQ(settings.Dialogs.UtilityMode, 'M');
  EXPECT_EQ(ui.UtilityModes, std::vector<char>{'M'});
}

TEST_F(MainWindow, JobReadsTheBoxesAndDerivesLabels) {
  StartInteractive();
  // ReadJobSettings trims the file name and copies the notation row. It derives the "L-L" tag and
  // takes the target datum label from the one shared adjustment, here set on the source group.
  window.SetSourceFileText("  in.csv ");
  window.SelectNotation(4);
  window.SetSourceAdjustment(NadAdjustment::Y1986);
  window.ReadJobSettings();
  EXPECT_EQ(settings.Choice.SourceFile, "in.csv");
  EXPECT_EQ(settings.Choice.LatLongNotation, 4);
  EXPECT_EQ(settings.Labels.SourceUnitsTag, "L-L");
  EXPECT_EQ(settings.Labels.TargetDatumLabel, "NAD83(1986)");
}

TEST_F(MainWindow, RowsOutsideTheListsChangeNothing) {
  StartInteractive();
  // Each call is one past or before its list: notation 4 is accepted elsewhere but 5 is not. Every
  // value stays as StartInteractive left it.
  window.SelectSourceZone(zones::PastTheList);
  window.SelectTargetFormat(TargetFormatCount);
  window.SelectSourceFormat(-2);
  window.SelectAccuracy(6);
  window.SelectNotation(5);
  EXPECT_EQ(settings.Choice.SourceZone, 0);
  EXPECT_EQ(settings.Choice.TargetFormat, TargetFormat::ScreenOnly);
  EXPECT_EQ(settings.Choice.SourceFormat, SourceFormat::Keyboard);
  EXPECT_EQ(settings.Choice.Accuracy, 0);
  EXPECT_EQ(window.NotationRow(), 0);
}

}  // namespace
}  // namespace ostrel
