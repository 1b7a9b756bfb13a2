#include "app/point_formats.h"

#include "formats/blue_book_reader.h"
#include "formats/blue_book_writer.h"
#include "formats/delimited_reader.h"
#include "formats/delimited_layouts.h"
#include "formats/delimited_writer.h"
#include "formats/eighty_column_reader.h"
#include "formats/eighty_column_writer.h"

namespace ostrel {

namespace {

bool Delimited(int format, int maptech, int waypoints) {
  return format == 1 || format == maptech || format == waypoints;
}

bool FixedColumn(int format) { return format == 2 || format == 3; }

}  // namespace

bool SourceFormatAvailable(int sourceFormat) {
  return sourceFormat == 0 || Delimited(sourceFormat, 11, 12) || FixedColumn(sourceFormat);
}

bool TargetFormatAvailable(int targetFormat) {
  return targetFormat == 0 || Delimited(targetFormat, 12, 13) || FixedColumn(targetFormat) ||
         (targetFormat >= 8 && targetFormat <= 11);
}

std::unique_ptr<PointReader> MakePointReader(int sourceFormat, const FormatSpec& input,
                                             const FormatContext& context) {
  if (Delimited(sourceFormat, 11, 12)) return std::make_unique<DelimitedReader>(input, context);
  switch (sourceFormat) {
    case 2:
      return std::make_unique<EightyColumnReader>(*context.EightyColumn);
    case 3:
      return std::make_unique<BlueBookReader>(context);
    default:
      return nullptr;
  }
}

std::unique_ptr<PointWriter> MakePointWriter(int targetFormat, const FormatSpec& output,
                                             const FormatContext& context) {
  switch (targetFormat) {
    case 1:
      return std::make_unique<DelimitedWriter>(output, DelimitedTarget::UserDefined, context);
    case 2:
      return std::make_unique<EightyColumnWriter>(context, *context.EightyColumn);
    case 3:
      return std::make_unique<BlueBookWriter>(context);
    case 12:
      return std::make_unique<DelimitedWriter>(output, DelimitedTarget::Mxf, context);
    case 13:
      return std::make_unique<DelimitedWriter>(output, DelimitedTarget::WayPoints, context);
    default:
      return nullptr;
  }
}

}  // namespace ostrel
