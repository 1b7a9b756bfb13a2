#include <cpl_conv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "formats/dxf_pairs.h"
#include "formats/gis/gdal_formats.h"
#include "formats/staged_file_set.h"
#include "text/constants.h"
#include "text/number_text.h"
#include "text/text_encoding.h"

namespace ostrel {

namespace {

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The files of a target that belong to it and are replaced with it.
std::vector<std::string> SetMembers(GisFormat format) {
  switch (format) {
    case GisFormat::Shapefile: return {".shp", ".shx", ".dbf", ".prj", ".cpg"};
    case GisFormat::Dxf: return {"", ".prj"};
    default: return {""};
  }
}

class GdalTarget : public GisPointTarget {
 public:
  explicit GdalTarget(const GisTargetSpec& spec) : spec_(spec) {}

  // `crs`: the layer's definition, none for the formats that carry longitude
  // and latitude; `esriPrj`: the .prj to write beside the file, if any.
  bool Open(const std::string& crs, std::string esriPrj) {
    esriPrj_ = std::move(esriPrj);
    if (!set_.Begin(spec_.Path)) return Fail(set_.Failure());
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(GdalDriverName(spec_.Format));
    if (driver == nullptr) return Fail("GDAL has no driver for this format.");
    const std::string workPath =
        set_.WorkPath(spec_.Format == GisFormat::Shapefile ? ".shp" : "").string();
    char** datasetOptions = nullptr;
    if (spec_.Format == GisFormat::Kml) {
      datasetOptions = CSLSetNameValue(datasetOptions, "NameField", GisField::Name);
      datasetOptions = CSLSetNameValue(datasetOptions, "DescriptionField", GisField::Description);
    } else if (spec_.Format == GisFormat::Gpx) {
      datasetOptions = CSLSetNameValue(datasetOptions, "GPX_USE_EXTENSIONS", "YES");
    }
    {
      // SQLite's own page cache (2 MiB) makes a GeoPackage of a million
      // points read its pages back over and over; 16 MiB keeps them. The
      // cache is a fixed ceiling, so memory stays bounded however many
      // points a job writes. A value set in the environment wins.
      const CPLConfigOptionSetter pageCache("OGR_SQLITE_CACHE", "16", true);
      dataset_.reset(driver->Create(workPath.c_str(), 0, 0, 0, GDT_Unknown, datasetOptions));
    }
    CSLDestroy(datasetOptions);
    if (!dataset_) return Fail(GdalMessage("could not be created"));

    OGRSpatialReference layerSrs;
    OGRSpatialReference* layerCrs = nullptr;
    if (CarriesLongitudeLatitude(spec_.Format)) {
      layerSrs.SetWellKnownGeogCS("WGS84");
      layerSrs.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
      layerCrs = &layerSrs;
    } else if (spec_.Format != GisFormat::Dxf) {
      if (layerSrs.importFromWkt(crs.c_str()) != OGRERR_NONE) {
        return Fail("GDAL cannot take the definition of " + spec_.Zone.Name + ".");
      }
      layerSrs.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
      layerCrs = &layerSrs;
    }
    char** options = nullptr;
    std::string layerName = std::filesystem::path(spec_.Path).stem().string();
    switch (spec_.Format) {
      case GisFormat::Shapefile: options = CSLSetNameValue(options, "ENCODING", "UTF-8"); break;
      case GisFormat::Gpx: layerName = "waypoints"; break;
      case GisFormat::GeoPackage:
      case GisFormat::GeoJson:
        options = CSLSetNameValue(options, "DESCRIPTION", HeightsNote().c_str());
        break;
      default: break;
    }
    layer_ =
        dataset_->CreateLayer(Utf8FromText(layerName).c_str(), layerCrs,
                              spec_.Format == GisFormat::Dxf ? wkbPoint25D : wkbPoint, options);
    CSLDestroy(options);
    if (layer_ == nullptr) return Fail(GdalMessage("has no room for a layer of points"));
    if (!CreateFields()) return false;
    if (spec_.Format == GisFormat::GeoPackage) dataset_->StartTransaction();
    return true;
  }

  bool Add(const PointRecord& record) override {
    if (!failure_.empty()) return false;
    OGRFeature feature(layer_->GetLayerDefn());
    double x = record.OutLongEastX;
    double y = record.OutLatNorthY;
    if (spec_.Zone.Type == ProjectionType::Geo) {
      x *= DegreesPerRadian;
      y *= DegreesPerRadian;
    }
    OGRPoint point(x, y);
    feature.SetGeometry(&point);
    if (spec_.Format == GisFormat::Gpx) {
      SetText(feature, "name", record.Number);
      SetText(feature, "desc", Trimmed(record.Name));
      SetText(feature, "cmt", Trimmed(record.Comment));
      // GPX elevations are metres whatever the job's units.
      SetNumber(feature, feature.GetFieldIndex("ele"),
                spec_.InFeet ? record.Elevation / FeetPerMetre : record.Elevation);
      SetNumber(feature, numbers_[1], record.GeoidHeight);
      SetNumber(feature, numbers_[2], record.EllipsoidHeight);
      SetText(feature, GisField::Rest, record.AnythingElse);
    } else if (spec_.Format == GisFormat::Dxf) {
      return AddToDrawing(record, x, y);
    } else {
      SetText(feature, GisField::Number, record.Number);
      SetText(feature, GisField::Name, Trimmed(record.Name));
      SetText(feature, GisField::Description, Trimmed(record.Comment));
      SetNumber(feature, numbers_[0], record.Elevation);
      SetNumber(feature, numbers_[1], record.GeoidHeight);
      SetNumber(feature, numbers_[2], record.EllipsoidHeight);
      SetText(feature, GisField::Feature, Trimmed(record.Feature));
      SetText(feature, GisField::Rest, record.AnythingElse);
    }
    if (layer_->CreateFeature(&feature) != OGRERR_NONE) return Fail(GdalMessage("lost a point"));
    return true;
  }

  bool Finish() override {
    if (!dataset_) return failure_.empty();
    if (spec_.Format == GisFormat::GeoPackage && dataset_->CommitTransaction() != OGRERR_NONE) {
      return Fail(GdalMessage("could not be completed"));
    }
    CPLErrorReset();
    dataset_.reset();
    if (CPLGetLastErrorType() >= CE_Failure) return Fail(GdalMessage("could not be completed"));
    if (spec_.Format == GisFormat::Dxf && !SetDrawingUnits()) {
      return Fail("Ostrel could not write the units of the drawing " + spec_.Path + ".");
    }
    if (!esriPrj_.empty()) {
      std::ofstream prj(set_.WorkPath(".prj"), std::ios::binary | std::ios::trunc);
      prj << esriPrj_;
      if (!prj.flush())
        return Fail("Ostrel could not write the .prj file beside " + spec_.Path + ".");
    }
    return failure_.empty();
  }

  bool Place() override {
    if (discarded_) return true;
    if (!failure_.empty()) return false;
    if (!set_.Place(SetMembers(spec_.Format))) return Fail(set_.Failure());
    return true;
  }

  void Discard() override {
    layer_ = nullptr;
    dataset_.reset();
    set_.Discard();
    discarded_ = true;
  }

  const std::string& Failure() const override { return failure_; }

 private:
  // The layer's description where the format has one: the units of the
  // height attributes, which are the job's.
  std::string HeightsNote() const {
    return std::string("Heights (elevation, geoid_ht, ellips_ht) in ") +
           (spec_.InFeet ? "U.S. survey feet." : "metres.");
  }

  // The height of the labels in the drawing's units: two feet, 0.6 metres,
  // or about a metre of latitude in a drawing of longitudes and latitudes.
  double LabelHeight() const {
    if (spec_.Zone.Type == ProjectionType::Geo) return 0.00001;
    return spec_.InFeet ? 2.0 : 0.6;
  }

  // A point of the drawing: a POINT entity with the elevation as Z on the
  // points' layer, its number above right and its name below right of it,
  // each on a layer of its own, so that a CAD user can show, hide or restyle
  // them one kind at a time.
  bool AddToDrawing(const PointRecord& record, double x, double y) {
    OGRFeature feature(layer_->GetLayerDefn());
    OGRPoint point(x, y, record.Elevation);
    feature.SetGeometry(&point);
    feature.SetField("Layer", DxfLayer::Points);
    if (layer_->CreateFeature(&feature) != OGRERR_NONE) return Fail(GdalMessage("lost a point"));
    const double h = LabelHeight();
    if (!record.Number.empty() && !AddLabel(record.Number, DxfLayer::Numbers,
                                            OGRPoint(x + h / 2, y + h / 2, record.Elevation), 1)) {
      return false;
    }
    const std::string name = Trimmed(record.Name);
    if (!name.empty() &&
        !AddLabel(name, DxfLayer::Names, OGRPoint(x + h / 2, y - h / 2, record.Elevation), 7)) {
      return false;
    }
    return true;
  }

  // A text entity; `anchor` is the corner of the text at `at` (1 bottom
  // left, 7 top left).
  bool AddLabel(const std::string& label, const char* dxfLayer, const OGRPoint& at, int anchor) {
    std::string style = "LABEL(f:\"Arial\",t:\"";
    for (const char c : Utf8FromText(label)) {
      if (c == '"' || c == '\\') style += '\\';
      style += c;
    }
    style += "\",s:" + NumberText(LabelHeight()) + "g,p:" + std::to_string(anchor) + ")";
    OGRFeature text(layer_->GetLayerDefn());
    text.SetGeometry(&at);
    text.SetField("Layer", dxfLayer);
    text.SetStyleString(style.c_str());
    if (layer_->CreateFeature(&text) != OGRERR_NONE) return Fail(GdalMessage("lost a point"));
    return true;
  }

  // The drawing's units ($INSUNITS: 21 U.S. survey feet, 6 metres, 0 none
  // for longitudes and latitudes) and its measurement system ($MEASUREMENT:
  // 0 imperial, 1 metric), which the template leaves at inches.
  bool SetDrawingUnits() {
    const std::filesystem::path drawing = set_.WorkPath("");
    const bool geographic = spec_.Zone.Type == ProjectionType::Geo;
    const int units = geographic ? 0 : spec_.InFeet ? 21 : 6;
    return SetDxfHeaderInteger(drawing, "$INSUNITS", units) &&
           SetDxfHeaderInteger(drawing, "$MEASUREMENT", spec_.InFeet ? 0 : 1);
  }

  bool CreateFields() {
    const auto text = [&](const char* name, int width) {
      OGRFieldDefn field(name, OFTString);
      field.SetWidth(width);
      return layer_->CreateField(&field) == OGRERR_NONE;
    };
    const auto real = [&](const char* name, int& index) {
      OGRFieldDefn field(name, OFTReal);
      if (layer_->CreateField(&field) != OGRERR_NONE) return false;
      index = layer_->GetLayerDefn()->GetFieldIndex(name);
      return true;
    };
    bool made = true;
    switch (spec_.Format) {
      case GisFormat::Dxf: return true;
      case GisFormat::Gpx:
        made = real(GisField::GeoidHeight, numbers_[1]) &&
               real(GisField::EllipsoidHeight, numbers_[2]) && text(GisField::Rest, 254);
        break;
      default:
        made = text(GisField::Number, 32) && text(GisField::Name, 80) &&
               text(GisField::Description, 80) && real(GisField::Elevation, numbers_[0]) &&
               real(GisField::GeoidHeight, numbers_[1]) &&
               real(GisField::EllipsoidHeight, numbers_[2]) && text(GisField::Feature, 16) &&
               text(GisField::Rest, 254);
        break;
    }
    return made || Fail(GdalMessage("cannot hold the point's fields"));
  }

  static void SetText(OGRFeature& feature, const char* name, const std::string& value) {
    const int index = feature.GetFieldIndex(name);
    if (index >= 0 && !value.empty()) feature.SetField(index, Utf8FromText(value).c_str());
  }

  // A height of 0 is no height: the field stays empty.
  static void SetNumber(OGRFeature& feature, int index, double value) {
    if (index >= 0 && value != 0) feature.SetField(index, value);
  }

  std::string GdalMessage(const char* what) const {
    std::string text = "The " + std::string(GisFormatName(spec_.Format)) + " file " + spec_.Path +
                       " " + what + ".";
    const char* gdal = CPLGetLastErrorMsg();
    if (gdal != nullptr && *gdal != '\0') text += "\r\n" + std::string(gdal);
    return text;
  }

  bool Fail(const std::string& text) {
    if (failure_.empty()) failure_ = text;
    return false;
  }

  GisTargetSpec spec_;
  StagedFileSet set_;
  DatasetHandle dataset_;
  OGRLayer* layer_ = nullptr;
  int numbers_[3] = {-1, -1, -1};  // elevation, geoid and ellipsoid height
  std::string esriPrj_;
  std::string failure_;
  bool discarded_ = false;
};

}  // namespace

std::unique_ptr<GisPointTarget> CreateGdalTarget(const GisTargetSpec& spec,
                                                 StandardDefinitions& definitions,
                                                 std::string& failure) {
  // The GeoPackage holds WKT2; the Shapefile and the DXF file take the ESRI
  // form as their .prj.
  const DefinitionForm form =
      spec.Format == GisFormat::GeoPackage ? DefinitionForm::Wkt2 : DefinitionForm::Esri;
  std::string crs;
  if (!CarriesLongitudeLatitude(spec.Format)) {
    const Definition definition = definitions.Make(spec.Zone, spec.InFeet, form);
    if (!definition.Refusal.empty()) {
      failure = "The " + std::string(GisFormatName(spec.Format)) + " file cannot carry " +
                spec.Zone.Name + " exactly, and Ostrel writes no GIS file without the " +
                "exact definition of its coordinate system.\r\n" + definition.Refusal;
      return nullptr;
    }
    crs = definition.Text;
  }
  auto target = std::make_unique<GdalTarget>(spec);
  if (!target->Open(crs, form == DefinitionForm::Esri ? crs : std::string())) {
    failure = target->Failure();
    return nullptr;
  }
  return target;
}

}  // namespace ostrel
