// Reads a standard-layout delimited file and writes it back through the
// delimited reader and writer: every field parsed, every field formatted at
// accuracy 0, no conversion. Used by delimited_throughput.sh.
#include <cstdio>

#include "formats/delimited_layouts.h"
#include "formats/delimited_reader.h"
#include "formats/delimited_writer.h"

int main(int argc, char** argv) {
  using namespace ostrel;
  if (argc != 3) {
    std::fprintf(stderr, "usage: delimited_copy source target\n");
    return 2;
  }
  FormatContext context;
  context.SourceType = ProjectionType::SP;
  context.TargetType = ProjectionType::SP;
  LineReader source;
  LineWriter target;
  if (!source.Open(argv[1]) || !target.Create(argv[2])) {
    std::fprintf(stderr, "%s%s\n", source.Failure().c_str(), target.Failure().c_str());
    return 1;
  }
  DelimitedReader reader(StandardFormat(), context);
  DelimitedWriter writer(StandardFormat(), DelimitedTarget::UserDefined, context);
  PointRecord record;
  long points = 0;
  ReadStatus status;
  while ((status = reader.ReadPoint(source, record)) == ReadStatus::PointRead) {
    record.OutLatNorthY = record.InLatNorthY;
    record.OutLongEastX = record.InLongEastX;
    writer.WritePoint(target, record);
    ++points;
  }
  if (status == ReadStatus::Failed || !target.Close()) {
    std::fprintf(stderr, "%s%s\n", reader.Failure().Text.c_str(), target.Failure().c_str());
    return 1;
  }
  std::fprintf(stderr, "%ld points\n", points);
  return 0;
}
