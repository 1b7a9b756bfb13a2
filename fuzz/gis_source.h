#pragma once

// Any bytes as a file of one GIS format, read as a source: opening it,
// choosing its layer, checking its coordinate system and reading every point
// must end with a status, never a fault.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/zone_catalogue.h"
#include "formats/gis/gdal_formats.h"

namespace ostrel {

// The folder the fuzz targets write their files into, made once.
inline const std::string& FuzzFolder() {
  static const std::string folder = [] {
    std::string pattern = "/tmp/ostrel-gis-fuzz-XXXXXX";
    return std::string(mkdtemp(pattern.data()));
  }();
  return folder;
}

inline void WriteFuzzFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Reads the file at `path` as a source of `format`.
inline void ReadGisSource(GisFormat format, const std::string& path) {
  static StandardDefinitions definitions;
  static const bool registered = [] {
    GDALAllRegister();
    CPLSetErrorHandler(CPLQuietErrorHandler);
    return true;
  }();
  (void)registered;
  // Latitude and longitude for the formats that hold them, else Ambrose County.
  class NoUserZone : public UserDefinedZoneProvider {
   public:
    UserDefinedZoneAnswer AskUserDefinedZone() override { return {}; }
  } provider;
  GisSourceSpec spec;
  spec.Format = format;
  spec.Path = path;
  spec.InFeet = true;
  LookupZone(CarriesLongitudeLatitude(format) ? 0 : 6, spec.Zone, provider);
  const auto reader = CreateGdalSource(spec, definitions);
  LineReader unused;
  if (!reader->Prescan(unused)) return;
  PointRecord record;
  for (int points = 0; points < 100000; ++points) {
    record.Reset();
    const ReadStatus status = reader->ReadPoint(unused, record);
    if (status != ReadStatus::PointRead && status != ReadStatus::Refused) break;
  }
}

inline void FuzzGisSource(GisFormat format, const char* extension, const std::uint8_t* data,
                          std::size_t size) {
  const std::string path = FuzzFolder() + "/fuzz" + extension;
  WriteFuzzFile(path, data, size);
  ReadGisSource(format, path);
}

}  // namespace ostrel
