// Any bytes as an ESRI Shapefile set read as a source (see gis_source.h). The
// bytes are the members one after the other, as a whole set would be joined:
// the .shp and the .shx as long as their headers say, the .dbf as long as
// its header says, and the rest the .prj. A member whose header runs past the
// end takes what is left, and the members after it are missing.
#include <cstdio>

#include "gis_source.h"

namespace {

std::size_t BigEndian32(const std::uint8_t* at) {
  return (std::size_t{at[0]} << 24) | (std::size_t{at[1]} << 16) | (std::size_t{at[2]} << 8) |
         at[3];
}

std::size_t LittleEndian(const std::uint8_t* at, int bytes) {
  std::size_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | at[i];
  return value;
}

// How many of the `size` bytes at `data` the member of `extension` takes.
std::size_t MemberSize(const std::string& extension, const std::uint8_t* data, std::size_t size) {
  std::size_t claimed = size;
  if ((extension == ".shp" || extension == ".shx") && size >= 100) {
    claimed = BigEndian32(data + 24) * 2;  // the file's length in 16-bit words
  } else if (extension == ".dbf" && size >= 12) {
    claimed =
        LittleEndian(data + 8, 2) + LittleEndian(data + 4, 4) * LittleEndian(data + 10, 2) + 1;
  }
  return claimed < size ? claimed : size;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string stem = ostrel::FuzzFolder() + "/fuzz";
  for (const char* extension : {".shp", ".shx", ".dbf", ".prj"}) {
    const std::string path = stem + extension;
    const std::size_t taken = MemberSize(extension, data, size);
    if (taken == 0 && std::string(extension) != ".shp") {
      std::remove(path.c_str());  // not in this input: no member of an earlier one stays
      continue;
    }
    ostrel::WriteFuzzFile(path, data, taken);
    data += taken;
    size -= taken;
  }
  ostrel::ReadGisSource(ostrel::GisFormat::Shapefile, stem + ".shp");
  return 0;
}
