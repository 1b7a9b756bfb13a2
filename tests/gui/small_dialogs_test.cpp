// The waypoint NAME source, default point numbering and About windows.
#include <QLabel>
#include <QRadioButton>

#include "gui/about_window.h"
#include "gui/point_numbering_dialog.h"
#include "gui/waypoint_name_dialog.h"
#include "window_test_helpers.h"

namespace ostrel {
namespace {

using testing::Click;
using testing::Control;
using testing::FocusName;
using testing::ScriptedUi;
using testing::ShowActive;
using testing::Type;

// The dialog opens with the radio button for the stored source checked; Continue returns the code
// of the button the user picked, here "ST".
TEST(WaypointNameWindow, OpensOnTheStoredSourceAndAnswersTheChosenOne) {
  WaypointNameDialog dialog("PD");
  EXPECT_EQ(dialog.windowTitle(), "Text For Waypoints File NAME Field");
  EXPECT_TRUE(Control<QRadioButton>(&dialog, "optUsePD")->isChecked());
  EXPECT_FALSE(Control<QRadioButton>(&dialog, "optUsePN")->isChecked());
  EXPECT_EQ(Control<QRadioButton>(&dialog, "optUseST")->text(), "Use Point Stationing");
  EXPECT_TRUE(Control<QPushButton>(&dialog, "btnContinue")->isDefault());
  ShowActive(&dialog);
  QTest::mouseClick(Control<QRadioButton>(&dialog, "optUseST"), Qt::LeftButton);
  Click(&dialog, "btnContinue");
  EXPECT_TRUE(dialog.Answer().accepted);
  EXPECT_EQ(dialog.Answer().source, "ST");
}

// Cancel closes the dialog unaccepted and keeps the stored source, even though another option was
// clicked.
TEST(WaypointNameWindow, CancelKeepsTheSource) {
  WaypointNameDialog dialog("PD");
  ShowActive(&dialog);
  QTest::mouseClick(Control<QRadioButton>(&dialog, "optUsePN"), Qt::LeftButton);
  Click(&dialog, "btnCancel");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(dialog.Answer().accepted);
  EXPECT_EQ(dialog.Answer().source, "PD");
}

// The dialog shows the next number and increment it was given. Continue returns what was typed.
TEST(PointNumberingWindow, OpensWithTheNumbersAndTakesTheTypedOnes) {
  ScriptedUi ui;
  PointNumberingDialog dialog({0, 1000, 1}, ui);
  EXPECT_EQ(dialog.windowTitle(), "  Default Point Numbering Setup");
  EXPECT_EQ(Control<QLineEdit>(&dialog, "defPN")->text(), "1000");
  EXPECT_EQ(Control<QLineEdit>(&dialog, "defPInc")->text(), "1");
  EXPECT_EQ(Control<QLineEdit>(&dialog, "defPN")->maxLength(), 8);
  EXPECT_EQ(Control<QPushButton>(&dialog, "cmdContinue")->toolTip(), "Change defaults as entered");
  ShowActive(&dialog);
  // The field takes at most eight characters, so the typed text becomes 12345678.
  Type(&dialog, "defPN", "123456789");  // the ninth character is not taken
  Type(&dialog, "defPInc", "-2.5");
  Click(&dialog, "cmdContinue");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(dialog.Answer().accepted);
  EXPECT_EQ(dialog.Answer().next, 12345678);
  // A fractional increment is taken as a whole number: -2.5 gives -2.
  EXPECT_EQ(dialog.Answer().increment, -2);
}

// A stored number longer than the eight characters a user can type is still shown and returned
// whole.
TEST(PointNumberingWindow, ShowsALongerStoredNumberWhole) {
  ScriptedUi ui;
  PointNumberingDialog dialog({0, 2100000000, 1}, ui);
  EXPECT_EQ(Control<QLineEdit>(&dialog, "defPN")->text(), "2100000000");
  ShowActive(&dialog);
  Click(&dialog, "cmdContinue");
  EXPECT_EQ(dialog.Answer().next, 2100000000);
}

// An increment that does not fit in 32 bits is refused. The dialog stays open, shows one "Data
// entry error" message and puts focus back on the field.
TEST(PointNumberingWindow, RefusesAnExponentBeyondThirtyTwoBits) {
  ScriptedUi ui;
  PointNumberingDialog dialog({0, 7, 2}, ui);
  ShowActive(&dialog);
  Type(&dialog, "defPInc", "1E99");
  Click(&dialog, "cmdContinue");
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(ui.Messages.size(), 1U);
  EXPECT_EQ(ui.Messages[0].Title, "Data entry error");
  EXPECT_EQ(FocusName(), "defPInc");
  // Return closes the dialog unaccepted, so the stored increment of 2 comes back unchanged.
  Click(&dialog, "cmdReturn");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(dialog.Answer().accepted);
  EXPECT_EQ(dialog.Answer().increment, 2);
}

TEST(AboutWindowTest, ShowsTitleVersionAndDescription) {
  // The version parts are joined with dots, and the date text given follows after five spaces.
  AboutWindow window(AboutModel({3, 1, 4}, "December 16, 2026"));
  EXPECT_EQ(window.windowTitle(), "About Ostrel");
  QLabel* title = Control<QLabel>(&window, "lblTitle");
  EXPECT_EQ(title->text(), "Ostrel");
  EXPECT_TRUE(title->font().bold());
  EXPECT_EQ(Control<QLabel>(&window, "lblVersion")->text(), "Version 3.1.4     December 16, 2026");
  EXPECT_TRUE(
      Control<QLabel>(&window, "lblDescription")
          ->text()
          .startsWith("Ostrel performs conversions of coordinates between mapping projections"));
  EXPECT_FALSE(Control<QLabel>(&window, "picIcon")->pixmap().isNull());
  QPushButton* ok = Control<QPushButton>(&window, "cmdOK");
  EXPECT_TRUE(ok->isDefault());
  EXPECT_EQ(ok->toolTip(), "Click OK to return to Ostrel");
  ShowActive(&window);
  // Escape closes the window.
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace ostrel
