// Any bytes as a GeoPackage source file (see gis_source.h).
#include "gis_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ostrel::FuzzGisSource(ostrel::GisFormat::GeoPackage, ".gpkg", data, size);
  return 0;
}
