#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest/QTest>

#include "app/command_line.h"
#include "desktop_fixture.h"

namespace ostrel::testing {
namespace {

namespace fs = std::filesystem;

QString Q(const char* text) { return QString::fromUtf8(text); }

// Picks `path` in Qt's file dialog as a person would, and confirms the
// replacing of an existing file when the dialog asks.
void PickInFileDialog(QObject& owner, int& seen, const std::string& path) {
  WhenFileDialogOpens(owner, seen, [&owner, path](QFileDialog& dialog) {
    auto* confirm = new QTimer(&owner);
    confirm->setInterval(5);
    QObject::connect(confirm, &QTimer::timeout, [confirm] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        confirm->stop();
        box->button(QMessageBox::Yes)->click();
      }
    });
    confirm->start();
    dialog.selectFile(QString::fromStdString(path));
    static_cast<QDialog&>(dialog).accept();
  });
}

class RealDialogs : public Desktop {
 public:
  RealDialogs() : Desktop(true) {}

  // The main window shown and active, so that closing a dialog gives the
  // focus back to the control that opened it.
  void ShowActive() {
    ui.Window()->show();
    QApplication::setActiveWindow(ui.Window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(ui.Window()));
  }
};

// Choosing a file row and cancelling its file dialog, with Esc or the
// dialog's Cancel, leaves no format selected, the box's caption and Convert
// disabled, on both sides and for every file row; the list getting the focus
// back selects nothing.
TEST_F(RealDialogs, ACancelledFileDialogLeavesNoSelectionForEveryFileRow) {
  Start();
  ShowActive();
  for (const auto& [listName, boxName, caption] :
       {std::tuple{"lstSourceFormat", "txtSourceFile", "Source File Name"},
        std::tuple{"lstTargetFormat", "txtTargetFile", "Target File Name"}}) {
    QListWidget& list = List(listName);
    for (int row = 1; row < list.count(); ++row) {
      SCOPED_TRACE(std::string(listName) + " row " + std::to_string(row));
      ClickRow(list, 0);
      ASSERT_EQ(list.currentRow(), 0);
      int seen = 0;
      const bool escape = row % 2 == 1;
      WhenFileDialogOpens(watches, seen, [escape](QFileDialog& dialog) {
        if (escape) {
          QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
          dialog.reject();
        }
      });
      ClickRow(list, row);
      EXPECT_EQ(seen, 1);
      list.setFocus(Qt::ActiveWindowFocusReason);
      QApplication::processEvents();
      EXPECT_EQ(Find<QLineEdit>(boxName).text(), Q(caption));
      EXPECT_EQ(list.currentRow(), -1);
      EXPECT_TRUE(list.selectedItems().isEmpty());
      EXPECT_FALSE(Button("cmdExecute").isEnabled());
      EXPECT_EQ(OpenFileDialog(), nullptr);
    }
  }
}

// The reported case: a comma-delimited job onto an existing file, then a
// cancelled Blue Book dialog. Enter and Convert then run no job, and the
// file keeps every byte.
TEST_F(RealDialogs, AfterACancelledDialogConvertRunsNoJobThatEmptiesAFile) {
  const fs::path source = folder / "survey_nad83.csv";
  const fs::path kept = folder / "keep_target.txt";
  WriteBytes(source, "472530.5,-932215.25,P1,1,,,,\r\n");
  WriteBytes(kept, "thirty megabytes of earlier work\r\n");
  Start();
  ShowActive();
  int seen = 0;
  PickInFileDialog(watches, seen, source.string());
  ClickRow(List("lstSourceFormat"), 1);
  PickInFileDialog(watches, seen, kept.string());
  ClickRow(List("lstTargetFormat"), 1);
  ASSERT_EQ(seen, 2);
  ASSERT_EQ(Find<QLineEdit>("txtTargetFile").text(), QString::fromStdString(kept.string()));
  ASSERT_TRUE(Button("cmdExecute").isEnabled());

  seen = 0;
  WhenFileDialogOpens(watches, seen,
                      [](QFileDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
  ClickRow(List("lstSourceFormat"), 3);
  ASSERT_EQ(seen, 1);
  // A job would open the target's layout dialog first.
  bool jobStarted = false;
  WhenModalOpens(watches, QStringLiteral("frmOstrelComDel"), [&jobStarted](QWidget& window) {
    jobStarted = true;
    window.close();
  });
  List("lstSourceFormat").setFocus(Qt::ActiveWindowFocusReason);
  QTest::keyClick(&List("lstSourceFormat"), Qt::Key_Return);
  QTest::keyClick(ui.Window(), Qt::Key_Return);
  Button("cmdExecute").click();
  QTest::qWait(50);
  EXPECT_FALSE(jobStarted);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(ReadBytes(kept), "thirty megabytes of earlier work\r\n");
  EXPECT_EQ(List("lstSourceFormat").currentRow(), -1);
  EXPECT_EQ(Find<QLineEdit>("txtSourceFile").text(), Q("Source File Name"));
}

// Typed letters move the selection and never reach a file dialog.
TEST_F(RealDialogs, TypeAheadLettersNeverLandInADialog) {
  Start();
  ShowActive();
  QListWidget& list = List("lstSourceFormat");
  list.setFocus();
  int seen = 0;
  WhenFileDialogOpens(watches, seen, [](QFileDialog& dialog) { dialog.reject(); });
  QTest::keyClicks(&list, Q("Tr"));
  QTest::qWait(QApplication::keyboardInputInterval() + 50);
  EXPECT_EQ(seen, 0);
  EXPECT_EQ(list.currentRow(), 5);  // "Trimble Coords.log File  (Trimble PN)"
  QTest::keyClicks(&list, Q("M"));
  QTest::qWait(QApplication::keyboardInputInterval() + 50);
  EXPECT_EQ(seen, 0);
  EXPECT_EQ(list.currentRow(), 11);  // "Maptech Export File (*.MXF)"
  EXPECT_EQ(Find<QLineEdit>("txtSourceFile").text(), Q("Source File Name"));
  EXPECT_FALSE(Button("cmdExecute").isEnabled());
}

// Arrow keys only move the selection; Enter or Space on a file row, a
// click, or Browse opens the dialog, and Browse keeps the format.
TEST_F(Desktop, ArrowKeysMoveTheSelectionAndEnterSpaceOrBrowseOpenTheDialog) {
  Start();
  QListWidget& list = List("lstTargetFormat");
  QLineEdit& box = Find<QLineEdit>("txtTargetFile");
  list.setFocus();
  QTest::keyClick(&list, Qt::Key_Down);
  EXPECT_EQ(list.currentRow(), 1);
  EXPECT_TRUE(dialogs.FileDialogs.empty());
  EXPECT_EQ(box.text(), Q("Target File Name"));
  EXPECT_FALSE(Button("cmdExecute").isEnabled());
  EXPECT_TRUE(Button("cmdBrowseTarget").isEnabled());
  EXPECT_FALSE(Button("cmdBrowseSource").isEnabled());

  dialogs.FileNames = {"/data/first.csv"};
  QTest::keyClick(&list, Qt::Key_Space);
  ASSERT_EQ(dialogs.FileDialogs.size(), 1u);
  EXPECT_EQ(dialogs.FileDialogs[0].Title, "Converted Coordinate Output file");
  EXPECT_EQ(box.text(), Q("/data/first.csv"));
  EXPECT_TRUE(Button("cmdExecute").isEnabled());

  // The chosen row again: Browse, whose cancelling keeps format and file.
  QTest::keyClick(&list, Qt::Key_Space);
  ASSERT_EQ(dialogs.FileDialogs.size(), 2u);
  EXPECT_EQ(dialogs.FileDialogs[1].Initial, "/data/first.csv");
  EXPECT_EQ(list.currentRow(), 1);
  EXPECT_EQ(box.text(), Q("/data/first.csv"));

  dialogs.FileNames = {"/data/second.txt"};
  Button("cmdBrowseTarget").click();
  EXPECT_EQ(dialogs.FileDialogs.size(), 3u);
  EXPECT_EQ(list.currentRow(), 1);
  EXPECT_EQ(box.text(), Q("/data/second.txt"));
  EXPECT_TRUE(Button("cmdExecute").isEnabled());

  // Down: another format waits for its file; Enter opens its dialog, and
  // cancelling that leaves no format, as a click would.
  QTest::keyClick(&list, Qt::Key_Down);
  EXPECT_EQ(list.currentRow(), 2);
  EXPECT_EQ(dialogs.FileDialogs.size(), 3u);
  EXPECT_EQ(box.text(), Q("Target File Name"));
  EXPECT_FALSE(Button("cmdExecute").isEnabled());
  QTest::keyClick(&list, Qt::Key_Return);
  EXPECT_EQ(dialogs.FileDialogs.size(), 4u);
  EXPECT_EQ(list.currentRow(), -1);
  EXPECT_EQ(box.text(), Q("Target File Name"));
  EXPECT_FALSE(Button("cmdExecute").isEnabled());

  // Home: "Screen only", no file, Convert again.
  QTest::keyClick(&list, Qt::Key_Home);
  EXPECT_EQ(list.currentRow(), 0);
  EXPECT_EQ(box.text(), Q(""));
  EXPECT_FALSE(Button("cmdBrowseTarget").isEnabled());
  EXPECT_TRUE(Button("cmdExecute").isEnabled());
  EXPECT_EQ(dialogs.FileDialogs.size(), 4u);
}

// A click on a file row opens its dialog when the button is released.
TEST_F(Desktop, AClickOnAFileRowOpensItsDialog) {
  Start();
  QListWidget& list = List("lstSourceFormat");
  dialogs.FileNames = {"/data/in.csv"};
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                    list.visualItemRect(list.item(1)).center());
  ASSERT_EQ(dialogs.FileDialogs.size(), 1u);
  EXPECT_EQ(dialogs.FileDialogs[0].Title, "Source Coordinate Input file");
  EXPECT_EQ(list.currentRow(), 1);
  EXPECT_EQ(Find<QLineEdit>("txtSourceFile").text(), Q("/data/in.csv"));
}

}  // namespace
}  // namespace ostrel::testing
