/*
 * Drives the user-defined zone dialog with real clicks and typing, against a scripted UI that
 * records each message it is asked to show. The dialog opens blank even when given an earlier
 * answer, checks its fields in a fixed order, and reports only the first problem, focusing the
 * control to mend. Continue turns the entries into an answer. Back, Escape and closing the window
 * all return Back with the earlier answer unchanged.
 */
#include "gui/user_zone_dialog.h"

#include <QListWidget>

#include "window_test_helpers.h"

namespace ostrel {
namespace {

using testing::Click;
using testing::Control;
using testing::FocusName;
using testing::ScriptedUi;
using testing::ShowActive;
using testing::Type;

// The give-up test expects exactly these values back: zone 'C', Y 100, X 200.
const UserDefinedZoneAnswer Earlier{false, "Pine Lake", 'C', 100, 200, 0.9999};

// Clicks the centre of the row through the viewport, so the selection comes from a real mouse
// press.
void ChooseRow(QWidget* dialog, int row) {
  QListWidget* list = Control<QListWidget>(dialog, "lstStatePlane");
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(row)).center());
}

TEST(UserZoneDialogWindow, OpensEmptyWithTheControlsOfTheDialog) {
  ScriptedUi ui;
  UserZoneDialog dialog(Earlier, ui);
  EXPECT_EQ(dialog.windowTitle(), "NAD27 User Defined Project Zone Parameters");
  QListWidget* list = Control<QListWidget>(&dialog, "lstStatePlane");
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(1)->text(), "Central State Plane");
  EXPECT_TRUE(list->selectedItems().isEmpty());
  EXPECT_EQ(list->toolTip(), "Select a State Plane Zone");
  for (const char* box : {"txtProjZoneName", "txtYConst", "txtXConst", "txtCombFact"}) {
    EXPECT_TRUE(Control<QLineEdit>(&dialog, box)->text().isEmpty()) << box;
  }
  EXPECT_EQ(Control<QLineEdit>(&dialog, "txtProjZoneName")->toolTip(),
            "Project Zone Name - Optional");
  QPushButton* next = Control<QPushButton>(&dialog, "cmdContinue");
  EXPECT_TRUE(next->isDefault());
  EXPECT_EQ(next->toolTip(), "Continue conversions using entered parameters");
  EXPECT_EQ(Control<QPushButton>(&dialog, "cmdReturn")->text(), "&Back");
}

TEST(UserZoneDialogWindow, ChecksInOrderAndFocusesTheControlToMend) {
  // Each case leaves one thing wrong with everything before it valid, so the message seen is the
  // first check that fails; row -1 means no zone is chosen.
  const struct {
    int row;
    const char* y;
    const char* x;
    const char* factor;
    const char* text;
    const char* focus;
  } cases[] = {
      {-1, "", "", "", "Please choose a state plane zone", "lstStatePlane"},
      {0, "", "1", "1", "Please enter a Y Constant", "txtYConst"},
      {0, "1", "", "1", "Please enter an X Constant", "txtXConst"},
      {0, "1", "1", "", "Please enter a Combined Factor", "txtCombFact"},
      {0, "1", "1", "0", "Please enter a Combined Factor other than 0", "txtCombFact"},
  };
  for (const auto& c : cases) {
    ScriptedUi ui;
    UserZoneDialog dialog({}, ui);
    ShowActive(&dialog);
    if (c.row >= 0) ChooseRow(&dialog, c.row);
    Type(&dialog, "txtYConst", c.y);
    Type(&dialog, "txtXConst", c.x);
    Type(&dialog, "txtCombFact", c.factor);
    Click(&dialog, "cmdContinue");
    EXPECT_TRUE(dialog.isVisible()) << c.text;
    // Exactly one message is shown per refused Continue, and the dialog stays open.
    ASSERT_EQ(ui.Messages.size(), 1U) << c.text;
    EXPECT_EQ(ui.Messages[0].Text, c.text);
    EXPECT_EQ(FocusName(), c.focus) << c.text;
  }
}

TEST(UserZoneDialogWindow, ContinueTakesTheEntry) {
  ScriptedUi ui;
  UserZoneDialog dialog(Earlier, ui);
  ShowActive(&dialog);
  // The name is trimmed, row 2 gives 'S', a Y of only spaces passes the emptiness check but reads
  // as 0, and "1,000" reads as 1.
  Type(&dialog, "txtProjZoneName", "  Bear Creek ");
  ChooseRow(&dialog, 2);
  Type(&dialog, "txtYConst", "   ");
  Type(&dialog, "txtXConst", "1,000");
  Type(&dialog, "txtCombFact", "0.99995");
  Click(&dialog, "cmdContinue");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  const UserDefinedZoneAnswer& answer = dialog.Answer();
  EXPECT_FALSE(answer.Back);
  EXPECT_EQ(answer.ProjZoneName, "Bear Creek");
  EXPECT_EQ(answer.StatePlane, 'S');
  EXPECT_EQ(answer.YConst, 0);
  EXPECT_EQ(answer.XConst, 1);
  EXPECT_EQ(answer.CombFact, 0.99995);
}

TEST(UserZoneDialogWindow, BackEscapeAndTheTitleBarGiveUp) {
  // 0 presses Back, 1 presses Escape, 2 closes the window.
  for (const int how : {0, 1, 2}) {
    ScriptedUi ui;
    UserZoneDialog dialog(Earlier, ui);
    ShowActive(&dialog);
    ChooseRow(&dialog, 0);
    Type(&dialog, "txtYConst", "5");
    if (how == 0) Click(&dialog, "cmdReturn");
    if (how == 1) QTest::keyClick(&dialog, Qt::Key_Escape);
    if (how == 2) dialog.close();
    EXPECT_FALSE(dialog.isVisible()) << how;
    // Although row 0 was chosen and "5" typed, the answer keeps the earlier zone and Y constant.
    EXPECT_TRUE(dialog.Answer().Back) << how;
    EXPECT_EQ(dialog.Answer().StatePlane, 'C') << how;
    EXPECT_EQ(dialog.Answer().YConst, 100) << how;
  }
}

}  // namespace
}  // namespace ostrel
