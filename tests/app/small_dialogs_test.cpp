// The waypoint NAME source, default point numbering and About dialogs.
#include <gtest/gtest.h>

#include "app/about_model.h"
#include "app/point_numbering_model.h"
#include "app/waypoint_name_model.h"
#include "recording_ui.h"

namespace ostrel {
namespace {

using Source = WaypointNameModel::Source;

// Each row gives the stored code the dialog opens on, the source it then shows, the source chosen
// next and the code Continue answers. An unknown code such as "XX" and an empty one both open on
// PointNumber.
TEST(WaypointNameDialog, OpensOnTheStoredSourceAndAnswersItsCode) {
  const struct {
    const char* stored;
    Source opened;
    Source chosen;
    const char* answered;
  } cases[] = {
      {"PN", Source::PointNumber, Source::PointStationing, "ST"},
      {"PD", Source::PointDescription, Source::PointDescription, "PD"},
      {"ST", Source::PointStationing, Source::PointNumber, "PN"},
      {"XX", Source::PointNumber, Source::PointDescription, "PD"},
      {"", Source::PointNumber, Source::PointNumber, "PN"},
  };
  for (const auto& c : cases) {
    WaypointNameModel dialog(c.stored);
    EXPECT_EQ(dialog.Selected(), c.opened) << c.stored;
    // Selecting a source is not enough: the answer stays unaccepted until Continue.
    EXPECT_FALSE(dialog.Answer().accepted);
    dialog.Select(c.chosen);
    dialog.Continue();
    EXPECT_TRUE(dialog.Answer().accepted);
    EXPECT_EQ(dialog.Answer().source, c.answered) << c.stored;
  }
}

// Cancel after a new selection keeps the stored code "PD" and leaves the answer unaccepted.
TEST(WaypointNameDialog, CancelLeavesTheSource) {
  WaypointNameModel dialog("PD");
  dialog.Select(Source::PointStationing);
  dialog.Cancel();
  EXPECT_FALSE(dialog.Answer().accepted);
  EXPECT_EQ(dialog.Answer().source, "PD");
}

TEST(PointNumberingDialog, OpensWithTheCurrentNumbers) {
  RecordingUi ui;
  // -2147483647 - 1 is the least int32 written without the literal 2147483648, which does not fit
  // an int and would make the negated value a wider type.
  const PointNumberingModel dialog({0, -2147483647 - 1, -5}, ui);
  EXPECT_EQ(dialog.NextText, "-2147483648");
  EXPECT_EQ(dialog.IncrementText, "-5");
  EXPECT_FALSE(dialog.Answer().accepted);
  // A number longer than a user may type is still shown whole.
  EXPECT_EQ(dialog.MaxLengthOf(PointNumberingModel::Box::Next), 11);
  EXPECT_EQ(dialog.MaxLengthOf(PointNumberingModel::Box::Increment), 8);
}

// A box is read up to the first character that cannot continue a number, and halves round to even.
// "12.5" gives 12, "13.5" gives 14, "-2.5" gives -2, and "15th" gives 15. Blanks inside a number
// are passed over ("1 000" gives 1000), exponents are accepted, and text with no number ("no")
// gives 0.
TEST(PointNumberingDialog, ReadsLeadingNumbersRoundedHalfToEven) {
  const struct {
    const char* next;
    const char* increment;
    std::int32_t nextNumber, incrementNumber;
  } cases[] = {
      {"12.5", "13.5", 12, 14},
      {"no", "0", 0, 0},
      {"1 000", "-5", 1000, -5},
      {"99999999", "-2.5", 99999999, -2},
      {"2.1E9", "-2.1e9", 2100000000, -2100000000},
      {"15th", "+3", 15, 3},
  };
  for (const auto& c : cases) {
    RecordingUi ui;
    PointNumberingModel dialog({0, 1, 1}, ui);
    dialog.NextText = c.next;
    dialog.IncrementText = c.increment;
    ASSERT_TRUE(dialog.Continue()) << c.next;
    EXPECT_TRUE(dialog.Answer().accepted);
    EXPECT_EQ(dialog.Answer().next, c.nextNumber) << c.next;
    EXPECT_EQ(dialog.Answer().increment, c.incrementNumber) << c.increment;
    EXPECT_TRUE(ui.Messages.empty());
  }
}

// A value outside int32, including one too large even for a double ("1E999"), refuses Continue.
// Focus moves to the box that failed, exactly one data entry box is shown, and the answer keeps
// its starting next number 7.
TEST(PointNumberingDialog, RefusesNumbersBeyondThirtyTwoBits) {
  using Box = PointNumberingModel::Box;
  const struct {
    const char* next;
    const char* increment;
    Box focus;
  } cases[] = {
      {"1E99", "1", Box::Next},       {"1", "-1E99", Box::Increment}, {"2.2e9", "1", Box::Next},
      {"1", "1E999", Box::Increment}, {"-1E999", "1", Box::Next},
  };
  for (const auto& c : cases) {
    RecordingUi ui;
    PointNumberingModel dialog({0, 7, 2}, ui);
    dialog.NextText = c.next;
    dialog.IncrementText = c.increment;
    EXPECT_FALSE(dialog.Continue()) << c.next << " " << c.increment;
    EXPECT_EQ(dialog.Focus(), c.focus) << c.next << " " << c.increment;
    ASSERT_EQ(ui.Messages.size(), 1U);
    EXPECT_EQ(ui.Messages[0].Text, "Please enter a whole number from -2147483648 to 2147483647");
    EXPECT_EQ(ui.Messages[0].Title, "Data entry error");
    EXPECT_FALSE(dialog.Answer().accepted);
    EXPECT_EQ(dialog.Answer().next, 7);
  }
}

// Back drops the typed "100", leaves the answer unaccepted and keeps the starting numbers.
TEST(PointNumberingDialog, BackChangesNothing) {
  RecordingUi ui;
  PointNumberingModel dialog({0, 7, 2}, ui);
  dialog.NextText = "100";
  dialog.Back();
  EXPECT_FALSE(dialog.Answer().accepted);
  EXPECT_EQ(dialog.Answer().next, 7);
  EXPECT_EQ(dialog.Answer().increment, 2);
}

// VersionText joins major, minor and patch with dots, then adds five blanks and the date text as
// passed in.
TEST(AboutWindow, Texts) {
  const AboutModel about({2, 10, 3}, "December 16, 2026");
  EXPECT_EQ(about.Caption(), "About Ostrel");
  EXPECT_EQ(about.VersionText(), "Version 2.10.3     December 16, 2026");
}

}  // namespace
}  // namespace ostrel
