/*
 * Checks that the standard-error Ui writes each message as title, colon and text, answers every
 * question negatively and gives up every dialog. It also checks that the tests' ScriptedUi answers
 * from its queues before falling back to those same answers.
 */
#include "session/standard_error_ui.h"

#include <gtest/gtest.h>

#include <sstream>

#include "../scripted_ui.h"

namespace ostrel {
namespace {

TEST(StandardErrorUi, WritesEachMessageBoxAsTitleAndTextWithItsLineBreaks) {
  std::ostringstream err;
  StandardErrorUi ui(err);
  EXPECT_EQ(ui.ShowMessage({"Warning", "first\r\nsecond", MessageIcon::Information}),
            MessageAnswer::Ok);
  EXPECT_EQ(ui.ShowMessage({"Finished", "Output File Written", MessageIcon::Information}),
            MessageAnswer::Ok);
  // Both boxes go to the one stream in call order, and the CRLF inside the text passes through
  // untouched.
  EXPECT_EQ(err.str(), "Warning: first\r\nsecond\nFinished: Output File Written\n");
}

TEST(StandardErrorUi, AnswersNoAndGivesUpEveryDialog) {
  std::ostringstream err;
  StandardErrorUi ui(err);
  EXPECT_EQ(ui.ShowMessage({"Warning", "Go on?", MessageIcon::None}, MessageButtons::YesNo),
            MessageAnswer::No);
  EXPECT_EQ(ui.ShowMessage({"Question", "Go on?", MessageIcon::Warning}, MessageButtons::OkCancel),
            MessageAnswer::Cancel);
  EXPECT_FALSE(ui.ShowDelimitedFormatUtility('O').accepted);
  EXPECT_FALSE(ui.ShowKeyboardEntry().accepted);
  EXPECT_TRUE(ui.ShowUserDefinedZoneDialog({}).Back);
  DelormeSymbology kept = ui.ShowDelormeDialog({true, 12, 4, 2, 1});
  EXPECT_FALSE(kept.accepted);
  // A given-up Delorme dialog still returns the symbol row it was given.
  EXPECT_EQ(kept.symbolRow, 4);
  EXPECT_FALSE(ui.ShowDefaultPointNumberingDialog({true, 7, 2}).accepted);
  EXPECT_FALSE(ui.ShowOpenFileDialog("Open", "*.*", "").has_value());
  EXPECT_FALSE(ui.ShowSaveFileDialog("Save", "*.*", "").has_value());
  EXPECT_FALSE(ui.ShowGeodeticsDumpDialog({}));
}

// The tests' Ui follows its script and then falls back to the answers above.
TEST(ScriptedUi, FollowsTheScriptThenGivesUp) {
  std::ostringstream err;
  testing::ScriptedUi ui(err);
  ui.Answers = {MessageAnswer::Yes};
  EXPECT_EQ(ui.ShowMessage({"Warning", "Go on?", MessageIcon::None}, MessageButtons::YesNo),
            MessageAnswer::Yes);
  EXPECT_EQ(ui.ShowMessage({"Warning", "Go on?", MessageIcon::None}, MessageButtons::YesNo),
            MessageAnswer::No);
  ASSERT_EQ(ui.Messages.size(), 2u);
  EXPECT_EQ(ui.Messages[0].Buttons, MessageButtons::YesNo);
  // The scripted answer does not stop the message from reaching the stream: both questions were
  // written.
  EXPECT_EQ(err.str(), "Warning: Go on?\nWarning: Go on?\n");

  ui.UtilityAnswers = {{true, 2}};
  DelimitedUtilityChoice accepted = ui.ShowDelimitedFormatUtility('I');
  EXPECT_TRUE(accepted.accepted);
  EXPECT_EQ(accepted.formatIndex, 2);
  EXPECT_FALSE(ui.ShowDelimitedFormatUtility('O').accepted);
  EXPECT_EQ(ui.UtilityModes, (std::vector<char>{'I', 'O'}));
  // Unscripted, the geodetics dialog yields no batch info but is still counted as shown.
  EXPECT_FALSE(ui.ShowGeodeticsDumpDialog({}));
  EXPECT_EQ(ui.GeodeticsDumpDialogShown, 1);
}

}  // namespace
}  // namespace ostrel
