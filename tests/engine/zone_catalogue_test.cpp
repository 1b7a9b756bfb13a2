/*
 * Checks LookupZone, which fills a ZoneDefinition from the catalogue row for an index and reports
 * a LookupOutcome. Ordinary rows go through the Lookup helper, which also checks that the
 * user-defined-zone provider is never asked. Only UserDefinedRow consults the provider, and its
 * answer supplies the name, zone letter, constants and scale factor. The tests compare sample rows
 * field by field and sweep every index for the rules of its kind. They also derive band project
 * constants from the zone names, and check what an index without a row resets and what it keeps.
 */
#include "engine/zone_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "text/constants.h"

namespace ostrel {
namespace {

// Test double that returns one preset answer and counts the calls, so a test can tell whether
// LookupZone consulted the dialog.
class ScriptedZoneProvider : public UserDefinedZoneProvider {
 public:
  explicit ScriptedZoneProvider(UserDefinedZoneAnswer answer = {}) : answer_(std::move(answer)) {}
  UserDefinedZoneAnswer AskUserDefinedZone() override {
    ++asked;
    return answer_;
  }
  int asked = 0;

 private:
  UserDefinedZoneAnswer answer_;
};

// Records a failure tagged with the index if the row is missing or the provider was asked, yet
// still returns the zone for further checks.
ZoneDefinition Lookup(int index) {
  ScriptedZoneProvider provider;
  ZoneDefinition zone;
  EXPECT_EQ(LookupZone(index, zone, provider).Status, LookupStatus::ZoneFound) << index;
  EXPECT_EQ(provider.asked, 0) << index;
  return zone;
}

// Ellipsoid constants as the rows store them; Clarke 1866 flattening is written as one over the
// inverse flattening.
constexpr double Grs80F = 0.00335281068118364;
constexpr double Grs80A = 6378137;
constexpr double Clarke1866A = 6378206.4;
constexpr double Clarke1866F = 1 / 294.978698;

// One row as the catalogue defines it, angles in degrees. Source: the rows of
// data/zones.csv, as the catalogue file holds them.
struct ExpectedRow {
  int index;
  int datum;
  const char* name;
  char zone;
  ProjectionType type;
  // Catalogue order: standard parallels, central meridian and origin latitude in degrees, then
  // surface height, false northing, false easting, scale factor, semi-major axis and flattening.
  double phi1, phi2, lambda0, phi0, h, fn, fe, k, a, f;
};

using enum ProjectionType;

// Covers the first and last rows of blocks plus special rows. The NAD27 state plane rows carry
// zeros. County Lambert rows have an axis of 6378137 plus the surface height, so 281.941 gives
// 6378418.941.
const ExpectedRow ExpectedRows[] = {
    {0, 83, "Latitude and Longitude", ' ', Geo, 0, 0, 0, 0, 0, 0, 0, 0, Grs80A, Grs80F},
    {1, 83, "Universal Transverse Mercator Zone 15E", ' ', T, 0, 0, -93, 0, 0, 0, 500000, 0.9996,
     Grs80A, Grs80F},
    {2, 83, "Velmora State Plane North Zone", 'N', L, 47.0333333333333, 48.6333333333333, -93.1,
     46.5, 0, 100000, 800000, 0, Grs80A, Grs80F},
    {3, 83, "Velmora State Plane Central Zone", 'C', L, 45.6166666666667, 47.05, -94.25, 45, 0,
     100000, 800000, 0, Grs80A, Grs80F},
    {4, 83, "Velmora State Plane South Zone", 'S', L, 43.7833333333333, 45.2166666666667, -94, 43,
     0, 100000, 800000, 0, Grs80A, Grs80F},
    {5, 83, "Alder County", 'C', T, 0, 0, -93.4325, 46.1541666666667, 377.953, 30480.061,
     152400.3048, 1.0, Grs80A, Grs80F},
    {6, 83, "Ambrose County", 'S', L, 45.0666666666667, 45.3666666666667, -93.2666666666667,
     45.0352777777778, 281.941, 30480.061, 152400.3048, 0, 6378418.941, Grs80F},
    {8, 83, "Bellweather County North Zone *Good*", 'N', L, 48.1166666666667, 48.4666666666667,
     -95.0166666666667, 48.02, 368.809, 30480.061, 152400.3048, 0, 6378505.809, Grs80F},
    {24, 83, "Corran County North Shore Zone", 'N', O, 62, 0, -89.3277777777778, 46.5, -1693.167,
     -3505207.011, -6187452.376, 1.0, Grs80A, Grs80F},
    {84, 83, "Saint Aubin County Transverse Mercator 96", 'N', T, 0, 0, -92.45, 46.6166666666667, 0,
     1000000, 1450000, 0.99998529, 6378523, 1 / 298.275272401235},
    {103, 27, "Latitude and Longitude", ' ', Geo, 0, 0, 0, 0, 0, 0, 0, 0, Grs80A, Grs80F},
    {104, 27, "Universal Transverse Mercator Zone 15E", ' ', UTM, 0, 0, -93, 0, 0, 0, 500000,
     0.9996, Clarke1866A, Clarke1866F},
    {105, 27, "Velmora State Plane North Zone", 'N', SP, 0, 0, 0, 0, 0, 0, 0, 0, Grs80A, Grs80F},
    {106, 27, "Velmora State Plane Central Zone", 'C', SP, 0, 0, 0, 0, 0, 0, 0, 0, Grs80A, Grs80F},
    {107, 27, "Velmora State Plane South Zone", 'S', SP, 0, 0, 0, 0, 0, 0, 0, 0, Grs80A, Grs80F},
    {108, 27, "90-4730 Project (North Shore)", 'N', Proj, 0, 0, 0, 0, 0, 344000, 2100000, 0.9998687,
     Grs80A, Grs80F},
    {109, 27, "90-4730 Project (North SP)", 'N', Proj, 0, 0, 0, 0, 0, 344000, 2100000, 0.9998401,
     Grs80A, Grs80F},
    {126, 27, "92-4330 Project (South SP)", 'S', Proj, 0, 0, 0, 0, 0, 162000, 1600000, 0.9999829,
     Grs80A, Grs80F},
    {200, 27, "94-4845 Project (North SP)", 'N', Proj, 0, 0, 0, 0, 0, 800000, 1100000, 1.0000177,
     Grs80A, Grs80F},
    {201, 27, "94-4900 Project (North SP)", 'N', Proj, 0, 0, 0, 0, 0, 893000, 1100000, 1.0001119,
     Grs80A, Grs80F},
    {264, 27, "Universal Transverse Mercator Zone 14", ' ', UTM, 0, 0, -99, 0, 0, 0, 500000, 0.9996,
     Clarke1866A, Clarke1866F},
    {265, 27, "Universal Transverse Mercator Zone 16", ' ', UTM, 0, 0, -87, 0, 0, 0, 500000, 0.9996,
     Clarke1866A, Clarke1866F},
    {266, 83, "Universal Transverse Mercator Zone 14", ' ', T, 0, 0, -99, 0, 0, 0, 500000, 0.9996,
     Grs80A, Grs80F},
    {267, 83, "Universal Transverse Mercator Zone 16", ' ', T, 0, 0, -87, 0, 0, 0, 500000, 0.9996,
     Grs80A, Grs80F},
    {268, 83, "Bellweather County North Zone *BAD*", 'N', L, 47.1166666666667, 48.4666666666667,
     -95.0166666666667, 48.02, 368.809, 30480.061, 152400.3048, 0, 6378505.809, Grs80F},
};

TEST(LookupZone, FillsRepresentativeRowsFieldByField) {
  for (const ExpectedRow& e : ExpectedRows) {
    SCOPED_TRACE(e.index);
    const ZoneDefinition z = Lookup(e.index);
    EXPECT_EQ(z.Index, e.index);
    EXPECT_EQ(z.Datum, e.datum);
    EXPECT_EQ(z.Name, e.name);
    EXPECT_EQ(z.StatePlaneZone, e.zone);
    EXPECT_EQ(z.Type, e.type);
    // Exact: the angles are the stored degrees times the system's own factor.
    EXPECT_EQ(z.StandardParallel1, e.phi1 * RadiansPerDegree);
    EXPECT_EQ(z.StandardParallel2, e.phi2 * RadiansPerDegree);
    EXPECT_EQ(z.CentralMeridian, e.lambda0 * RadiansPerDegree);
    EXPECT_EQ(z.OriginLatitude, e.phi0 * RadiansPerDegree);
    EXPECT_EQ(z.SurfaceHeight, e.h);
    EXPECT_EQ(z.FalseNorthing, e.fn);
    EXPECT_EQ(z.FalseEasting, e.fe);
    EXPECT_EQ(z.ScaleFactor, e.k);
    EXPECT_EQ(z.SemiMajorAxis, e.a);
    EXPECT_EQ(z.Flattening, e.f);
  }
}

TEST(LookupZone, CentralMeridianOfUtm15IsTheSystemsRadianValue) {
  // An exact literal rather than a computed product, so any change in how the catalogue converts
  // degrees shows up here.
  EXPECT_EQ(Lookup(1).CentralMeridian, -1.623156204354725);
}

// Rows 8 and 268 differ in the first standard parallel (48.1166... against 47.1166... degrees).
// Once index, name and that parallel are copied from the good row, every remaining field must
// match.
TEST(LookupZone, SecondDefinitionDiffersOnlyInFirstStandardParallel) {
  const ZoneDefinition good = Lookup(8);
  ZoneDefinition bad = Lookup(268);
  EXPECT_NE(bad.StandardParallel1, good.StandardParallel1);
  bad.Index = good.Index;
  bad.Name = good.Name;
  bad.StandardParallel1 = good.StandardParallel1;
  EXPECT_EQ(
      std::tie(bad.Index, bad.Datum, bad.StatePlaneZone, bad.Type, bad.StandardParallel2,
               bad.CentralMeridian, bad.OriginLatitude, bad.SurfaceHeight, bad.FalseNorthing,
               bad.FalseEasting, bad.ScaleFactor, bad.SemiMajorAxis, bad.Flattening),
      std::tie(good.Index, good.Datum, good.StatePlaneZone, good.Type, good.StandardParallel2,
               good.CentralMeridian, good.OriginLatitude, good.SurfaceHeight, good.FalseNorthing,
               good.FalseEasting, good.ScaleFactor, good.SemiMajorAxis, good.Flattening));
}

// Every row's kind, datum and the fields its formulas read, against the
// layout of the catalogue.
TEST(LookupZone, EveryRowHasTheDatumTypeAndFieldsOfItsKind) {
  // Counts projection types and zone letters over the county block, indices 5 to 102.
  std::map<ProjectionType, int> countyTypes;
  std::map<char, int> countyLetters;
  for (int index = 0; index < ZoneCatalogueSize; ++index) {
    // Looking up UserDefinedRow asks the provider, which Lookup would report as a failure.
    if (index == UserDefinedRow) continue;
    SCOPED_TRACE(index);
    const ZoneDefinition z = Lookup(index);
    // Rows up to 102 and from 266 on are NAD83; rows 103 to 265 are NAD27.
    EXPECT_EQ(z.Datum, index <= 102 || index >= 266 ? 83 : 27);
    EXPECT_FALSE(z.Name.empty());
    if (z.Datum == 83) {
      EXPECT_TRUE(z.Type == Geo || z.Type == T || z.Type == L || z.Type == O);
    } else {
      EXPECT_TRUE(z.Type == Geo || z.Type == UTM || z.Type == SP || z.Type == Proj);
    }
    // Geographic and UTM rows have a blank letter; every other row names North, Central or South.
    if (z.Type == Geo || z.Name.starts_with("Universal Transverse Mercator Zone")) {
      EXPECT_EQ(z.StatePlaneZone, ' ');
    } else {
      EXPECT_TRUE(z.StatePlaneZone == 'N' || z.StatePlaneZone == 'C' || z.StatePlaneZone == 'S');
    }
    if (index >= 5 && index <= 102) {
      ++countyTypes[z.Type];
      ++countyLetters[z.StatePlaneZone];
      if (z.Type == L) {
        // County Lambert zones enlarge the GRS 80 axis by a surface height between 250 and 540 m,
        // and list their parallels in increasing order.
        EXPECT_EQ(z.SemiMajorAxis, 6378137 + z.SurfaceHeight);
        EXPECT_GT(z.SurfaceHeight, 250);
        EXPECT_LT(z.SurfaceHeight, 540);
        EXPECT_LT(z.StandardParallel1, z.StandardParallel2);
      }
      // Row 84, Saint Aubin, has its own false origin and scale (1000000, 1450000, 0.99998529), so
      // it is left out.
      if (z.Type == L || (z.Type == T && index != 84)) {
        EXPECT_EQ(z.FalseNorthing, 30480.061);
        EXPECT_EQ(z.FalseEasting, 152400.3048);
        // Transverse Mercator counties store a scale factor of exactly 1, Lambert counties 0.
        EXPECT_EQ(z.ScaleFactor, z.Type == T ? 1.0 : 0.0);
      }
      if (z.Type == O) {
        EXPECT_NE(z.Name.find(" North Shore Zone"), std::string::npos);
        EXPECT_EQ(z.StatePlaneZone, 'N');
      }
    }
    // Project zones carry a combined factor between 0.9993 and 1.0002.
    if (z.Type == Proj) {
      EXPECT_GE(z.ScaleFactor, 0.9993);
      EXPECT_LE(z.ScaleFactor, 1.0002);
    }
  }
  // 86 + 9 + 3 = 98 types and 26 + 25 + 47 = 98 letters, one per index from 5 to 102.
  EXPECT_EQ(countyTypes, (std::map<ProjectionType, int>{{L, 86}, {T, 9}, {O, 3}}));
  EXPECT_EQ(countyLetters, (std::map<char, int>{{'N', 26}, {'C', 25}, {'S', 47}}));
}

// The band project zones' constants follow from their names: X from the
// longitude band, Y from the latitude band and the zone referred to.
TEST(LookupZone, BandProjectZoneConstantsFollowTheirNames) {
  // False easting keyed by the two-digit prefix of the name, for example 90 gives 2100000.
  const std::map<int, double> xConstant = {{90, 2100000}, {91, 1800000}, {92, 1600000},
                                           {93, 1300000}, {94, 1100000}, {95, 800000},
                                           {96, 600000}};
  // The 23 latitude bands, written as degrees and minutes from 43 30 to 49 00 in 15-minute steps.
  const std::vector<int> bands = {4330, 4345, 4400, 4415, 4430, 4445, 4500, 4515,
                                  4530, 4545, 4600, 4615, 4630, 4645, 4700, 4715,
                                  4730, 4745, 4800, 4815, 4830, 4845, 4900};
  // False northing by referenced zone and band column; entries not listed in a row are zero.
  const double y[3][23] =
      {
          {162000, 253000, 344000, 435000, 527000, 618000, 709000, 800000, 800000},  // South SP
          {0, 0, 0, 0, 0, 0, 0, 162000, 162000, 253000, 344000, 435000, 527000, 618000, 618000,
           618000},  // Central SP
          {
              0,      0,      0,      0,      0,      0,      0,      0,
              0,      0,      0,      0,      162000, 162000, 162000, 253000,
              344000, 435000, 527000, 618000, 709000, 800000, 893000},  // North SP and North Shore
      };
  // Indices 108 to 251 form the band project block.
  for (int index = 108; index <= 251; ++index) {
    SCOPED_TRACE(index);
    const ZoneDefinition z = Lookup(index);
    ASSERT_EQ(z.Type, Proj);
    // For "90-4730 Project (North Shore)", ll is 90, ddmm is 4730 and ref is "North Shore)". That
    // gives column 16 and row 2, so the easting is 2100000 and the northing 344000, matching row
    // 108 above.
    const int ll = std::stoi(z.Name.substr(0, 2));
    const int ddmm = std::stoi(z.Name.substr(3, 4));
    const std::string ref = z.Name.substr(z.Name.find('(') + 1);
    // find returns end for an unknown band, which gives column 23, and the assertion rejects it.
    const int column =
        static_cast<int>(std::find(bands.begin(), bands.end(), ddmm) - bands.begin());
    ASSERT_LT(column, 23);
    int zoneRow = 2;
    char letter = 'N';
    if (ref == "South SP)") {
      zoneRow = 0;
      letter = 'S';
    } else if (ref == "Central SP)") {
      zoneRow = 1;
      letter = 'C';
    } else {
      ASSERT_TRUE(ref == "North SP)" || ref == "North Shore)");
    }
    EXPECT_EQ(z.StatePlaneZone, letter);
    EXPECT_EQ(z.FalseEasting, xConstant.at(ll));
    EXPECT_EQ(z.FalseNorthing, y[zoneRow][column]);
  }
}

// The chosen zone is appended to the answer's name in parentheses, and an empty name becomes the
// default project name.
TEST(LookupZone, UserDefinedZoneTakesTheDialogsAnswer) {
  struct Case {
    UserDefinedZoneAnswer answer;
    const char* name;
  };
  const Case cases[] = {
      {{false, "", 'C', 162000, 1300000, 0.99995}, "User Defined Project Zone (Central SP)"},
      {{false, "Harbour Works", 'N', 344000, 2100000, 0.9998687}, "Harbour Works (North SP)"},
      {{false, "", 'S', 500000, 1000000, 1.0001}, "User Defined Project Zone (South SP)"},
      // Closed before any zone was chosen: no letter, named as a South one.
      {{false, "", ' ', 0, 0, 0}, "User Defined Project Zone (South SP)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedZoneProvider provider(c.answer);
    ZoneDefinition zone = Lookup(6);  // leftovers of an earlier lookup must not show
    const LookupOutcome outcome = LookupZone(UserDefinedRow, zone, provider);
    EXPECT_EQ(outcome.Status, LookupStatus::ZoneFound);
    EXPECT_EQ(provider.asked, 1);
    EXPECT_EQ(zone.Index, UserDefinedRow);
    EXPECT_EQ(zone.Datum, 27);
    EXPECT_EQ(zone.Type, Proj);
    EXPECT_EQ(zone.Name, c.name);
    EXPECT_EQ(zone.StatePlaneZone, c.answer.StatePlane);
    EXPECT_EQ(zone.FalseNorthing, c.answer.YConst);
    EXPECT_EQ(zone.FalseEasting, c.answer.XConst);
    EXPECT_EQ(zone.ScaleFactor, c.answer.CombFact);
    // Fields the answer does not supply are reset: angles and surface height to 0, and the axis to
    // GRS 80.
    EXPECT_EQ(zone.StandardParallel1, 0);
    EXPECT_EQ(zone.CentralMeridian, 0);
    EXPECT_EQ(zone.SurfaceHeight, 0);
    EXPECT_EQ(zone.SemiMajorAxis, Grs80A);
  }
}

TEST(LookupZone, UserDefinedZoneLeftWithBackEndsTheDataButStillFillsTheZone) {
  // A true first field stands for leaving the dialog with Back. The outcome ends the data with no
  // text, yet the zone is still filled from the answer.
  ScriptedZoneProvider provider({true, "Old Name", 'N', 1, 2, 0.5});
  ZoneDefinition zone;
  const LookupOutcome outcome = LookupZone(UserDefinedRow, zone, provider);
  EXPECT_EQ(outcome.Status, LookupStatus::EndOfData);
  EXPECT_TRUE(outcome.Text.empty());
  EXPECT_EQ(zone.Name, "Old Name (North SP)");
  EXPECT_EQ(zone.ScaleFactor, 0.5);
}

TEST(LookupZone, IndexWithoutRowReportsContactProgrammerAndKeepsOtherFields) {
  // 269 is the batch-file row, 300 lies past the catalogue and -1 before it, so none of them has
  // projection data.
  for (const int index : {269, 300, -1}) {
    SCOPED_TRACE(index);
    ScriptedZoneProvider provider;
    // Starting from Ambrose County shows which fields the failed lookup resets and which it leaves
    // alone.
    ZoneDefinition zone = Lookup(6);
    const LookupOutcome outcome = LookupZone(index, zone, provider);
    EXPECT_EQ(outcome.Status, LookupStatus::NoProjectionData);
    EXPECT_EQ(outcome.Text, "Contact programmer -- No map projection data associated with choice");
    EXPECT_EQ(outcome.Title, "Error");
    EXPECT_EQ(provider.asked, 0);
    // Reset: ellipsoid, datum, angles, scale factor.
    EXPECT_EQ(zone.SemiMajorAxis, Grs80A);
    EXPECT_EQ(zone.Flattening, Grs80F);
    EXPECT_EQ(zone.Datum, 83);
    EXPECT_EQ(zone.StandardParallel1, 0);
    EXPECT_EQ(zone.StandardParallel2, 0);
    EXPECT_EQ(zone.CentralMeridian, 0);
    EXPECT_EQ(zone.OriginLatitude, 0);
    EXPECT_EQ(zone.ScaleFactor, 0);
    // Kept from the earlier lookup.
    EXPECT_EQ(zone.Index, 6);
    EXPECT_EQ(zone.Name, "Ambrose County");
    EXPECT_EQ(zone.Type, L);
    EXPECT_EQ(zone.StatePlaneZone, 'S');
    EXPECT_EQ(zone.SurfaceHeight, 281.941);
    EXPECT_EQ(zone.FalseNorthing, 30480.061);
  }
}

}  // namespace
}  // namespace ostrel
