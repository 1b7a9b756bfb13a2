#include "app/gis_format_rows.h"

namespace ostrel {

namespace {

// The six GIS formats stand in the same order at the end of both lists.
std::optional<GisFormat> FromFirst(int format, int first) {
  if (format < first || format > first + static_cast<int>(GisFormat::Dxf)) return std::nullopt;
  return static_cast<GisFormat>(format - first);
}

}  // namespace

std::optional<GisFormat> GisSourceFormat(SourceFormat format) {
  return FromFirst(static_cast<int>(format), static_cast<int>(SourceFormat::GeoPackage));
}

std::optional<GisFormat> GisTargetFormat(TargetFormat format) {
  return FromFirst(static_cast<int>(format), static_cast<int>(TargetFormat::GeoPackage));
}

}  // namespace ostrel
