// The standard definitions against Ostrel's own conversions: every row, both
// units and every form Ostrel writes is read back by PROJ, which transforms
// 441 points spread over the row's area (catalogue_rows.h) from NAD83 or NAD27
// geographic; the grid coordinates must agree with Ostrel's to under 1 mm.
// The largest differences per class of rows are printed for the user guide.
#include <gtest/gtest.h>
#include <proj.h>
#include <proj_experimental.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <string>

#include "catalogue_rows.h"
#include "definitions/proj_handle.h"
#include "definitions/standard_definitions.h"
#include "engine/convert_point.h"
#include "engine/oblique_mercator.h"
#include "engine/state_plane27.h"

namespace ostrel {
namespace {

using test::AllCatalogueRows;

constexpr double Millimetre = 0.001;

const char* FormName(DefinitionForm form) {
  switch (form) {
    case DefinitionForm::Wkt2: return "wkt2";
    case DefinitionForm::ProjJson: return "projjson";
    case DefinitionForm::Esri: return "esri";
    case DefinitionForm::ProjString: return "proj";
  }
  return "";
}

struct Proof {
  double Largest = 0;   // metres
  std::string Failure;  // why PROJ could not use the definition
};

// PROJ's coordinates of the proof points through `text` against Ostrel's
// conversion from the same geographic datum.
Proof Prove(PJ_CONTEXT* context, const ZoneDefinition& zone, bool inFeet, const PJ* crs) {
  Proof proof;
  const ProjObject geographic(proj_create(context, zone.Datum == 27 ? "EPSG:4267" : "EPSG:4269"));
  const ProjObject found(
      proj_create_crs_to_crs_from_pj(context, geographic.get(), crs, nullptr, nullptr));
  // Longitude before latitude, easting before northing, whatever the axis order.
  const ProjObject operation(found ? proj_normalize_for_visualization(context, found.get())
                                   : nullptr);
  if (!operation) {
    proof.Failure = "PROJ finds no operation from the geographic datum";
    return proof;
  }
  if (proj_coordoperation_has_ballpark_transformation(context, operation.get())) {
    proof.Failure = "PROJ takes a ballpark transformation";
    return proof;
  }
  ZoneDefinition geodetic;
  test::SampleZoneProvider provider;
  LookupZone(zone.Datum == 27 ? 103 : 0, geodetic, provider);
  const PointConverter ostrel(geodetic, false, zone, inFeet);
  DatumGrid noGrid("/nonexistent/ostrel/VlDatum.dat");  // one datum: never read
  GeodeticState state;
  const double toMetres = inFeet ? 1 / FeetPerMetre : 1.0;
  test::ForEachProofPoint(test::AreaOf(zone), [&](double lat, double lon) {
    PointCoordinates p;
    p.InLatNorthY = lat * RadiansPerDegree;
    p.InLongEastX = lon * RadiansPerDegree;
    ostrel.ConvertPoint(p, state, noGrid);
    const PJ_COORD projected = proj_trans(operation.get(), PJ_FWD, proj_coord(lon, lat, 0, 0));
    double difference;
    if (zone.Type == ProjectionType::Geo) {
      difference = 6378137 * std::hypot(projected.v[1] * RadiansPerDegree - p.OutLatNorthY,
                                        projected.v[0] * RadiansPerDegree - p.OutLongEastX);
    } else {
      difference =
          std::hypot(projected.v[0] - p.OutLongEastX, projected.v[1] - p.OutLatNorthY) * toMetres;
    }
    if (!(difference <= proof.Largest)) proof.Largest = difference;  // NaN stays the largest
  });
  return proof;
}

// What a class of rows reached, over every form and unit.
struct ClassFigure {
  double Largest = -1;
  std::string WorstRow;
};

TEST(DefinitionProof, EveryDefinitionReproducesOstrelsCoordinatesToUnderAMillimetre) {
  StandardDefinitions definitions;
  const ProjContext context(proj_context_create());
  std::map<std::string, ClassFigure> figures;
  int proven = 0;
  for (const ZoneDefinition& zone : AllCatalogueRows()) {
    for (const bool inFeet : {true, false}) {
      for (const DefinitionForm form : AllDefinitionForms) {
        const Definition definition = definitions.Make(zone, inFeet, form);
        if (!definition.Refusal.empty()) continue;  // RefusedForms checks which
        SCOPED_TRACE("-TP" + std::to_string(zone.Index + 1) + " " + zone.Name + " " +
                     FormName(form) + (inFeet ? " feet" : " metres"));
        const ProjObject crs(proj_create(context.get(), definition.Text.c_str()));
        ASSERT_TRUE(crs) << "PROJ cannot read the definition";
        const Proof proof = Prove(context.get(), zone, inFeet, crs.get());
        EXPECT_EQ(proof.Failure, "");
        EXPECT_LT(proof.Largest, Millimetre);
        ClassFigure& figure = figures[test::RowClass(zone)];
        if (!(proof.Largest <= figure.Largest)) {
          figure.Largest = proof.Largest;
          figure.WorstRow = "-TP" + std::to_string(zone.Index + 1) + " " + zone.Name;
        }
        ++proven;
      }
    }
  }
  // Rows: 2 geographic, 6 UTM, 3 state plane, 87 Lambert and 9 transverse
  // Mercator county zones, and on NAD27 the South state plane zone with its 58
  // project zones and the user-defined one; one row has two forms only.
  EXPECT_EQ(proven, (2 + 6 + 3 + 87 + 9 + 1 + 58 + 1) * 2 * 4 - 2 * 2);
  std::cout << "Largest difference from Ostrel's own coordinates, per class of rows:\n";
  for (const auto& [rowClass, figure] : figures) {
    std::cout << "  " << rowClass << ": " << figure.Largest * 1e6 << " micrometres ("
              << figure.WorstRow << ")\n";
  }
}

TEST(DefinitionProof, RefusedFormsSayWhyAndAreOnlyThoseThatCannotBeExact) {
  StandardDefinitions definitions;
  for (const ZoneDefinition& zone : AllCatalogueRows()) {
    for (const DefinitionForm form : AllDefinitionForms) {
      const Definition definition = definitions.Make(zone, false, form);
      const bool nad27Plane = zone.Type == ProjectionType::SP || zone.Type == ProjectionType::Proj;
      const bool noDefinition =
          zone.Type == ProjectionType::O || (nad27Plane && zone.StatePlaneZone != 'S');
      const bool ownEllipsoid = zone.Type == ProjectionType::T && zone.SemiMajorAxis != 6378137;
      const bool bindingLost =
          ownEllipsoid && (form == DefinitionForm::Esri || form == DefinitionForm::ProjString);
      SCOPED_TRACE(zone.Name + " " + FormName(form));
      EXPECT_EQ(!definition.Refusal.empty(), noDefinition || bindingLost) << definition.Refusal;
      EXPECT_EQ(definition.Text.empty(), noDefinition || bindingLost);
      if (noDefinition || bindingLost) {
        EXPECT_NE(definition.Refusal.find(zone.Name), std::string::npos);
      }
    }
  }
}

// The definitions name no registered system: neither the system nor its
// geographic base carries an authority code (UTM conversions keep theirs).
TEST(DefinitionProof, DefinitionsCarryNoCodeOfARegisteredSystem) {
  StandardDefinitions definitions;
  const ProjContext context(proj_context_create());
  for (const ZoneDefinition& zone : AllCatalogueRows()) {
    for (const DefinitionForm form : {DefinitionForm::Wkt2, DefinitionForm::ProjJson}) {
      const Definition definition = definitions.Make(zone, true, form);
      if (definition.Text.empty()) continue;
      SCOPED_TRACE(zone.Name + " " + FormName(form));
      const ProjObject crs(proj_create(context.get(), definition.Text.c_str()));
      ASSERT_TRUE(crs);
      EXPECT_EQ(proj_get_id_code(crs.get(), 0), nullptr);
      const ProjObject geographic(proj_crs_get_geodetic_crs(context.get(), crs.get()));
      EXPECT_EQ(proj_get_id_code(geographic.get(), 0), nullptr);
      const bool bound = proj_get_type(crs.get()) == PJ_TYPE_BOUND_CRS;
      const ProjObject named(bound ? proj_get_source_crs(context.get(), crs.get())
                                   : proj_clone(context.get(), crs.get()));
      EXPECT_EQ(std::string(proj_get_name(named.get())), zone.Name);
    }
  }
}

// The ESRI form is written without PROJ's database (for speed); it must be the
// very text PROJ writes from the WKT2 definition with its database.
TEST(DefinitionProof, EsriFormIsWhatProjWritesWithItsDatabase) {
  StandardDefinitions definitions;
  const ProjContext context(proj_context_create());
  const char* const options[] = {"MULTILINE=NO", nullptr};
  int compared = 0;
  for (const ZoneDefinition& zone : AllCatalogueRows()) {
    for (const bool inFeet : {true, false}) {
      const Definition esri = definitions.Make(zone, inFeet, DefinitionForm::Esri);
      if (esri.Text.empty()) continue;
      const Definition wkt2 = definitions.Make(zone, inFeet, DefinitionForm::Wkt2);
      const ProjObject crs(proj_create(context.get(), wkt2.Text.c_str()));
      ASSERT_TRUE(crs) << zone.Name;
      const char* withDatabase = proj_as_wkt(context.get(), crs.get(), PJ_WKT1_ESRI, options);
      ASSERT_NE(withDatabase, nullptr) << zone.Name;
      EXPECT_EQ(esri.Text, withDatabase);
      ++compared;
    }
  }
  EXPECT_EQ(compared, (167 - 1) * 2);  // every row with a definition but one
}

// The refused rows, against the standard form closest to them: the difference
// stays above 1 mm, so they rightly have no definition.
ProjObject Nad27StatePlaneAsLambert1sp(PJ_CONTEXT* context, char letter, double scale,
                                       double northShift) {
  const StatePlane27Zone plane = StatePlane27Constants(letter);
  const ProjObject geographic(proj_create(context, "EPSG:4267"));
  const ProjObject conversion(proj_create_conversion_lambert_conic_conformal_1sp(
      context, std::asin(plane.l) * 180 / M_PI, -plane.L1 / 3600, plane.k0 * scale, plane.C,
      plane.Rb - plane.R0 + northShift, "degree", 0.0174532925199433, "US survey foot",
      0.304800609601219));
  const ProjObject axes(proj_create_cartesian_2D_cs(context, PJ_CART2D_EASTING_NORTHING,
                                                    "US survey foot", 0.304800609601219));
  return ProjObject(
      proj_create_projected_crs(context, "test", geographic.get(), conversion.get(), axes.get()));
}

// The North and Central zones: the exact Lambert from the tabulated constants,
// then with the best false northing for each of a range of scale factors (the
// largest difference is convex in the false northing: a ternary search).
TEST(DefinitionProof, Nad27NorthAndCentralZonesDepartFromEveryFittedLambertByOverAMillimetre) {
  const ProjContext context(proj_context_create());
  const std::vector<ZoneDefinition> rows = AllCatalogueRows();
  const struct {
    int index;
    double tabulatedMillimetres;  // with the tabulated constants alone
  } cases[] = {{105, 7.0}, {106, 1.9}};
  for (const auto& c : cases) {
    const ZoneDefinition& zone = rows[c.index];
    const auto largestWith = [&](double scale, double northShift) {
      const ProjObject crs =
          Nad27StatePlaneAsLambert1sp(context.get(), zone.StatePlaneZone, scale, northShift);
      return Prove(context.get(), zone, true, crs.get()).Largest;
    };
    EXPECT_NEAR(largestWith(1, 0) * 1000, c.tabulatedMillimetres, 0.05) << zone.Name;
    double best = largestWith(1, 0);
    for (double scale = 1 - 5e-9; scale <= 1 + 5e-9; scale += 1e-9) {
      double low = -0.2;
      double high = 0.2;
      for (int i = 0; i < 30; ++i) {
        const double a = low + (high - low) / 3;
        const double b = high - (high - low) / 3;
        if (largestWith(scale, a) < largestWith(scale, b))
          high = b;
        else
          low = a;
      }
      best = std::min(best, largestWith(scale, (low + high) / 2));
    }
    EXPECT_GT(best, Millimetre) << zone.Name;
    std::cout << "  closest Lambert to " << zone.Name << ": " << best * 1000 << " mm\n";
  }
}

// An oblique county zone as Hotine variant B: the centre, the azimuth as the
// rectified grid angle, the height scale taken at the centre and the centre's
// own grid coordinates as its false origin.
TEST(DefinitionProof, ObliqueZonesDepartFromTheClosestHotineByCentimetres) {
  const ProjContext context(proj_context_create());
  for (const ZoneDefinition& zone : AllCatalogueRows()) {
    if (zone.Type != ProjectionType::O) continue;
    double northing = 0;
    double easting = 0;
    double convergence = 0;
    ObliqueMercator(zone).Forward(zone.OriginLatitude, zone.CentralMeridian, northing, easting,
                                  convergence);
    const double e2 = 0.00669438002290342;
    const double sinPhiC = std::sin(zone.OriginLatitude);
    const double n = zone.SemiMajorAxis / std::sqrt(1 - e2 * sinPhiC * sinPhiC);
    const double azimuth = zone.StandardParallel1 / RadiansPerDegree;
    const ProjObject geographic(proj_create(context.get(), "EPSG:4269"));
    const ProjObject conversion(proj_create_conversion_hotine_oblique_mercator_variant_b(
        context.get(), zone.OriginLatitude / RadiansPerDegree,
        zone.CentralMeridian / RadiansPerDegree, azimuth, azimuth,
        zone.ScaleFactor * (n + zone.SurfaceHeight) / n, easting, northing, "degree",
        0.0174532925199433, "metre", 1));
    const ProjObject axes(
        proj_create_cartesian_2D_cs(context.get(), PJ_CART2D_EASTING_NORTHING, "metre", 1));
    const ProjObject crs(proj_create_projected_crs(context.get(), "test", geographic.get(),
                                                   conversion.get(), axes.get()));
    const Proof proof = Prove(context.get(), zone, false, crs.get());
    EXPECT_EQ(proof.Failure, "");
    EXPECT_GT(proof.Largest, 0.01) << zone.Name;
    std::cout << "  closest Hotine to " << zone.Name << ": " << proof.Largest * 1000 << " mm\n";
  }
}

}  // namespace
}  // namespace ostrel
