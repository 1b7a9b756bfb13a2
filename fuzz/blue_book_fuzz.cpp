// Reads arbitrary bytes as a Blue Book file the way the job does, as "*80*"
// or "*81*" by the first byte, and writes every point read back as a Blue
// Book record of the same kind.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "formats/blue_book_reader.h"
#include "formats/blue_book_writer.h"
#include "formats/default_numbering.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ostrel::FormatContext context;
  const bool geographic = size > 0 && (data[0] & 1) != 0;
  context.SourceType = context.TargetType =
      geographic ? ostrel::ProjectionType::Geo : ostrel::ProjectionType::SP;
  context.Accuracy = size % 6;
  context.TargetRow = static_cast<int>(size % 5);
  std::int32_t next = 2147483640;
  context.NextDefaultNumber = [&next] { return ostrel::TakeDefaultNumber(next, 3); };

  ostrel::LineReader source;
  source.OpenText(std::string_view(reinterpret_cast<const char*>(data), size));
  ostrel::BlueBookReader reader(context);
  if (!reader.Prescan(source)) return 0;
  ostrel::BlueBookWriter writer(context);
  // Never created: what it is given is dropped. One for all runs, as its
  // buffer is large.
  static ostrel::LineWriter target;

  ostrel::PointRecord record;
  for (;;) {
    record.Reset();
    const ostrel::ReadStatus status = reader.ReadPoint(source, record);
    if (status != ostrel::ReadStatus::PointRead && status != ostrel::ReadStatus::LastPoint) break;
    record.OutLatNorthY = record.InLatNorthY;
    record.OutLongEastX = -record.InLongEastX;
    writer.WritePoint(target, record);
    if (status == ostrel::ReadStatus::LastPoint) break;
  }
  return 0;
}
