/*
 * Checks how Esc and Enter act in the main window. Esc closes only an open drop-down, a menu or
 * the help window, and Enter in a filter box or an open drop-down makes a choice without starting
 * a conversion. The fixture shows the main window active and watches for the keyboard input window
 * that any started job opens. The watch closes that window and counts it, so jobsStarted tells
 * whether a key started a job.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QtTest/QTest>

#include "desktop_fixture.h"
#include "window_test_helpers.h"

namespace ostrel::testing {
namespace {

// The main window with the keyboard job ready: a job that starts shows the
// keyboard window, which the watch notes and closes.
class MainWindowKeys : public Desktop {
 public:
  // The window is made active before the tests send keys, and the watch is set before any key
  // could start a job.
  void SetUp() override {
    Start();
    ShowActive(ui.Window());
    WatchForJob();
  }

  // Sets itself again from inside its own callback, so a second job is caught as well as the
  // first.
  void WatchForJob() {
    WhenModalOpens(watches, QStringLiteral("frmOstrelInput"), [this](QWidget& window) {
      ++jobsStarted;
      window.close();
      WatchForJob();
    });
  }

  // List items hold a name followed by a tab, so the tab keeps a name from matching a longer name
  // with the same start. Returns -1 when no row matches.
  int RowStarting(const char* list, const QString& name) {
    QListWidget& l = List(list);
    for (int row = 0; row < l.count(); ++row) {
      if (l.item(row)->text().startsWith(name + QLatin1Char('\t'))) return row;
    }
    return -1;
  }

  int jobsStarted = 0;
};

TEST_F(MainWindowKeys, EscClosesOnlyAnOpenListOrMenuAndNeverTheProgram) {
  for (const char* name : {"lstLLFormat", "lstAccuracy"}) {
    auto& dropDown = Find<QComboBox>(name);
    ASSERT_TRUE(dropDown.isVisible()) << name;
    const int before = dropDown.currentIndex();
    dropDown.setFocus();
    dropDown.showPopup();
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << name;
    // The key goes to the popup's view, where the open list takes it; the choice made before must
    // stay.
    QTest::keyClick(dropDown.view(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << name;
    EXPECT_EQ(dropDown.currentIndex(), before) << name;
    EXPECT_TRUE(ui.Window()->isVisible()) << name;
  }

  QMenu* file = ui.Window()->menuBar()->actions().first()->menu();
  file->popup(ui.Window()->mapToGlobal(QPoint(10, 10)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
  QTest::keyClick(file, Qt::Key_Escape);
  EXPECT_FALSE(file->isVisible());
  EXPECT_TRUE(ui.Window()->isVisible());

  // In the main window itself, on the window and on a control, Esc does nothing.
  QTest::keyClick(ui.Window(), Qt::Key_Escape);
  QTest::keyClick(&List("lstInProj"), Qt::Key_Escape);
  EXPECT_TRUE(ui.Window()->isVisible());

  // F1, Esc (closes the help) and Esc again.
  ui.Window()->findChild<QAction*>(QStringLiteral("mnuHelp"))->trigger();
  // QPointer turns null if Esc deletes the help window, and the check below allows that as well as
  // a hidden window.
  QPointer<QWidget> help;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QLatin1String("helpWindow") && window->isVisible()) help = window;
  }
  ASSERT_NE(help, nullptr);
  ShowActive(help);
  QTest::keyClick(help, Qt::Key_Escape);
  EXPECT_TRUE(help.isNull() || !help->isVisible());
  ShowActive(ui.Window());
  QTest::keyClick(ui.Window(), Qt::Key_Escape);
  EXPECT_TRUE(ui.Window()->isVisible());
  EXPECT_EQ(jobsStarted, 0);
}

// A chosen system the filter hides is no longer chosen; Enter in the filter
// box chooses the first system shown (none when none is) and starts no job.
TEST_F(MainWindowKeys, EnterInAFilterBoxChoosesTheFirstSystemShown) {
  for (const auto& [listName, boxName] :
       {std::pair{"lstInProj", "txtInProjFilter"}, std::pair{"lstOutProj", "txtOutProjFilter"}}) {
    SCOPED_TRACE(listName);
    QListWidget& list = List(listName);
    auto& box = Find<QLineEdit>(boxName);
    const int harlow = RowStarting(listName, QStringLiteral("Harlow County"));
    ASSERT_GE(harlow, 0);
    list.setCurrentRow(harlow);
    ASSERT_TRUE(Button("cmdExecute").isEnabled());

    box.setFocus();
    // Typing bell hides Harlow County, which loses the choice and disables Convert until Enter
    // picks a row.
    QTest::keyClicks(&box, QStringLiteral("bell"));
    EXPECT_EQ(list.currentRow(), -1);
    EXPECT_FALSE(Button("cmdExecute").isEnabled());
    QTest::keyClick(&box, Qt::Key_Return);
    ASSERT_GE(list.currentRow(), 0);
    EXPECT_FALSE(list.isRowHidden(list.currentRow()));
    // Every row above the chosen one is hidden, so the chosen row is the first one shown.
    for (int row = 0; row < list.currentRow(); ++row) EXPECT_TRUE(list.isRowHidden(row));
    EXPECT_TRUE(list.currentItem()->text().startsWith(QStringLiteral("Bellweather")));
    EXPECT_TRUE(Button("cmdExecute").isEnabled());
    EXPECT_EQ(FocusName(), QLatin1String(boxName));

    // The box now holds bellzzz, which hides every row, so Enter on the keypad chooses nothing.
    QTest::keyClicks(&box, QStringLiteral("zzz"));
    QTest::keyClick(&box, Qt::Key_Enter);
    EXPECT_EQ(list.currentRow(), -1);
    EXPECT_EQ(jobsStarted, 0);
    box.clear();
    // Restores the start-up rows, 0 for the input list and 1 for the output list, before the other
    // list is tried.
    list.setCurrentRow(listName == std::string("lstInProj") ? 0 : 1);
  }
  // Convert says what it converts into.
  List("lstOutProj").setCurrentRow(RowStarting("lstOutProj", QStringLiteral("Harlow County")));
  EXPECT_EQ(Find<QLabel>("lblConvertsInto").text(), QStringLiteral("Into: Harlow County, NAD83"));
  // Enter that no control takes still presses Convert.
  QTest::keyClick(ui.Window(), Qt::Key_Return);
  // The watch's count shows that Return on the window started exactly one job through the default
  // button.
  EXPECT_EQ(jobsStarted, 1);
}

TEST_F(MainWindowKeys, EnterInAnOpenDropDownOnlyChoosesTheItem) {
  for (const char* name : {"lstLLFormat", "lstAccuracy"}) {
    auto& dropDown = Find<QComboBox>(name);
    const int before = dropDown.currentIndex();
    dropDown.setFocus();
    dropDown.showPopup();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << name;
    // Moves down unless the list is at its last item, then up, so Return always commits a
    // different index.
    QTest::keyClick(dropDown.view(), before + 1 < dropDown.count() ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(dropDown.view(), Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << name;
    EXPECT_NE(dropDown.currentIndex(), before) << name;
    EXPECT_EQ(jobsStarted, 0) << name;
  }
}

}  // namespace
}  // namespace ostrel::testing
