/*
 * Builds the output window over a grid of converted points and checks what a user sees and can
 * copy from it. Each test fills an OutputGrid, either by hand after SetupOutputGrid has written
 * the headings or through the AdvanceGridRow and AddOutputRow path a job uses. It then hands the
 * grid to MakeOutputWindow and finds controls by object name. Grid row 0 holds the headings and
 * becomes the table's horizontal header, so model row r shows grid row r + 1. Copy is driven with
 * a real Ctrl+C, so the window must be shown and active for the key to reach the table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QtTest/QTest>

#include "gui/output_window.h"
#include "reports/output_grid.h"

namespace ostrel {
namespace {

// Turns the UTF-8 literals that the expectations are written in into QStrings.
QString Q(const char* text) { return QString::fromUtf8(text); }

// Latitude and longitude to North State Plane feet, two points.
OutputGrid TwoPointGrid() {
  // A grid of a latitude and longitude source and a foot-unit state plane target. TargetRow 2
  // together with the "(ft)" label gives the headings "Northing/Y (ft)" and "Easting/X (ft)" that
  // the copy test expects.
  OutputGrid grid;
  ReportContext context;
  context.SourceRow = 0;
  context.TargetRow = 2;
  context.TargetUnitsLabel = "(ft)";
  SetupOutputGrid(grid, context);
  // The window's captions are built from these names, each with its datum first: "NAD83 Latitude
  // and Longitude" and "NAD83 Velmora State Plane North Zone".
  grid.StartJob("Latitude and Longitude", "NAD83", "Velmora State Plane North Zone", "NAD83");
  // Columns 0 to 4 are the name, the source latitude and longitude, and the target northing and
  // easting; the theta angle and scale factor columns stay blank.
  const char* rows[][5] = {
      {"Lake Point", "47 25 30.123", "-93 22 15.543", "665598.837", "2557591.813"},
      {"Bridge", "46 15 17.500", "-95 00 07.250", "213456.100", "1987654.320"}};
  for (int r = 0; r < 2; ++r) {
    // The row is r + 1 because row 0 is the headings row written by SetupOutputGrid.
    for (int c = 0; c < 5; ++c) grid.SetText(r + 1, c, rows[r][c]);
  }
  return grid;
}

TEST(OutputWindow, ShowsTheGridUnderItsCaptions) {
  const OutputGrid grid = TwoPointGrid();
  std::unique_ptr<QWidget> window(MakeOutputWindow(nullptr, grid));
  EXPECT_EQ(window->windowTitle(), Q("Ostrel Coordinate Conversion Output"));
  EXPECT_EQ(window->findChild<QLabel*>(Q("Label1"))->text(), Q("Source"));
  EXPECT_EQ(window->findChild<QLabel*>(Q("Label2"))->text(), Q("Target"));
  EXPECT_EQ(window->findChild<QLabel*>(Q("lblInProj"))->text(), Q("NAD83 Latitude and Longitude"));
  EXPECT_EQ(window->findChild<QLabel*>(Q("lblOutProj"))->text(),
            Q("NAD83 Velmora State Plane North Zone"));
  // With only two points there is no range of points to report, so the label stays hidden.
  EXPECT_TRUE(window->findChild<QLabel*>(Q("lblShownPoints"))->isHidden());
  auto* back = window->findChild<QAbstractButton*>(Q("cmdReturn"));
  EXPECT_EQ(back->text(), Q("&Return"));
  EXPECT_EQ(back->toolTip(), Q("Return to main window"));

  auto* table = window->findChild<QTableView*>(Q("msfgOutput"));
  QAbstractItemModel& model = *table->model();
  // The model holds the grid's data rows whether or not they are filled, so two points still give
  // 999 rows.
  EXPECT_EQ(model.rowCount(), 999);
  EXPECT_EQ(model.columnCount(), 7);
  const char* headings[] = {"Point Name",     "Latitude",    "Longitude",   "Northing/Y (ft)",
                            "Easting/X (ft)", "Theta Angle", "Scale Factor"};
  for (int c = 0; c < 7; ++c) {
    EXPECT_EQ(model.headerData(c, Qt::Horizontal).toString(), Q(headings[c]));
  }
  EXPECT_EQ(model.index(1, 0).data().toString(), Q("Bridge"));
  // Grid row 1, column 3 is model row 0: the first point's northing.
  EXPECT_EQ(model.index(0, 3).data().toString(), Q("665598.837"));
  // Widths follow the twips: the name column is the widest, the target ones narrower.
  EXPECT_GT(table->columnWidth(0), table->columnWidth(1));
  // The width order comes from the twip widths set for each column, so it survives a change of
  // font but not a change to those widths.
  EXPECT_GT(table->columnWidth(1), table->columnWidth(3));
}

// Copy writes the selected columns' headings as a first line, then one line per selected row.
// Fields are joined by tabs and every line, the last included, ends with a newline.
TEST(OutputWindow, CopyPutsTheSelectedCellsOnTheClipboardAsTabSeparatedText) {
  const OutputGrid grid = TwoPointGrid();
  std::unique_ptr<QWidget> window(MakeOutputWindow(nullptr, grid));
  window->show();
  // Ctrl+C only reaches the table's shortcut when its window is active and the table has focus.
  QApplication::setActiveWindow(window.get());
  auto* table = window->findChild<QTableView*>(Q("msfgOutput"));
  const QAbstractItemModel& model = *table->model();
  // A block of two rows by three columns gives three headings and two rows of three fields each.
  table->selectionModel()->select(QItemSelection(model.index(0, 0), model.index(1, 2)),
                                  QItemSelectionModel::Select);
  table->setFocus();
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            Q("Point Name\tLatitude\tLongitude\n"
              "Lake Point\t47 25 30.123\t-93 22 15.543\nBridge\t46 15 17.500\t-95 00 07.250\n"));

  // Cells of different rows and columns: blanks keep the columns aligned.
  table->clearSelection();
  table->selectionModel()->select(model.index(0, 0), QItemSelectionModel::Select);
  // Only columns 0 and 3 hold selected cells, so columns 1 and 2 are dropped, and each row has an
  // empty field where its cell was not selected.
  table->selectionModel()->select(model.index(1, 3), QItemSelectionModel::Select);
  QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            Q("Point Name\tNorthing/Y (ft)\nLake Point\t\n\t213456.100\n"));

  // Select all: the empty rows and the blank headings' spaces are left out.
  table->selectAll();
  QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
  // Splitting on the newline leaves an empty last element after the final line end; the 997 empty
  // rows that are also selected add no lines.
  ASSERT_EQ(lines.size(), 4);  // headings, two points, the final line end
  EXPECT_EQ(lines[0], Q("Point Name\tLatitude\tLongitude\tNorthing/Y (ft)\tEasting/X (ft)\t"
                        "Theta Angle\tScale Factor"));
  EXPECT_TRUE(lines[2].startsWith(Q("Bridge\t")));

  // Nothing but empty rows: nothing to copy, not even the headings.
  table->clearSelection();
  // Rows 5 to 9 have no text, so the selection yields no rows, and no headings either.
  table->selectionModel()->select(QItemSelection(model.index(5, 0), model.index(9, 6)),
                                  QItemSelectionModel::Select);
  QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
  // The clipboard ends up empty, so the text from the earlier copy does not survive.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
}

// The window opens at its minimum size, and the table takes most of any space that is added: at
// least 250 of 300 extra pixels in width and 150 of 200 in height.
TEST(OutputWindow, OpensAtItsNormalSizeAndGrowsTheGrid) {
  const OutputGrid grid = TwoPointGrid();
  std::unique_ptr<QWidget> window(MakeOutputWindow(nullptr, grid));
  window->show();
  auto* table = window->findChild<QTableView*>(Q("msfgOutput"));
  const QSize normal = window->size();
  const QSize tableNormal = table->size();
  EXPECT_EQ(normal, window->minimumSize());
  window->resize(normal + QSize(300, 200));
  // Lets the layout handle the resize before the sizes are read.
  QApplication::processEvents();
  EXPECT_EQ(window->size(), normal + QSize(300, 200));
  EXPECT_GE(table->height(), tableNormal.height() + 150);
  EXPECT_GE(table->width(), tableNormal.width() + 250);
}

// A job of 1500 points: the window says which of them the grid holds.
TEST(OutputWindow, SaysWhichPointsALongJobShows) {
  OutputGrid grid;
  ReportContext context;
  context.SourceRow = 1;
  context.TargetRow = 1;
  grid.StartJob("UTM", "NAD83", "UTM", "NAD83");
  PointRecord point;
  PointReportTexts texts;
  int gridRow = -1;
  // Fills 1500 rows the way a job does: each time AdvanceGridRow returns true, the headings are
  // set up again before the row is added.
  for (int n = 1; n <= 1500; ++n) {
    if (AdvanceGridRow(gridRow)) SetupOutputGrid(grid, context);
    AddOutputRow(grid, gridRow, point, GeodeticState{}, context, texts);
  }
  std::unique_ptr<QWidget> window(MakeOutputWindow(nullptr, grid));
  window->show();
  auto* shown = window->findChild<QLabel*>(Q("lblShownPoints"));
  EXPECT_TRUE(shown->isVisible());
  // The grid holds points 1,000 to 1,500 of the job's 1,500; the range is written with an en dash
  // and thousands separators.
  EXPECT_EQ(shown->text(), QString::fromUtf8("Points 1,000\u20131,500 of 1,500"));
}

// A target that fills fewer columns (UTM, a county) shows no blank, unheaded
// column, and Copy gives no empty field for one.
TEST(OutputWindow, ShowsNoBlankUnheadedColumn) {
  OutputGrid grid;
  ReportContext context;
  context.SourceRow = 0;
  context.TargetRow = 1;
  context.TargetUnitsLabel = "(m)";
  SetupOutputGrid(grid, context);
  grid.StartJob("Latitude and Longitude", "NAD83", "UTM", "NAD83");
  int headed = 0;
  for (int c = 0; c < OutputGridColumns; ++c) {
    // A heading made only of spaces, or empty, marks a column this target does not use; those
    // columns get no value.
    if (grid.Text(0, c).find_first_not_of(' ') == std::string::npos) continue;
    grid.SetText(1, c, "v" + std::to_string(c));
    ++headed;
  }
  // Guards the premise: if every column were headed, the checks below would prove nothing.
  ASSERT_LT(headed, OutputGridColumns) << "a UTM grid leaves a column unheaded";
  std::unique_ptr<QWidget> window(MakeOutputWindow(nullptr, grid));
  window->show();
  QApplication::setActiveWindow(window.get());
  auto* table = window->findChild<QTableView*>(Q("msfgOutput"));
  for (int c = 0; c < OutputGridColumns; ++c) {
    // A column is hidden exactly when its heading is blank.
    EXPECT_EQ(table->isColumnHidden(c), grid.Text(0, c).find_first_not_of(' ') == std::string::npos)
        << c;
  }
  table->setFocus();
  table->selectAll();
  QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 3);
  // Hidden columns give no field, so the heading line has one tab fewer than there are headed
  // columns.
  EXPECT_EQ(lines[0].count(QLatin1Char('\t')), headed - 1);
  // No field comes from a hidden column at the end of the row either.
  EXPECT_FALSE(lines[1].endsWith(QLatin1Char('\t'))) << lines[1].toStdString();
}

}  // namespace
}  // namespace ostrel
