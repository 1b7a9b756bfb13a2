#pragma once

#include <cstdint>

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

  // The message of the last refusal (Prescan false or ReadPoint Failed).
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

// The writer of one target file format. Both operations return false when the
// target file could not be written (see LineWriter::Failure).
class PointWriter {
 public:
  virtual ~PointWriter() = default;

  // The lines before the first point; most formats have none.
  virtual bool WriteHeader(LineWriter& target) { return target.Ok(); }

  // Appends the point. Some writers also normalise fields of the record.
  virtual bool WritePoint(LineWriter& target, PointRecord& record) = 0;

  // The lines after the last point, written when the run finishes normally;
  // only Geopak input files have one.
  virtual bool WriteTrailer(LineWriter& target) { return target.Ok(); }
};

}  // namespace ostrel
