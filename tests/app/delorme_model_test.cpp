/*
 * Tests the DeLorme symbol dialog model, which opens on preset rows and a symbol text and answers
 * with the chosen symbol only after Continue succeeds. The symbol comes from whichever was set
 * last, the picked row or the typed number. The typed text is rounded and then refused with one
 * "Data entry error" box unless it gives 1 to 56.
 */
#include "app/delorme_model.h"

#include <gtest/gtest.h>

#include "recording_ui.h"

namespace ostrel {
namespace {

// The presets of the first showing in a run: DelormeIdx 4, size and colour 1.
const DelormeSymbology FirstShowing{true, 4, 4, 1, 1};

TEST(DelormeDialog, PresetsSelectTheRowsAndFillTheSymbol) {
  RecordingUi ui;
  DelormeModel dialog(FirstShowing, ui);
  EXPECT_FALSE(dialog.Answer().accepted);
  EXPECT_EQ(dialog.SymbolRow(), 4);
  EXPECT_EQ(DelormeModel::SymbolRows[4].Text, "Circle");
  // The Circle row fills the symbol text with "12", and Continue turns that text into the answer's
  // number.
  EXPECT_EQ(dialog.Symbol, "12");
  EXPECT_EQ(dialog.SizeRow, 1);
  EXPECT_EQ(dialog.ColorRow, 1);
  ASSERT_TRUE(dialog.Continue());
  const DelormeSymbology& answer = dialog.Answer();
  EXPECT_TRUE(answer.accepted);
  EXPECT_EQ(answer.symbol, 12);
  EXPECT_EQ(answer.symbolRow, 4);
  EXPECT_EQ(answer.sizeRow, 1);
  EXPECT_EQ(answer.colorRow, 1);
}

TEST(DelormeDialog, TheLastOfRowAndTypedNumberWins) {
  RecordingUi ui;
  DelormeModel typedLast(FirstShowing, ui);
  // Picking row 7 fills the symbol text for Square; typing afterwards overwrites it, so 23 is
  // answered.
  typedLast.SelectSymbolRow(7);  // Square
  typedLast.Symbol = "23";
  ASSERT_TRUE(typedLast.Continue());
  EXPECT_EQ(typedLast.Answer().symbol, 23);
  EXPECT_EQ(typedLast.Answer().symbolRow, 7);

  DelormeModel chosenLast(FirstShowing, ui);
  chosenLast.Symbol = "23";
  // Here the row is picked after typing, so its own number, 46, replaces the typed "23".
  chosenLast.SelectSymbolRow(7);
  ASSERT_TRUE(chosenLast.Continue());
  EXPECT_EQ(chosenLast.Answer().symbol, 46);
}

TEST(DelormeDialog, SymbolTexts) {
  const struct {
    const char* text;
    int symbol;  // 0: refused
  } cases[] = {
      {"12.5", 12}, {"13.5", 14}, {" 56 ", 56}, {"1", 1},
      {"0.5", 0},   {"0.6", 1},   {"56.5", 56}, {"56.6", 0},
      {"57", 0},    {"0", 0},     {"-3", 0},    {"", 0},
      {"Star", 0},  {"12a", 0},   {"1e9", 0},   {"99999999999999999999", 0},
  };
  for (const auto& c : cases) {
    RecordingUi ui;
    DelormeModel dialog(FirstShowing, ui);
    dialog.Symbol = c.text;
    // Continue reports success exactly when the text is accepted, and a refusal leaves the answer
    // unaccepted.
    EXPECT_EQ(dialog.Continue(), c.symbol != 0) << c.text;
    if (c.symbol != 0) {
      EXPECT_EQ(dialog.Answer().symbol, c.symbol) << c.text;
      EXPECT_TRUE(ui.Messages.empty());
      continue;
    }
    EXPECT_FALSE(dialog.Answer().accepted) << c.text;
    ASSERT_EQ(ui.Messages.size(), 1U) << c.text;
    EXPECT_EQ(ui.Messages[0].Text, "Please enter a DeLorme symbol number from 1 to 56");
    EXPECT_EQ(ui.Messages[0].Title, "Data entry error");
  }
}

TEST(DelormeDialog, BackGivesUp) {
  RecordingUi ui;
  DelormeModel dialog(FirstShowing, ui);
  // Back discards the row change: the answer is not accepted and keeps the preset row 4.
  dialog.SelectSymbolRow(7);
  dialog.Back();
  EXPECT_FALSE(dialog.Answer().accepted);
  EXPECT_EQ(dialog.Answer().symbolRow, 4);
}

}  // namespace
}  // namespace ostrel
