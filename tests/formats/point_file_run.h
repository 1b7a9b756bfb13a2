#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "../test_files.h"
#include "formats/point_format.h"

namespace ostrel::testing {

// What a reader made of a whole source text, read the way the job reads it:
// the pre-scan, then a reset record for every ReadPoint until the reader
// stops.
struct ReadOutcome {
  bool Accepted = false;  // the pre-scan passed
  std::vector<PointRecord> Points;
  std::vector<std::int64_t> Lines;  // the source line each point begins on
  ReadStatus Last = ReadStatus::NoPoint;
  Message Failure;
};

inline ReadOutcome ReadAll(PointReader& reader, std::string_view text) {
  LineReader source;
  source.OpenText(text);
  ReadOutcome outcome;
  outcome.Accepted = reader.Prescan(source);
  PointRecord record;
  while (outcome.Accepted) {
    record.Reset();
    outcome.Last = reader.ReadPoint(source, record);
    if (outcome.Last == ReadStatus::PointRead || outcome.Last == ReadStatus::LastPoint) {
      outcome.Points.push_back(record);
      outcome.Lines.push_back(reader.RecordLine());
    }
    if (outcome.Last != ReadStatus::PointRead) break;
  }
  outcome.Failure = reader.Failure();
  return outcome;
}

// The engine's part for a conversion within one system: the target
// coordinates are the source's, with west longitudes negative.
inline void ConvertWithinSystem(PointRecord& point, bool geographic) {
  point.OutLatNorthY = point.InLatNorthY;
  point.OutLongEastX = geographic && point.InLongEastX > 0 ? -point.InLongEastX : point.InLongEastX;
}

// A whole conversion as the job runs it, the engine's part done by
// ConvertWithinSystem: target created, optional set-up before the pre-scan
// (an SDMS reader copies header records to the target), pre-scan, header,
// then read, number (from 1), convert and write every point. Returns the
// bytes of the target file.
inline std::string ConvertText(PointReader& reader, PointWriter& writer, std::string_view source,
                               bool geographic,
                               const std::function<void(LineWriter&)>& beforePrescan = {}) {
  TempFolder folder("point_file_run");
  LineWriter target;
  if (!target.Create((folder / "target.txt").string())) return "cannot create the target";
  if (beforePrescan) beforePrescan(target);
  LineReader input;
  input.OpenText(source);
  if (reader.Prescan(input) && writer.WriteHeader(target)) {
    PointRecord record;
    int nextNumber = 1;
    for (;;) {
      record.Reset();
      const ReadStatus status = reader.ReadPoint(input, record);
      if (status != ReadStatus::PointRead && status != ReadStatus::LastPoint) break;
      if (record.Number.empty()) record.Number = std::to_string(nextNumber++);
      ConvertWithinSystem(record, geographic);
      writer.WritePoint(target, record);
      if (status == ReadStatus::LastPoint) break;
    }
  }
  target.Close();
  return ReadBytes(folder / "target.txt");
}

// The same text with every CR LF turned into LF.
inline std::string WithLineFeeds(std::string text) {
  std::string out;
  for (const char c : text) {
    if (c != '\r') out += c;
  }
  return out;
}

}  // namespace ostrel::testing
