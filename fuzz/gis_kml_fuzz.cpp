// Any bytes as a KML source file (see gis_source.h).
#include "gis_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ostrel::FuzzGisSource(ostrel::GisFormat::Kml, ".kml", data, size);
  return 0;
}
