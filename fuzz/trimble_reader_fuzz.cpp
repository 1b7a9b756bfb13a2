// Reads arbitrary bytes as a Trimble Coords.log report the way the job does,
// for a geographic, a state plane and a county source with and without point
// numbers in the names, and writes every point as a waypoint. A point read
// must never carry a coordinate or height that is not a finite number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "formats/trimble_coords_reader.h"
#include "formats/trimble_waypoint_writer.h"

namespace {

bool Finite(const ostrel::PointRecord& r) {
  return std::isfinite(r.InLatNorthY) && std::isfinite(r.InLongEastX) &&
         std::isfinite(r.Elevation) && std::isfinite(r.GeoidHeight) &&
         std::isfinite(r.EllipsoidHeight);
}

void Run(std::string_view text, ostrel::LineWriter& target, int sourceRow, bool numberInName,
         int accuracy) {
  ostrel::FormatContext context;
  context.SourceZoneRow = sourceRow;
  context.SourceType = sourceRow == 0 ? ostrel::ProjectionType::Geo : ostrel::ProjectionType::L;
  context.TargetType = context.SourceType;
  context.Accuracy = accuracy;
  context.WaypointNameSource = numberInName ? "PD" : "ST";
  ostrel::LineReader source;
  source.OpenText(text);
  ostrel::TrimbleCoordsReader reader(context, numberInName);
  if (!reader.Prescan(source)) return;
  ostrel::TrimbleWaypointWriter writer(context);

  ostrel::PointRecord record;
  for (;;) {
    record.Reset();
    if (reader.ReadPoint(source, record) != ostrel::ReadStatus::PointRead) break;
    if (!Finite(record)) std::abort();
    record.OutLatNorthY = record.InLatNorthY;
    record.OutLongEastX = record.InLongEastX;
    writer.WritePoint(target, record);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Never created, so what it is given is dropped; one for the whole run, as
  // making its buffer anew for every input would cost more than the reading.
  static ostrel::LineWriter target;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const int accuracy = static_cast<int>(size % 6);
  for (const int row : {0, 2, 5}) {
    Run(text, target, row, false, accuracy);
    Run(text, target, row, true, accuracy);
  }
  return 0;
}
