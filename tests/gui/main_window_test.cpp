/*
 * Checks the main window through the Desktop fixture: its start-up selections, captions, tool tips
 * and shortcuts. It also checks how choosing formats, projections, adjustments and report settings
 * changes other controls and the session's settings. File dialogs and message boxes are scripted
 * through dialogs: FileNames are handed out in order, and each request is recorded with its title,
 * initial name and flags. A dialog with no scripted name counts as cancelled. Most tests call
 * Start first; the last calls StartUp directly to feed it a command line that it refuses.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <QtTest/QTest>

#include "desktop_fixture.h"
#include "gui/file_box.h"

namespace ostrel::testing {
namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }

// The window starts with row 0 in both format lists, row 0 input and row 1 output projections, and
// feet on both sides. The notation drop-down is shown, the point number is 1, and no dialog or
// message has opened.
TEST_F(Desktop, StartsWithKeyboardToScreenInFeetAndConvertEnabled) {
  Start();
  MainWindow& window = *ui.Window();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle(), Q("Ostrel Program  (Ostrel)"));
  EXPECT_EQ(List("lstSourceFormat").currentRow(), 0);
  EXPECT_EQ(List("lstTargetFormat").currentRow(), 0);
  EXPECT_EQ(List("lstInProj").currentRow(), 0);
  EXPECT_EQ(List("lstOutProj").currentRow(), 1);
  EXPECT_TRUE(Button("optInFeet").isChecked());
  EXPECT_TRUE(Button("optOutFeet").isChecked());
  EXPECT_FALSE(Button("optInMeters").isChecked());
  EXPECT_TRUE(Button("cmdExecute").isEnabled());
  EXPECT_FALSE(Button("ChkSuppress").isChecked());
  EXPECT_TRUE(Control("txtPrintFile").isEnabled());
  EXPECT_EQ(Find<QLabel>("lblSourceUnits").text(), Q("Vertical Only"));
  EXPECT_EQ(Find<QLabel>("lblTargetUnits").text(), Q("Horizontal + Vertical"));
  EXPECT_TRUE(Control("lstLLFormat").isVisible());
  EXPECT_FALSE(Control("cmdPrntDlg").isVisible());
  EXPECT_EQ(Find<QLineEdit>("tPNo").text(), Q("1"));
  EXPECT_TRUE(dialogs.FileDialogs.empty());
  EXPECT_TRUE(dialogs.Messages.empty());
}

TEST_F(Desktop, ControlsCarryTheirCaptionsToolTipsAndShortcuts) {
  Start();
  EXPECT_EQ(Button("cmdExecute").text(), Q("&Convert"));
  EXPECT_TRUE(Find<QPushButton>("cmdExecute").isDefault());
  EXPECT_EQ(Button("cmdClose").text(), Q("E&xit"));
  EXPECT_EQ(Button("cmdClose").toolTip(), Q("Exit Ostrel program"));
  EXPECT_EQ(Button("chkPrint").text(), Q("Send Output to Default &Printer"));
  EXPECT_EQ(Control("txtSourceFile").toolTip(),
            Q("Dragging and dropping a file is allowed in this field."));
  EXPECT_EQ(Control("lstInProj").toolTip(),
            Q("Input map projection - type first letter to search"));
  EXPECT_EQ(Button("out96btn").toolTip(),
            Q("NAD83 (1996 or HARN) Adjusted Coordinates.  Shows on report, but no effect on "
              "computations."));
  // Each action's whole shortcut list is compared in order, so help must carry Ctrl+H first and
  // then F1.
  const struct {
    const char* name;
    const char* text;
    QList<QKeySequence> keys;
  } actions[] = {
      {"mnuDelimited", "&Delimited File Utility", {QKeySequence(Qt::CTRL | Qt::Key_D)}},
      {"mnuExit", "E&xit", {QKeySequence(Qt::CTRL | Qt::Key_X)}},
      {"mnuHelp", "Ostrel Help", {QKeySequence(Qt::CTRL | Qt::Key_H), QKeySequence(Qt::Key_F1)}},
      {"mnuAbout", "&About", {QKeySequence(Qt::CTRL | Qt::Key_A)}},
  };
  for (const auto& a : actions) {
    auto* action = ui.Window()->findChild<QAction*>(QLatin1String(a.name));
    ASSERT_NE(action, nullptr) << a.name;
    EXPECT_EQ(action->text(), Q(a.text));
    EXPECT_EQ(action->shortcuts(), a.keys) << a.name;
  }
}

// The projection lists keep the catalogue's texts and jump by first letter.
TEST_F(Desktop, ProjectionListsKeepTheirTextsAndJumpByFirstLetter) {
  Start();
  QListWidget& target = List("lstOutProj");
  // Each item holds a name, a tab and the datum, 270 items in all.
  ASSERT_EQ(target.count(), 270);
  EXPECT_TRUE(target.item(0)->text().startsWith(Q("Latitude & Longitude\t")));
  EXPECT_TRUE(target.item(0)->text().endsWith(Q("NAD83")));
  target.setFocus();
  // Pressing N moves to an item starting with N, and the session's target zone follows as the same
  // row index.
  QTest::keyClick(&target, Qt::Key_N);
  EXPECT_TRUE(target.currentItem()->text().startsWith(Q("N"))) << target.currentRow();
  EXPECT_EQ(session.Settings.Choice.TargetZone, target.currentRow());
}

TEST_F(Desktop, GeodeticsSpecialOpensBothFileDialogsAndSelectsItsCompanions) {
  Start();
  // The two names go out in order: the first to the open dialog for the source, the second to the
  // save dialog for the target.
  dialogs.FileNames = {"/data/in.gsp", "/data/out.gsp"};
  Choose("lstSourceFormat", 7);
  ASSERT_EQ(dialogs.FileDialogs.size(), 2u);
  EXPECT_EQ(dialogs.FileDialogs[0].Title, "Source Coordinate Input file");
  EXPECT_TRUE(dialogs.FileDialogs[0].Open);
  EXPECT_EQ(dialogs.FileDialogs[1].Title, "Converted Coordinate Output file");
  EXPECT_FALSE(dialogs.FileDialogs[1].Open);
  EXPECT_TRUE(dialogs.FileDialogs[1].AskBeforeReplacing);
  // Source format 7 also selects target format 8 and row 0 in both projection lists.
  EXPECT_EQ(List("lstTargetFormat").currentRow(), 8);
  EXPECT_EQ(List("lstInProj").currentRow(), 0);
  EXPECT_EQ(List("lstOutProj").currentRow(), 0);
  EXPECT_EQ(Find<QLineEdit>("txtSourceFile").text(), Q("/data/in.gsp"));
  EXPECT_EQ(Find<QLineEdit>("txtTargetFile").text(), Q("/data/out.gsp"));
}

TEST_F(Desktop, FormatsSelectTheirRowsAndNotation) {
  // A notation of -1 skips the notation check. Target format 10 moves the source to 9 and both
  // lists to row 269, the last of the 270. Source formats 11 and 12 leave the target format at 0
  // and the rows at 0 and 1, and set notations 3 and 2.
  const struct {
    const char* list;
    int format;
    int sourceFormat, targetFormat, sourceRow, targetRow, notation;
  } cases[] = {
      // CPI batch output: both lists "Determined by Batch File", CPI input.
      {"lstTargetFormat", 10, 9, 10, 269, 269, -1},
      {"lstSourceFormat", 11, 11, 0, 0, 1, 3},
      {"lstSourceFormat", 12, 12, 0, 0, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    Start();
    // Two names are scripted in case the format opens both file dialogs.
    dialogs.FileNames = {"/data/a", "/data/b"};
    Choose(c.list, c.format);
    EXPECT_EQ(List("lstSourceFormat").currentRow(), c.sourceFormat);
    EXPECT_EQ(List("lstTargetFormat").currentRow(), c.targetFormat);
    EXPECT_EQ(List("lstInProj").currentRow(), c.sourceRow);
    EXPECT_EQ(List("lstOutProj").currentRow(), c.targetRow);
    if (c.notation >= 0) {
      EXPECT_TRUE(Control("lstLLFormat").isVisible());
      EXPECT_EQ(Find<QComboBox>("lstLLFormat").currentIndex(), c.notation);
    }
  }
}

TEST_F(Desktop, ADroppedFileSparesTheDialogOnce) {
  Start();
  QMimeData dropped;
  dropped.setUrls({QUrl::fromLocalFile(Q("/data/dropped.csv"))});
  // The dropped data carries a local file URL, read back as a plain path.
  EXPECT_EQ(DroppedFiles(dropped), std::vector<std::string>{"/data/dropped.csv"});
  auto& box = Find<FileBox>("txtSourceFile");
  // A drop reaches only the box that accepted the drag's entry.
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&box, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&box, &drop);
  EXPECT_TRUE(drop.isAccepted());
  EXPECT_EQ(box.text(), Q("/data/dropped.csv"));

  // The first format chosen after the drop uses the dropped name and opens no dialog. The next one
  // opens the dialog again, starting from the dropped name, and takes the scripted name.
  Choose("lstSourceFormat", 1);
  EXPECT_TRUE(dialogs.FileDialogs.empty());
  dialogs.FileNames = {"/data/other.csv"};
  Choose("lstSourceFormat", 2);
  ASSERT_EQ(dialogs.FileDialogs.size(), 1u);
  EXPECT_EQ(dialogs.FileDialogs[0].Initial, "/data/dropped.csv");
  EXPECT_EQ(box.text(), Q("/data/other.csv"));
}

TEST_F(Desktop, ACancelledSourceDialogLeavesNoFormatAndConvertDisabled) {
  Start();
  Choose("lstSourceFormat", 1);  // no file name scripted: cancelled
  // The box falls back to its placeholder text, no source format stays selected and Convert is
  // disabled.
  EXPECT_EQ(Find<QLineEdit>("txtSourceFile").text(), Q("Source File Name"));
  EXPECT_EQ(List("lstSourceFormat").currentRow(), -1);
  EXPECT_TRUE(List("lstSourceFormat").selectedItems().isEmpty());
  EXPECT_FALSE(Button("cmdExecute").isEnabled());
}

TEST_F(Desktop, AdjustmentGroupsShowTheSameYearWhereTheyApply) {
  Start();
  EXPECT_TRUE(Control("inAdjBox").isVisible());
  EXPECT_TRUE(Control("outAdjBox").isVisible());
  // Either year button moves its partner, so the input and output groups agree, and the session
  // records Y1996.
  Button("out96btn").click();
  EXPECT_TRUE(Button("in96btn").isChecked());
  EXPECT_EQ(session.Settings.Choice.Adjustment, NadAdjustment::Y1996);

  // Rows 266 to 268 and row 5 show the input adjustment group, while row 265 hides it.
  for (const auto& [row, shown] :
       {std::pair{266, true}, {267, true}, {268, true}, {265, false}, {5, true}}) {
    List("lstInProj").setCurrentRow(row);
    EXPECT_EQ(Control("inAdjBox").isVisible(), shown) << row;
  }
}

TEST_F(Desktop, DisableReportsDisablesTheReportControlsAndKeepsThePrinterTick) {
  Start();
  Button("chkPrint").click();
  EXPECT_TRUE(Control("cmdPrntDlg").isVisible());
  EXPECT_EQ(Find<QLabel>("lblPrintTitle").text(), Q("Report File and Print Description"));
  Button("ChkSuppress").click();
  // With reports disabled, every report control is disabled, the printer tick among them. The tick
  // keeps its check, and the session still asks for printing once reports are enabled again.
  for (const char* name : {"lblPrintTitle", "cmdPrntDlg", "chkPrint", "lblPrintFile",
                           "txtPrintFile", "cmdChngRept", "txtPrintTitle"}) {
    EXPECT_FALSE(Control(name).isEnabled()) << name;
  }
  EXPECT_TRUE(Button("chkPrint").isChecked());
  Button("ChkSuppress").click();
  EXPECT_TRUE(Control("txtPrintFile").isEnabled());
  EXPECT_TRUE(session.Settings.Choice.PrintReport);
}

TEST_F(Desktop, TheReportDialogDoesNotAskBeforeReplacing) {
  Start();
  // The report dialog starts from the name shown in the box. The chosen name goes both to the box
  // and to the session's report file.
  const std::string shown = Find<QLineEdit>("txtPrintFile").text().toStdString();
  dialogs.FileNames = {"/data/job.rpt"};
  Button("cmdChngRept").click();
  ASSERT_EQ(dialogs.FileDialogs.size(), 1u);
  EXPECT_EQ(dialogs.FileDialogs[0].Title, "Set Default Report File To");
  EXPECT_EQ(dialogs.FileDialogs[0].Initial, shown);
  EXPECT_FALSE(dialogs.FileDialogs[0].AskBeforeReplacing);
  EXPECT_EQ(Find<QLineEdit>("txtPrintFile").text(), Q("/data/job.rpt"));
  EXPECT_EQ(session.Settings.Choice.ReportFile, "/data/job.rpt");
}

TEST_F(Desktop, ACommandLineWithoutBatchFillsTheNamesWithoutMessages) {
  testing::WriteBytes(folder / "in.csv", "1,45,-93\r\n");
  // Two paths without a batch flag fill the source and target boxes, yet no source format is
  // selected and no message appears.
  const std::string line = (folder / "in.csv").string() + " " + (folder / "out.csv").string();
  Start(line);
  EXPECT_EQ(Find<QLineEdit>("txtSourceFile").text().toStdString(), (folder / "in.csv").string());
  EXPECT_EQ(Find<QLineEdit>("txtTargetFile").text().toStdString(), (folder / "out.csv").string());
  EXPECT_EQ(List("lstSourceFormat").currentRow(), -1);
  EXPECT_TRUE(dialogs.Messages.empty());
}

// A refused batch line turns the program interactive: the window shows the
// line's selections and the error box, and stays open.
TEST_F(Desktop, ARefusedBatchLineShowsTheWindowWithItsErrorBox) {
  // StartUp gets a batch line that it refuses, so it asks for the window instead of running. One
  // Command Line Error message is shown and nothing is written to errors.
  const StartUpDecision decision = StartUp("-B -SF2 -SP1 -SUE", model, session.Settings, ui);
  EXPECT_EQ(decision.Step, StartUpStep::ShowWindow);
  ASSERT_NE(ui.Window(), nullptr);
  EXPECT_TRUE(ui.Window()->isVisible());
  ui.Window()->Repaint();  // as QtUi::Run does before the event loop
  EXPECT_TRUE(Button("optInFeet").isChecked());
  EXPECT_EQ(List("lstInProj").currentRow(), 0);
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Title, "Command Line Error");
  EXPECT_EQ(errors.str(), "");
}

}  // namespace
}  // namespace ostrel::testing
