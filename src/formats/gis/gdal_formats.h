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

// The layers of a drawing: the points, their number labels and their name
// labels. A reader takes the labels that follow a point as its number and name.
namespace DxfLayer {
inline constexpr const char* Points = "POINTS";
inline constexpr const char* Numbers = "POINT_NUMBERS";
inline constexpr const char* Names = "POINT_NAMES";
}  // namespace DxfLayer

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
