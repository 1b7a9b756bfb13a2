#pragma once

#include <string>

#include "definitions/proj_handle.h"
#include "engine/zone_definition.h"

namespace ostrel {

// A catalogue row as a PROJ coordinate reference system, or why it has none.
struct ZoneCrs {
  ProjObject Crs;       // null when the row has no standard definition
  std::string Refusal;  // why, when Crs is null
  // The row keeps its own ellipsoid, tied to NAD83 by an identity
  // transformation: only the forms that carry such a binding may be written.
  bool BoundToNad83 = false;
};

struct DatumSource;

// Builds the coordinate reference systems of catalogue rows through PROJ's API:
// the geodetic CRS, the row's conversion with its method and parameters, the
// projected CRS in the chosen units. Only the datums NAD83 and NAD27 (with
// their ellipsoids) are taken from PROJ's database, by their codes; nothing is
// looked up by name or searched.
class ZoneCrsFactory {
 public:
  enum class Names {
    FromDatabase,
    // No database: the datums come from their defining constants under the
    // names the ESRI form gives them, so PROJ writes that form without the
    // dozens of milliseconds of database queries it spends on each system,
    // to the same text.
    ForEsriWithoutDatabase,
  };

  explicit ZoneCrsFactory(Names names);

  PJ_CONTEXT* Context() const { return context_.get(); }

  // `zone` as LookupZone filled it (angles in radians); `inFeet` chooses U.S.
  // survey feet for the grid coordinates, else metres.
  ZoneCrs Build(const ZoneDefinition& zone, bool inFeet) const;

 private:
  ProjObject Projected(const ZoneDefinition& zone, const PJ* geodetic, const PJ* conversion,
                       bool inFeet) const;
  ZoneCrs TransverseMercatorCrs(const ZoneDefinition& zone, bool inFeet) const;
  ZoneCrs LambertCrs(const ZoneDefinition& zone, bool inFeet) const;
  ZoneCrs StatePlane27Crs(const ZoneDefinition& zone, bool inFeet) const;

  ProjObject Geographic(const char* name, const DatumSource& source) const;

  ProjContext context_;
  bool withDatabase_;
  ProjObject nad83_;  // geographic, latitude and longitude in degrees
  ProjObject nad27_;
};

}  // namespace ostrel
