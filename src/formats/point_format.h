#pragma once

#include <cstdint>
#include <string_view>

#include "formats/line_reader.h"
#include "formats/line_writer.h"
#include "formats/message.h"
#include "formats/point_record.h"

namespace ostrel {

enum class ReadStatus {
  PointRead,  // the record holds a point; more may follow
  LastPoint,  // the record holds a point and the source is exhausted
  NoPoint,    // the source ended before a complete point
  Failed,     // the reader's Failure() tells why; the job ends
  Refused,    // a record that is no point: Failure() tells why; more may follow
};

// The reader of one source file format. The job opens the file, runs Prescan
// once, then calls ReadPoint on a freshly reset record until it stops
// returning PointRead.
class PointReader {
 public:
  virtual ~PointReader() = default;

  // Checks that the file holds what the format promises and leaves it where
  // ReadPoint expects it. Formats without a pre-scan accept every file.
  virtual bool Prescan(LineReader& source) {
    (void)source;
    return true;
  }

  virtual ReadStatus ReadPoint(LineReader& source, PointRecord& record) = 0;

  // The message of the last refusal (Prescan false, ReadPoint Failed or Refused).
  const Message& Failure() const { return failure_; }

  // The source line on which the last point read begins, counted from 1.
  std::int64_t RecordLine() const { return recordLine_; }

 protected:
  std::int64_t recordLine_ = 0;

  bool Refuse(std::string text, std::string title) {
    failure_ = {std::move(title), std::move(text), MessageIcon::Warning};
    return false;
  }

 private:
  Message failure_;
};

// A value of a point that a format cannot write in its field: which one, and
// the value. Field is empty when every value fits.
struct UnwritableValue {
  std::string_view Field;  // "elevation", "geoid height", "ellipsoid height", "northing", ...
  double Value = 0;
};

// The first of the point's heights (not 0) that WriteToAccuracy cannot write
// in plain digits; only the elevation when `elevationOnly`.
UnwritableValue UnwritableHeight(const PointRecord& record, int accuracy,
                                 bool elevationOnly = false);

// The writer of one target file format. Both operations return false when the
// target file could not be written (see LineWriter::Failure).
class PointWriter {
 public:
  virtual ~PointWriter() = default;

  // The first value of the point that this format cannot write in its field
  // (a height of 10^21 and more, a number wider than its fixed columns): the
  // job skips such a point rather than write it wrongly or spread its record
  // over several lines. Formats that store numbers as numbers take every value.
  virtual UnwritableValue Unwritable(const PointRecord& record) const {
    (void)record;
    return {};
  }

  // The lines before the first point; most formats have none.
  virtual bool WriteHeader(LineWriter& target) { return target.Ok(); }

  // Appends the point. Some writers also normalise fields of the record.
  virtual bool WritePoint(LineWriter& target, PointRecord& record) = 0;

  // The lines after the last point, written when the run finishes normally;
  // only Geopak input files have one.
  virtual bool WriteTrailer(LineWriter& target) { return target.Ok(); }
};

}  // namespace ostrel
