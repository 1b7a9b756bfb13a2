#include "app/gis_format_rows.h"

#include "engine/list_rows.h"

namespace ostrel {

namespace {

// The six GIS rows stand in the same order at the end of both lists.
std::optional<GisFormat> FromFirst(int row, int first) {
  if (row < first || row > first + static_cast<int>(GisFormat::Dxf)) return std::nullopt;
  return static_cast<GisFormat>(row - first);
}

}  // namespace

std::optional<GisFormat> GisSourceFormat(int sourceFormatRow) {
  return FromFirst(sourceFormatRow, SourceFormatRow::GeoPackage);
}

std::optional<GisFormat> GisTargetFormat(int targetFormatRow) {
  return FromFirst(targetFormatRow, TargetFormatRow::GeoPackage);
}

}  // namespace ostrel
