#include <cpl_conv.h>

#include "formats/gis/gdal_formats.h"
#include "formats/signal_cleanup.h"

namespace ostrel {

const char* GdalDriverName(GisFormat format) {
  switch (format) {
    case GisFormat::GeoPackage: return "GPKG";
    case GisFormat::Shapefile: return "ESRI Shapefile";
    case GisFormat::GeoJson: return "GeoJSON";
    case GisFormat::Kml: return "KML";
    case GisFormat::Gpx: return "GPX";
    case GisFormat::Dxf: return "DXF";
  }
  return "";
}

namespace {

class GdalPlugin : public GisPlugin {
 public:
  GdalPlugin() {
    GDALAllRegister();
    // GDAL speaks through Ostrel's messages, never on standard error.
    CPLSetErrorHandler(CPLQuietErrorHandler);
    // The plugin holds its own record of the files and work folders to
    // remove on a signal; its handler removes those, then the program's.
    RemoveStagedFilesOnSignals();
  }

  std::unique_ptr<GisPointTarget> CreateTarget(const GisTargetSpec& spec,
                                               std::string& failure) override {
    return CreateGdalTarget(spec, definitions_, checkedFiles_, failure);
  }

  std::unique_ptr<PointReader> CreateSource(const GisSourceSpec& spec) override {
    return CreateGdalSource(spec, definitions_);
  }

 private:
  StandardDefinitions definitions_;
  CheckedFiles checkedFiles_;
};

}  // namespace

}  // namespace ostrel

extern "C" __attribute__((visibility("default"))) ostrel::GisPlugin* OstrelGisPlugin() {
  static ostrel::GdalPlugin plugin;
  return &plugin;
}
