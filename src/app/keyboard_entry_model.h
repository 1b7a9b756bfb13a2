#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "session/conversion_settings.h"
#include "session/ui.h"

namespace ostrel {

// The latitudes (north) and longitudes (west) in degrees, ends included, that
// the entry takes as near the state.
inline constexpr double NearStateLatitudeFrom = 41;
inline constexpr double NearStateLatitudeTo = 50;
inline constexpr double NearStateLongitudeFrom = 87;
inline constexpr double NearStateLongitudeTo = 100;

// The typed latitude or longitude of the keyboard entry window in degrees,
// read by the notation in effect; no value when the text is not a number.
// A longitude drops its sign (west is implied); a latitude keeps it.
std::optional<double> KeyboardAngleDegrees(std::string_view text, int notation, bool longitude);

// frmOstrelInput, the keyboard entry window, without its window: the labels
// that fit the source system, the boxes as the user types them, and the
// checks of Convert. The window repaints from the getters and hands Entry()
// back through the Ui port.
class KeyboardEntryModel {
 public:
  static constexpr std::string_view Caption = "Ostrel Keyboard Coordinate Entry";
  static constexpr std::string_view HeightsNote =
      "The following vertical information is optional.  If entered it will be carried "
      "through to output files and printed reports.";

  // The boxes a refusal sends the focus to.
  enum class Box { LatitudeOrNorthing, LongitudeOrEasting };

  // Opening the window: the labels for the job's source, the entry taken
  // as a point, every box empty. Messages go to `ui`.
  KeyboardEntryModel(const ConversionSettings& settings, Ui& ui);

  const std::string& SourceZoneCaption() const { return sourceZoneCaption_; }  // lblInProj
  const std::string& LatitudeOrNorthingLabel() const { return latLabel_; }     // lblLatNorthY
  const std::string& LongitudeOrEastingLabel() const { return longLabel_; }    // lblLongEastX
  const std::string& LatitudeOrNorthingUnits() const { return latUnits_; }     // lblLatNYUnits
  const std::string& LongitudeOrEastingUnits() const { return longUnits_; }    // lblLongEXUnits
  const std::string& HeightUnits() const {
    return heightUnits_;
  }  // lblZCUnits, lblHGUnits, lblHEUnits

  // The boxes as the user leaves them.
  std::string PointNumber;         // txtPointNumber
  std::string PointName;           // txtPointName
  std::string LatitudeOrNorthing;  // txtLatNorthY
  std::string LongitudeOrEasting;  // txtLongEastX
  std::string Elevation;           // txtZC
  std::string GeoidHeight;         // txtHG
  std::string EllipsoidHeight;     // txtHE

  // cmdConvert: true when the entry is taken and the window closes. Otherwise
  // a "Data entry error" box has been shown and Focus() names the box to mend.
  bool Convert();
  // cmdReturn, or the window closed by its close box: no point is taken.
  void Finish() { entry_.accepted = false; }

  Box Focus() const { return focus_; }
  const KeyboardEntry& Entry() const { return entry_; }

 private:
  struct Coordinate;
  bool Take(const Coordinate& coordinate, const std::string& typed, std::string& out);
  bool Refuse(std::string_view text, Box box);

  Ui& ui_;
  bool geographic_ = false;
  int notation_ = 0;
  std::string sourceZoneCaption_;
  std::string latLabel_;
  std::string longLabel_;
  std::string latUnits_;
  std::string longUnits_;
  std::string heightUnits_;
  Box focus_ = Box::LatitudeOrNorthing;
  KeyboardEntry entry_;
};

}  // namespace ostrel
