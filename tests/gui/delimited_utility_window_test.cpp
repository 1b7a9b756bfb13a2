#include "gui/delimited_utility_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <sstream>

#include "app/conversion_job.h"
#include "engine/list_rows.h"
#include "formats/format_list.h"
#include "../scripted_ui.h"
#include "../test_files.h"

namespace ostrel {
namespace {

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

template <typename Widget>
Widget* Find(QWidget* window, const char* name) {
  Widget* widget = window->findChild<Widget*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

void Click(QWidget* window, const char* button) {
  QTest::mouseClick(Find<QPushButton>(window, button), Qt::LeftButton);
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
    session_.Settings.AppFolder = folder_.Path().string();
    EXPECT_FALSE(LoadFormats(folder_.Path(), session_.Formats));
  }

  TempFolder folder_{"utility-window"};
  std::ostringstream out_;
  WindowUi ui_{out_};
  Session session_{ui_, folder_.Path()};
};

TEST_F(DelimitedUtilityWindowTest, CopyAddSaveThenTheJobWritesThatLayout) {
  ConversionSettings& s = session_.Settings;
  s.BatchMode = BatchMode::Interactive;
  s.SourceFormat = SourceFormatRow::CommaDelimited;
  s.TargetFormat = TargetFormatRow::CommaDelimited;
  s.SourceZone = LatLongNad83Row;
  s.TargetZone = StatePlaneNad83Range.First;  // the same datum: no grid needed
  s.SourceFile = folder_.File("in.csv", "472510.5,-932210.25,P1,7,,,,\r\n");
  s.TargetFile = (folder_ / "out.csv").string();
  s.ReportFile = (folder_ / "Ostrel.rpt").string();
  ui_.UtilityAnswers = {{false, 0}};  // the source: the standard layout
  ui_.User = [](QDialog* window) {
    EXPECT_EQ(window->windowTitle(), "User-Defined Delimited Format for Output File");
    Click(window, "btnCpyFmt");
    auto* fields = Find<QPlainTextEdit>(window, "FmtList");
    // A click below the text puts the cursor at its end; Station goes before
    // AnythingElse, which ends every line.
    QTest::mouseClick(fields->viewport(), Qt::LeftButton, {},
                      fields->viewport()->rect().bottomRight() - QPoint(2, 2));
    Click(window, "btnPrevFld");
    emit Find<QComboBox>(window, "AddFmt")->activated(13);
    EXPECT_TRUE(fields->toPlainText().endsWith("EllipsoidHeight , Station , AnythingElse , "))
        << fields->toPlainText().toStdString();
    Click(window, "btnGenHdr");
    Find<QCheckBox>(window, "chkShowHead")->click();
    Click(window, "btnSaveFmts");
    Click(window, "btnDone");
  };

  ConversionJob(session_).Run();

  EXPECT_EQ(ui_.UtilityModes, (std::vector<char>{'I'}));
  ASSERT_EQ(session_.Formats.Count(), 2u);
  EXPECT_EQ(session_.Formats[1].FieldList, " 0~ 1~ 2~ 3~ 4~ 5~ 6~ 13~ 7~");
  EXPECT_EQ(session_.LastOutputFormatIndex, 1);
  EXPECT_NE(ReadBytes(folder_ / "Ostrel.cdf").find("\x01" "Copy of Ostrel Standard\r\n 44\r\n"
                                                   " 0~ 1~ 2~ 3~ 4~ 5~ 6~ 13~ 7~\r\n"),
            std::string::npos);
  const std::string written = ReadBytes(s.TargetFile);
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
    auto* names = Find<QComboBox>(window, "FmtNames");
    names->lineEdit()->selectAll();
    QTest::keyClicks(names->lineEdit(), "Mine");
    QTest::keyClick(names->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(names->currentText(), "Ostrel Standard");
    auto* delim = Find<QLineEdit>(window, "Delim");
    delim->setText("\\t");
    emit delim->editingFinished();
    EXPECT_EQ(delim->text(), ",");
    // The header stays the user's to edit; leaving the box stores it.
    auto* header = Find<QPlainTextEdit>(window, "HdrList");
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
  EXPECT_TRUE(choice.wasCanceled);
  ASSERT_EQ(ui_.Messages.size(), 2u);
  EXPECT_EQ(ui_.Messages[0].Title, "No Changes Made");
  EXPECT_EQ(session_.Formats[0].Name, "Ostrel Standard");
  EXPECT_EQ(session_.Formats[0].Delimiter, ',');
  EXPECT_EQ(session_.Formats[0].Header, "Y,X,Name,");
}

}  // namespace
}  // namespace ostrel
