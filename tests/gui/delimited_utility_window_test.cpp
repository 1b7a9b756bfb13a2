#include "gui/delimited_utility_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <sstream>

#include "../test_files.h"
#include "app/conversion_job.h"
#include "engine/list_rows.h"
#include "formats/format_list.h"
#include "window_test_helpers.h"

namespace ostrel {
namespace {

using testing::Click;
using testing::Control;
using testing::ReadBytes;
using testing::ScriptedUi;
using testing::TempFolder;

QDialog* OpenUtility() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == QLatin1String("frmOstrelComDel") && widget->isVisible()) {
      return qobject_cast<QDialog*>(widget);
    }
  }
  return nullptr;
}

// A scripted Ui that opens the real utility window, which the test drives
// with `user` once it is up, in the modes it names; other modes take the
// scripted answers.
class WindowUi : public ScriptedUi {
 public:
  explicit WindowUi(std::ostream& out) : ScriptedUi(out) {}

  DelimitedUtilityChoice ShowDelimitedFormatUtility(char mode) override {
    if (mode != WindowMode) return ScriptedUi::ShowDelimitedFormatUtility(mode);
    QTimer::singleShot(0, [this] {
      QDialog* window = OpenUtility();
      ASSERT_NE(window, nullptr);
      window->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(window));
      User(window);
      if (window->isVisible()) window->reject();
    });
    return RunDelimitedFormatUtility(nullptr, *session, mode);
  }

  Session* session = nullptr;
  char WindowMode = 'O';
  std::function<void(QDialog*)> User;
};

class DelimitedUtilityWindowTest : public ::testing::Test {
 protected:
  DelimitedUtilityWindowTest() {
    ui_.session = &session_;
    session_.Settings.Facts.AppFolder = folder_.Path().string();
    EXPECT_FALSE(LoadFormats(folder_.Path(), session_.Formats));
  }

  TempFolder folder_{"utility-window"};
  std::ostringstream out_;
  WindowUi ui_{out_};
  Session session_{ui_, folder_.Path()};
};

TEST_F(DelimitedUtilityWindowTest, CopyAddSaveThenTheJobWritesThatLayout) {
  ConversionSettings& s = session_.Settings;
  s.Choice.BatchMode = BatchMode::Interactive;
  s.Choice.SourceFormat = SourceFormat::CommaDelimited;
  s.Choice.TargetFormat = TargetFormat::CommaDelimited;
  s.Choice.SourceZone = LatLongNad83Row;
  s.Choice.TargetZone = StatePlaneNad83Range.First;  // the same datum: no grid needed
  s.Choice.SourceFile = folder_.File("in.csv", "472510.5,-932210.25,P1,7,,,,\r\n");
  s.Choice.TargetFile = (folder_ / "out.csv").string();
  s.Choice.ReportFile = (folder_ / "Ostrel.rpt").string();
  ui_.UtilityAnswers = {{true, 0}};  // the source: the standard layout
  ui_.User = [](QDialog* window) {
    EXPECT_EQ(window->windowTitle(), "User-Defined Delimited Format for Output File");
    Click(window, "btnCpyFmt");
    auto* fields = Control<QPlainTextEdit>(window, "FmtList");
    // A click below the text puts the cursor at its end; Station goes before
    // AnythingElse, which ends every line.
    QTest::mouseClick(fields->viewport(), Qt::LeftButton, {},
                      fields->viewport()->rect().bottomRight() - QPoint(2, 2));
    Click(window, "btnPrevFld");
    emit Control<QComboBox>(window, "AddFmt")->activated(13);
    EXPECT_TRUE(fields->toPlainText().endsWith("EllipsoidHeight , Station , AnythingElse , "))
        << fields->toPlainText().toStdString();
    Click(window, "btnGenHdr");
    Control<QCheckBox>(window, "chkShowHead")->click();
    Click(window, "btnSaveFmts");
    Click(window, "btnDone");
  };

  ConversionJob(session_).Run();

  EXPECT_EQ(ui_.UtilityModes, (std::vector<char>{'I'}));
  ASSERT_EQ(session_.Formats.Count(), 2u);
  EXPECT_EQ(session_.Formats[1].FieldList, " 0~ 1~ 2~ 3~ 4~ 5~ 6~ 13~ 7~");
  EXPECT_EQ(session_.LastOutputFormatIndex, 1);
  EXPECT_NE(ReadBytes(folder_ / "Ostrel.cdf")
                .find("\x01"
                      "Copy of Ostrel Standard\r\n 44\r\n"
                      " 0~ 1~ 2~ 3~ 4~ 5~ 6~ 13~ 7~\r\n"),
            std::string::npos);
  const std::string written = ReadBytes(s.Choice.TargetFile);
  const std::string header =
      "Y Coordinate,X Coordinate,Point Name,Point Number,Elevation,Geoid Height,"
      "Ellipsoid Height,Station,Anything Else\r\n";
  ASSERT_EQ(written.substr(0, header.size()), header);
  const std::string point = written.substr(header.size());
  // Eight fields: the standard seven and the empty station.
  EXPECT_EQ(std::count(point.begin(), point.end(), ','), 7) << point;
  EXPECT_NE(point.find(",P1,7,"), std::string::npos) << point;
}

TEST_F(DelimitedUtilityWindowTest, StandardLayoutRefusesANewNameButTakesAnEditedHeader) {
  ui_.WindowMode = 'M';
  DelimitedUtilityChoice choice{false, -1};
  ui_.User = [&](QDialog* window) {
    auto* names = Control<QComboBox>(window, "FmtNames");
    names->lineEdit()->selectAll();
    QTest::keyClicks(names->lineEdit(), "Mine");
    QTest::keyClick(names->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(names->currentText(), "Ostrel Standard");
    auto* delim = Control<QLineEdit>(window, "Delim");
    delim->setText("\\t");
    emit delim->editingFinished();
    EXPECT_EQ(delim->text(), ",");
    // The header stays the user's to edit; leaving the box stores it.
    auto* header = Control<QPlainTextEdit>(window, "HdrList");
    EXPECT_FALSE(header->isEnabled());
    Click(window, "btnEditHdr");
    ASSERT_TRUE(header->isEnabled());
    EXPECT_TRUE(header->hasFocus());
    header->selectAll();
    QTest::keyClicks(header, "Y , X , Name ,");
    Click(window, "btnNextFld");
    EXPECT_FALSE(header->isEnabled());
    EXPECT_EQ(header->toPlainText(), "Y , X , Name , ");
    QTest::keyClick(window, Qt::Key_Escape);
  };
  choice = ui_.ShowDelimitedFormatUtility('M');
  EXPECT_FALSE(choice.accepted);
  ASSERT_EQ(ui_.Messages.size(), 2u);
  EXPECT_EQ(ui_.Messages[0].Title, "No Changes Made");
  EXPECT_EQ(session_.Formats[0].Name, "Ostrel Standard");
  EXPECT_EQ(session_.Formats[0].Delimiter, ',');
  EXPECT_EQ(session_.Formats[0].Header, "Y,X,Name,");
}

// The keys of the dialog: Enter in a box moves on to the field list, Enter
// elsewhere presses "Accept and Continue" (its mnemonic is Alt+A), Esc "Cancel and Return".
TEST_F(DelimitedUtilityWindowTest, EnterAcceptsEscCancelsAndEnterInABoxMovesOn) {
  ui_.WindowMode = 'M';
  const struct {
    const char* what;
    std::function<void(QDialog*)> keys;
    bool canceled;
  } cases[] = {
      {"Enter", [](QDialog* w) { QTest::keyClick(w, Qt::Key_Return); }, false},
      {"Esc", [](QDialog* w) { QTest::keyClick(w, Qt::Key_Escape); }, true},
      {"Enter in Delim, then Esc",
       [](QDialog* w) {
         auto* delim = Control<QLineEdit>(w, "Delim");
         delim->setFocus();
         QTest::keyClick(delim, Qt::Key_Return);
         EXPECT_TRUE(w->isVisible());
         EXPECT_EQ(testing::FocusName(), "FmtList");
         QTest::keyClick(w, Qt::Key_Escape);
       },
       true},
  };
  for (const auto& c : cases) {
    ui_.User = c.keys;
    const DelimitedUtilityChoice choice = ui_.ShowDelimitedFormatUtility('M');
    EXPECT_EQ(choice.accepted, !c.canceled) << c.what;
  }
  ui_.User = [](QDialog* w) {
    // Tab goes down the window as it stands on the screen, the buttons last.
    EXPECT_EQ(testing::TabChain(w),
              (std::vector<std::string>{"FmtNames", "btnCpyFmt", "btnNewFmt", "btnDelFmt",
                                        "btnSaveFmts", "FmtList", "btnPrevFld", "btnNextFld",
                                        "btnDelete", "AddFmt", "lstLLFormat", "Delim", "btnEditHdr",
                                        "btnGenHdr", "chkShowHead", "btnCancel", "btnDone"}));
    auto* done = Control<QPushButton>(w, "btnDone");
    EXPECT_TRUE(done->isDefault());
    EXPECT_EQ(done->text(), "&Accept and Continue");
    EXPECT_EQ(QKeySequence::mnemonic(done->text()), QKeySequence(Qt::ALT | Qt::Key_A));
    EXPECT_EQ(Control<QPushButton>(w, "btnCancel")->text(), "Cancel and Return");
  };
  ui_.ShowDelimitedFormatUtility('M');
}

// For a job's source the dialog shows the file's first lines in the fields
// of the current layout, marks where a new field goes, and says where Save
// put the layouts.
TEST_F(DelimitedUtilityWindowTest, SourcePreviewInsertionPointAndSavePlace) {
  session_.Settings.Choice.SourceFile =
      folder_.File("in.csv", "Y,X,Name\r\n1,2,A\r\n3,4,B\r\n5,6,C\r\n7,8,D\r\n9,10,E\r\n");
  ui_.WindowMode = 'I';
  ui_.User = [&](QDialog* window) {
    auto* preview = Control<QTableWidget>(window, "tblPreview");
    // A row per field, a column per line.
    ASSERT_EQ(preview->rowCount(), 8);
    ASSERT_EQ(preview->columnCount(), 5);
    EXPECT_EQ(preview->verticalHeaderItem(2)->text(), "Name");
    EXPECT_EQ(preview->horizontalHeaderItem(4)->text(), "Line 5");
    EXPECT_EQ(preview->item(2, 4)->text(), "D");
    // Every line in view, none behind a sideways scroll.
    EXPECT_LE(preview->columnViewportPosition(4) + preview->columnWidth(4),
              preview->viewport()->width());
    EXPECT_EQ(Control<QLabel>(window, "lblInsertAt")->text(),
              "A new field goes before YCoord-Northing-Latitude.");
    Click(window, "btnNextFld");
    EXPECT_EQ(Control<QLabel>(window, "lblInsertAt")->text(),
              "A new field goes before XCoord/Easting/Longitude.");
    EXPECT_EQ(Control<QPlainTextEdit>(window, "FmtList")->extraSelections().size(), 1);

    // A layout of its own: the preview follows it.
    Click(window, "btnNewFmt");
    EXPECT_EQ(Control<QLabel>(window, "lblInsertAt")->text(), "A new field goes at the end.");
    emit Control<QComboBox>(window, "AddFmt")->activated(2);
    EXPECT_EQ(preview->rowCount(), 1);
    EXPECT_EQ(preview->item(0, 1)->text(), "1");

    auto* saved = Control<QLabel>(window, "lblSaveStatus");
    EXPECT_TRUE(saved->isHidden());
    Click(window, "btnSaveFmts");
    EXPECT_FALSE(saved->isHidden());
    EXPECT_EQ(saved->text().toStdString(), "Saved to " + (folder_ / "Ostrel.cdf").string());
    QTest::keyClick(window, Qt::Key_Escape);
  };
  EXPECT_FALSE(ui_.ShowDelimitedFormatUtility('I').accepted);
}

}  // namespace
}  // namespace ostrel
