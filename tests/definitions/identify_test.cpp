// Identify: every definition Ostrel writes names its own row and units, and
// only that; a definition of any other system names none.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "catalogue_rows.h"
#include "definitions/proj_handle.h"
#include "definitions/standard_definitions.h"

namespace ostrel {
namespace {

// Two rows with the same parameters (counties that share a zone) describe the
// same system; identify names both.
bool SameSystem(const ZoneDefinition& a, const ZoneDefinition& b) {
  return a.Datum == b.Datum && a.Type == b.Type && a.StandardParallel1 == b.StandardParallel1 &&
         a.StandardParallel2 == b.StandardParallel2 && a.CentralMeridian == b.CentralMeridian &&
         a.OriginLatitude == b.OriginLatitude && a.SurfaceHeight == b.SurfaceHeight &&
         a.FalseNorthing == b.FalseNorthing && a.FalseEasting == b.FalseEasting &&
         a.ScaleFactor == b.ScaleFactor && a.SemiMajorAxis == b.SemiMajorAxis &&
         a.Flattening == b.Flattening;
}

TEST(Identify, EveryDefinitionOstrelWritesNamesItsOwnRowAndUnits) {
  StandardDefinitions definitions;
  const std::vector<ZoneDefinition> rows = test::AllCatalogueRows();
  int identified = 0;
  for (const ZoneDefinition& zone : rows) {
    for (const bool inFeet : {true, false}) {
      for (const DefinitionForm form : AllDefinitionForms) {
        const Definition definition = definitions.Make(zone, inFeet, form);
        if (definition.Text.empty()) continue;
        SCOPED_TRACE(zone.Name + " " + definition.Text);
        const Identification found = definitions.Identify(definition.Text, rows);
        bool own = false;
        for (const IdentifiedRow& match : found.Rows) {
          own = own || match.Candidate == static_cast<std::size_t>(zone.Index);
          EXPECT_TRUE(SameSystem(rows[match.Candidate], zone)) << rows[match.Candidate].Name;
          if (zone.Type != ProjectionType::Geo) {
            EXPECT_EQ(match.InFeet, inFeet);
          }
        }
        EXPECT_TRUE(own) << found.Error;
        EXPECT_EQ(found.Realisation, "");
        ++identified;
      }
    }
  }
  EXPECT_EQ(identified, 167 * 2 * 4 - 2 * 2);
}

std::string Fixture(const char* name) {
  std::ifstream file(std::string(OSTREL_FIXTURES) + "/definitions/" + name);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(Identify, DefinitionsOfOtherSystemsMatchNoRow) {
  StandardDefinitions definitions;
  const std::vector<ZoneDefinition> rows = test::AllCatalogueRows();
  const struct {
    const char* what;
    std::string text;
    bool readable;
  } cases[] = {
      {"a made-up Lambert county zone", Fixture("made_up_lambert.prj"), true},
      {"UTM zone 15 with another false easting",
       "+proj=tmerc +lat_0=0 +lon_0=-93 +k=0.9996 +x_0=400000 +y_0=0 +datum=NAD83 +units=m "
       "+type=crs",
       true},
      {"UTM zone 15 on another datum", "+proj=utm +zone=15 +ellps=intl +units=m +type=crs", true},
      {"a user-defined zone other than the one typed",
       "+proj=lcc +lat_1=46.3 +lat_0=46.3 +lon_0=-94.25 +k_0=1.0001 +x_0=0 +y_0=0 +datum=NAD27 "
       "+units=us-ft +type=crs",
       true},
      {"no definition at all", "PROJCS[\"broken\",", false},
      {"a name PROJ would look up in its register", "NAD83 / UTM zone 15N", false},
      {"an empty file", "", false},
  };
  for (const auto& c : cases) {
    const Identification found = definitions.Identify(c.text, rows);
    EXPECT_TRUE(found.Rows.empty()) << c.what;
    EXPECT_TRUE(found.InOtherUnits.empty()) << c.what;
    EXPECT_FALSE(found.Closest) << c.what;
    EXPECT_EQ(found.Error.empty(), c.readable) << c.what;
  }
}

// A definition written by hand or by another program matches by what it
// defines, not by its names.
TEST(Identify, HandWrittenDefinitionsOfARowMatchIt) {
  StandardDefinitions definitions;
  const std::vector<ZoneDefinition> rows = test::AllCatalogueRows();
  const struct {
    const char* text;
    std::size_t row;
    bool inFeet;
  } cases[] = {
      {"+proj=utm +zone=15 +datum=NAD83 +units=m +type=crs", 1, false},
      {"+proj=utm +zone=16 +datum=NAD27 +units=us-ft +type=crs", 265, true},
      {"+proj=longlat +datum=NAD83 +type=crs", 0, false},
  };
  for (const auto& c : cases) {
    const Identification identified = definitions.Identify(c.text, rows);
    const std::vector<IdentifiedRow>& found = identified.Rows;
    ASSERT_EQ(found.size(), 1u) << c.text << identified.Error;
    EXPECT_EQ(found[0].Candidate, c.row) << c.text;
    if (c.row != 0) {
      EXPECT_EQ(found[0].InFeet, c.inFeet) << c.text;
    }
  }
}

// A definition that comes back from a GIS in another edition of WKT (written
// here by PROJ from Ostrel's WKT2) still names its row; every row but the one
// bound to NAD83 has a WKT1 form, county Lambert zones included.
TEST(Identify, OtherEditionsOfWktNameTheirRow) {
  StandardDefinitions definitions;
  const std::vector<ZoneDefinition> rows = test::AllCatalogueRows();
  const ProjContext context(proj_context_create());
  const char* const options[] = {"MULTILINE=NO", nullptr};
  for (const int index : {2, 5, 6, 47, 85, 104, 107, 230, 263}) {
    for (const PJ_WKT_TYPE edition : {PJ_WKT1_GDAL, PJ_WKT2_2015}) {
      const Definition wkt2 = definitions.Make(rows[index], false, DefinitionForm::Wkt2);
      const ProjObject crs(proj_create(context.get(), wkt2.Text.c_str()));
      const char* text = proj_as_wkt(context.get(), crs.get(), edition, options);
      ASSERT_NE(text, nullptr) << rows[index].Name;
      const Identification identified = definitions.Identify(text, rows);
      bool own = false;
      for (const IdentifiedRow& match : identified.Rows) {
        own = own || match.Candidate == static_cast<std::size_t>(index);
        EXPECT_TRUE(SameSystem(rows[match.Candidate], rows[index])) << text;
        EXPECT_FALSE(match.InFeet) << text;
      }
      EXPECT_TRUE(own) << text << identified.Error;
    }
  }
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from << " in " << text;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A county zone as its county publishes it: ESRI WKT, two standard parallels
// on the raised ellipsoid, NAD83 by name, and the false northing rounded to
// 100000 feet where Ostrel's row holds 30480.061 m (100000.000130833 feet).
std::string PublishedScarsdale(const char* falseNorthing) {
  return std::string(
             "PROJCS[\"Scarsdale\",GEOGCS[\"GCS_NAD_1983_Scarsdale\",DATUM[\"D_North_American_"
             "1983\",SPHEROID[\"Scarsdale\",6378421.989,298.257222101]],PRIMEM[\"Greenwich\",0],"
             "UNIT[\"Degree\",0.0174532925199433]],PROJECTION[\"Lambert_Conformal_Conic\"],"
             "PARAMETER[\"False_Easting\",500000],PARAMETER[\"False_Northing\",") +
         falseNorthing +
         "],PARAMETER[\"Central_Meridian\",-93.3166666666667],PARAMETER[\"Standard_Parallel_1\","
         "44.5166666666667],PARAMETER[\"Standard_Parallel_2\",44.9166666666667],PARAMETER["
         "\"Latitude_Of_Origin\",44.4719444444445],UNIT[\"Foot_US\",0.3048006096012192]]";
}

// Definitions that do what a row does, within 1 mm over its area, match it
// whatever their form; the datum's realisation and the units are told apart
// from that, and a near miss names the closest row.
TEST(Identify, ComparesWhatADefinitionDoesAndSaysWhy) {
  StandardDefinitions definitions;
  const std::vector<ZoneDefinition> rows = test::AllCatalogueRows();
  const std::string plane = definitions.Make(rows[2], false, DefinitionForm::ProjString).Text;
  const std::string planeWkt = definitions.Make(rows[2], false, DefinitionForm::Wkt2).Text;
  const struct {
    const char* what;
    std::string text;
    int row;              // matched (-TP row - 1), or -1
    bool inFeet;          // of the match
    double largestAbove;  // metres: the difference printed is above this...
    double largestBelow;  // ...and below this
    const char* realisation;
    const char* otherUnit;  // the rows match in this unit only
    int closest;            // the near miss, or -1
  } cases[] = {
      {"a published county zone with a round false origin", PublishedScarsdale("100000"), 85, true,
       0.00003, 0.00005, "", "", -1},
      {"the same with Ostrel's false origin", PublishedScarsdale("100000.000130833"), 85, true, 0,
       0.000001, "", "", -1},
      {"a false northing 0.01 mm off", Replaced(plane, "+y_0=100000", "+y_0=100000.00001"), 2,
       false, 0.000009, 0.000011, "", "", -1},
      {"a false easting 0.01 mm off", Replaced(plane, "+x_0=800000", "+x_0=800000.00001"), 2, false,
       0.000009, 0.000011, "", "", -1},
      {"on NAD83(HARN)",
       Replaced(Replaced(planeWkt, "DATUM[\"North American Datum 1983\"",
                         "DATUM[\"NAD83 (High Accuracy Reference Network)\""),
                "ID[\"EPSG\",6269]", "ID[\"EPSG\",6152]"),
       2, false, -1, 0.000001, "NAD83(HARN)", "", -1},
      {"on NAD83(2011), as ESRI writes it",
       "PROJCS[\"x\",GEOGCS[\"GCS_NAD_1983_2011\",DATUM[\"D_NAD_1983_2011\",SPHEROID[\"GRS_1980\","
       "6378137,298.257222101]],PRIMEM[\"Greenwich\",0],UNIT[\"Degree\",0.0174532925199433]],"
       "PROJECTION[\"Transverse_Mercator\"],PARAMETER[\"False_Easting\",500000],PARAMETER["
       "\"False_Northing\",0],PARAMETER[\"Central_Meridian\",-93],PARAMETER[\"Scale_Factor\","
       "0.9996],PARAMETER[\"Latitude_Of_Origin\",0],UNIT[\"Meter\",1]]",
       1, false, -1, 0.0001, "NAD83(2011)", "", -1},
      {"in international feet", Replaced(plane, "+units=m", "+units=ft"), -1, false, -1, 1, "",
       "international feet", -1},
      {"with the standard parallels swapped",
       Replaced(Replaced(Replaced(plane, "+lat_1=47.0333333333333", "+lat_1=@"),
                         "+lat_2=48.6333333333333", "+lat_2=47.0333333333333"),
                "+lat_1=@", "+lat_1=48.6333333333333"),
       2, false, -1, 0.000001, "", "", -1},
      {"an authority code", "EPSG:26915", 1, false, -1, 0.0001, "", "", -1},
      {"an authority code on NAD27", "EPSG:26715", 104, false, -1, 0.0001, "", "", -1},
      {"a 1 cm miss", Replaced(plane, "+y_0=100000", "+y_0=100000.01"), -1, false, 0.0099, 0.0101,
       "", "", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + "\n" + c.text);
    const Identification found = definitions.Identify(c.text, rows);
    EXPECT_EQ(found.Error, "");
    EXPECT_EQ(found.Realisation, c.realisation);
    EXPECT_EQ(found.OtherUnit, c.otherUnit);
    if (c.row >= 0) {
      // Counties that share a zone are matched together.
      bool own = false;
      for (const IdentifiedRow& match : found.Rows) {
        own = own || match.Candidate == static_cast<std::size_t>(c.row);
        EXPECT_TRUE(SameSystem(rows[match.Candidate], rows[c.row]));
        EXPECT_EQ(match.InFeet, c.inFeet);
        EXPECT_GT(match.Largest, c.largestAbove);
        EXPECT_LT(match.Largest, c.largestBelow);
      }
      EXPECT_TRUE(own);
    } else if (*c.otherUnit != '\0') {
      EXPECT_TRUE(found.Rows.empty());
      ASSERT_EQ(found.InOtherUnits.size(), 1u);
      EXPECT_EQ(found.InOtherUnits[0].Candidate, 2u);
    } else {
      EXPECT_TRUE(found.Rows.empty());
      ASSERT_TRUE(found.Closest);
      EXPECT_EQ(found.Closest->Candidate, static_cast<std::size_t>(c.closest));
      EXPECT_GT(found.Closest->Largest, c.largestAbove);
      EXPECT_LT(found.Closest->Largest, c.largestBelow);
    }
  }
}

}  // namespace
}  // namespace ostrel
