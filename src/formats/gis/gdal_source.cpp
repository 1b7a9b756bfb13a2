#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/list_rows.h"
#include "engine/zone_catalogue.h"
#include "formats/dxf_pairs.h"
#include "formats/gis/gdal_formats.h"
#include "formats/gpx_coordinates.h"
#include "formats/source_copy.h"
#include "text/constants.h"
#include "text/text_encoding.h"

namespace ostrel {

namespace {

constexpr const char* SourceError = "Source file error";

bool IsPointType(OGRwkbGeometryType type) {
  const OGRwkbGeometryType flat = wkbFlatten(type);
  return flat == wkbPoint || flat == wkbMultiPoint;
}

// What a geometry is, in words.
std::string GeometryWords(OGRwkbGeometryType type) {
  switch (wkbFlatten(type)) {
    case wkbLineString:
    case wkbMultiLineString:
    case wkbCircularString:
    case wkbCompoundCurve:
    case wkbMultiCurve: return "lines";
    case wkbPolygon:
    case wkbMultiPolygon:
    case wkbCurvePolygon:
    case wkbMultiSurface:
    case wkbTriangle:
    case wkbTIN:
    case wkbPolyhedralSurface: return "polygons";
    case wkbGeometryCollection: return "collections of geometries";
    default: return "no geometry Ostrel can read";
  }
}

// The user-defined project zone takes its values from its dialog; the
// catalogue that a file's system is matched against leaves it out.
class NoUserZone : public UserDefinedZoneProvider {
 public:
  UserDefinedZoneAnswer AskUserDefinedZone() override { return {}; }
};

class GdalSource : public GisPointReader {
 public:
  GdalSource(const GisSourceSpec& spec, StandardDefinitions& definitions)
      : spec_(spec), definitions_(definitions) {}

  bool Prescan(LineReader&) override {
    std::string failure;
    path_ = copy_.ReadablePath(GisSetFiles(spec_.Format, spec_.Path), Extension(), failure);
    if (path_.empty()) return Refuse(failure + "\r\nThe conversion was stopped.", SourceError);
    // KML written by other programs keeps its fields in extended data, which
    // only the LIBKML driver reads.
    const char* drivers[] = {
        spec_.Format == GisFormat::Kml ? "LIBKML" : GdalDriverName(spec_.Format),
        GdalDriverName(spec_.Format), nullptr};
    if (spec_.Format == GisFormat::Dxf) {
      std::ifstream file(path_, std::ios::binary);
      if (!DxfPairsWellFormed(file)) return Wrong("is no " + Format() + " file, or it is damaged");
    }
    CPLErrorReset();
    dataset_.reset(GDALDataset::Open(path_.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers,
                                     nullptr, nullptr));
    if (!dataset_) return Wrong("is no " + Format() + " file, or it is damaged");
    if (!ChooseLayer() || !CheckCrs() || !OpenGpxTexts()) return false;
    layer_->ResetReading();
    if (layer_->GetFeatureCount(TRUE) == 0) return Wrong("holds no points");
    return true;
  }

  ReadStatus ReadPoint(LineReader&, PointRecord& record) override {
    if (RefusesGpxPoint()) return ReadStatus::Refused;
    CPLErrorReset();
    const std::unique_ptr<OGRFeature> feature = NextPoint();
    if (!feature) {
      if (CPLGetLastErrorType() >= CE_Failure) {
        Wrong("cannot be read past point " + std::to_string(recordLine_));
        return ReadStatus::Failed;
      }
      return ReadStatus::NoPoint;
    }
    ++recordLine_;
    const OGRGeometry* geometry = feature->GetGeometryRef();
    const OGRPoint* point = nullptr;
    if (geometry != nullptr && wkbFlatten(geometry->getGeometryType()) == wkbPoint) {
      point = geometry->toPoint();
    } else if (geometry != nullptr && wkbFlatten(geometry->getGeometryType()) == wkbMultiPoint &&
               geometry->toMultiPoint()->getNumGeometries() == 1) {
      point = geometry->toMultiPoint()->getGeometryRef(0);
    }
    if (point == nullptr || point->IsEmpty()) {
      Wrong("holds " +
            (geometry == nullptr ? std::string("no geometry")
                                 : GeometryWords(geometry->getGeometryType())) +
            " in feature " + std::to_string(recordLine_) + ", where Ostrel reads points");
      return ReadStatus::Failed;
    }
    double x = point->getX();
    double y = point->getY();
    if (spec_.Zone.Type == ProjectionType::Geo) {
      // The engine reads every longitude as west, as Ostrel's own formats
      // write them; a GIS file's longitude east of Greenwich is no position
      // Ostrel converts, and the point is skipped as not convertible.
      if (!(x <= 0)) x = std::numeric_limits<double>::quiet_NaN();
      x *= RadiansPerDegree;
      y *= RadiansPerDegree;
    }
    record.InLongEastX = x;
    record.InLatNorthY = y;
    const bool gpx = spec_.Format == GisFormat::Gpx;
    const bool dxf = spec_.Format == GisFormat::Dxf;
    record.Number = dxf ? number_ : Text(*feature, gpx ? "name" : GisField::Number);
    const std::string name = gpx   ? Text(*feature, "desc")
                             : dxf ? name_
                                   : Text(*feature, GisField::Name);
    if (!name.empty()) record.Name = name;
    record.Comment = Text(*feature, gpx ? "cmt" : GisField::Description);
    if (dxf) {
      // The drawing's Z, in its units.
      record.Elevation = point->Is3D() ? point->getZ() : 0;
    } else if (gpx) {
      // GPX elevations are metres.
      record.Elevation = Number(*feature, "ele");
      if (spec_.InFeet) record.Elevation *= FeetPerMetre;
    } else {
      record.Elevation = Number(*feature, GisField::Elevation);
    }
    record.GeoidHeight = Number(*feature, GisField::GeoidHeight);
    record.EllipsoidHeight = Number(*feature, GisField::EllipsoidHeight);
    // A GeoJSON position's third number is its height above the ellipsoid, in
    // metres; the record holds heights in the source units.
    if (spec_.Format == GisFormat::GeoJson && point->Is3D() && record.EllipsoidHeight == 0) {
      record.EllipsoidHeight = spec_.InFeet ? point->getZ() * FeetPerMetre : point->getZ();
    }
    const std::string feature_code = Text(*feature, GisField::Feature);
    if (!feature_code.empty()) record.Feature = feature_code;
    record.AnythingElse = Text(*feature, GisField::Rest);
    return ReadStatus::PointRead;
  }

  std::string Realisation() const override { return realisation_; }

 private:
  std::string Format() const { return GisFormatName(spec_.Format); }

  // A GPX point's lat and lon as the file writes them, which the library
  // would read as far as they look like numbers.
  bool OpenGpxTexts() {
    if (spec_.Format != GisFormat::Gpx) return true;
    const std::string layer = layer_->GetName();
    const char* element = layer == "route_points"   ? "rtept"
                          : layer == "track_points" ? "trkpt"
                                                    : "wpt";
    return gpxTexts_.Open(path_, element) || Wrong("cannot be read");
  }

  // The next GPX point refused for a coordinate that is no number, or missing
  // (a point the library passes over without a word).
  bool RefusesGpxPoint() {
    GpxCoordinateTexts::Point texts;
    if (spec_.Format != GisFormat::Gpx || !gpxTexts_.Next(texts)) return false;
    double value = 0;
    const bool latitudeBad = !texts.Latitude || !ReadGpxCoordinate(*texts.Latitude, value);
    if (!latitudeBad && texts.Longitude && ReadGpxCoordinate(*texts.Longitude, value)) return false;
    const char* what = latitudeBad ? "latitude" : "longitude";
    const std::optional<std::string>& text = latitudeBad ? texts.Latitude : texts.Longitude;
    // The library gives a point for every element with both attributes.
    if (texts.Latitude && texts.Longitude) NextFeature();
    ++recordLine_;
    Refuse("Line " + std::to_string(texts.Line) + " of " + spec_.Path + ": the " + what +
               (text ? " \"" + text->substr(0, 40) + "\" is not a number." : " is missing.") +
               "\r\nThis point will be skipped.",
           "Point Not Converted");
    return true;
  }

  // The usual extension of the format, which names a piped source's copy.
  std::string Extension() const {
    switch (spec_.Format) {
      case GisFormat::GeoPackage: return ".gpkg";
      case GisFormat::Shapefile: return ".shp";
      case GisFormat::GeoJson: return ".geojson";
      case GisFormat::Kml: return ".kml";
      case GisFormat::Gpx: return ".gpx";
      case GisFormat::Dxf: return ".dxf";
    }
    return {};
  }

  // A DXF file's text entities label its points: each one is skipped as a
  // point. The texts that follow a point are its labels: one on the number
  // layer is its number, one on the name layer or at the very place of the
  // point its name.
  static bool IsDxfText(const OGRFeature& feature) {
    const int index = feature.GetFieldIndex("Text");
    return index >= 0 && feature.IsFieldSetAndNotNull(index);
  }

  std::unique_ptr<OGRFeature> NextFeature() {
    if (pending_) return std::move(pending_);
    return std::unique_ptr<OGRFeature>(layer_->GetNextFeature());
  }

  std::unique_ptr<OGRFeature> NextPoint() {
    std::unique_ptr<OGRFeature> feature = NextFeature();
    if (spec_.Format != GisFormat::Dxf) return feature;
    while (feature && IsDxfText(*feature)) feature = NextFeature();
    if (!feature) return feature;
    number_.clear();
    name_.clear();
    const OGRGeometry* at = feature->GetGeometryRef();
    std::unique_ptr<OGRFeature> next;
    while ((next = NextFeature()) && IsDxfText(*next)) {
      const std::string dxfLayer = Text(*next, "Layer");
      const std::string text = Text(*next, "Text");
      const OGRGeometry* place = next->GetGeometryRef();
      if (dxfLayer == DxfLayer::Numbers) {
        number_ = text;
      } else if (dxfLayer == DxfLayer::Names ||
                 (at != nullptr && place != nullptr && Same2D(*at, *place))) {
        name_ = text;
      }
    }
    pending_ = std::move(next);
    return feature;
  }

  // Whether two places are the same in plan: a label of a point at its
  // elevation sits where the point is.
  static bool Same2D(const OGRGeometry& a, const OGRGeometry& b) {
    if (wkbFlatten(a.getGeometryType()) != wkbPoint || wkbFlatten(b.getGeometryType()) != wkbPoint)
      return false;
    return a.toPoint()->getX() == b.toPoint()->getX() && a.toPoint()->getY() == b.toPoint()->getY();
  }

  bool Wrong(const std::string& what) {
    std::string text = "The " + Format() + " file " + spec_.Path + " " + what + ".";
    if (const std::string why = GdalReason(); !why.empty()) text += "\r\n" + why;
    return Refuse(text + "\r\nThe conversion was stopped.", SourceError);
  }

  // The layer named with -L, else the first layer of points.
  bool ChooseLayer() {
    if (!spec_.LayerName.empty()) {
      layer_ = dataset_->GetLayerByName(Utf8FromText(spec_.LayerName).c_str());
      if (layer_ == nullptr) return Wrong("has no layer named \"" + spec_.LayerName + "\"");
      const OGRwkbGeometryType type = layer_->GetGeomType();
      if (type != wkbUnknown && !IsPointType(type)) {
        return Wrong("holds " + GeometryWords(type) + " in layer \"" + spec_.LayerName +
                     "\", where Ostrel reads points");
      }
      return true;
    }
    OGRwkbGeometryType firstType = wkbNone;
    for (OGRLayer* layer : dataset_->GetLayers()) {
      const OGRwkbGeometryType type = layer->GetGeomType();
      if (firstType == wkbNone) firstType = type;
      // A layer of any geometry (GeoJSON, KML, DXF) is read, and each of its
      // features checked.
      if (IsPointType(type) || type == wkbUnknown) {
        if (type == wkbUnknown && layer->GetFeatureCount(TRUE) == 0) continue;
        layer_ = layer;
        return true;
      }
    }
    if (firstType == wkbNone) return Wrong("holds no layer of points");
    return Wrong("holds " + GeometryWords(firstType) + ", where Ostrel reads points");
  }

  // A GeoPackage's undefined systems (srs_id 0 and -1) say that the layer has
  // none.
  bool Undefined(const OGRSpatialReference& crs) const {
    const char* name = crs.GetName();
    return spec_.Format == GisFormat::GeoPackage && name != nullptr &&
           (EQUAL(name, "Undefined geographic SRS") || EQUAL(name, "Undefined Cartesian SRS"));
  }

  // A file's system must be the chosen source system, in the chosen units; a
  // realisation of NAD83 is read as NAD83, and the job names it. A file
  // without a system is read in the chosen one.
  bool CheckCrs() {
    const OGRSpatialReference* crs = layer_->GetSpatialRef();
    if (crs == nullptr || Undefined(*crs)) {
      const std::filesystem::path prj = std::filesystem::path(spec_.Path).replace_extension(".prj");
      const std::filesystem::path read = std::filesystem::path(path_).replace_extension(".prj");
      if (spec_.Format == GisFormat::Shapefile && std::filesystem::exists(read)) {
        return Wrong("has a coordinate system (" + prj.filename().string() +
                     ") that cannot be read");
      }
      return true;
    }
    if (CarriesLongitudeLatitude(spec_.Format)) {
      // Longitude and latitude on WGS 84 by the format's own definition, with
      // the height above the ellipsoid when a position has three numbers.
      OGRSpatialReference wgs84;
      wgs84.SetWellKnownGeogCS("WGS84");
      OGRSpatialReference wgs84WithHeight;
      wgs84WithHeight.importFromEPSG(4979);
      const char* sameIf[] = {"CRITERION=EQUIVALENT_EXCEPT_AXIS_ORDER_GEOGCRS",
                              "IGNORE_DATA_AXIS_TO_SRS_AXIS_MAPPING=YES", nullptr};
      if ((crs->IsSame(&wgs84, sameIf) || crs->IsSame(&wgs84WithHeight, sameIf)) &&
          spec_.Zone.Type == ProjectionType::Geo && spec_.Zone.Datum == 83) {
        return true;
      }
    }
    char* wkt = nullptr;
    const char* options[] = {"FORMAT=WKT2_2019", nullptr};
    if (crs->exportToWkt(&wkt, options) != OGRERR_NONE || wkt == nullptr) {
      CPLFree(wkt);
      return Wrong("has a coordinate system that cannot be read");
    }
    const std::string text = wkt;
    CPLFree(wkt);
    const Identification chosen = definitions_.Identify(text, {spec_.Zone});
    if (!chosen.Error.empty()) return Wrong("has a coordinate system that cannot be read");
    for (const IdentifiedRow& row : chosen.Rows) {
      if (spec_.Zone.Type == ProjectionType::Geo || row.InFeet == spec_.InFeet) {
        realisation_ = chosen.Realisation;
        return true;
      }
    }
    if (!chosen.Rows.empty()) {
      return Wrong(std::string("holds coordinates in ") +
                   (chosen.Rows.front().InFeet ? "U.S. survey feet" : "metres") +
                   ", not in the chosen source units");
    }
    if (!chosen.InOtherUnits.empty()) {
      return Wrong("holds coordinates in " + chosen.OtherUnit +
                   ", not in U.S. survey feet or metres");
    }
    return Wrong("is in " + CatalogueName(text) + ", not in the chosen source system " +
                 spec_.Zone.Name);
  }

  // The catalogue row a definition names, in words.
  std::string CatalogueName(const std::string& text) {
    NoUserZone provider;
    std::vector<ZoneDefinition> rows;
    for (int index = 0; index < ZoneCatalogueSize; ++index) {
      if (index == UserDefinedRow) continue;
      ZoneDefinition zone;
      LookupZone(index, zone, provider);
      rows.push_back(zone);
    }
    const Identification found = definitions_.Identify(text, rows);
    if (found.Rows.empty()) return "a coordinate system that is in no row of Ostrel's lists";
    const ZoneDefinition& zone = rows[found.Rows.front().Candidate];
    return zone.Name + " (projection row " + std::to_string(zone.Index + 1) + ")";
  }

  // A field of the name; GPX keeps fields beyond its own as "ogr_" extensions.
  static int FieldIndex(const OGRFeature& feature, const char* name) {
    const int index = feature.GetFieldIndex(name);
    if (index >= 0) return index;
    return feature.GetFieldIndex(("ogr_" + std::string(name)).c_str());
  }

  static std::string Text(const OGRFeature& feature, const char* name) {
    const int index = FieldIndex(feature, name);
    if (index < 0 || !feature.IsFieldSetAndNotNull(index)) return {};
    return TextFromUtf8(feature.GetFieldAsString(index));
  }

  static double Number(const OGRFeature& feature, const char* name) {
    const int index = FieldIndex(feature, name);
    if (index < 0 || !feature.IsFieldSetAndNotNull(index)) return 0;
    return feature.GetFieldAsDouble(index);
  }

  GisSourceSpec spec_;
  SourceCopy copy_;   // a piped source's copy
  std::string path_;  // where the source is read from: its own name or the copy
  StandardDefinitions& definitions_;
  DatasetHandle dataset_;
  OGRLayer* layer_ = nullptr;
  std::unique_ptr<OGRFeature> pending_;  // a DXF feature read ahead
  std::string number_;                   // the DXF labels of the current point
  std::string name_;
  GpxCoordinateTexts gpxTexts_;  // the coordinates of a GPX file's points as written
  std::string realisation_;      // of NAD83, named by the file's system
};

}  // namespace

std::unique_ptr<PointReader> CreateGdalSource(const GisSourceSpec& spec,
                                              StandardDefinitions& definitions) {
  return std::make_unique<GdalSource>(spec, definitions);
}

}  // namespace ostrel
