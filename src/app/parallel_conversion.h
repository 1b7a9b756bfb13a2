#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/convert_point.h"
#include "formats/format_choice.h"
#include "formats/format_context.h"
#include "formats/format_spec.h"
#include "formats/line_reader.h"
#include "formats/message.h"
#include "formats/point_record.h"
#include "reports/point_report_texts.h"
#include "reports/report_context.h"

namespace ostrel {

// What the workers of a file job need to read, convert and format its points
// exactly as the job itself would.
struct ChunkJobParts {
  FormatSpec InputFormat;  // a delimited layout
  ostrel::TargetFormat TargetFormat = ostrel::TargetFormat::None;
  FormatSpec OutputFormat;
  FormatContext Context;  // without default numbering: a chunk that needs it goes back to the job
  ReportContext Report;
  bool Reports = false;  // the report file and the output grid
  int TargetRow = -1;
  const ZoneDefinition* Target = nullptr;  // the target zone, for the far-outside rule
  const PointConverter* Converter = nullptr;
  DatumGrid* Grid = nullptr;  // read before the workers start
  PointRecord FirstRecord;    // the record as the job starts, with its carried members
  GeodeticState FirstState;   // the working state as the job starts
};

// One point of a chunk as a worker left it, for the job to go on with in
// source order.
struct ChunkPoint {
  ConversionEvent Event = ConversionEvent::None;
  bool Refused = false;  // the reader refused the line: Refusal tells why
  Message Refusal;       // also why a converted point was not written (Converted false)
  bool Converted = false;
  bool FarOutside = false;
  std::int64_t Line = 0;      // source line of the record
  int Percent = 0;            // the share of the source read up to that line
  std::string Name;           // the name before the event's prefix (events only)
  std::size_t TargetEnd = 0;  // end of its lines in the chunk's target text
  std::size_t ReportEnd = 0;  // end of its lines in the chunk's report text
};

// What the output grid shows of a converted point, kept beside the chunk's
// points only when the job has reports: a chunk holds thousands of points, and
// their texts would multiply its memory several times over.
struct ChunkGridRow {
  PointReportTexts Texts;
  std::string GridName;
};

// A run of consecutive source lines and what a worker made of them.
struct Chunk {
  // An empty first line, so that no line of the chunk is taken for the
  // file's byte-order mark; then the last lines of the previous chunk, which
  // bring the working state up to where the chunk begins; then the chunk's
  // own lines, each ended with CR LF.
  std::string Text;
  int LeadLines = 0;
  std::int64_t LinesBefore = 0;        // source lines before the chunk's first
  std::vector<std::uint8_t> Percents;  // PercentRead after each line of Text

  // The worker's results. Taken is false when a point needs the job itself
  // (a default number): the job then reads the chunk's points as it reads a
  // file. Entry is the working state the worker assumed before the chunk's
  // first point; its points hold only when the job's state is exactly that.
  bool Taken = true;
  GeodeticState Entry;
  GeodeticState Exit;
  std::vector<ChunkPoint> Points;      // the first PointCount hold this chunk's points
  std::vector<ChunkGridRow> GridRows;  // with Reports, those of the first PointCount points
  std::size_t PointCount = 0;
  std::string TargetText;
  std::string ReportText;
  bool Done = false;

  // The source line of a line of Text (counted from 1), and the share of
  // the source read up to it; Text's first own line is 2 + LeadLines.
  std::int64_t SourceLine(std::int64_t textLine) const {
    return LinesBefore + textLine - 1 - LeadLines;
  }
  int PercentAt(std::int64_t textLine) const {
    return Percents[static_cast<std::size_t>(textLine - 2 - LeadLines)];
  }
};

struct WorkerTools;

// True when the two working states hold the same bits.
bool SameState(const GeodeticState& a, const GeodeticState& b);

// Reads a delimited source in chunks of lines and has `threads` workers parse,
// convert and format them ahead of the job, which takes the chunks back in
// source order (Next) and does everything that depends on order itself.
// At most a few chunks per worker are alive at once, so memory does not grow
// with the file.
class ChunkPipeline {
 public:
  // Source lines per chunk: enough that a chunk's start-up is lost in its
  // work, few enough that a few chunks per worker stay a few megabytes.
  static constexpr int ChunkLines = 8192;

  ChunkPipeline(ChunkJobParts parts, LineReader& source, int threads);
  ~ChunkPipeline();
  ChunkPipeline(const ChunkPipeline&) = delete;
  ChunkPipeline& operator=(const ChunkPipeline&) = delete;

  // The next chunk in source order, once its worker is done; nullptr when the
  // source has no more lines (or could not be read: see the source's Failure()).
  const Chunk* Next();

  // The line ends the source is read with.
  static LineReader::LineEnds LineEndsOf(const FormatSpec& input);

 private:
  std::unique_ptr<Chunk> ReadChunk();
  void Work();

  ChunkJobParts parts_;
  LineReader& source_;
  std::size_t inFlight_;
  bool sourceEnded_ = false;
  std::string lead_;  // the last lines read, each ended with CR LF
  int leadLines_ = 0;
  std::deque<std::unique_ptr<Chunk>> order_;   // chunks handed out, in source order
  std::unique_ptr<Chunk> current_;             // the chunk the job holds
  std::vector<std::unique_ptr<Chunk>> spare_;  // finished chunks, for reuse

  std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable done_;
  std::deque<Chunk*> queue_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
  std::unique_ptr<WorkerTools> ownTools_;  // when no worker could be started
};

}  // namespace ostrel
