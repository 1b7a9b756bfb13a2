// Reads arbitrary bytes as an SDMS file the way the job does, once for a grid
// and once for a geographic source, copying the header and writing every point
// back as SDMS. A point read must never carry a coordinate or height that is
// not a finite number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "formats/sdms_reader.h"
#include "formats/sdms_writer.h"

namespace {

bool Finite(const ostrel::PointRecord& r) {
  return std::isfinite(r.InLatNorthY) && std::isfinite(r.InLongEastX) &&
         std::isfinite(r.Elevation) && std::isfinite(r.GeoidHeight) &&
         std::isfinite(r.EllipsoidHeight);
}

void Run(std::string_view text, ostrel::LineWriter& target, ostrel::ProjectionType type,
         int accuracy) {
  ostrel::FormatContext context;
  context.SourceType = type;
  context.TargetType = type;
  context.Accuracy = accuracy;
  ostrel::LineReader source;
  source.OpenText(text);
  ostrel::SdmsReader reader(context);
  reader.CopyHeaderTo(&target);
  if (!reader.Prescan(source)) return;
  ostrel::SdmsWriter writer(context);
  writer.WriteHeader(target);

  ostrel::PointRecord record;
  for (;;) {
    record.Reset();
    const ostrel::ReadStatus status = reader.ReadPoint(source, record);
    if (status != ostrel::ReadStatus::PointRead && status != ostrel::ReadStatus::LastPoint) break;
    if (!Finite(record)) std::abort();
    record.OutLatNorthY = record.InLatNorthY;
    record.OutLongEastX = record.InLongEastX;
    writer.WritePoint(target, record);
    if (status == ostrel::ReadStatus::LastPoint) break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Never created, so what it is given is dropped; one for the whole run, as
  // making its buffer anew for every input would cost more than the reading.
  static ostrel::LineWriter target;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Run(text, target, ostrel::ProjectionType::L, static_cast<int>(size % 6));
  Run(text, target, ostrel::ProjectionType::Geo, static_cast<int>(size % 6));
  return 0;
}
