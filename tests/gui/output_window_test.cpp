#include <gtest/gtest.h>

#include <memory>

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

QString Q(const char* text) { return QString::fromUtf8(text); }

// Latitude and longitude to North State Plane feet, two points.
OutputGrid TwoPointGrid() {
  OutputGrid grid;
  ReportContext context;
  context.SourceRow = 0;
  context.TargetRow = 2;
  context.TargetUnitsLabel = "(ft)";
  SetupOutputGrid(grid, context);
  grid.SetZoneNames("Latitude & Longitude", "North State Plane");
  const char* rows[][5] = {{"Lake Point", "47 25 30.123", "-93 22 15.543", "665598.837", "2557591.813"},
                           {"Bridge", "46 15 17.500", "-95 00 07.250", "213456.100", "1987654.320"}};
  for (int r = 0; r < 2; ++r) {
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
  EXPECT_EQ(window->findChild<QLabel*>(Q("lblInProj"))->text(), Q("Latitude & Longitude"));
  EXPECT_EQ(window->findChild<QLabel*>(Q("lblOutProj"))->text(), Q("North State Plane"));
  auto* back = window->findChild<QAbstractButton*>(Q("cmdReturn"));
  EXPECT_EQ(back->text(), Q("&Return"));
  EXPECT_EQ(back->toolTip(), Q("Return to main window"));

  auto* table = window->findChild<QTableView*>(Q("msfgOutput"));
  QAbstractItemModel& model = *table->model();
  EXPECT_EQ(model.rowCount(), 999);
  EXPECT_EQ(model.columnCount(), 7);
  const char* headings[] = {"Point Name", "Latitude", "Longitude", "Northing/Y (ft)",
                            "Easting/X (ft)", "Theta Angle", "Scale Factor"};
  for (int c = 0; c < 7; ++c) {
    EXPECT_EQ(model.headerData(c, Qt::Horizontal).toString(), Q(headings[c]));
  }
  EXPECT_EQ(model.index(1, 0).data().toString(), Q("Bridge"));
  EXPECT_EQ(model.index(0, 3).data().toString(), Q("665598.837"));
  // Widths follow the twips: the name column is the widest, the target ones narrower.
  EXPECT_GT(table->columnWidth(0), table->columnWidth(1));
  EXPECT_GT(table->columnWidth(1), table->columnWidth(3));
}

TEST(OutputWindow, CopyPutsTheSelectedCellsOnTheClipboardAsTabSeparatedText) {
  const OutputGrid grid = TwoPointGrid();
  std::unique_ptr<QWidget> window(MakeOutputWindow(nullptr, grid));
  window->show();
  QApplication::setActiveWindow(window.get());
  auto* table = window->findChild<QTableView*>(Q("msfgOutput"));
  const QAbstractItemModel& model = *table->model();
  table->selectionModel()->select(QItemSelection(model.index(0, 0), model.index(1, 2)),
                                  QItemSelectionModel::Select);
  table->setFocus();
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            Q("Lake Point\t47 25 30.123\t-93 22 15.543\nBridge\t46 15 17.500\t-95 00 07.250\n"));

  // Cells of different rows and columns: blanks keep the columns aligned.
  table->clearSelection();
  table->selectionModel()->select(model.index(0, 0), QItemSelectionModel::Select);
  table->selectionModel()->select(model.index(1, 3), QItemSelectionModel::Select);
  QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), Q("Lake Point\t\n\t213456.100\n"));
}

}  // namespace
}  // namespace ostrel
