/*
 * Reads and checks what the user types into the keyboard entry window and turns it into a
 * KeyboardEntry. KeyboardAngleDegrees reads a latitude or longitude by the notation in effect. The
 * decimal-degree and degree-decimal-minute notations are read as plain numbers; the others go to
 * SpacedAngle when the text holds a blank and to PackedAngle otherwise. The constructor fixes the
 * captions and the notation once from the settings. Convert copies the free boxes into the entry
 * and then runs Take for the latitude and then the longitude, stopping at the first refusal, which
 * shows a message and names the box to mend. Geographic angles are range-checked and kept as
 * radian text, with longitudes negated; projected values are kept as typed once they parse.
 */
#include "app/keyboard_entry_model.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/projection_list.h"
#include "engine/zone_index.h"
#include "text/angle_text.h"
#include "text/number_text.h"

namespace ostrel {

namespace {

// The window converts typed degrees to radians with pi taken to 15 digits,
// as the rest of the program does.
constexpr double Pi = 3.14159265358979;

// These are the unit captions indexed by notation row, in the same order as the main window's
// notation list; the constructor falls back to row 0 for a notation outside the five.
constexpr std::array<std::string_view, 5> NotationPatterns = {
    "DDMMSS.sssss", "DD.MMSSsssss", "DD MM SS.sssss", "DD.ddddddddd", "DDMM.mmmmmmm"};

// A strict parse that also refuses infinities and NaN, so every value it returns is finite.
std::optional<double> Number(std::string_view text) {
  double value = 0;
  if (!ParseStrict(text, value) || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The text cut at runs of blanks.
std::vector<std::string_view> Words(std::string_view text) {
  // A blank ends a word, and the cut then skips to the next non-blank, so "45  30 15" gives "45",
  // "30" and "15".
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const auto end = text.find(' ');
    words.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(text.find_first_not_of(' ', end));
  }
  return words;
}

// "45 30 15.5": degrees, minutes and seconds apart; the minutes and the
// seconds may be left out.
std::optional<double> SpacedAngle(std::string_view text, bool longitude) {
  const std::vector<std::string_view> words = Words(text);
  // A degrees, minutes and seconds reading has at most three parts; parts that are left out stay
  // zero from the value-initialised array.
  if (words.size() > 3) return std::nullopt;
  std::array<double, 3> parts{};
  for (std::size_t i = 0; i < words.size(); ++i) {
    const auto value = Number(words[i]);
    if (!value) return std::nullopt;
    parts[i] = *value;
  }
  // Only the degrees lose their sign, for a longitude. Worked example: "45 30 15.5" gives 45 +
  // 30/60 + 15.5/3600 = 45.5043056.
  if (longitude) parts[0] = std::fabs(parts[0]);
  return parts[0] + parts[1] / 60 + parts[2] / 3600;
}

// "453015.5" is 45°30'15.5"; a text of fewer than six characters is whole
// degrees. Notation 1 ("45.3015") is first moved four places to the left and
// read back from its text, so that 45.3015 gives exactly 15 seconds.
std::optional<double> PackedAngle(std::string_view text, int notation, bool longitude) {
  auto value = Number(text);
  if (!value) return std::nullopt;
  double v = longitude ? std::fabs(*value) : *value;
  // `packed` is the text without a longitude's minus sign, so its length counts only the
  // characters of the value that is used.
  std::string packed(longitude && text.front() == '-' ? text.substr(1) : text);
  if (notation == DottedDms) {
    // The scaled value is rounded through its number text, and that text becomes `packed`, so the
    // length check below measures the moved value.
    v = RoundToNumberText(v * 10000);
    packed = NumberText(v);
  }
  // With fewer than six characters the value is whole degrees, so "45" or "45.5" is returned
  // unchanged.
  if (packed.size() < 6) return v;
  // Worked example: 453015.5 gives degrees floor(45.30155) = 45, minutes floor(3015.5 / 100) = 30
  // and seconds 15.5.
  const double degrees = std::floor(v / 10000);
  const double minutes = std::floor((v - 10000 * degrees) / 100);
  const double seconds = v - (10000 * degrees + 100 * minutes);
  return degrees + minutes / 60 + seconds / 3600;
}

// For example, 90 degrees gives the number text of 90 × Pi / 180.
std::string RadiansText(double degrees) { return NumberText(degrees * Pi / 180); }

// The coordinate captions by the source system's kind.
std::pair<std::string_view, std::string_view> CoordinateLabels(int row) {
  // Rows of any other kind fall through to the project captions.
  switch (ZoneIndex(row).Kind()) {
    case ZoneKind::Geographic: return {"Latitude", "Longitude"};
    case ZoneKind::Utm: return {"UTM Northing / Y", "UTM Easting / X"};
    case ZoneKind::StatePlane: return {"State Plane Northing / Y", "State Plane Easting / X"};
    case ZoneKind::County: return {"County Northing / Y", "County Easting / X"};
    default: break;
  }
  return {"Project Northing / Y", "Project Easting / X"};
}

// This is appended to "The entered <name>", so the message has two lines split by CR LF.
constexpr std::string_view NotANumberTail = " is not a number.\r\nChange it.";

// The name the source list gives the row ("North State Plane"), which the
// heading shows after the datum.
std::string SystemName(int row) {
  const std::string item = ProjectionListItem(ProjectionList::Source, row);
  // Everything before the first TAB is kept; an item with no TAB is taken whole.
  return item.substr(0, item.find('\t'));
}

}  // namespace

std::optional<double> KeyboardAngleDegrees(std::string_view text, int notation, bool longitude) {
  // Text that is empty or all blanks gives no value.
  text = TrimBlanks(text);
  if (text.empty()) return std::nullopt;
  if (notation == DecimalDegrees || notation == DegreesDecimalMinutes) {
    auto value = Number(text);
    if (!value) return std::nullopt;
    const double v = longitude ? std::fabs(*value) : *value;
    if (notation == DecimalDegrees) return v;
    // DDMM.mmm: for example, 4530.5 gives 45 degrees plus 30.5/60, which is 45.508333.
    const double degrees = std::floor(v / 100);
    return degrees + (v - 100 * degrees) / 60;
  }
  // A blank left after trimming selects the spaced reading whatever the notation is.
  if (text.find(' ') != std::string_view::npos) return SpacedAngle(text, longitude);
  return PackedAngle(text, notation, longitude);
}

// notation_ is 0 when the notation selector was hidden, so the stored notation counts only when
// the user could see the selector.
KeyboardEntryModel::KeyboardEntryModel(const ConversionSettings& settings, Ui& ui)
    : ui_(ui),
      geographic_(ZoneIndex(settings.Choice.SourceZone).IsGeographic()),
      notation_(settings.Choice.LatLongSelectorShown ? settings.Choice.LatLongNotation : 0),
      sourceZoneCaption_(settings.Labels.SourceDatumLabel + "  " +
                         SystemName(settings.Choice.SourceZone)),
      heightUnits_(settings.Labels.SourceUnitsLabel) {
  const auto [lat, lon] = CoordinateLabels(settings.Choice.SourceZone);
  latLabel_ = lat;
  longLabel_ = lon;
  if (geographic_) {
    // An out-of-range notation still gets the first pattern as its caption, while notation_ keeps
    // its value for reading.
    const bool known = notation_ >= 0 && notation_ < static_cast<int>(NotationPatterns.size());
    latUnits_ = NotationPatterns[known ? static_cast<std::size_t>(notation_) : 0];
    longUnits_ = latUnits_;
  } else {
    // A projected source shows the source units for both coordinate boxes.
    latUnits_ = heightUnits_;
    longUnits_ = heightUnits_;
  }
  // The entry starts as accepted; only Finish clears it.
  entry_.accepted = true;
}

// This always returns false so that callers can return it directly. The focus is set before the
// message is shown.
bool KeyboardEntryModel::Refuse(std::string_view text, Box box) {
  focus_ = box;
  ui_.ShowMessage({"Data entry error", std::string(text), MessageIcon::Warning});
  return false;
}

// What differs between the two coordinate boxes.
struct KeyboardEntryModel::Coordinate {
  Box box;
  bool longitude;
  std::string_view emptyText;
  std::string_view angleName;
  std::string_view projectedName;
  double lowest;
  double highest;
};

bool KeyboardEntryModel::Take(const Coordinate& c, const std::string& typed, std::string& out) {
  if (typed.empty()) return Refuse(c.emptyText, c.box);
  const std::string entered = "The entered ";
  // Projected values are only checked to be numbers and are kept as the typed text, without
  // conversion.
  if (!geographic_) {
    if (!Number(typed)) {
      return Refuse(entered + std::string(c.projectedName) + std::string(NotANumberTail), c.box);
    }
    out = typed;
    return true;
  }
  const auto degrees = KeyboardAngleDegrees(typed, notation_, c.longitude);
  if (!degrees)
    return Refuse(entered + std::string(c.angleName) + std::string(NotANumberTail), c.box);
  // Both ends are included, so 41 and 50 pass for a latitude. The negated test also refuses any
  // value that compares false with the lower bound.
  if (*degrees > c.highest || !(*degrees >= c.lowest)) {
    return Refuse(entered + std::string(c.angleName) + " is nowhere near Velmora.\r\nChange it.",
                  c.box);
  }
  // Longitudes are stored negated, so a typed 93.5 is kept as the radian text of -93.5°.
  out = RadiansText(c.longitude ? -*degrees : *degrees);
  return true;
}

bool KeyboardEntryModel::Convert() {
  static constexpr Coordinate Latitude{Box::LatitudeOrNorthing,
                                       false,
                                       "Please enter a latitude/northing/Y value",
                                       "latitude",
                                       "northing/Y",
                                       NearStateLatitudeFrom,
                                       NearStateLatitudeTo};
  static constexpr Coordinate Longitude{Box::LongitudeOrEasting,
                                        true,
                                        "Please enter a longitude/easting/X value",
                                        "longitude",
                                        "easting/X",
                                        NearStateLongitudeFrom,
                                        NearStateLongitudeTo};
  // The free boxes are copied before any check, so a refused entry still holds them; the heights
  // are read leniently and are never refused.
  entry_.number = PointNumber;
  entry_.name = PointName;
  entry_.elevation = ParseLenient(Elevation);
  entry_.ellipsoidHeight = ParseLenient(EllipsoidHeight);
  entry_.geoidHeight = ParseLenient(GeoidHeight);
  // Because && stops at the first false, a refused latitude leaves the longitude unchecked and the
  // focus on the latitude box.
  return Take(Latitude, LatitudeOrNorthing, entry_.latitudeOrNorthing) &&
         Take(Longitude, LongitudeOrEasting, entry_.longitudeOrEasting);
}

}  // namespace ostrel
