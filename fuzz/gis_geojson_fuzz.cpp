// Any bytes as a GeoJSON source file (see gis_source.h).
#include "gis_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ostrel::FuzzGisSource(ostrel::GisFormat::GeoJson, ".geojson", data, size);
  return 0;
}
