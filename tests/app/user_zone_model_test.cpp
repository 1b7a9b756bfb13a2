/*
 * Tests UserZoneModel, the dialog that collects a state plane row, Y and X constants, a combined
 * factor and a project zone name. Each test sets the text fields directly, calls Continue or Back,
 * and checks the message box, focus and UserDefinedZoneAnswer that result. An answer can then be
 * handed through Answered to LookupZone to see the zone name the catalogue builds from it, or the
 * status it reports.
 */
#include "app/user_zone_model.h"

#include <gtest/gtest.h>

#include "recording_ui.h"

namespace ostrel {
namespace {

using Control = UserZoneModel::Control;

// Hands the catalogue the answer of one showing.
class Answered : public UserDefinedZoneProvider {
 public:
  // Gives back the same stored answer on every call, as if the user had answered once.
  explicit Answered(UserDefinedZoneAnswer answer) : answer_(std::move(answer)) {}
  UserDefinedZoneAnswer AskUserDefinedZone() override { return answer_; }

 private:
  UserDefinedZoneAnswer answer_;
};

// Looks up UserDefinedRow with the answer as the provider and returns the name the catalogue
// built. The lookup status is not checked here.
std::string ZoneName(const UserDefinedZoneAnswer& answer) {
  ZoneDefinition zone;
  Answered provider(answer);
  LookupZone(UserDefinedRow, zone, provider);
  return zone.Name;
}

// The checks run in order; the first that fails is the only message.
TEST(UserZoneDialog, RefusesInOrderWithTheControlToMend) {
  // An empty Y or X is refused, while blanks alone pass as 0 in the next test. Any factor that
  // reads as 0, including "none" and " 0.000 ", gets the other-than-0 message. Any factor outside
  // 0.99 to 1.01 gets the range message, including -0.99995, whose size lies within the range.
  const struct {
    int row;
    const char* y;
    const char* x;
    const char* factor;
    const char* text;
    Control focus;
  } cases[] = {
      {-1, "", "", "", "Please choose a state plane zone", Control::StatePlane},
      {1, "", "", "", "Please enter a Y Constant", Control::YConst},
      {1, "100", "", "", "Please enter an X Constant", Control::XConst},
      {1, "100", "200", "", "Please enter a Combined Factor", Control::CombFact},
      {1, "100", "200", "0", "Please enter a Combined Factor other than 0", Control::CombFact},
      {1, "100", "200", "none", "Please enter a Combined Factor other than 0", Control::CombFact},
      {1, "100", "200", " 0.000 ", "Please enter a Combined Factor other than 0",
       Control::CombFact},
      {1, "100", "200", "1e308", "Please enter a Combined Factor between 0.99 and 1.01",
       Control::CombFact},
      {1, "100", "200", "-0.99995", "Please enter a Combined Factor between 0.99 and 1.01",
       Control::CombFact},
      {1, "100", "200", "0.9899", "Please enter a Combined Factor between 0.99 and 1.01",
       Control::CombFact},
  };
  for (const auto& c : cases) {
    RecordingUi ui;
    // The dialog starts from a default answer, so no stored name or numbers take part.
    UserZoneModel dialog({}, ui);
    dialog.StatePlane = c.row;
    dialog.YConst = c.y;
    dialog.XConst = c.x;
    dialog.CombFact = c.factor;
    // A name with surrounding blanks shows that a refused Continue leaves it untrimmed. An
    // accepted Continue trims it, as the test further down shows.
    dialog.ProjZoneName = "  kept as typed ";
    EXPECT_FALSE(dialog.Continue()) << c.text;
    ASSERT_EQ(ui.Messages.size(), 1U) << c.text;
    EXPECT_EQ(ui.Messages[0].Text, c.text);
    EXPECT_EQ(ui.Messages[0].Title, "Data entry error");
    EXPECT_EQ(ui.Messages[0].Icon, MessageIcon::Warning);
    EXPECT_EQ(dialog.Focus(), c.focus) << c.text;
    EXPECT_EQ(dialog.ProjZoneName, "  kept as typed ");
    EXPECT_FALSE(dialog.Answer().Back);
  }
}

// Numbers are read from their leading digits. "1,000" stops at the comma and gives 1, "1 000.5"
// passes over the blank and gives 1000.5, and the trailing "x" of the factor is ignored.
TEST(UserZoneDialog, ReadsTheNumbersLeniently) {
  const struct {
    const char* y;
    const char* x;
    const char* factor;
    double yConst, xConst, combFact;
  } cases[] = {
      {"   ", "1,000", "0.99995", 0, 1, 0.99995},  // blanks pass as 0; the comma ends the number
      {"1 000.5", "-250", "1.0000125x", 1000.5, -250, 1.0000125},
  };
  for (const auto& c : cases) {
    RecordingUi ui;
    UserZoneModel dialog({}, ui);
    dialog.StatePlane = 2;
    dialog.YConst = c.y;
    dialog.XConst = c.x;
    dialog.CombFact = c.factor;
    ASSERT_TRUE(dialog.Continue()) << c.y;
    // Row 2 answers the letter 'S'. In the next test rows 0 and 1 give names ending in North SP
    // and Central SP.
    EXPECT_EQ(dialog.Answer().StatePlane, 'S');
    EXPECT_EQ(dialog.Answer().YConst, c.yConst);
    EXPECT_EQ(dialog.Answer().XConst, c.xConst);
    EXPECT_EQ(dialog.Answer().CombFact, c.combFact);
    EXPECT_TRUE(ui.Messages.empty());
  }
}

// Two showings in one run: the name accepted at the first outlives a second
// showing left without one.
TEST(UserZoneDialog, KeepsTheLastNameAcrossShowings) {
  RecordingUi ui;
  UserDefinedZoneAnswer members;

  // With no name typed, the catalogue builds a default name followed by the state plane in
  // parentheses.
  UserZoneModel first(members, ui);
  first.StatePlane = 0;
  first.YConst = first.XConst = "0";
  first.CombFact = "1";
  ASSERT_TRUE(first.Continue());
  members = first.Answer();
  EXPECT_EQ(ZoneName(members), "User Defined Project Zone (North SP)");

  UserZoneModel second(members, ui);
  // The blanks around the name are trimmed on accept, and the trimmed name then leads the
  // catalogue's zone name.
  second.ProjZoneName = "  Pine Lake  ";
  second.StatePlane = 1;
  second.YConst = second.XConst = "0";
  second.CombFact = "1";
  ASSERT_TRUE(second.Continue());
  EXPECT_EQ(second.ProjZoneName, "Pine Lake");
  members = second.Answer();
  EXPECT_EQ(ZoneName(members), "Pine Lake (Central SP)");

  // A name of blanks alone keeps "Pine Lake" from the members the dialog was given.
  UserZoneModel third(members, ui);
  third.ProjZoneName = "   ";
  third.StatePlane = 1;
  third.YConst = third.XConst = "0";
  third.CombFact = "1";
  ASSERT_TRUE(third.Continue());
  EXPECT_EQ(third.Answer().ProjZoneName, "Pine Lake");
}

// Back drops the typed row 0 and Y of 5 and returns the starting members with Back set. The
// catalogue then treats the user row as EndOfData rather than as a zone.
TEST(UserZoneDialog, BackGivesUpAndKeepsTheMembers) {
  RecordingUi ui;
  // In order: Back, ProjZoneName, StatePlane letter, YConst, XConst and CombFact.
  const UserDefinedZoneAnswer last{false, "Pine Lake", 'C', 100, 200, 0.9999};
  UserZoneModel dialog(last, ui);
  dialog.StatePlane = 0;
  dialog.YConst = "5";
  dialog.Back();
  const UserDefinedZoneAnswer& answer = dialog.Answer();
  EXPECT_TRUE(answer.Back);
  EXPECT_EQ(answer.ProjZoneName, "Pine Lake");
  EXPECT_EQ(answer.StatePlane, 'C');
  EXPECT_EQ(answer.YConst, 100);
  EXPECT_EQ(answer.CombFact, 0.9999);

  ZoneDefinition zone;
  Answered provider(answer);
  EXPECT_EQ(LookupZone(UserDefinedRow, zone, provider).Status, LookupStatus::EndOfData);
}

}  // namespace
}  // namespace ostrel
