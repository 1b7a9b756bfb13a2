#pragma once

#include <string>
#include <vector>

#include "../test_files.h"
#include "formats/default_numbering.h"
#include "formats/point_format.h"

namespace ostrel::testing {

// What a reader gave for a whole source: the points, and how it stopped.
struct ReadResult {
  std::vector<PointRecord> Points;
  ReadStatus Last = ReadStatus::NoPoint;
  bool PrescanPassed = false;
};

// Runs a reader over a text as the job does: pre-scan, then a freshly reset
// record per point (carried fields kept) until the reader stops, numbering
// points that have no number from 1 on. stopBefore, when given, is tested
// before each read, as the job tests the 80-column TAB flag.
template <typename StopBefore>
ReadResult ReadText(PointReader& reader, std::string_view text, StopBefore stopBefore) {
  LineReader source;
  source.OpenText(text);
  ReadResult result;
  result.PrescanPassed = reader.Prescan(source);
  if (!result.PrescanPassed) return result;
  PointRecord record;
  std::int32_t next = 1;
  for (;;) {
    if (stopBefore()) break;
    record.Reset();
    result.Last = reader.ReadPoint(source, record);
    if (result.Last != ReadStatus::PointRead && result.Last != ReadStatus::LastPoint) break;
    if (record.Number.empty()) record.Number = TakeDefaultNumber(next, 1);
    result.Points.push_back(record);
    if (result.Last == ReadStatus::LastPoint) break;
  }
  return result;
}

inline ReadResult ReadText(PointReader& reader, std::string_view text) {
  return ReadText(reader, text, [] { return false; });
}

// The target coordinates of points passed through unchanged.
inline void KeepCoordinates(std::vector<PointRecord>& points) {
  for (PointRecord& p : points) {
    p.OutLatNorthY = p.InLatNorthY;
    p.OutLongEastX = p.InLongEastX;
  }
}

// The bytes a writer makes of the points.
inline std::string WriteText(PointWriter& writer, std::vector<PointRecord>& points) {
  TempFolder folder("point_files");
  LineWriter out;
  if (!out.Create((folder / "out.txt").string())) return "cannot create";
  writer.WriteHeader(out);
  for (PointRecord& point : points) writer.WritePoint(out, point);
  if (!out.Close()) return "cannot write";
  return ReadBytes(folder / "out.txt");
}

}  // namespace ostrel::testing
