/*
 * Tests the keyboard entry dialog on its own, built from settings whose source is typed points,
 * with a ScriptedUi collecting any messages in place of real message boxes. Each test builds the
 * settings through Source, opens the window, types into its boxes by object name and presses a
 * button or key. It then reads back the labels, the dialog result, the focus and the KeyboardEntry
 * the window hands over.
 */
#include "gui/keyboard_entry_window.h"

#include <QLabel>

#include "window_test_helpers.h"

namespace ostrel {
namespace {

using testing::Click;
using testing::Control;
using testing::FocusName;
using testing::ScriptedUi;
using testing::ShowActive;
using testing::Type;

// Builds keyboard-source settings in feet for one row of the source list and one notation index,
// with the notation selector marked shown. DeriveJobLabels runs last so the labels follow these
// choices. Row 0 with notation 2 is the latitude and longitude case that the tests check as DD MM
// SS.sssss.
ConversionSettings Source(int row, int notation) {
  ConversionSettings settings;
  settings.Choice.SourceZone = static_cast<std::int16_t>(row);
  settings.Choice.SourceFormat = SourceFormat::Keyboard;
  settings.Choice.SourceUnits = UnitOption::Feet;
  settings.Choice.LatLongNotation = static_cast<std::int16_t>(notation);
  settings.Choice.LatLongSelectorShown = true;
  DeriveJobLabels(settings.Choice, settings.Labels);
  return settings;
}

QString LabelText(QWidget* window, const char* name) {
  return Control<QLabel>(window, name)->text();
}

// Row 0 shows latitude and longitude captions with the notation in both unit labels. Row 17 shows
// county northing captions, with (ft) where the notation would be. Every box starts empty and
// Convert is the default button.
TEST(KeyboardEntryWindow, ShowsTheLabelsOfTheSource) {
  ScriptedUi ui;
  KeyboardEntryWindow geographic(Source(0, 2), ui);
  EXPECT_EQ(geographic.windowTitle(), "Ostrel Keyboard Coordinate Entry");
  EXPECT_EQ(LabelText(&geographic, "lblInProj"), "NAD83  Latitude & Longitude");
  EXPECT_EQ(LabelText(&geographic, "lblLatNorthY"), "Latitude");
  EXPECT_EQ(LabelText(&geographic, "lblLongEastX"), "Longitude");
  EXPECT_EQ(LabelText(&geographic, "lblLatNYUnits"), "DD MM SS.sssss");
  EXPECT_EQ(LabelText(&geographic, "lblLongEXUnits"), "DD MM SS.sssss");
  for (const char* units : {"lblZCUnits", "lblHGUnits", "lblHEUnits"}) {
    EXPECT_EQ(LabelText(&geographic, units), "(ft)") << units;
  }
  for (const char* box : {"txtPointNumber", "txtPointName", "txtLatNorthY", "txtLongEastX", "txtZC",
                          "txtHG", "txtHE"}) {
    EXPECT_TRUE(Control<QLineEdit>(&geographic, box)->text().isEmpty()) << box;
  }
  QPushButton* convert = Control<QPushButton>(&geographic, "cmdConvert");
  EXPECT_TRUE(convert->isDefault());
  EXPECT_EQ(convert->text(), "&Convert");
  EXPECT_EQ(convert->toolTip(), "Convert these coordinates");
  EXPECT_EQ(Control<QPushButton>(&geographic, "cmdReturn")->text(), "&Done");

  KeyboardEntryWindow county(Source(17, 0), ui);
  EXPECT_EQ(LabelText(&county, "lblLatNorthY"), "County Northing / Y");
  EXPECT_EQ(LabelText(&county, "lblLongEXUnits"), "(ft)");
}

// Degrees and minutes typed as 45 30 come back as 0.794124809657419, which equals 45.5 degrees in
// radians. The longitude, typed without a sign, comes back negative. An accepted entry hides the
// dialog, sets its result to Accepted and raises no message.
TEST(KeyboardEntryWindow, ConvertHandsOverTheTypedPoint) {
  ScriptedUi ui;
  KeyboardEntryWindow window(Source(0, 2), ui);
  ShowActive(&window);
  Type(&window, "txtPointNumber", "101");
  Type(&window, "txtPointName", "Iron pin");
  Type(&window, "txtLatNorthY", "45 30");
  Type(&window, "txtLongEastX", "93 30");
  Type(&window, "txtZC", "912.5");
  Click(&window, "cmdConvert");
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_FALSE(window.isVisible());
  const KeyboardEntry& entry = window.Entry();
  EXPECT_TRUE(entry.accepted);
  EXPECT_EQ(entry.number, "101");
  EXPECT_EQ(entry.name, "Iron pin");
  EXPECT_EQ(entry.latitudeOrNorthing, "0.794124809657419");
  EXPECT_EQ(entry.longitudeOrEasting, "-1.6318828506147");
  EXPECT_EQ(entry.elevation, 912.5);
  EXPECT_TRUE(ui.Messages.empty());
}

// A refusal keeps the window open with the focus on the box to mend.
TEST(KeyboardEntryWindow, RefusalsKeepTheWindowOpen) {
  // Each case gives the source row, the two typed boxes, the one message expected and the box that
  // must take the focus. Row 2 is checked as a northing row, so a word there is refused as not a
  // number.
  const struct {
    int row;
    const char* north;
    const char* east;
    const char* text;
    const char* focus;
  } cases[] = {
      {0, "", "", "Please enter a latitude/northing/Y value", "txtLatNorthY"},
      {0, "45 30", "", "Please enter a longitude/easting/X value", "txtLongEastX"},
      {0, "-45", "93 30", "The entered latitude is nowhere near Velmora.\r\nChange it.",
       "txtLatNorthY"},
      {0, "45 30", "101", "The entered longitude is nowhere near Velmora.\r\nChange it.",
       "txtLongEastX"},
      {2, "north", "1000", "The entered northing/Y is not a number.\r\nChange it.", "txtLatNorthY"},
  };
  for (const auto& c : cases) {
    // A fresh ScriptedUi and window for each case keep one case's message from counting in the
    // next.
    ScriptedUi ui;
    KeyboardEntryWindow window(Source(c.row, 2), ui);
    ShowActive(&window);
    Type(&window, "txtLatNorthY", c.north);
    Type(&window, "txtLongEastX", c.east);
    Click(&window, "cmdConvert");
    EXPECT_TRUE(window.isVisible()) << c.text;
    ASSERT_EQ(ui.Messages.size(), 1U) << c.text;
    EXPECT_EQ(ui.Messages[0].Text, c.text);
    EXPECT_EQ(FocusName(), c.focus) << c.text;
    // The refused text stays in the box, so only the faulty part has to be mended.
    EXPECT_EQ(Control<QLineEdit>(&window, "txtLatNorthY")->text(), c.north);
  }
}

// Done, Esc and the close box (how 0, 1 and 2) all hide the window. Each hands back an entry that
// is not accepted and holds no latitude, even though both boxes were filled.
TEST(KeyboardEntryWindow, DoneEscapeAndTheCloseBoxEndTheEntry) {
  for (const int how : {0, 1, 2}) {
    ScriptedUi ui;
    KeyboardEntryWindow window(Source(0, 2), ui);
    ShowActive(&window);
    Type(&window, "txtLatNorthY", "45 30");
    Type(&window, "txtLongEastX", "93 30");
    if (how == 0) Click(&window, "cmdReturn");
    if (how == 1) QTest::keyClick(&window, Qt::Key_Escape);
    if (how == 2) window.close();
    EXPECT_FALSE(window.isVisible()) << how;
    EXPECT_FALSE(window.Entry().accepted) << how;
    EXPECT_TRUE(window.Entry().latitudeOrNorthing.empty()) << how;
  }
}

// Return in a box presses the default Convert button. With notation 3, the decimal -93.5 gives the
// same longitude as 93 30 under notation 2.
TEST(KeyboardEntryWindow, EnterConverts) {
  ScriptedUi ui;
  KeyboardEntryWindow window(Source(0, 3), ui);
  ShowActive(&window);
  Type(&window, "txtLatNorthY", "45.5");
  Type(&window, "txtLongEastX", "-93.5");
  QTest::keyClick(Control<QLineEdit>(&window, "txtLongEastX"), Qt::Key_Return);
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_EQ(window.Entry().longitudeOrEasting, "-1.6318828506147");
}

}  // namespace
}  // namespace ostrel
