#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/datum_grid.h"
#include "engine/geodetic_state.h"
#include "engine/point_coordinates.h"
#include "engine/zone_definition.h"

namespace ostrel {

// One point as the user types it: in catalogue row SourceRow, read as the
// keyboard entry window reads it (a latitude and longitude in Notation, or a
// northing and easting in the row's units), with an optional height in the
// same units: the ellipsoid height, or the elevation and the geoid height.
struct InspectedPoint {
  int SourceRow = 0;      // 0..268
  bool Feet = false;      // U.S. survey feet, else metres; source and results alike
  int Notation = 0;       // latitude and longitude notation 0..4
  int Accuracy = 0;       // accuracy row 0..5 of the figures written
  std::string NorthText;  // latitude, northing or Y as typed
  std::string EastText;   // longitude, easting or X as typed
  std::optional<double> EllipsoidHeight;
  std::optional<double> Elevation;
  std::optional<double> GeoidHeight;
};

// The largest height taken, metres either way of the ellipsoid.
inline constexpr double HeightLimit = 10000;

// The point in one coordinate system. Texts are written as a conversion job
// writes them at the same accuracy; a row with a Note has no figures.
struct InspectorRow {
  int Row = 0;  // catalogue row 0..268; MgrsRow for USNG/MGRS
  std::string Name;
  int Datum = 83;
  bool Geographic = false;  // latitude and longitude: no grid figures
  bool County = false;      // a county zone, ranked by its combined factor
  std::string Note;         // why the row has no figures
  std::string Northing;     // grid rows: in the chosen units
  std::string Easting;
  std::string LatitudeDms;  // geographic rows: packed DDMMSS.sssss, west negative
  std::string LongitudeDms;
  std::string LatitudeDegrees;  // decimal degrees, seven decimals
  std::string LongitudeDegrees;
  std::string Mgrs;            // the USNG/MGRS row's reference
  double Convergence = 0;      // radians
  std::string ConvergenceDms;  // "D MM SS.ss" as the reports write it
  double Scale = 0;
  double ElevationFactor = 0;
  double CombinedFactor = 0;
  bool FarOutside = false;    // the point lies far outside this row's zone (FarOutsideZone)
  double OriginDistance = 0;  // county zones: metres from the zone's origin
  int CountyRank = 0;    // county zones that hold the point: 1 for the combined factor closest to 1
  bool BestFit = false;  // the county zone ranked 1
};

inline constexpr int MgrsRow = -1;

struct Inspection {
  // Empty when the point was read; otherwise the message ("Title: text"
  // already joined) and nothing else.
  std::string Refusal;
  // The point could be read but not placed on the earth in its own system.
  bool NotConvertible = false;
  std::vector<InspectorRow> Rows;
};

// The point in every catalogue system that can take it: latitude and
// longitude on NAD83 and NAD27, every UTM, state plane and county zone, the
// band project zones whose band (name "LL-DDMM": LL to LL+1 degrees west,
// DD MM to DD MM + 15 minutes north, lower edges included) holds the point's
// NAD27 position, and USNG/MGRS on NAD83. The county project zones and the
// user-defined zone, which have no band to test, are left out. Grid
// coordinates whose position the keyboard entry would refuse as a latitude
// and longitude (nowhere near the state) are refused the same way. Only the
// county zones whose area holds the point (not FarOutside: within
// CountyZoneReach of the origin, coordinates positive, scale within 1:5,000)
// are ranked.
Inspection InspectPoint(const InspectedPoint& point, DatumGrid& grid);

// The catalogue row's zone (any row but the user-defined one).
ZoneDefinition Zone(int row);

// Reads the typed coordinates of `point` as the keyboard entry window and the
// conversion job read them; false with the "Data entry error" message
// in `refusal` otherwise. The heights are taken as given.
bool ReadPoint(const InspectedPoint& point, PointCoordinates& coordinates, std::string& refusal);

// The point's ellipsoid height in metres (given, or elevation + geoid height,
// 0 without any); false with a refusal when a height is not within
// HeightLimit, or when only one of the elevation and the geoid height is
// given (no geoid height is guessed).
bool HeightMetres(const InspectedPoint& point, double& height, std::string& refusal);

// True when a point converted into its own row came back to the coordinates
// it was typed with (within a millimetre and a part in 10^9): a point that
// does not is no place the row's projection reaches, whatever the inverse
// formulas made of it.
bool ComesBack(const PointCoordinates& typed, const PointCoordinates& converted);

// True when the position (on the typed system's datum) lies in the window of
// latitudes and longitudes the keyboard entry takes as near the state;
// grid coordinates outside it are refused with FarFromTheState.
bool NearTheState(const GeodeticState& position);
inline constexpr const char* FarFromTheState =
    "Data entry error: The entered northing/Y and easting/X are nowhere near Velmora. Change them.";

// The scale factor, elevation factor and combined factor as written: nine
// decimals.
std::string FactorText(double factor);

}  // namespace ostrel
