/*
 * Tests the keyboard point-entry dialog model and its angle reader. The Source helper builds the
 * settings for a keyboard source in feet, from which the model takes its labels, units and
 * notation. Convert either hands over one entry, with angles in radians as text and heights as
 * numbers, or raises one "Data entry error" box and moves the focus to the box that needs mending.
 * The entry counts as accepted from construction and through refusals, until Finish gives it up.
 */
#include "app/keyboard_entry_model.h"

#include <gtest/gtest.h>

#include "recording_ui.h"

namespace ostrel {
namespace {

using Box = KeyboardEntryModel::Box;

// DeriveJobLabels fills the label texts from the choice, so the model sees the same labels a real
// job would.
ConversionSettings Source(int row, int notation = 0, bool selectorShown = true) {
  ConversionSettings settings;
  settings.Choice.SourceZone = static_cast<std::int16_t>(row);
  settings.Choice.SourceFormat = SourceFormat::Keyboard;
  settings.Choice.SourceUnits = UnitOption::Feet;
  settings.Choice.LatLongNotation = static_cast<std::int16_t>(notation);
  settings.Choice.LatLongSelectorShown = selectorShown;
  DeriveJobLabels(settings.Choice, settings.Labels);
  return settings;
}

// The angle rule, by notation. Expected degrees worked by hand from the
// typed text; nullopt marks a text that is no number.
TEST(KeyboardAngle, ReadsEachNotation) {
  const struct {
    const char* text;
    int notation;
    bool longitude;
    std::optional<double> degrees;
  } cases[] = {
      {"4530", 0, false, 4530},  // fewer than six characters: whole degrees
      {"453000", 0, false, 45.5},
      {"45.5", 0, false, 45.5},
      {"45 30 15.5", 2, false, 45.50430555555556},
      {"453015.5", 2, false, 45.50430555555556},  // no blank: packed, whatever the notation
      {"45 30", 0, false, 45.5},                  // seconds left out
      {"45 1 30", 0, false, 45.025},              // blanks part the fields: 45° 01′ 30″
      {"45 1 30", 1, false, 45.025},
      {"45 1 30", 2, false, 45.025},
      {"45 ", 2, false, 45},
      {"  45  30   15.5 ", 2, false, 45.50430555555556},
      {"45.3015", 1, false, 45.50416666666667},
      {"45", 1, false, 45},  // 450000
      {"9330.5", 4, true, 93.50833333333334},
      {"-93.5", 3, true, 93.5},  // a longitude drops its sign
      {"-933000", 0, true, 93.5},
      {"-93.3", 1, true, 93.5},
      {"-93 30", 2, true, 93.5},
      {"-45", 3, false, -45},  // a latitude keeps it
      {"-45", 0, false, -45},
      {"abc", 3, false, std::nullopt},
      {"45x", 0, false, std::nullopt},
      {"45 30 15 5", 2, false, std::nullopt},
      {"45 3O", 2, false, std::nullopt},
      {"   ", 0, false, std::nullopt},
      {"1e999", 3, false, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto degrees = KeyboardAngleDegrees(c.text, c.notation, c.longitude);
    ASSERT_EQ(degrees.has_value(), c.degrees.has_value()) << c.text;
    if (c.degrees) {
      EXPECT_NEAR(*degrees, *c.degrees, 1e-11) << c.text;
    }
  }
}

TEST(KeyboardAngle, LongTextsAreRefusedOrReadWithoutHarm) {
  // Four hundred nines are refused in every notation; a 1 followed by 300 zeros may be read, but
  // only as a value above 100; a thousand blanks before an x are still refused.
  const std::string digits(400, '9');
  for (int notation = 0; notation <= 4; ++notation) {
    EXPECT_FALSE(KeyboardAngleDegrees(digits, notation, false)) << notation;
    const auto huge = KeyboardAngleDegrees("1" + std::string(300, '0'), notation, true);
    if (huge) {
      EXPECT_GT(*huge, 100) << notation;
    }
    EXPECT_FALSE(KeyboardAngleDegrees(std::string(1000, ' ') + "x", notation, false)) << notation;
  }
}

// The dotted notation is read from the digits as written, not from the multiplied double, so the
// result is exactly 45° 30′ 15″.
TEST(KeyboardAngle, DottedNotationReadsTheMovedTextBack) {
  // 45.3015 * 10000 is 453014.99999999994 in binary; the text "453015" is read.
  EXPECT_EQ(KeyboardAngleDegrees("45.3015", 1, false), 45 + 30.0 / 60 + 15.0 / 3600);
}

TEST(KeyboardEntryLabels, FollowTheSourceSystem) {
  const struct {
    int row;
    const char* north;
    const char* east;
  } cases[] = {
      {0, "Latitude", "Longitude"},
      {103, "Latitude", "Longitude"},
      {1, "UTM Northing / Y", "UTM Easting / X"},
      {104, "UTM Northing / Y", "UTM Easting / X"},
      {266, "UTM Northing / Y", "UTM Easting / X"},
      {265, "UTM Northing / Y", "UTM Easting / X"},
      {2, "State Plane Northing / Y", "State Plane Easting / X"},
      {107, "State Plane Northing / Y", "State Plane Easting / X"},
      {5, "County Northing / Y", "County Easting / X"},
      {102, "County Northing / Y", "County Easting / X"},
      {108, "Project Northing / Y", "Project Easting / X"},
      {263, "Project Northing / Y", "Project Easting / X"},
      {268, "Project Northing / Y", "Project Easting / X"},
  };
  RecordingUi ui;
  for (const auto& c : cases) {
    const KeyboardEntryModel model(Source(c.row), ui);
    EXPECT_EQ(model.LatitudeOrNorthingLabel(), c.north) << c.row;
    EXPECT_EQ(model.LongitudeOrEastingLabel(), c.east) << c.row;
  }
}

TEST(KeyboardEntryLabels, UnitsOrTheNotationPattern) {
  RecordingUi ui;
  // A projected source in feet labels all three boxes "(ft)", and its caption names the datum and
  // the zone.
  const KeyboardEntryModel feet(Source(2), ui);
  EXPECT_EQ(feet.LatitudeOrNorthingUnits(), "(ft)");
  EXPECT_EQ(feet.LongitudeOrEastingUnits(), "(ft)");
  EXPECT_EQ(feet.HeightUnits(), "(ft)");
  EXPECT_EQ(feet.SourceZoneCaption(), "NAD83  North State Plane");

  const struct {
    int notation;
    bool shown;
    const char* pattern;
  } cases[] = {{0, true, "DDMMSS.sssss"}, {1, true, "DD.MMSSsssss"}, {2, true, "DD MM SS.sssss"},
               {3, true, "DD.ddddddddd"}, {4, true, "DDMM.mmmmmmm"}, {3, false, "DDMMSS.sssss"}};
  // Latitude and longitude boxes show the pattern of the chosen notation, and a hidden selector
  // falls back to the packed DDMMSS pattern; heights stay in feet.
  for (const auto& c : cases) {
    const KeyboardEntryModel model(Source(103, c.notation, c.shown), ui);
    EXPECT_EQ(model.LatitudeOrNorthingUnits(), c.pattern) << c.notation;
    EXPECT_EQ(model.LongitudeOrEastingUnits(), c.pattern) << c.notation;
    EXPECT_EQ(model.HeightUnits(), "(ft)");
    EXPECT_EQ(model.SourceZoneCaption(), "NAD27  Latitude & Longitude");
  }
}

TEST(KeyboardEntry, HandsOverRadiansAndHeights) {
  RecordingUi ui;
  KeyboardEntryModel model(Source(0, 3), ui);
  // An entry counts as accepted from construction, before Convert is ever called.
  EXPECT_TRUE(model.Entry().accepted);
  model.PointNumber = " 17 ";
  model.PointName = "Iron pin";
  model.LatitudeOrNorthing = "45.5";
  model.LongitudeOrEasting = "93.5";
  // Only the leading number of a height text is read, so "912.5 ft" gives 912.5, while "no" and
  // the untouched ellipsoid height both give 0.
  model.Elevation = "912.5 ft";
  model.GeoidHeight = "no";
  ASSERT_TRUE(model.Convert());
  const KeyboardEntry& entry = model.Entry();
  EXPECT_TRUE(entry.accepted);
  EXPECT_EQ(entry.number, " 17 ");
  EXPECT_EQ(entry.name, "Iron pin");
  EXPECT_EQ(entry.latitudeOrNorthing, "0.794124809657419");  // 45.5 * 3.14159265358979 / 180
  // A typed 93.5 becomes -93.5° before the conversion, so the radians are negative.
  EXPECT_EQ(entry.longitudeOrEasting, "-1.6318828506147");   // west is negative
  EXPECT_EQ(entry.elevation, 912.5);
  EXPECT_EQ(entry.geoidHeight, 0);
  EXPECT_EQ(entry.ellipsoidHeight, 0);
  EXPECT_TRUE(ui.Messages.empty());
}

TEST(KeyboardEntry, HandsOverProjectedTextsAsTyped) {
  RecordingUi ui;
  KeyboardEntryModel model(Source(2), ui);
  // Projected coordinates are not parsed here: leading blanks and thousands commas are passed on
  // unchanged.
  model.LatitudeOrNorthing = " 211567.856";
  model.LongitudeOrEasting = "1,732,197.755";
  ASSERT_TRUE(model.Convert());
  EXPECT_EQ(model.Entry().latitudeOrNorthing, " 211567.856");
  EXPECT_EQ(model.Entry().longitudeOrEasting, "1,732,197.755");
}

// Each refusal keeps the window open with one "Data entry error" box and the
// focus on the box to mend.
TEST(KeyboardEntry, RefusesWithTheBoxToMend) {
  const struct {
    int row;
    int notation;
    const char* north;
    const char* east;
    const char* text;
    Box focus;
  } cases[] = {
      {0, 2, "", "", "Please enter a latitude/northing/Y value", Box::LatitudeOrNorthing},
      {0, 2, "45 7 12", "", "Please enter a longitude/easting/X value", Box::LongitudeOrEasting},
      {0, 0, "4530", "933000", "The entered latitude is nowhere near Velmora.\r\nChange it.",
       Box::LatitudeOrNorthing},
      {0, 3, "-45", "93.5", "The entered latitude is nowhere near Velmora.\r\nChange it.",
       Box::LatitudeOrNorthing},
      {0, 3, "40.999", "93.5", "The entered latitude is nowhere near Velmora.\r\nChange it.",
       Box::LatitudeOrNorthing},
      {0, 3, "50.001", "93.5", "The entered latitude is nowhere near Velmora.\r\nChange it.",
       Box::LatitudeOrNorthing},
      {0, 3, "45", "86.999", "The entered longitude is nowhere near Velmora.\r\nChange it.",
       Box::LongitudeOrEasting},
      {0, 3, "45", "-100.001", "The entered longitude is nowhere near Velmora.\r\nChange it.",
       Box::LongitudeOrEasting},
      {0, 3, "north", "93.5", "The entered latitude is not a number.\r\nChange it.",
       Box::LatitudeOrNorthing},
      {0, 3, "45", "9x", "The entered longitude is not a number.\r\nChange it.",
       Box::LongitudeOrEasting},
      {2, 0, "abc", "1000", "The entered northing/Y is not a number.\r\nChange it.",
       Box::LatitudeOrNorthing},
      {2, 0, "   ", "1000", "The entered northing/Y is not a number.\r\nChange it.",
       Box::LatitudeOrNorthing},
      {2, 0, "1000", "10 00", "The entered easting/X is not a number.\r\nChange it.",
       Box::LongitudeOrEasting},
  };
  for (const auto& c : cases) {
    RecordingUi ui;
    KeyboardEntryModel model(Source(c.row, c.notation), ui);
    model.LatitudeOrNorthing = c.north;
    model.LongitudeOrEasting = c.east;
    EXPECT_FALSE(model.Convert()) << c.north << " / " << c.east;
    ASSERT_EQ(ui.Messages.size(), 1U) << c.north << " / " << c.east;
    EXPECT_EQ(ui.Messages[0].Text, c.text);
    EXPECT_EQ(ui.Messages[0].Title, "Data entry error");
    EXPECT_EQ(ui.Messages[0].Icon, MessageIcon::Warning);
    EXPECT_EQ(model.Focus(), c.focus) << c.north << " / " << c.east;
    // A refusal keeps the dialog open, so the entry stays accepted.
    EXPECT_TRUE(model.Entry().accepted);
  }
}

TEST(KeyboardEntry, AcceptsTheEdgesOfTheArea) {
  // The area's corner values themselves are accepted, so the bounds are inclusive.
  for (const auto& [north, east] : {std::pair{"41", "87"}, std::pair{"50", "100"}}) {
    RecordingUi ui;
    KeyboardEntryModel model(Source(0, 3), ui);
    model.LatitudeOrNorthing = north;
    model.LongitudeOrEasting = east;
    EXPECT_TRUE(model.Convert()) << north << " / " << east;
  }
}

TEST(KeyboardEntry, TheHiddenNotationSelectorMeansPackedDegrees) {
  // The labels then say DDMMSS.sssss, and the texts are read that way.
  RecordingUi ui;
  // Notation 3 is passed, but the hidden selector makes "453000" read as packed 45° 30′, which
  // gives the same radians as 45.5.
  KeyboardEntryModel model(Source(0, 3, false), ui);
  model.LatitudeOrNorthing = "453000";
  model.LongitudeOrEasting = "933000";
  ASSERT_TRUE(model.Convert());
  EXPECT_EQ(model.Entry().latitudeOrNorthing, "0.794124809657419");
}

TEST(KeyboardEntry, DoneAndTheCloseBoxGiveUp) {
  RecordingUi ui;
  KeyboardEntryModel model(Source(0), ui);
  model.LatitudeOrNorthing = "453000";
  // Finish gives up the entry even though a latitude was typed.
  model.Finish();
  EXPECT_FALSE(model.Entry().accepted);
}

}  // namespace
}  // namespace ostrel
