// Reads arbitrary bytes as an 80-column file the way the job does, and writes
// every point read back in 80 columns with feet and metres exchanged, so that
// the station and curve conversions see the fuzzed columns too.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formats/eighty_column_reader.h"
#include "formats/eighty_column_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ostrel::LineReader source;
  source.OpenText(std::string_view(reinterpret_cast<const char*>(data), size));
  ostrel::EightyColumnStyle style;
  ostrel::EightyColumnReader reader(style);
  if (!reader.Prescan(source)) return 0;

  ostrel::FormatContext context;
  context.Accuracy = size % 6;
  context.SourceUnitsTag = "(f)";
  context.TargetUnitsTag = "(m)";
  ostrel::EightyColumnWriter writer(context, style);
  // Never created: what it is given is dropped. One for all runs, as its
  // buffer is large.
  static ostrel::LineWriter target;

  ostrel::PointRecord record;
  while (!reader.TabFound()) {
    record.Reset();
    const ostrel::ReadStatus status = reader.ReadPoint(source, record);
    if (status != ostrel::ReadStatus::PointRead && status != ostrel::ReadStatus::LastPoint) break;
    record.OutLatNorthY = record.InLatNorthY;
    record.OutLongEastX = record.InLongEastX;
    writer.WritePoint(target, record);
    if (status == ostrel::ReadStatus::LastPoint) break;
  }
  return 0;
}
