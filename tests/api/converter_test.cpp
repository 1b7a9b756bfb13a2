// The public library's behaviour: its errors, the statuses of points it cannot
// convert, strided and in-place arrays, threads and allocations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

#include "../counting_allocator.h"
#include "../test_files.h"
#include "ostrel/ostrel.h"

namespace ostrel::api {
namespace {

// A quiet NaN, fed in as a latitude with no position.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Opens the grid named by OSTREL_DATUM_GRID; a failure is recorded without ending the test, which
// goes on with whatever Open returned.
std::shared_ptr<const Catalogue> OpenCatalogue() {
  Error error;
  auto catalogue = Catalogue::Open(OSTREL_DATUM_GRID, error);
  EXPECT_FALSE(error) << error.Text;
  return catalogue;
}

// Each converter gets a catalogue of its own from OpenCatalogue.
std::unique_ptr<Converter> Make(const ConverterSetup& setup) {
  Error error;
  auto converter = Converter::Create(OpenCatalogue(), setup, error);
  EXPECT_FALSE(error) << error.Text;
  return converter;
}

struct Converted {
  std::vector<double> north, east, convergence, scale;
  std::vector<Status> status;
};

// Converts n and e with all five result columns sized to the input and no heights column,
// recording an error without stopping the test.
Converted Convert(Converter& converter, const std::vector<double>& n,
                  const std::vector<double>& e) {
  Converted out{std::vector<double>(n.size()), std::vector<double>(n.size()),
                std::vector<double>(n.size()), std::vector<double>(n.size()),
                std::vector<Status>(n.size())};
  Results results;
  results.NorthingOrLatitude.Data = out.north.data();
  results.EastingOrLongitude.Data = out.east.data();
  results.Convergence.Data = out.convergence.data();
  results.Scale.Data = out.scale.data();
  results.Statuses.Data = out.status.data();
  const Error error = converter.Convert(n.size(), {{n.data()}, {e.data()}, {}}, results);
  EXPECT_FALSE(error) << error.Text;
  return out;
}

// Degrees, minutes and seconds are all added, so a west longitude negates the whole sum: Dms(47,
// 25, 30.12345) is about 47.425034.
double Dms(double d, double m, double s) { return d + m / 60 + s / 3600; }

// The README's example: two NAD83 points to the North state plane zone in
// U.S. survey feet, as the program writes them (tests/fixtures/install/north.csv).
TEST(Converter, GivesTheProgramsFiguresForTheReadmeExample) {
  auto converter = Make({1, 3, Units::Metres, Units::UsSurveyFeet});
  const Converted out = Convert(*converter, {Dms(47, 25, 30.12345), Dms(46, 15, 17.5)},
                                {-Dms(93, 22, 15.54321), -Dms(95, 0, 7.25)});
  // The tolerance is half of 0.001, the last place of the expected figures.
  EXPECT_NEAR(out.north[0], 665598.837, 0.0005);
  EXPECT_NEAR(out.east[0], 2557591.813, 0.0005);
  EXPECT_NEAR(out.north[1], 244583.930, 0.0005);
  EXPECT_NEAR(out.east[1], 2143419.685, 0.0005);
  EXPECT_EQ(out.status[0], Status::Converted);
  EXPECT_TRUE(std::isfinite(out.convergence[0]));
  EXPECT_TRUE(std::isfinite(out.scale[0]));
}

TEST(Converter, RefusesWrongRowsAndMissingGrids) {
  // Rows 0 and -5 are no row, 270 is refused as a target, and 264 is refused as a source with its
  // own text.
  struct Case {
    int source, target;
    ErrorCode code;
    const char* text;
  } cases[] = {
      {0, 3, ErrorCode::BadSourceRow, "Improper Source Projection Was Specified."},
      {1, 270, ErrorCode::BadTargetRow, "Improper Target Projection Was Specified."},
      {264, 3, ErrorCode::BadSourceRow, "Source Projection Cannot Be User Defined."},
      {-5, 3, ErrorCode::BadSourceRow, "Improper Source Projection Was Specified."},
  };
  for (const Case& c : cases) {
    Error error;
    EXPECT_EQ(Converter::Create(OpenCatalogue(), {c.source, c.target}, error), nullptr);
    EXPECT_EQ(error.Code, c.code) << c.source << " " << c.target;
    EXPECT_EQ(error.Text, c.text);
  }

  // An empty temporary folder, so the grid file named in it does not exist.
  testing::TempFolder folder;
  Error error;
  EXPECT_EQ(Catalogue::Open((folder / "VlDatum.dat").string(), error), nullptr);
  EXPECT_EQ(error.Code, ErrorCode::GridMissing);
  EXPECT_NE(error.Text.find("VlDatum.dat, is not present in: " + folder.Path().string()),
            std::string::npos)
      << error.Text;

  // A line whose third field is not a number makes the grid unreadable, and the message names the
  // line.
  testing::WriteBytes(folder / "VlDatum.dat", "45,-93,not a number,0\r\n");
  EXPECT_EQ(Catalogue::Open((folder / "VlDatum.dat").string(), error), nullptr);
  EXPECT_EQ(error.Code, ErrorCode::GridUnreadable);
  EXPECT_NE(error.Text.find("Line 1 of "), std::string::npos) << error.Text;

  EXPECT_EQ(Converter::Create(nullptr, {1, 3}, error), nullptr);
  EXPECT_EQ(error.Code, ErrorCode::NoCatalogue);

  // Without a grid, one datum converts and a change of datum is refused.
  auto withoutGrid = Catalogue::Open("", error);
  // An empty path is no error: Open gives a catalogue without a grid.
  ASSERT_FALSE(error);
  EXPECT_NE(Converter::Create(withoutGrid, {1, 3}, error), nullptr);
  EXPECT_EQ(Converter::Create(withoutGrid, {1, 106}, error), nullptr);
  EXPECT_EQ(error.Code, ErrorCode::NoGrid);
}

TEST(Converter, WritesNothingWhenAColumnIsMissing) {
  auto converter = Make({1, 3});
  std::vector<double> n{45.0}, e{-94.0}, out{7.0}, heights{1.0};
  Results results;
  results.NorthingOrLatitude.Data = out.data();
  results.Heights.Data = heights.data();
  // The first results lack an easting column; the copy has both outputs but asks for heights while
  // the input holds none.
  Results noHeightsIn = results;
  noHeightsIn.EastingOrLongitude.Data = out.data();
  for (const Results& r : {results, noHeightsIn}) {
    const Error error = converter->Convert(1, {{n.data()}, {e.data()}, {}}, r);
    EXPECT_EQ(error.Code, ErrorCode::MissingArray);
    // A refused call leaves every given output as it was, heights included.
    EXPECT_EQ(out[0], 7.0);
    EXPECT_EQ(heights[0], 1.0);
  }
}

// NaN and no plausible figure for a point that has no position or lies
// outside the datum grid; the points after it convert as if it was not there.
TEST(Converter, GivesNaNAndAStatusForPointsItCannotConvert) {
  const double inf = std::numeric_limits<double>::infinity();
  // Point by point: a good one, NaN and infinite latitudes, latitude 95, an eastern longitude,
  // latitude 40.5 outside the grid's box, an infinite longitude, then another good one.
  const std::vector<double> lat{45, NaN, inf, 95, 45, 40.5, 45, 45};
  const std::vector<double> lon{-94, -94, -94, -94, 94, -94, -inf, -94.2};
  const std::vector<Status> expected{Status::Converted,  Status::Impossible, Status::Impossible,
                                     Status::Impossible, Status::Impossible, Status::OutsideGrid,
                                     Status::Impossible, Status::Converted};
  // Row 106 is a NAD27 system, so these NAD83 points pass through the datum grid.
  auto toNad27 = Make({1, 106});
  const Converted out = Convert(*toNad27, lat, lon);
  EXPECT_EQ(out.status, expected);
  for (std::size_t i = 0; i < lat.size(); ++i) {
    if (expected[i] == Status::Converted) continue;
    EXPECT_TRUE(std::isnan(out.north[i]) && std::isnan(out.east[i]) &&
                std::isnan(out.convergence[i]) && std::isnan(out.scale[i]))
        << i;
  }
  // Point 7 follows six refused points, while its twin here follows only the good first point;
  // equal figures show that refused points leave no trace in the converter.
  const Converted alone = Convert(*Make({1, 106}), {45, 45}, {-94, -94.2});
  EXPECT_EQ(out.north[7], alone.north[1]);
  EXPECT_EQ(out.east[7], alone.east[1]);

  // On one datum no grid is needed, and a point outside the state converts.
  EXPECT_EQ(Convert(*Make({1, 2}), {40.5}, {-94}).status[0], Status::Converted);
}

TEST(Converter, ReadsAndWritesStridedColumnsAndConvertsInPlace) {
  const std::vector<double> lat{45.1, 46.2, 47.3, 44.9}, lon{-93.1, -94.2, -95.3, -92.8};
  // Reference figures from plain contiguous columns.
  const Converted plain = Convert(*Make({1, 23, Units::Metres, Units::UsSurveyFeet}), lat, lon);

  // Rows of (latitude, something, longitude), converted into their own place.
  std::vector<double> table;
  for (std::size_t i = 0; i < lat.size(); ++i) table.insert(table.end(), {lat[i], -1, lon[i]});
  // Strides count bytes: one row is three doubles, 24 bytes.
  const std::ptrdiff_t row = 3 * sizeof(double);
  Results results;
  results.NorthingOrLatitude = {table.data(), row};
  results.EastingOrLongitude = {table.data() + 2, row};
  // Inputs and outputs share the table, so each point is overwritten in place and the middle -1
  // column must survive.
  ASSERT_FALSE(
      Make({1, 23, Units::Metres, Units::UsSurveyFeet})
          ->Convert(lat.size(), {{table.data(), row}, {table.data() + 2, row}, {}}, results));
  for (std::size_t i = 0; i < lat.size(); ++i) {
    EXPECT_EQ(table[3 * i], plain.north[i]);
    EXPECT_EQ(table[3 * i + 1], -1);
    EXPECT_EQ(table[3 * i + 2], plain.east[i]);
  }

  // Backwards through reversed arrays: the last point first.
  std::vector<double> north(lat.size()), east(lat.size());
  const auto last = static_cast<std::ptrdiff_t>(lat.size() - 1);
  results = {};
  // A stride of -8 bytes steps one double back, so the k-th point goes to index last - k.
  results.NorthingOrLatitude = {north.data() + last, -8};
  results.EastingOrLongitude = {east.data() + last, -8};
  // The reference meets the points in the same order as the reversed strided run, last point
  // first.
  std::vector<double> rlat(lat.rbegin(), lat.rend()), rlon(lon.rbegin(), lon.rend());
  const Converted reversed =
      Convert(*Make({1, 23, Units::Metres, Units::UsSurveyFeet}), rlat, rlon);
  ASSERT_FALSE(
      Make({1, 23, Units::Metres, Units::UsSurveyFeet})
          ->Convert(lat.size(), {{lat.data() + last, -8}, {lon.data() + last, -8}, {}}, results));
  // north[i] comes from lat[i], the (last - i)-th point read, hence the reversed reference's index
  // lat.size() - 1 - i.
  for (std::size_t i = 0; i < lat.size(); ++i) {
    EXPECT_EQ(north[i], reversed.north[lat.size() - 1 - i]);
  }
}

TEST(Converter, ConvertsHeightsAndGivesDegreesForLatitudeAndLongitude) {
  // From row 2 (UTM zone 15, as the Definition test shows) in feet back to latitude and longitude
  // in degrees.
  auto converter = Make({2, 1, Units::UsSurveyFeet, Units::Metres});
  const Converted utm = Convert(*Make({1, 2}), {45.5}, {-94.25});
  // Metres to U.S. survey feet, one foot being 12/39.37 metres.
  std::vector<double> north{utm.north[0] * 39.37 / 12}, east{utm.east[0] * 39.37 / 12};
  std::vector<double> heights{1000}, convergence{0}, scale{0};
  Results results;
  results.NorthingOrLatitude.Data = north.data();
  results.EastingOrLongitude.Data = east.data();
  results.Heights.Data = heights.data();
  results.Convergence.Data = convergence.data();
  results.Scale.Data = scale.data();
  ASSERT_FALSE(converter->Convert(1, {{north.data()}, {east.data()}, {heights.data()}}, results));
  EXPECT_NEAR(north[0], 45.5, 1e-9);
  EXPECT_NEAR(east[0], -94.25, 1e-9);
  // 1000 feet times 12/39.37 is 304.8006096012192 metres, compared exactly.
  EXPECT_EQ(heights[0], 304.8006096012192);
  EXPECT_TRUE(std::isnan(convergence[0]));  // no grid, no convergence
  EXPECT_TRUE(std::isnan(scale[0]));
  EXPECT_TRUE(std::isfinite(utm.convergence[0]));
  // The transverse Mercator's grid scale, as the inspector computes it: k0
  // (1 + x^2 / 2R^2) some 98 km west of the central meridian.
  EXPECT_NEAR(utm.scale[0], 0.99972, 1e-5);
}

TEST(Converter, ConvertsOnSeparateConvertersInThreadsAndAllocatesNothing) {
  std::vector<double> lat, lon;
  for (int i = 0; i < 20000; ++i) {
    lat.push_back(41 + 9.0 * i / 20000);
    // 7919 shares no factor with 20000, so the longitudes are the 20000 steps over 13 degrees in a
    // scattered order.
    lon.push_back(-87 - 13.0 * ((i * 7919) % 20000) / 20000);
  }
  // The single-threaded reference.
  const Converted alone = Convert(*Make({1, 106}), lat, lon);

  std::vector<Converted> outputs(4);
  std::vector<std::unique_ptr<Converter>> converters;
  for (int t = 0; t < 4; ++t) converters.push_back(Make({1, 106}));
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // Each thread uses its own converter and writes only its own slot; t is captured by value.
    threads.emplace_back([&, t] { outputs[t] = Convert(*converters[t], lat, lon); });
  }
  for (std::thread& thread : threads) thread.join();
  for (const Converted& out : outputs) {
    // memcmp asks for the same bits, not just close values.
    EXPECT_EQ(0, std::memcmp(out.north.data(), alone.north.data(), lat.size() * sizeof(double)));
    EXPECT_EQ(0, std::memcmp(out.east.data(), alone.east.data(), lat.size() * sizeof(double)));
  }

  std::vector<double> north(lat.size()), east(lat.size());
  Results results;
  results.NorthingOrLatitude.Data = north.data();
  results.EastingOrLongitude.Data = east.data();
  // Everything the call needs exists before the count is read, so any change comes from Convert
  // alone.
  const long before = counting_allocator::allocations.load();
  ASSERT_FALSE(converters[0]->Convert(lat.size(), {{lat.data()}, {lon.data()}, {}}, results));
  EXPECT_EQ(counting_allocator::allocations.load() - before, 0);
}

TEST(Catalogue, ListsEverySystemAConverterTakes) {
  const std::vector<SystemInfo> systems = OpenCatalogue()->Systems();
  ASSERT_EQ(systems.size(), 268u);
  // Rows are counted from 1, with index i holding row i + 1 up to the row left out.
  EXPECT_EQ(systems[0].Row, 1);
  EXPECT_EQ(systems[0].Datum, "NAD83");
  EXPECT_EQ(systems[0].Kind, "Geo");
  EXPECT_EQ(systems[103].Row, 104);
  EXPECT_EQ(systems[103].Datum, "NAD27");
  EXPECT_EQ(systems[263].Row, 265);  // the user-defined zone is left out
}

TEST(Definition, WritesARowsStandardDefinition) {
  Error error;
  EXPECT_EQ(Definition(2, "proj", Units::Metres, error),
            "+proj=utm +zone=15 +datum=NAD83 +units=m +no_defs +type=crs");
  EXPECT_FALSE(error);
  EXPECT_EQ(Definition(2, "gml", Units::Metres, error), "");
  EXPECT_EQ(error.Code, ErrorCode::BadDefinitionForm);
  // Row 264, which no converter takes as a source, has no definition either.
  EXPECT_EQ(Definition(264, "wkt2", Units::Metres, error), "");
  EXPECT_EQ(error.Code, ErrorCode::BadSourceRow);
}

}  // namespace
}  // namespace ostrel::api
