// Any bytes as a delimited file, read with each built-in layout and with
// layouts that name every field or split fields at line feeds: every read
// must end with a status, never a fault, and every point must be writable in
// the layout it came in.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "formats/delimited_layouts.h"
#include "formats/delimited_reader.h"
#include "formats/delimited_writer.h"

namespace {

using namespace ostrel;

struct Layout {
  FormatSpec input;
  FormatSpec output;
  DelimitedTarget target;
  bool geographic;
  int notation;
};

FormatSpec Fields(std::string fieldList, char delimiter) {
  FormatSpec layout = StandardFormat();
  layout.FieldList = std::move(fieldList);
  layout.Delimiter = delimiter;
  return layout;
}

std::span<const Layout> Layouts() {
  // Every field the user can name; the rest of the line comes last, as it
  // takes everything after it.
  static const FormatSpec everyField = Fields(
      " 0~ 1~ 2~ 3~ 4~ 5~ 6~ 8~ 9~ 10~ 11~ 12~ 13~ 14~ 15~ 16~ 17~ 18~ 19~ 20~ 21~ 22~ 23~ 24~"
      " 25~ 7~",
      ',');
  static const FormatSpec lineFeeds = Fields(" 0~ 1~ 2~ 3~", '\n');
  static const Layout layouts[] = {
      {StandardFormat(), StandardFormat(), DelimitedTarget::UserDefined, false, 0},
      {MxfFormat(), MxfFormat(), DelimitedTarget::Mxf, true, 3},
      {WayPointsInputFormat(), WayPointsOutputFormat(), DelimitedTarget::WayPoints, true, 2},
      {everyField, everyField, DelimitedTarget::UserDefined, true, 1},
      {lineFeeds, lineFeeds, DelimitedTarget::UserDefined, true, 4},
  };
  return layouts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The lines go to a writer without a file, which drops them; it is made
  // once because its buffer is large.
  static LineWriter target;
  for (const Layout& layout : Layouts()) {
    FormatContext context;
    context.SourceType = layout.geographic ? ProjectionType::Geo : ProjectionType::SP;
    context.TargetType = context.SourceType;
    context.InputNotation = layout.notation;
    context.SourceFile = "fuzz.txt";
    LineReader source;
    source.OpenText(text);
    DelimitedReader reader(layout.input, context);
    DelimitedWriter writer(layout.output, layout.target, context);
    writer.WriteHeader(target);
    PointRecord record;
    record.Reset();
    for (ReadStatus status = reader.ReadPoint(source, record);
         status == ReadStatus::PointRead || status == ReadStatus::Refused;
         status = reader.ReadPoint(source, record)) {
      if (status == ReadStatus::Refused) {
        record.Reset();
        continue;
      }
      record.OutLatNorthY = record.InLatNorthY;
      record.OutLongEastX = record.InLongEastX;
      writer.WritePoint(target, record);
      record.Reset();
    }
  }
  return 0;
}
