#pragma once

#include <gdal_priv.h>

#include <memory>
#include <string>
#include <string_view>

#include "definitions/standard_definitions.h"
#include "formats/gis/checked_files.h"
#include "formats/gis_formats.h"

namespace ostrel {

// GDAL's name of the driver of a format.
const char* GdalDriverName(GisFormat format);

// Ostrel's files are 8-bit text (ISO 8859-1); the GIS formats hold UTF-8.
std::string Utf8FromLatin1(std::string_view text);
std::string Latin1FromUtf8(std::string_view text);

// The attributes of a written point, by name; readers look for the same names.
namespace GisField {
inline constexpr const char* Number = "number";
inline constexpr const char* Name = "name";
inline constexpr const char* Description = "descr";
inline constexpr const char* Elevation = "elevation";
inline constexpr const char* GeoidHeight = "geoid_ht";
inline constexpr const char* EllipsoidHeight = "ellips_ht";
inline constexpr const char* Feature = "feature";
inline constexpr const char* Rest = "rest";
}  // namespace GisField

struct DatasetClose {
  void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
using DatasetHandle = std::unique_ptr<GDALDataset, DatasetClose>;

// What GDAL's last error says went wrong, as one short line for a message
// to the user: the reason SQLite gave for a failed statement, not the
// statement; empty when GDAL said nothing short enough to tell the user.
std::string GdalReason();

std::unique_ptr<GisPointTarget> CreateGdalTarget(const GisTargetSpec& spec,
                                                 StandardDefinitions& definitions,
                                                 CheckedFiles& files, std::string& failure);
std::unique_ptr<PointReader> CreateGdalSource(const GisSourceSpec& spec,
                                              StandardDefinitions& definitions);

}  // namespace ostrel
