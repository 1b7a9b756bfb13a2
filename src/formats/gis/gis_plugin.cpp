#include <cpl_conv.h>

#include <algorithm>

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

std::string Utf8FromLatin1(std::string_view text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

// A character beyond ISO 8859-1 becomes "?".
std::string Latin1FromUtf8(std::string_view text) {
  std::string latin1;
  latin1.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      latin1 += text[i];
      continue;
    }
    std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    if ((byte == 0xC2 || byte == 0xC3) && i + 1 < text.size()) {
      latin1 += static_cast<char>(((byte & 0x03) << 6) | (text[i + 1] & 0x3F));
    } else {
      latin1 += '?';
    }
    i += std::min(length, text.size() - i) - 1;
  }
  return latin1;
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
