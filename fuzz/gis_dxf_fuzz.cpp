// Any bytes as a DXF source file (see gis_source.h).
#include "gis_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ostrel::FuzzGisSource(ostrel::GisFormat::Dxf, ".dxf", data, size);
  return 0;
}
