/*
 * Checks that the headless Ui writes each message as title, colon and text to its stream and
 * records it. Questions and dialogs take scripted answers first and otherwise give up.
 */
#include "session/headless_ui.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ostrel {
namespace {

TEST(HeadlessUi, WritesEachMessageBoxAsTitleAndTextWithItsLineBreaks) {
  std::ostringstream err;
  HeadlessUi ui(err);
  EXPECT_EQ(ui.ShowMessage("first\r\nsecond", "Warning", MessageIcon::Information),
            MessageAnswer::Ok);
  EXPECT_EQ(ui.ShowMessage("Output File Written", "Finished", MessageIcon::Information),
            MessageAnswer::Ok);
  // The text's own CRLF is kept, and a single newline ends each message.
  EXPECT_EQ(err.str(), "Warning: first\r\nsecond\nFinished: Output File Written\n");
  ASSERT_EQ(ui.Messages.size(), 2u);
  EXPECT_EQ(ui.Messages[0].Icon, MessageIcon::Information);
}

TEST(HeadlessUi, QuestionsAndDialogsFollowTheScriptAndGiveUpWithoutOne) {
  std::ostringstream err;
  HeadlessUi ui(err);
  ui.Answers = {MessageAnswer::Yes};
  EXPECT_EQ(ui.ShowMessage("Go on?", "Warning", MessageIcon::None, MessageButtons::YesNo),
            MessageAnswer::Yes);
  // Once the one scripted Yes is used up, the next YesNo question falls back to No and the
  // OkCancel one to Cancel.
  EXPECT_EQ(ui.ShowMessage("Go on?", "Warning", MessageIcon::None, MessageButtons::YesNo),
            MessageAnswer::No);
  EXPECT_EQ(ui.ShowMessage("Go on?", "Question", MessageIcon::Warning, MessageButtons::OkCancel),
            MessageAnswer::Cancel);

  ui.UtilityAnswers = {{false, 2}};
  DelimitedUtilityChoice accepted = ui.ShowDelimitedFormatUtility('I');
  EXPECT_FALSE(accepted.wasCanceled);
  EXPECT_EQ(accepted.FormatIndex, 2);
  EXPECT_TRUE(ui.ShowDelimitedFormatUtility('O').wasCanceled);
  EXPECT_EQ(ui.UtilityModes, (std::vector<char>{'I', 'O'}));

  EXPECT_EQ(ui.ShowKeyboardEntry().Done, 1);
  EXPECT_TRUE(ui.ShowUserDefinedZoneDialog({}).Back);
  // An unscripted Delorme dialog returns Done 1 and keeps the symbol index it was given.
  DelormeSymbology kept = ui.ShowDelormeDialog({0, 12, 4, 2, 1});
  EXPECT_EQ(kept.Done, 1);
  EXPECT_EQ(kept.Idx, 4);
  EXPECT_FALSE(ui.ShowOpenFileDialog("Open", "*.*", "").has_value());
  EXPECT_EQ(ui.ShowGeodeticsDumpDialog({}).Done, 1);
  EXPECT_EQ(ui.GeodeticsDumpDialogShown, 1);
}

}  // namespace
}  // namespace ostrel
