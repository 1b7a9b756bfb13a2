#include <cpl_conv.h>
#include <fcntl.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "formats/dxf_pairs.h"
#include "formats/file_access.h"
#include "formats/gis/checked_files.h"
#include "formats/gis/gdal_formats.h"
#include "formats/staged_file_set.h"
#include "text/constants.h"
#include "text/number_text.h"
#include "text/text_encoding.h"

namespace ostrel {

namespace {

namespace fs = std::filesystem;

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The formats that GDAL writes from the first byte to the last, which can
// therefore be handed to a device or a pipe.
constexpr bool WrittenInOnePass(GisFormat format) {
  return format != GisFormat::GeoPackage && format != GisFormat::Shapefile;
}

// The files SQLite keeps beside a GeoPackage while a program has it open (or
// after one ended in the middle of a change).
constexpr const char* GeoPackageJournals[] = {"-wal", "-shm", "-journal"};

// The system's reason for the last failure, or a generic one where the C
// library gave none.
int LastError() { return errno != 0 ? errno : EIO; }

// Writes `text` as the whole file `path`; the errno of a failure, 0 when none.
int WriteWhole(const fs::path& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wbe");
  if (file == nullptr) return LastError();
  errno = 0;
  int error = std::fwrite(text.data(), 1, text.size(), file) == text.size() ? 0 : LastError();
  errno = 0;
  if (std::fclose(file) != 0 && error == 0) error = LastError();
  return error;
}

class GdalTarget : public GisPointTarget {
 public:
  GdalTarget(const GisTargetSpec& spec, CheckedFiles& files) : spec_(spec), files_(files) {}
  ~GdalTarget() override {
    if (!discarded_) Discard();
  }
  GdalTarget(const GdalTarget&) = delete;
  GdalTarget& operator=(const GdalTarget&) = delete;

  // `crs`: the layer's definition, none for the formats that carry longitude
  // and latitude; `esriPrj`: the .prj to write beside the file, if any.
  bool Open(const std::string& crs, std::string esriPrj) {
    esriPrj_ = std::move(esriPrj);
    if (!TakesNames()) return false;
    const bool begun =
        throughDevice_ ? BeginDeviceWork() : set_.Begin(spec_.Path, GisSetMembers(spec_.Format));
    if (!begun) return throughDevice_ ? false : Fail(set_.Failure());
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(GdalDriverName(spec_.Format));
    if (driver == nullptr) return Fail("GDAL has no driver for this format.");
    const bool geoPackage = spec_.Format == GisFormat::GeoPackage;
    if (geoPackage ? !OpenGeoPackage(*driver) : !CreateDataset(*driver)) return false;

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
      if (spec_.Format == GisFormat::GeoPackage) TakeAsWkt1(layerSrs);
      layerSrs.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
      layerCrs = &layerSrs;
    }
    char** options = nullptr;
    switch (spec_.Format) {
      case GisFormat::Shapefile: options = CSLSetNameValue(options, "ENCODING", "UTF-8"); break;
      case GisFormat::GeoPackage:
      case GisFormat::GeoJson:
        options = CSLSetNameValue(options, "DESCRIPTION", HeightsNote().c_str());
        break;
      default: break;
    }
    layer_ =
        dataset_->CreateLayer(LayerName().c_str(), layerCrs,
                              spec_.Format == GisFormat::Dxf ? wkbPoint25D : wkbPoint, options);
    CSLDestroy(options);
    if (layer_ == nullptr) return Fail(GdalMessage("has no room for a layer of points"));
    if (spec_.Format == GisFormat::GeoPackage && !Labelled(layerSrs)) {
      return Fail("GDAL would label the " + std::string(GisFormatName(spec_.Format)) + " file " +
                  spec_.Path + " with another coordinate system than " + spec_.Zone.Name +
                  ", so Ostrel writes none.");
    }
    if (!CreateFields()) return false;
    if (geoPackage) dataset_->StartTransaction();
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
    if (AbandonFailed()) return false;
    CPLErrorReset();
    dataset_.reset();
    if (CPLGetLastErrorType() >= CE_Failure) return Fail(GdalMessage("could not be completed"));
    if (watching_) {
      watching_ = false;
      if (const int error = files_.Forget(WorkPath("").parent_path())) return FailWriting(error);
    }
    // A GeoPackage whose journal is left beside it is not whole.
    if (spec_.Format == GisFormat::GeoPackage) {
      for (const char* journal : GeoPackageJournals) {
        std::error_code error;
        if (fs::exists(WorkPath("").string() + journal, error)) {
          return Fail(GdalMessage("could not be completed"));
        }
      }
    }
    if (spec_.Format == GisFormat::Dxf && !SetDrawingUnits()) {
      return Fail("Ostrel could not write the units of the drawing " + spec_.Path + ".");
    }
    if (!esriPrj_.empty() && !throughDevice_) {
      if (const int error = WriteWhole(WorkPath(".prj"), esriPrj_)) {
        return Fail("Ostrel could not write the .prj file beside " + spec_.Path + " (" +
                    std::strerror(error) + ").");
      }
    }
    return failure_.empty();
  }

  bool Place() override {
    if (discarded_) return true;
    if (!failure_.empty()) return false;
    if (throughDevice_) {
      const int error = CopyToDevice();
      DiscardDeviceWork();
      return error == 0 || FailWriting(error);
    }
    if (!set_.Place(GisSetMembers(spec_.Format))) return Fail(set_.Failure());
    return true;
  }

  void Discard() override {
    AbandonFailed();
    layer_ = nullptr;
    dataset_.reset();
    if (watching_) files_.Forget(WorkPath("").parent_path());
    watching_ = false;
    set_.Discard();
    DiscardDeviceWork();
    discarded_ = true;
  }

  const std::string& Failure() const override { return failure_; }

 private:
  // Refuses, before anything is made, names that cannot take the target's
  // files: a folder, as for any target; a device or a pipe where the format
  // needs a file it can seek in; a GeoPackage that another program has open.
  // A device or a pipe is written through for a format written in one pass.
  bool TakesNames() {
    const LinkEnd end = FollowLinks(spec_.Path);
    real_ = end.Path;
    if (end.Foreign) return true;  // the staged set refuses it
    for (const std::string& extension : GisSetMembers(spec_.Format)) {
      const bool named = extension.empty() || extension == ".shp";
      if (!named && throughDevice_) continue;
      const fs::path name = named ? real_ : fs::path(real_).replace_extension(extension);
      const std::string shown = named ? spec_.Path : name.string();
      struct stat status {};
      if (::stat(name.c_str(), &status) != 0 || S_ISREG(status.st_mode)) continue;
      if (S_ISDIR(status.st_mode)) {
        return Fail("Ostrel could not create " + shown + " (" + std::strerror(EISDIR) + ").");
      }
      if (named && WrittenInOnePass(spec_.Format)) {
        throughDevice_ = true;
        continue;
      }
      return Fail("Ostrel cannot write the " + std::string(GisFormatName(spec_.Format)) + " file " +
                  shown + " to a device or a pipe: the format needs a regular file.");
    }
    if (spec_.Format == GisFormat::GeoPackage) {
      for (const char* journal : GeoPackageJournals) {
        std::error_code error;
        if (fs::exists(fs::symlink_status(real_.string() + journal, error))) {
          return Fail("The GeoPackage file " + spec_.Path +
                      " is open in another program; close it and try again.");
        }
      }
    }
    return true;
  }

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

  // The file for a device or a pipe is made whole in a work folder of the
  // system's temporary folder first (the device's own folder, such as /dev,
  // is no place for it), then handed over.
  bool BeginDeviceWork() {
    std::error_code error;
    fs::path folder = fs::temp_directory_path(error);
    if (error) folder = "/tmp";
    std::string pattern = (folder / ".ostrel-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      return Fail("Ostrel could not create a work folder for " + spec_.Path + " in " +
                  folder.string() + " (" + std::strerror(errno) + ").");
    }
    deviceWork_ = pattern;
    return true;
  }

  void DiscardDeviceWork() {
    if (deviceWork_.empty()) return;
    std::error_code ignored;
    fs::remove_all(deviceWork_, ignored);
    deviceWork_.clear();
  }

  // Where the member `extension` (".shp", ".prj", or "" for the target's own
  // name) is made.
  fs::path WorkPath(const std::string& extension) const {
    if (throughDevice_) return deviceWork_ / fs::path(spec_.Path).filename();
    return set_.WorkPath(extension);
  }

  std::string LayerName() const {
    if (spec_.Format == GisFormat::Gpx) return "waypoints";
    if (spec_.Format == GisFormat::GeoPackage && !spec_.LayerName.empty()) {
      return Utf8FromText(spec_.LayerName);
    }
    return Utf8FromText(fs::path(spec_.Path).stem().string());
  }

  // Every format but the GeoPackage is written through the checked files, so
  // that a write the driver leaves unchecked still fails the job.
  bool CreateDataset(GDALDriver& driver) {
    char** options = nullptr;
    if (spec_.Format == GisFormat::Kml) {
      options = CSLSetNameValue(options, "NameField", GisField::Name);
      options = CSLSetNameValue(options, "DescriptionField", GisField::Description);
    } else if (spec_.Format == GisFormat::Gpx) {
      options = CSLSetNameValue(options, "GPX_USE_EXTENSIONS", "YES");
    }
    const fs::path work = WorkPath(spec_.Format == GisFormat::Shapefile ? ".shp" : "");
    files_.Watch(work.parent_path());
    watching_ = true;
    dataset_.reset(
        driver.Create(CheckedFiles::GdalName(work).c_str(), 0, 0, 0, GDT_Unknown, options));
    CSLDestroy(options);
    return dataset_ || Fail(GdalMessage("could not be created"));
  }

  // A GeoPackage is a container of layers: the job's layer goes into a copy
  // of the existing file, whose other layers, styles and metadata stay; a
  // layer of the job's name is replaced. SQLite reports its own failed
  // writes, so the file is written directly.
  bool OpenGeoPackage(GDALDriver& driver) {
    const fs::path work = WorkPath("");
    // SQLite's own page cache (2 MiB) makes a GeoPackage of a million
    // points read its pages back over and over; 16 MiB keeps them. The
    // cache is a fixed ceiling, so memory stays bounded however many
    // points a job writes. A value set in the environment wins.
    const CPLConfigOptionSetter pageCache("OGR_SQLITE_CACHE", "16", true);
    std::error_code error;
    if (!fs::is_regular_file(real_, error) || fs::file_size(real_, error) == 0) {
      dataset_.reset(driver.Create(work.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
      return dataset_ || Fail(GdalMessage("could not be created"));
    }
    if (!fs::copy_file(real_, work, error)) {
      return Fail("Ostrel could not copy " + spec_.Path + " to add its layer to it (" +
                  error.message() + ").");
    }
    const char* drivers[] = {"GPKG", nullptr};
    dataset_.reset(GDALDataset::Open(work.c_str(), GDAL_OF_VECTOR | GDAL_OF_UPDATE, drivers,
                                     nullptr, nullptr));
    if (!dataset_) {
      return Fail("The GeoPackage file " + spec_.Path +
                  " is no GeoPackage file, or it is damaged; Ostrel adds its layer only to a "
                  "GeoPackage file it can read.");
    }
    const std::string name = LayerName();
    for (int i = 0; i < dataset_->GetLayerCount(); ++i) {
      if (!EQUAL(dataset_->GetLayer(i)->GetName(), name.c_str())) continue;
      if (dataset_->DeleteLayer(i) != OGRERR_NONE) {
        return Fail(GdalMessage(("cannot give up its old layer " + name).c_str()));
      }
      break;
    }
    return true;
  }

  // Hands the finished file to the device or pipe it was made for; the errno
  // of a failure, 0 when none.
  int CopyToDevice() const {
    const int from = ::open(WorkPath("").c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0) return LastError();
    const int to = ::open(spec_.Path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (to < 0) {
      const int error = LastError();
      ::close(from);
      return error;
    }
    std::vector<char> block(1 << 20);
    int error = 0;
    while (error == 0) {
      const ssize_t got = ::read(from, block.data(), block.size());
      if (got <= 0) {
        if (got < 0) error = LastError();
        break;
      }
      for (ssize_t done = 0; error == 0 && done < got;) {
        const ssize_t put = ::write(to, block.data() + done, static_cast<std::size_t>(got - done));
        if (put >= 0) {
          done += put;
        } else if (errno != EINTR) {
          error = LastError();
        }
      }
    }
    if (::close(to) != 0 && error == 0) error = LastError();
    ::close(from);
    return error;
  }

  // Leaves a dataset whose files failed unclosed (see CheckedFiles::Abandon);
  // false when there was none.
  bool AbandonFailed() {
    if (!watching_ || !dataset_) return false;
    const int error = files_.Failure(WorkPath("").parent_path());
    if (error == 0) return false;
    files_.Abandon(WorkPath("").parent_path(), dataset_.release());
    layer_ = nullptr;
    return FailWriting(error);
  }

  bool FailWriting(int error) {
    return Fail("Ostrel could not write " + spec_.Path + " (" + std::strerror(error) + ").");
  }

  // A GeoPackage names the layer's system by its WKT1 where WKT1 can carry
  // it, and GDAL takes a system given as WKT2 for the registered one of the
  // same projection and datum, units or not (a UTM zone in feet would be
  // labelled with the code of the zone in metres). Given as its WKT1, the
  // system is written as it is.
  static void TakeAsWkt1(OGRSpatialReference& srs) {
    char* wkt1 = nullptr;
    const char* options[] = {"FORMAT=WKT1_GDAL", nullptr};
    if (srs.exportToWkt(&wkt1, options) == OGRERR_NONE && wkt1 != nullptr) {
      OGRSpatialReference asWkt1;
      if (asWkt1.importFromWkt(wkt1) == OGRERR_NONE && asWkt1.IsSame(&srs)) srs = asWkt1;
    }
    CPLFree(wkt1);
  }

  // The layer carries the system given, units included, whatever name or
  // code the driver gave it.
  bool Labelled(const OGRSpatialReference& given) const {
    const OGRSpatialReference* written = layer_->GetSpatialRef();
    return written != nullptr && written->IsSame(&given);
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
    const std::filesystem::path drawing = WorkPath("");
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
    if (const std::string why = GdalReason(); !why.empty()) text += "\r\n" + why;
    return text;
  }

  bool Fail(const std::string& text) {
    if (failure_.empty()) failure_ = text;
    return false;
  }

  GisTargetSpec spec_;
  CheckedFiles& files_;
  fs::path real_;  // the target's name, links followed
  StagedFileSet set_;
  fs::path deviceWork_;  // the work folder of a file for a device or a pipe
  bool throughDevice_ = false;
  bool watching_ = false;  // the checked files watch the work folder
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
                                                 CheckedFiles& files, std::string& failure) {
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
  auto target = std::make_unique<GdalTarget>(spec, files);
  if (!target->Open(crs, form == DefinitionForm::Esri ? crs : std::string())) {
    failure = target->Failure();
    return nullptr;
  }
  return target;
}

}  // namespace ostrel
