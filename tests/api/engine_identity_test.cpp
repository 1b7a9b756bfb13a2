// One engine: the library's figures are the very doubles of the program's
// point path (PointConverter::ConvertPoint with one working state, as the
// conversion job calls it), a million points per class of system, both ways;
// and the figures the program writes are the library's rounded.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../test_files.h"
#include "engine/convert_point.h"
#include "engine/grid_scale.h"
#include "engine/list_rows.h"
#include "engine/zone_catalogue.h"
#include "engine/zone_index.h"
#include "ostrel/ostrel.h"
#include "text/constants.h"
#include "text/number_text.h"

namespace ostrel {
namespace {

// A million points per direction and system class.
constexpr std::size_t Points = 1000000;

struct Column {
  std::vector<double> north, east, convergence;
  std::vector<api::Status> status;
};

// Looks a row counted from 1 up as row - 1; the provider answers any user-defined zone question
// with an empty answer, so no dialog opens.
ZoneDefinition Zone(int row) {
  class NoDialog : public UserDefinedZoneProvider {
    UserDefinedZoneAnswer AskUserDefinedZone() override { return {}; }
  } provider;
  ZoneDefinition zone;
  LookupZone(row - 1, zone, provider);
  return zone;
}

// Latitudes and longitudes over the state and a little beyond the datum
// grid's box.
void RandomPositions(std::size_t count, std::vector<double>& lat, std::vector<double>& lon) {
  // A fixed seed, so every run draws the same positions.
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> latitude(40.5, 50.5), longitude(86.5, 100.5);
  lat.resize(count);
  lon.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    lat[i] = latitude(random);
    // Longitudes are drawn as magnitudes and negated to the west.
    lon[i] = -longitude(random);
  }
}

// Opens its own catalogue and converter and fills north, east, convergence and status for every
// point.
Column ThroughLibrary(int source, bool sourceFeet, int target, bool targetFeet,
                      const std::vector<double>& n, const std::vector<double>& e) {
  api::Error error;
  auto catalogue = api::Catalogue::Open(OSTREL_DATUM_GRID, error);
  auto converter = api::Converter::Create(
      catalogue,
      {source, target, sourceFeet ? api::Units::UsSurveyFeet : api::Units::Metres,
       targetFeet ? api::Units::UsSurveyFeet : api::Units::Metres},
      error);
  EXPECT_FALSE(error) << error.Text;
  Column out{std::vector<double>(n.size()), std::vector<double>(n.size()),
             std::vector<double>(n.size()), std::vector<api::Status>(n.size())};
  api::Results results;
  results.NorthingOrLatitude.Data = out.north.data();
  results.EastingOrLongitude.Data = out.east.data();
  results.Convergence.Data = out.convergence.data();
  results.Statuses.Data = out.status.data();
  error = converter->Convert(n.size(), {{n.data()}, {e.data()}, {}}, results);
  EXPECT_FALSE(error) << error.Text;
  return out;
}

// The program's path: one PointConverter and one working state for the job,
// with the angles in radians as the readers leave them.
Column ThroughProgram(int source, bool sourceFeet, int target, bool targetFeet,
                      const std::vector<double>& n, const std::vector<double>& e) {
  const ZoneDefinition from = Zone(source), to = Zone(target);
  const PointConverter converter(from, sourceFeet, to, targetFeet);
  // The same grid file the library opens; Refresh must report success before any point is
  // converted.
  DatumGrid grid{std::filesystem::path(OSTREL_DATUM_GRID)};
  EXPECT_TRUE(grid.Refresh());
  // One state for every point, carried from point to point as in the job, so the inverses start
  // where the previous point left them.
  GeodeticState state;
  const double nan = std::nan("");
  // Geographic zones take and give radians, while the library's columns hold degrees.
  const bool angles = ZoneIndex(from.Index).IsGeographic(),
             anglesOut = ZoneIndex(to.Index).IsGeographic();
  // Convergence only toward a projected target; toward latitude and longitude it stays NaN.
  const bool convergence = to.Type != ProjectionType::Geo;
  // Prefilled with NaN, so refused and outside points keep NaN as the library leaves them.
  Column out{std::vector<double>(n.size(), nan), std::vector<double>(n.size(), nan),
             std::vector<double>(n.size(), nan), std::vector<api::Status>(n.size())};
  for (std::size_t i = 0; i < n.size(); ++i) {
    PointCoordinates p;
    p.InLatNorthY = angles ? n[i] * RadiansPerDegree : n[i];
    p.InLongEastX = angles ? e[i] * RadiansPerDegree : e[i];
    const ConversionOutcome outcome = converter.ConvertPoint(p, state, grid);
    // A skipped point counts as one with no possible conversion.
    if (outcome.Status == PointStatus::PointSkipped) {
      out.status[i] = api::Status::Impossible;
      continue;
    }
    // Any event on a converted point counts as outside the grid, and its figures stay NaN.
    if (outcome.Event != ConversionEvent::None) {
      out.status[i] = api::Status::OutsideGrid;
      continue;
    }
    // Angles go back to degrees for the comparison.
    out.north[i] = anglesOut ? p.OutLatNorthY * DegreesPerRadian : p.OutLatNorthY;
    out.east[i] = anglesOut ? p.OutLongEastX * DegreesPerRadian : p.OutLongEastX;
    if (convergence) out.convergence[i] = GridConvergence(to, state) * DegreesPerRadian;
  }
  return out;
}

// Equal bit for bit, NaN included.
std::size_t Differences(const std::vector<double>& a, const std::vector<double>& b) {
  std::size_t differences = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Bit equality tells -0.0 from 0.0; any two NaNs count as equal whatever their bits.
    const bool same = std::bit_cast<std::uint64_t>(a[i]) == std::bit_cast<std::uint64_t>(b[i]) ||
                      (std::isnan(a[i]) && std::isnan(b[i]));
    differences += same ? 0 : 1;
  }
  return differences;
}

void ExpectSame(const Column& library, const Column& program) {
  EXPECT_EQ(Differences(library.north, program.north), 0u);
  EXPECT_EQ(Differences(library.east, program.east), 0u);
  EXPECT_EQ(Differences(library.convergence, program.convergence), 0u);
  EXPECT_TRUE(library.status == program.status);
}

struct SystemClass {
  const char* name;
  int row;  // as -TP counts
  bool feet;
  int geographicRow;  // the latitude and longitude it is converted from and to
};

class EngineIdentity : public ::testing::TestWithParam<SystemClass> {};

TEST_P(EngineIdentity, LibraryGivesTheProgramsDoublesBothWays) {
  const SystemClass c = GetParam();
  std::vector<double> lat, lon;
  RandomPositions(Points, lat, lon);
  // Forward from latitude and longitude in degrees to the system, in its units.
  const Column forward = ThroughLibrary(c.geographicRow, false, c.row, c.feet, lat, lon);
  ExpectSame(forward, ThroughProgram(c.geographicRow, false, c.row, c.feet, lat, lon));
  // Back from the grid: the iterative inverses start from the previous point.
  const Column inverse =
      ThroughLibrary(c.row, c.feet, c.geographicRow, false, forward.north, forward.east);
  ExpectSame(inverse,
             ThroughProgram(c.row, c.feet, c.geographicRow, false, forward.north, forward.east));
  std::size_t converted = 0;
  for (const api::Status s : forward.status) converted += s == api::Status::Converted;
  // More than half must convert, so the match is not one of NaN columns alone.
  EXPECT_GT(converted, Points / 2);
}

// The last class converts from NAD27 latitude and longitude, row 104, rather than row 1; each name
// becomes the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    EveryClass, EngineIdentity,
    ::testing::Values(SystemClass{"Utm15", 2, false, 1}, SystemClass{"NorthStatePlane", 3, true, 1},
                      SystemClass{"Nad27CentralStatePlane", 106, true, 1},
                      SystemClass{"Nad27BandProjectZone", 109, true, 1},
                      SystemClass{"CountyLambert", 23, false, 1},
                      SystemClass{"CountyTransverseMercator", 6, false, 1},
                      SystemClass{"CountyOblique", 25, false, 1},
                      SystemClass{"Nad27LatLongWithTheShift", 104, false, 1},
                      SystemClass{"Nad27Utm15FromNad27LatLong", 105, false, 104}),
    [](const auto& info) { return std::string(info.param.name); });

// The written figures: the program converts a file of decimal degrees, and
// every point it writes reads as the library's figures rounded to 0.001.
TEST(EngineIdentityEndToEnd, ProgramWritesTheLibrarysFiguresRounded) {
  std::vector<double> lat, lon;
  RandomPositions(20000, lat, lon);
  testing::TempFolder folder("api");
  std::ostringstream input;
  // Seventeen significant digits write each double so that it reads back as the same double.
  input.precision(17);
  for (std::size_t i = 0; i < lat.size(); ++i) {
    // Latitude, longitude, the name P<i>, the point number i + 1 and three empty fields, with CR
    // LF line ends.
    input << lat[i] << ',' << lon[i] << ",P" << i << ',' << i + 1 << ",,,\r\n";
  }
  testing::WriteBytes(folder / "in.csv", input.str());
  for (const int target : {2, 3, 23, 6, 25, 106}) {
    // Runs the program from the folder with the display variables removed from its environment,
    // and throws its error stream away.
    const std::string command = "cd '" + folder.Path().string() +
                                "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                                OSTREL_PROGRAM + "' in.csv out.csv -Q -SF2 -TF2 -SP1 -TP" +
                                std::to_string(target) + " -SUM -TUM -A1 -F4 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    // The program converts the text it reads; the library gets the same
    // doubles as the reader's, decimal degrees times the angle factor.
    const Column library = ThroughLibrary(1, false, target, false, lat, lon);
    std::istringstream written(testing::ReadBytes(folder / "out.csv"));
    std::string line;
    std::size_t i = 0, lines = 0, outside = 0;
    while (std::getline(written, line)) {
      ++lines;
      std::vector<std::string> fields;
      std::stringstream cut(line);
      for (std::string field; std::getline(cut, field, ',');) fields.push_back(field);
      ASSERT_GE(fields.size(), 4u) << line;
      // The point number in the fourth field finds the point, whatever order the lines come in.
      i = std::stoul(fields[3]) - 1;
      if (library.status[i] == api::Status::OutsideGrid) {
        ++outside;
        // The third field carries one of the two messages for a point the program could not place.
        EXPECT_EQ(fields[2].rfind("Lat/Long Out of Range--", 0) == 0 ||
                      fields[2].rfind("Data Missing--", 0) == 0,
                  true)
            << line;
        continue;
      }
      ASSERT_EQ(library.status[i], api::Status::Converted) << line;
      // Accuracy 0 is three decimals with halves upward, so the written text must match exactly.
      EXPECT_EQ(fields[0], FormatToAccuracy(library.north[i], 0)) << line;
      EXPECT_EQ(fields[1], FormatToAccuracy(library.east[i], 0)) << line;
    }
    // Outside points still give a line, so the count equals the input's.
    EXPECT_EQ(lines, lat.size()) << "target " << target;
    // Row 106 changes the datum through the grid, and the positions reach past the grid's box, so
    // some must fall outside.
    if (target == 106) {
      EXPECT_GT(outside, 0u);
    }
  }
}

}  // namespace
}  // namespace ostrel
