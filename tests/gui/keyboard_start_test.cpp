// The program started with no command line converts a typed point.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include "app/conversion_job.h"
#include "desktop_fixture.h"
#include "window_test_helpers.h"

namespace ostrel::testing {
namespace {

// Each WhenModalOpens is set inside the one before, so the watches follow the job's order. The
// first input window gets a point and Convert, and the output window that follows has its grid row
// 0 copied. The second input window is closed with Done, which ends the job. Each watch is set
// before the click that opens its window.
TEST_F(Desktop, ATypedPointAppearsInRowOneWithTheEngineFigures) {
  Start();
  Find<QComboBox>("lstLLFormat").setCurrentIndex(2);  // DD MM SS.ss
  QStringList row;
  bool done = false;
  WhenModalOpens(watches, QStringLiteral("frmOstrelInput"), [&](QWidget& first) {
    Type(&first, "txtPointName", "Gate");
    Type(&first, "txtLatNorthY", "45 7 12");
    Type(&first, "txtLongEastX", "93 15 30");
    WhenModalOpens(watches, QStringLiteral("frmOstrelOutput"), [&](QWidget& output) {
      const QAbstractItemModel& grid =
          *output.findChild<QTableView*>(QStringLiteral("msfgOutput"))->model();
      for (int column = 0; column < grid.columnCount(); ++column) {
        row << grid.index(0, column).data().toString();
      }
      WhenModalOpens(watches, QStringLiteral("frmOstrelInput"), [&](QWidget& second) {
        done = true;
        Click(&second, "cmdReturn");
      });
      Click(&output, "cmdReturn");
    });
    Click(&first, "cmdConvert");
  });
  // The click returns once the job is over, so done shows that the second input window was
  // reached.
  Button("cmdExecute").click();
  EXPECT_TRUE(done);
  for (const auto& m : dialogs.Messages) ADD_FAILURE() << m.Title << ": " << m.Text;
  // The point number went from 1 to 2 after the one converted point.
  EXPECT_EQ(Find<QLineEdit>("tPNo").text(), QStringLiteral("2"));

  // The same point from a file, converted without windows.
  WriteBytes(folder / "in.csv", "450712,-931530,Gate,,,,,\r\n");
  // The file holds the same point in packed degrees, minutes and seconds, with its longitude
  // negative. It runs as a batch whose errors go to this stream.
  std::ostringstream batchErrors;
  StandardErrorUi batchUi(batchErrors);
  Session file(batchUi, folder.Path());
  ConversionSettings& s = file.Settings;
  s.Choice.SourceFormat = SourceFormat::CommaDelimited;
  s.Choice.TargetFormat = TargetFormat::ScreenOnly;
  s.Choice.SourceZone = LatLongNad83Row;
  s.Choice.TargetZone = Utm15Nad83Row;
  s.Choice.SourceUnits = s.Choice.TargetUnits = UnitOption::Feet;
  s.Choice.ReportsEnabled = true;
  s.Choice.ReportFile = (folder / "file.rpt").string();
  s.Choice.BatchMode = BatchMode::Batch;
  s.Choice.SourceFile = (folder / "in.csv").string();
  ConversionJob(file).Run();
  EXPECT_EQ(batchErrors.str(), "");
  ASSERT_EQ(row.size(), OutputGridColumns);
  EXPECT_EQ(row[0], QStringLiteral("Gate"));
  for (int column = 1; column < OutputGridColumns; ++column) {
    EXPECT_EQ(row[column].toStdString(), file.Output.Text(1, column)) << column;
  }
  // Column 3 must hold a figure, so the comparison above cannot pass on two empty cells.
  EXPECT_FALSE(row[3].isEmpty());
}

}  // namespace
}  // namespace ostrel::testing
