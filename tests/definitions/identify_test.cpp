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
        std::string error;
        const std::vector<IdentifiedRow> found = definitions.Identify(definition.Text, rows, error);
        bool own = false;
        for (const IdentifiedRow& match : found) {
          own = own || match.Candidate == static_cast<std::size_t>(zone.Index);
          EXPECT_TRUE(SameSystem(rows[match.Candidate], zone)) << rows[match.Candidate].Name;
          if (zone.Type != ProjectionType::Geo) {
            EXPECT_EQ(match.InFeet, inFeet);
          }
        }
        EXPECT_TRUE(own) << error;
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
       "+proj=utm +zone=15 +datum=NAD83 +units=m +x_0=400000 +type=crs", true},
      {"UTM zone 15 on another datum", "+proj=utm +zone=15 +ellps=intl +units=m +type=crs", true},
      {"a user-defined zone other than the one typed",
       "+proj=lcc +lat_1=46.3 +lat_0=46.3 +lon_0=-94.25 +k_0=1.0001 +x_0=0 +y_0=0 +datum=NAD27 "
       "+units=us-ft +type=crs",
       true},
      {"no definition at all", "PROJCS[\"broken\",", false},
      {"a name PROJ would look up in its register", "NAD83 / UTM zone 15N", false},
      {"a code PROJ would look up in its register", "EPSG:26915", false},
      {"an empty file", "", false},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_TRUE(definitions.Identify(c.text, rows, error).empty()) << c.what;
    EXPECT_EQ(error.empty(), c.readable) << c.what;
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
    std::string error;
    const std::vector<IdentifiedRow> found = definitions.Identify(c.text, rows, error);
    ASSERT_EQ(found.size(), 1u) << c.text << error;
    EXPECT_EQ(found[0].Candidate, c.row) << c.text;
    if (c.row != 0) {
      EXPECT_EQ(found[0].InFeet, c.inFeet) << c.text;
    }
  }
}

// A definition that comes back from a GIS in another edition of WKT (written
// here by PROJ from Ostrel's WKT2) still names its row. WKT1 has no Lambert
// with an ellipsoid scaling factor, so no county Lambert zone comes back so.
TEST(Identify, OtherEditionsOfWktNameTheirRow) {
  StandardDefinitions definitions;
  const std::vector<ZoneDefinition> rows = test::AllCatalogueRows();
  const ProjContext context(proj_context_create());
  const char* const options[] = {"MULTILINE=NO", nullptr};
  for (const int index : {2, 5, 6, 47, 104, 107, 230, 263}) {
    for (const PJ_WKT_TYPE edition : {PJ_WKT1_GDAL, PJ_WKT2_2015}) {
      const Definition wkt2 = definitions.Make(rows[index], false, DefinitionForm::Wkt2);
      const ProjObject crs(proj_create(context.get(), wkt2.Text.c_str()));
      const char* text = proj_as_wkt(context.get(), crs.get(), edition, options);
      const bool countyLambert = rows[index].Type == ProjectionType::L && index != 2;
      ASSERT_EQ(text == nullptr, countyLambert && edition == PJ_WKT1_GDAL) << rows[index].Name;
      if (text == nullptr) continue;
      std::string error;
      const std::vector<IdentifiedRow> found = definitions.Identify(text, rows, error);
      ASSERT_EQ(found.size(), 1u) << text << error;
      EXPECT_EQ(found[0].Candidate, static_cast<std::size_t>(index)) << text;
      EXPECT_FALSE(found[0].InFeet) << text;
    }
  }
}

}  // namespace
}  // namespace ostrel
