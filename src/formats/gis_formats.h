#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/zone_definition.h"
#include "formats/point_format.h"

namespace ostrel {

// The GIS formats, read and written through GDAL by a plugin library (see
// gis_plugin.h) that the program loads only for a job that uses one of them.
enum class GisFormat { GeoPackage, Shapefile, GeoJson, Kml, Gpx, Dxf };

// The three formats whose coordinates are longitude and latitude on WGS 84 by
// their own definition: Ostrel writes NAD83 latitude and longitude into them
// and reads them back as such.
constexpr bool CarriesLongitudeLatitude(GisFormat format) {
  return format == GisFormat::GeoJson || format == GisFormat::Kml || format == GisFormat::Gpx;
}

// The files of a GIS file, by what follows its stem: "" is the file the user
// names; the others lie beside it and belong to it (a Shapefile's members
// and the indexes and metadata that describe its .shp, a DXF file's .prj).
// A job that replaces the file replaces them with it or removes them, and no
// other file of the job may have one of their names.
std::vector<std::string> GisSetMembers(GisFormat format);

// The names of those files for `path`, the named file first.
std::vector<std::string> GisSetFiles(GisFormat format, const std::string& path);

// The name the user sees: "GeoPackage", "ESRI Shapefile", ...
const char* GisFormatName(GisFormat format);

// What a GIS writer needs of the job.
struct GisTargetSpec {
  GisFormat Format = GisFormat::GeoPackage;
  std::string Path;     // the target file as the user named it (a Shapefile's .shp)
  ZoneDefinition Zone;  // the target system as LookupZone filled it
  bool InFeet = false;  // grid coordinates in U.S. survey feet, else metres
  // -L: a GeoPackage's layer; empty for the file's base name.
  std::string LayerName;
};

// What a GIS reader needs of the job.
struct GisSourceSpec {
  GisFormat Format = GisFormat::GeoPackage;
  std::string Path;
  std::string LayerName;  // -L: the layer to read; empty for the first point layer
  ZoneDefinition Zone;    // the chosen source system
  bool InFeet = false;
};

// A GIS target: the writer of its points, which also owns the files it makes.
// They are written into a work folder beside the target and put in place all
// together by Place, or dropped by Discard, so that an old file, or an old
// Shapefile's whole set, stays as it was unless the job finished.
class GisPointTarget : public PointWriter {
 public:
  // Writes the point; the LineWriter of the interface is not used.
  bool WritePoint(LineWriter& unused, PointRecord& record) override;
  virtual bool Add(const PointRecord& record) = 0;
  // Completes the files; false (with Failure) when anything was lost.
  virtual bool Finish() = 0;
  // Puts the finished files in place of the old ones, all or none.
  virtual bool Place() = 0;
  virtual void Discard() = 0;
  virtual const std::string& Failure() const = 0;
};

// A GIS source's reader.
class GisPointReader : public PointReader {
 public:
  // After Prescan: the realisation of NAD83 that the file's own system names
  // when it is not NAD83 itself ("NAD83(HARN)"); the file is read as NAD83
  // and the job names the realisation.
  virtual std::string Realisation() const = 0;
};

// The entry of the plugin: makes readers and writers.
class GisPlugin {
 public:
  virtual ~GisPlugin() = default;
  // A target ready for its points, or nothing with `failure` saying why.
  virtual std::unique_ptr<GisPointTarget> CreateTarget(const GisTargetSpec& spec,
                                                       std::string& failure) = 0;
  // A reader whose Prescan opens the file and checks its layer and CRS. The
  // LineReader the job hands it is not used.
  virtual std::unique_ptr<PointReader> CreateSource(const GisSourceSpec& spec) = 0;
};

// The plugin's file name and the function it exports.
inline constexpr const char* GisPluginFileName = "ostrel-gis.so";
inline constexpr const char* GisPluginEntryName = "OstrelGisPlugin";
using GisPluginEntry = GisPlugin* (*)();

// Loads the plugin once, from beside the program or from ../lib/ostrel/
// under the program's folder: never from a place the user or the environment
// names. Null with `failure` set when neither can be loaded.
GisPlugin* LoadGisPlugin(const std::filesystem::path& programFolder, std::string& failure);

}  // namespace ostrel
