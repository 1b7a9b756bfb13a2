/*
 * Drives the DeLorme label symbology dialog through its named controls, with a ScriptedUi standing
 * in for message boxes. It checks the presets shown for one starting symbology, the answer handed
 * back after choosing and typing, the refusal of symbol numbers outside 1 to 56, and that Back or
 * closing the window leaves the answer unaccepted. Each case builds its own ScriptedUi and dialog,
 * so messages and answers never carry over between cases.
 */
#include "gui/delorme_dialog.h"

#include <QComboBox>

#include "window_test_helpers.h"

namespace ostrel {
namespace {

using testing::Click;
using testing::Control;
using testing::FocusName;
using testing::ScriptedUi;
using testing::ShowActive;
using testing::Type;

// The starting symbology every test opens with; OpensWithThePresets shows it appearing as Circle,
// symbol 12, Small and Red.
const DelormeSymbology FirstShowing{true, 4, 4, 1, 1};

// Moves a list down by `rows` with the arrow key, as the user would.
void StepDown(QWidget* dialog, const char* list, int rows) {
  QComboBox* combo = Control<QComboBox>(dialog, list);
  // Each Down press moves the combo's current row one step, as a keyboard user would, so the
  // dialog sees the same change signals as from the user.
  for (int i = 0; i < rows; ++i) QTest::keyClick(combo, Qt::Key_Down);
}

TEST(DelormeDialogWindow, OpensWithThePresets) {
  ScriptedUi ui;
  DelormeDialog dialog(FirstShowing, ui);
  EXPECT_EQ(dialog.windowTitle(), "Label Symbology for DeLorme Input File");
  EXPECT_EQ(Control<QComboBox>(&dialog, "Combo1")->currentText(), "Circle");
  EXPECT_EQ(Control<QComboBox>(&dialog, "Combo1")->count(), 11);
  EXPECT_EQ(Control<QLineEdit>(&dialog, "Symbol")->text(), "12");
  EXPECT_EQ(Control<QComboBox>(&dialog, "Combo2")->currentText(), "Small");
  EXPECT_EQ(Control<QComboBox>(&dialog, "Combo3")->currentText(), "Red");
  EXPECT_EQ(Control<QLineEdit>(&dialog, "Symbol")->toolTip(),
            "Enter any legal DeLorme symbol number (1 - 56)");
  EXPECT_TRUE(Control<QPushButton>(&dialog, "cmdContinue")->isDefault());
  EXPECT_EQ(Control<QPushButton>(&dialog, "cmdCancel")->text(), "&Back");
}

TEST(DelormeDialogWindow, ChoosingAndTyping) {
  // The expected symbol depends on order: typing 23 after choosing Square keeps 23, while choosing
  // Square after typing 23 gives 46, so choosing a shape changes an already typed number. The
  // fractions show the rounding: 12.5 gives 12 and 13.5 gives 14.
  const struct {
    bool typeFirst;
    const char* typed;
    int sym, idx;
  } cases[] = {
      {false, "23", 23, 7},  // Square chosen, then 23 typed
      {true, "23", 46, 7},   // 23 typed, then Square chosen
      {false, "12.5", 12, 7},
      {false, "13.5", 14, 7},
  };
  for (const auto& c : cases) {
    ScriptedUi ui;
    DelormeDialog dialog(FirstShowing, ui);
    ShowActive(&dialog);
    if (c.typeFirst) Type(&dialog, "Symbol", c.typed);
    // Every case expects symbolRow 7 after these three steps, whatever was typed.
    StepDown(&dialog, "Combo1", 3);
    if (!c.typeFirst) Type(&dialog, "Symbol", c.typed);
    // Two steps on size and one on color give the sizeRow 3 and colorRow 2 checked below.
    StepDown(&dialog, "Combo2", 2);
    StepDown(&dialog, "Combo3", 1);
    Click(&dialog, "cmdContinue");
    // The typed text is added to any failure message so the failing case can be told apart.
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.typed;
    const DelormeSymbology& answer = dialog.Answer();
    EXPECT_TRUE(answer.accepted);
    EXPECT_EQ(answer.symbol, c.sym) << c.typed;
    EXPECT_EQ(answer.symbolRow, c.idx);
    EXPECT_EQ(answer.sizeRow, 3);
    EXPECT_EQ(answer.colorRow, 2);
  }
}

TEST(DelormeDialogWindow, RefusesASymbolOutsideTheList) {
  // An empty box, one past the top of the range and text with no number must all give the same
  // single message.
  for (const char* typed : {"", "57", "Star"}) {
    ScriptedUi ui;
    DelormeDialog dialog(FirstShowing, ui);
    ShowActive(&dialog);
    Type(&dialog, "Symbol", typed);
    Click(&dialog, "cmdContinue");
    // A refused Continue keeps the dialog open and returns the focus to the Symbol box for
    // correcting.
    EXPECT_TRUE(dialog.isVisible()) << typed;
    ASSERT_EQ(ui.Messages.size(), 1U) << typed;
    EXPECT_EQ(ui.Messages[0].Text, "Please enter a DeLorme symbol number from 1 to 56");
    EXPECT_EQ(FocusName(), "Symbol");
    EXPECT_FALSE(dialog.Answer().accepted);
  }
}

TEST(DelormeDialogWindow, BackAndTheTitleBarGiveUp) {
  // Back and the window's own close must both hide the dialog and leave the answer not accepted.
  for (const bool titleBar : {false, true}) {
    ScriptedUi ui;
    DelormeDialog dialog(FirstShowing, ui);
    ShowActive(&dialog);
    if (titleBar) {
      dialog.close();
    } else {
      Click(&dialog, "cmdCancel");
    }
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.Answer().accepted);
  }
}

}  // namespace
}  // namespace ostrel
