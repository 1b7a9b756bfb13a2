/*
 * Tests the delimited-layout dialog model through a fixture that gives each test its own temporary
 * program folder, a scripted UI that records every message box, and a session loaded from that
 * folder. Each test builds a DelimitedUtilityModel over the shared session in mode 'M', 'I' or
 * 'O', drives it the way the dialog controls would, and then checks three things: the layouts in
 * session_.Formats, the texts the controls would show, and the boxes raised. Changes made through
 * the model land in session_.Formats straight away, while only SaveFormats writes them to
 * Ostrel.cdf. Entry 0 is always the protected standard layout, so most edits are made on a copy or
 * on an added layout at entry 1.
 */
#include "app/delimited_utility_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "../scripted_ui.h"
#include "../test_files.h"
#include "formats/delimited_layouts.h"
#include "formats/format_list.h"

namespace ostrel {
namespace {

using testing::ScriptedUi;
using testing::TempFolder;

// The exact text of the single box raised when any edit is tried on entry 0.
constexpr const char* ProtectedText =
    "The Ostrel Standard Format cannot be modified.  Try making a copy.";
// The standard layout's field list as stored: each field is a blank, its kind number and a tilde,
// so kinds 0 to 7 in order.
constexpr const char* StandardFields = " 0~ 1~ 2~ 3~ 4~ 5~ 6~ 7~";

// A session whose program folder holds a fresh "Ostrel.cdf" with the
// standard layout only.
class DelimitedUtility : public ::testing::Test {
 protected:
  // Points the session's program folder at the temporary folder so that SaveFormats writes there,
  // then loads the layouts from it; a false return is expected for the fresh folder.
  DelimitedUtility() {
    session_.Settings.Facts.AppFolder = folder_.Path().string();
    EXPECT_FALSE(LoadFormats(folder_.Path(), session_.Formats));
  }

  // Reads the saved layout file byte for byte, so a test can prove that a step did not write it.
  std::string SavedFile() const { return testing::ReadBytes(folder_ / "Ostrel.cdf"); }

  // A user layout of Name, Number and Elevation, added field by field.
  DelimitedUtilityModel ThreeFields() {
    // AddFormat appends an empty layout and makes it current, so the fields below go into entry 1;
    // the model is then returned by value.
    DelimitedUtilityModel model(session_, 'M');
    model.AddFormat();
    for (const int kind : {2, 3, 4}) model.AddField(kind);
    return model;
  }

  // Declaration order matters: members are built in this order, and ui_ needs out_ while session_
  // needs both ui_ and folder_.
  TempFolder folder_{"utility"};
  std::ostringstream out_;
  ScriptedUi ui_{out_};
  Session session_{ui_, folder_.Path()};
};

TEST_F(DelimitedUtility, RefusesEveryChangeToTheStandardLayoutWithOneBox) {
  // Each refused edit is paired with a label that is streamed into every assertion, so a failure
  // names the action.
  const std::pair<const char*, std::function<void(DelimitedUtilityModel&)>> refused[] = {
      {"add a field", [](auto& m) { m.AddField(13); }},
      {"delete a field", [](auto& m) { m.DeleteField(); }},
      {"new delimiter", [](auto& m) { m.LeaveDelimiter("\\t"); }},
      {"new name", [](auto& m) { m.LeaveFormatName("Mine"); }},
      {"new notation", [](auto& m) { m.LeaveNotation(2); }},
      {"remove", [](auto& m) { m.RemoveFormat(); }},
  };
  // A fresh model each round starts on entry 0; the message list is cleared first so every round
  // must raise exactly one box of its own.
  for (const auto& [what, action] : refused) {
    ui_.Messages.clear();
    DelimitedUtilityModel model(session_, 'M');
    // Taken before the edit so the test can prove the field list control is restored to the same
    // text afterwards.
    const std::string shownFields = model.FieldListText();
    action(model);
    ASSERT_EQ(ui_.Messages.size(), 1u) << what;
    EXPECT_EQ(ui_.Messages[0].Text, ProtectedText) << what;
    EXPECT_EQ(ui_.Messages[0].Title, "No Changes Made") << what;
    EXPECT_EQ(ui_.Messages[0].Icon, MessageIcon::None) << what;
    EXPECT_EQ(ui_.Messages[0].Buttons, MessageButtons::Ok) << what;
    // The refusal must leave the list untouched: still one layout, equal to StandardFormat().
    ASSERT_EQ(session_.Formats.Count(), 1u) << what;
    EXPECT_EQ(session_.Formats[0], StandardFormat()) << what;
    // The controls show the standard layout again.
    EXPECT_EQ(model.NameText(), "Ostrel Standard") << what;
    EXPECT_EQ(model.FieldListText(), shownFields) << what;
    EXPECT_EQ(model.DelimiterText(), ",") << what;
    EXPECT_EQ(model.NotationRow(), 0) << what;
  }
}

// The header, the include-header flag and the copy action are exempt from the protection, so none
// of these steps raises a box.
TEST_F(DelimitedUtility, HeaderActionsAndCopyStillWorkOnTheStandardLayout) {
  DelimitedUtilityModel model(session_, 'M');
  model.GenerateHeader();
  EXPECT_EQ(session_.Formats[0].Header,
            "Y Coordinate,X Coordinate,Point Name,Point Number,Elevation,Geoid Height,"
            "Ellipsoid Height,Anything Else,");
  // EditHeader opens the header box for typing, and LeaveHeader closes it again; the blanks around
  // each comma are dropped when the text is stored.
  model.EditHeader();
  EXPECT_TRUE(model.HeaderEditable());
  model.LeaveHeader("Y , X ,");
  EXPECT_FALSE(model.HeaderEditable());
  EXPECT_EQ(session_.Formats[0].Header, "Y,X,");
  model.SetIncludeHeader(true);
  EXPECT_TRUE(session_.Formats[0].IncludeHeader);
  // Same delimiter typed again is no change.
  model.LeaveDelimiter(",");
  EXPECT_TRUE(ui_.Messages.empty());
}

// A copy is appended and becomes current, and it equals the standard layout except for its "Copy
// of " name.
TEST_F(DelimitedUtility, CopyOfTheStandardLayoutTakesStationAtTheEnd) {
  DelimitedUtilityModel model(session_, 'M');
  model.CopyFormat();
  ASSERT_EQ(session_.Formats.Count(), 2u);
  EXPECT_EQ(model.CurrentEntry(), 1);
  EXPECT_EQ(model.NameText(), "Copy of Ostrel Standard");
  FormatSpec expected = StandardFormat();
  expected.Name = "Copy of Ostrel Standard";
  EXPECT_EQ(session_.Formats[1], expected);
  EXPECT_EQ(model.FieldListText(),
            "YCoord-Northing-Latitude , XCoord/Easting/Longitude , Name , Number , Elevation , "
            "GeoidHeight , EllipsoidHeight , AnythingElse , ");

  // Places the cursor at the very end of the shown text, so the new field is appended after
  // AnythingElse rather than inserted.
  model.PlaceCursor(static_cast<int>(model.FieldListText().size()));
  model.AddField(13);
  // Kind 13 is stored as " 13~" after the eight standard fields and is shown as Station; the
  // cursor then rests at the new end.
  EXPECT_EQ(session_.Formats[1].FieldList, std::string(StandardFields) + " 13~");
  EXPECT_TRUE(model.FieldListText().ends_with("AnythingElse , Station , "));
  EXPECT_EQ(model.Cursor(), static_cast<int>(model.FieldListText().size()));
  EXPECT_TRUE(ui_.Messages.empty());
}

TEST_F(DelimitedUtility, NewDelimiterReplacesTheHeadersDelimiters) {
  // typed is the delimiter box text, delimiter is the stored character, and shown is what the box
  // shows again afterwards.
  struct Case {
    const char* typed;
    char delimiter;
    const char* shown;
  };
  // A backslash-t or backslash-n pair, in either case, becomes a tab or a newline and is shown
  // upper-cased; only the first character of ";x" is kept; an empty text becomes a blank.
  for (const Case& c : {Case{"\\t", '\t', "\\T"}, Case{"\\T", '\t', "\\T"},
                        Case{"\\n", '\n', "\\N"}, Case{";x", ';', ";"}, Case{"", ' ', " "}}) {
    // Every round appends its own comma layout with header "Y,X," and selects it, since entry 0
    // would refuse the change.
    session_.Formats.Add({"Mine", ',', " 0~ 1~", "Y,X,", 0, true});
    DelimitedUtilityModel model(session_, 'M');
    model.SelectFormat(static_cast<int>(session_.Formats.Count()) - 1);
    model.LeaveDelimiter(c.typed);
    const FormatSpec& layout = session_.Formats[session_.Formats.Count() - 1];
    EXPECT_EQ(layout.Delimiter, c.delimiter) << c.typed;
    // The new delimiter replaces each comma in the stored header, so "Y,X," with a tab becomes
    // "Y\tX\t".
    EXPECT_EQ(layout.Header, std::string("Y") + c.delimiter + "X" + c.delimiter) << c.typed;
    EXPECT_EQ(model.DelimiterText(), c.shown) << c.typed;
    // The field list and header controls put one blank on each side of each delimiter.
    const std::string separator{' ', c.delimiter, ' '};
    EXPECT_EQ(model.FieldListText(),
              "YCoord-Northing-Latitude" + separator + "XCoord/Easting/Longitude" + separator)
        << c.typed;
    EXPECT_EQ(model.HeaderText(), "Y" + separator + "X" + separator) << c.typed;
  }
  EXPECT_TRUE(ui_.Messages.empty());
}

TEST_F(DelimitedUtility, EditedHeaderLosesTheBlanksAroundDelimiters) {
  // edited is what the user types, stored is what the layout keeps, and shownAgain is the header
  // box text after leaving.
  struct Case {
    const char* edited;
    const char* stored;
    const char* shownAgain;
  };
  const Case cases[] = {
      {"Y , X , Name ,", "Y,X,Name,", "Y , X , Name , "},
      // Only the blank next to each delimiter goes, so the standard header
      // comes back unchanged through an edit that changes nothing.
      {"Y Coordinate  ,  X Coordinate  , ", "Y Coordinate , X Coordinate ,",
       "Y Coordinate  ,  X Coordinate  , "},
      // A header that does not end with the delimiter shows its last piece as it is.
      {"Y , X , Name", "Y,X,Name", "Y , X , Name"},
      {"", "", ""},
  };
  // All cases edit the same copy at entry 1, one after another; each round reopens editing with
  // EditHeader.
  DelimitedUtilityModel model(session_, 'M');
  model.CopyFormat();
  for (const Case& c : cases) {
    model.EditHeader();
    model.LeaveHeader(c.edited);
    EXPECT_EQ(session_.Formats[1].Header, c.stored) << c.edited;
    EXPECT_EQ(model.HeaderText(), c.shownAgain) << c.edited;
  }
  // Without Edit the header box is not the user's to change.
  model.LeaveHeader("ignored");
  EXPECT_EQ(session_.Formats[1].Header, "");
}

TEST_F(DelimitedUtility, RemovingMakesTheNextOrThePreviousLayoutCurrent) {
  DelimitedUtilityModel model(session_, 'M');
  // Builds entries 0 to 3 as Standard, A, B and C; each new layout is current when it is renamed.
  for (const char* name : {"A", "B", "C"}) {
    model.AddFormat();
    model.LeaveFormatName(name);
  }
  // Removing B at index 2 makes the next layout, C, current; removing C, now the last, falls back
  // to the previous one, A at index 1.
  model.SelectFormat(2);
  model.RemoveFormat();
  EXPECT_EQ(model.Entries(), (std::vector<std::string>{"Ostrel Standard", "A", "C"}));
  EXPECT_EQ(model.NameText(), "C");
  model.RemoveFormat();
  EXPECT_EQ(model.CurrentEntry(), 1);
  EXPECT_EQ(model.NameText(), "A");
  EXPECT_EQ(session_.Formats.Count(), 2u);
  EXPECT_EQ(session_.Formats[1].Name, "A");
}

// A new layout has no fields and no header, a comma delimiter and notation 0, and its name box
// carries a reminder to rename it.
TEST_F(DelimitedUtility, AddGivesAnEmptyLayoutAndTheTwentySeventhIsRefused) {
  DelimitedUtilityModel model(session_, 'M');
  model.AddFormat();
  EXPECT_EQ(session_.Formats[1], (FormatSpec{"New Format", ',', "", "", 0, false}));
  EXPECT_EQ(model.NameText(), "New Format (change name before saving)");
  EXPECT_EQ(model.FieldListText(), "");
  EXPECT_EQ(model.DelimiterText(), ",");
  while (session_.Formats.Count() < FormatList::MaxFormats) model.CopyFormat();
  ASSERT_TRUE(ui_.Messages.empty());
  model.CopyFormat();
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_EQ(ui_.Messages[0].Title, "No Changes Made");
  EXPECT_EQ(session_.Formats.Count(), FormatList::MaxFormats);
  EXPECT_EQ(model.Entries().size(), FormatList::MaxFormats);
}

// Cancel closes the dialog without acceptance, but the rename stays in session_.Formats for the
// rest of the run.
TEST_F(DelimitedUtility, CancelKeepsARenameForTheRunAndOnlySaveWritesIt) {
  const std::string before = SavedFile();
  {
    DelimitedUtilityModel model(session_, 'M');
    model.CopyFormat();
    model.LeaveFormatName("Road Job");
    EXPECT_EQ(model.Entries().back(), "Road Job");
    model.Cancel();
    EXPECT_TRUE(model.Closed());
    EXPECT_FALSE(model.Choice().accepted);
  }
  EXPECT_EQ(session_.Formats[1].Name, "Road Job");
  // The file still matches its bytes from before, so neither the rename nor Cancel wrote it.
  EXPECT_EQ(SavedFile(), before);

  // A second dialog sees the rename; SaveFormats then writes it, and reloading from the folder
  // proves it was stored.
  DelimitedUtilityModel again(session_, 'M');
  EXPECT_EQ(again.Entries().back(), "Road Job");
  again.SaveFormats();
  FormatList reloaded;
  EXPECT_FALSE(LoadFormats(folder_.Path(), reloaded));
  ASSERT_EQ(reloaded.Count(), 2u);
  EXPECT_EQ(reloaded[1].Name, "Road Job");
}

// SaveStatus is empty until the first save, and afterwards it names the full path of the written
// file.
TEST_F(DelimitedUtility, SaveSaysWhereItSaved) {
  DelimitedUtilityModel model(session_, 'M');
  EXPECT_EQ(model.SaveStatus(), "");
  model.SaveFormats();
  EXPECT_EQ(model.SaveStatus(), "Saved to " + (folder_ / "Ostrel.cdf").string());
}

// In input mode the dialog shows the source's first five lines cut into the
// current layout's fields, and follows the layout as it changes.
TEST_F(DelimitedUtility, InputModePreviewsTheSourceInTheLayoutsFields) {
  // The source mixes CRLF and bare LF endings (the line "3,4,B" ends in LF only) and has seven
  // lines, of which the preview takes five.
  session_.Settings.Choice.SourceFile = (folder_ / "in.csv").string();
  testing::WriteBytes(session_.Settings.Choice.SourceFile,
                      "Y,X,Name\r\n1,2,A\r\n3,4,B\n5,6,C\r\n7,8,D\r\n9,10,E\r\n11,12,F\r\n");
  DelimitedUtilityModel model(session_, 'I');
  // The headings are the current layout's field names, eight for the standard layout.
  const std::vector<std::string> standard = model.PreviewHeadings();
  ASSERT_EQ(standard.size(), 8u);
  EXPECT_EQ(standard[0], "YCoord-Northing-Latitude");
  // The header line counts as a row too, so rows[0] starts with "Y". Short lines are padded with
  // empty cells up to the layout's eight fields.
  const auto rows = model.PreviewRows();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0][0], "Y");
  EXPECT_EQ(rows[2], (std::vector<std::string>{"3", "4", "B", "", "", "", "", ""}));
  EXPECT_EQ(rows[4][2], "D");

  model.AddFormat();  // an empty layout: nothing to cut the lines into
  EXPECT_TRUE(model.PreviewRows().empty());
  // With the single field kind 2, each line is cut into one cell, so the line "1,2,A" gives {"1"}
  // and the heading is "Name".
  model.AddField(2);
  EXPECT_EQ(model.PreviewRows()[1], (std::vector<std::string>{"1"}));
  EXPECT_EQ(model.PreviewHeadings(), (std::vector<std::string>{"Name"}));

  // The other modes, and a source that is no file, show no preview.
  EXPECT_TRUE(DelimitedUtilityModel(session_, 'O').PreviewRows().empty());
  // The source now names a folder rather than a file, so an input-mode dialog shows no preview.
  session_.Settings.Choice.SourceFile = folder_.Path().string();
  EXPECT_TRUE(DelimitedUtilityModel(session_, 'I').PreviewRows().empty());
}

TEST_F(DelimitedUtility, CursorMovesFieldByFieldOnThreeFields) {
  // Field starts are traced from the text: "Name , " is 7 characters, so Number starts at 7;
  // "Number , " is 9, so Elevation starts at 16; "Elevation , " is 12, so the end is 28.
  DelimitedUtilityModel model = ThreeFields();
  ASSERT_EQ(model.FieldListText(), "Name , Number , Elevation , ");
  ASSERT_EQ(session_.Formats[1].FieldList, " 2~ 3~ 4~");
  // Field starts: 0, 7, 16; the end is 28. A click inside a separator
  // belongs to the field after it.
  struct Click {
    int at;
    int rests;
  };
  // Clicks 0 to 4 stay on Name, and a click on the comma at 5 moves to 7. The same goes for 15,
  // the blank after Number's comma, which moves to 16. Any click at or past the end, such as 99,
  // rests at 28.
  for (const Click& c :
       {Click{0, 0}, Click{3, 0}, Click{4, 0}, Click{5, 7}, Click{10, 7}, Click{12, 7},
        Click{15, 16}, Click{16, 16}, Click{24, 16}, Click{27, 28}, Click{28, 28}, Click{99, 28}}) {
    model.PlaceCursor(c.at);
    EXPECT_EQ(model.Cursor(), c.rests) << c.at;
  }
  model.PlaceCursor(7);
  EXPECT_EQ(model.FieldAtCursor(), "Number");
  model.PlaceCursor(28);
  // At the end the cursor rests on no field, so FieldAtCursor returns an empty string.
  EXPECT_EQ(model.FieldAtCursor(), "");
  model.PlaceCursor(0);
  // NextField stops at the end and PrevField stops at 0; neither wraps around.
  for (const int next : {7, 16, 28, 28}) {
    model.NextField();
    EXPECT_EQ(model.Cursor(), next);
  }
  for (const int previous : {16, 7, 0, 0}) {
    model.PrevField();
    EXPECT_EQ(model.Cursor(), previous);
  }
}

TEST_F(DelimitedUtility, FieldsAreAddedAndDeletedAtTheCursor) {
  DelimitedUtilityModel model = ThreeFields();
  // Kind 0 is inserted before Number, and the cursor moves past it: 7 plus 27, the length of
  // "YCoord-Northing-Latitude , ".
  model.PlaceCursor(7);
  model.AddField(0);
  EXPECT_EQ(session_.Formats[1].FieldList, " 2~ 0~ 3~ 4~");
  EXPECT_EQ(model.Cursor(), 7 + 27);  // after "YCoord-Northing-Latitude , "
  model.DeleteField();                // Number
  EXPECT_EQ(session_.Formats[1].FieldList, " 2~ 0~ 4~");
  EXPECT_EQ(model.FieldListText(), "Name , YCoord-Northing-Latitude , Elevation , ");
  model.NextField();
  // NextField moves from Number's old slot to Elevation at 34, then to the end; deleting at the
  // end leaves the list as it was.
  model.DeleteField();  // at the end: nothing to delete
  EXPECT_EQ(session_.Formats[1].FieldList, " 2~ 0~ 4~");
  model.PrevField();
  // PrevField steps back onto Elevation, so this delete removes the last field and leaves the
  // cursor at the new end.
  model.DeleteField();  // the last field
  EXPECT_EQ(session_.Formats[1].FieldList, " 2~ 0~");
  EXPECT_EQ(model.Cursor(), static_cast<int>(model.FieldListText().size()));
  // Two deletes at 0 remove the remaining fields one at a time, down to an empty list, and no box
  // is raised.
  model.PlaceCursor(0);
  model.DeleteField();
  model.DeleteField();
  EXPECT_EQ(session_.Formats[1].FieldList, "");
  EXPECT_EQ(model.FieldListText(), "");
  EXPECT_TRUE(ui_.Messages.empty());
}

TEST_F(DelimitedUtility, GenerateWritesACaptionAndADelimiterPerField) {
  DelimitedUtilityModel model = ThreeFields();
  // Changes the delimiter to a tab, so the generated header ends every caption with a tab.
  model.LeaveDelimiter("\\t");
  // Each field's caption is followed by one delimiter, including the last, so the header ends with
  // a tab.
  model.GenerateHeader();
  EXPECT_EQ(session_.Formats[1].Header, "Point Name\tPoint Number\tElevation\t");
  EXPECT_EQ(model.HeaderText(), "Point Name \t Point Number \t Elevation \t ");
  // The notation is stored as given and is shown as the same row of the notation control.
  model.LeaveNotation(3);
  EXPECT_EQ(session_.Formats[1].LatLongNotation, 3);
  EXPECT_EQ(model.NotationRow(), 3);
}

TEST_F(DelimitedUtility, ModesOpenAtTheirRememberedLayoutAndAcceptCopiesIt) {
  // Adds layouts One and Two at entries 1 and 2, so the list holds three layouts.
  for (const char* name : {"One", "Two"}) session_.Formats.Add({name, ';', " 0~", "", 1, false});
  // mode is the dialog mode; lastInput and lastOutput are the remembered indexes; opens is the
  // expected current entry; caption, left and top describe the window.
  struct Case {
    char mode;
    int lastInput;
    int lastOutput;
    int opens;
    const char* caption;
    int left;
    int top;
  };
  // Input mode opens at the remembered input layout and falls back to the output one, and output
  // mode does the reverse. Mode 'M' opens at the output layout when both are set, and at entry 0
  // when neither is.
  const Case cases[] = {
      {'I', 1, 2, 1, "User-Defined Delimited Format for Input File", -30, 1200},
      {'I', -1, 2, 2, "User-Defined Delimited Format for Input File", -30, 1200},
      {'O', 1, 2, 2, "User-Defined Delimited Format for Output File", 5310, 1200},
      {'O', 1, -1, 1, "User-Defined Delimited Format for Output File", 5310, 1200},
      {'M', 1, 2, 2, "User-Defined Delimited Format Utility", 2640, 360},
      {'M', -1, -1, 0, "User-Defined Delimited Format Utility", 2640, 360},
      // A remembered layout that was removed since counts as none.
      {'I', 7, -1, 0, "User-Defined Delimited Format for Input File", -30, 1200},
  };
  // Each round resets the remembered indexes and empties both chosen formats, so any copy seen
  // afterwards comes from this round's Accept.
  for (const Case& c : cases) {
    session_.LastInputFormatIndex = c.lastInput;
    session_.LastOutputFormatIndex = c.lastOutput;
    session_.InputFormat = session_.OutputFormat = FormatSpec{};
    DelimitedUtilityModel model(session_, c.mode);
    EXPECT_EQ(model.CurrentEntry(), c.opens) << c.mode << c.lastInput << c.lastOutput;
    EXPECT_EQ(model.Caption(), c.caption);
    EXPECT_EQ(model.WindowOffset().Left, c.left);
    EXPECT_EQ(model.WindowOffset().Top, c.top);
    model.SelectFormat(1);
    // Accept copies the selected layout only into the format of the dialog's own mode, and it
    // updates only that mode's remembered index; mode 'M' copies into neither.
    model.Accept();
    EXPECT_TRUE(model.Choice().accepted);
    EXPECT_EQ(model.Choice().formatIndex, 1);
    EXPECT_EQ(session_.InputFormat.Name, c.mode == 'I' ? "One" : "");
    EXPECT_EQ(session_.OutputFormat.Name, c.mode == 'O' ? "One" : "");
    EXPECT_EQ(session_.LastInputFormatIndex, c.mode == 'I' ? 1 : c.lastInput);
    EXPECT_EQ(session_.LastOutputFormatIndex, c.mode == 'O' ? 1 : c.lastOutput);
  }
}

}  // namespace
}  // namespace ostrel
