// Any bytes as a Geopak print points file: the pre-scan and every point read
// must end with a status, never a fault, and every point must be writable.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formats/geopak_reader.h"
#include "formats/geopak_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ostrel;
  FormatContext context;
  context.SourceType = ProjectionType::SP;
  context.SourceFile = "fuzz.txt";
  LineReader source;
  source.OpenText(std::string_view(reinterpret_cast<const char*>(data), size));
  GeopakReader reader(context);
  if (!reader.Prescan(source)) return 0;
  // The lines go to a writer without a file, which drops them; it is made
  // once because its buffer is large.
  static LineWriter target;
  GeopakWriter writer(GeopakTarget::NE, context);
  PointRecord record;
  ReadStatus status = ReadStatus::PointRead;
  while (status == ReadStatus::PointRead) {
    record.Reset();
    status = reader.ReadPoint(source, record);
    if (status == ReadStatus::PointRead || status == ReadStatus::LastPoint) {
      record.OutLatNorthY = record.InLatNorthY;
      record.OutLongEastX = record.InLongEastX;
      writer.WritePoint(target, record);
    }
  }
  return 0;
}
