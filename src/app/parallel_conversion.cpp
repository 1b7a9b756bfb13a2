#include "app/parallel_conversion.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <system_error>
#include <utility>

#include "app/job_summary.h"
#include "app/point_formats.h"
#include "app/unwritable_point.h"
#include "formats/delimited_reader.h"
#include "formats/line_writer.h"
#include "reports/report_file.h"
#include "session/conversion_messages.h"

namespace ostrel {

namespace {

// Lines of the previous chunk a worker converts first, so that its working
// state (the latitude an iterative inverse starts from) is the one the job
// reaches at the chunk's start.
constexpr int LeadLines = 8;
// Chunks alive per worker: one being converted, others read or waiting.
constexpr std::size_t ChunksPerWorker = 2;

}  // namespace

// What one worker makes its chunks with, kept from chunk to chunk.
struct WorkerTools {
  explicit WorkerTools(const ChunkJobParts& parts)
      : reader(parts.InputFormat, parts.Context),
        writer(MakePointWriter(parts.TargetFormat, parts.OutputFormat, parts.Context)),
        report(parts.Report) {}

  DelimitedReader reader;
  std::unique_ptr<PointWriter> writer;
  LineWriter target;
  ReportFile report;
  LineReader lines;
  PointRecord record;
};

namespace {

// Reads, converts and formats the chunk's points as the job would, from the
// state the job starts with brought forward by the chunk's lead lines.
void ConvertChunk(const ChunkJobParts& parts, WorkerTools& tools, Chunk& chunk) {
  chunk.TargetText.clear();
  chunk.ReportText.clear();
  chunk.PointCount = 0;
  chunk.Taken = true;
  tools.target.CreateInText(chunk.TargetText);
  if (parts.Reports) tools.report.CreateInText(chunk.ReportText);
  tools.lines.OpenText(chunk.Text);
  PointRecord& record = tools.record;
  record = parts.FirstRecord;
  GeodeticState state = parts.FirstState;
  const std::int64_t firstOwnLine = 2 + chunk.LeadLines;
  // A chunk after the first assumes that points came before it; the job
  // checks that when it takes the chunk.
  tools.reader.SetPointsBegun(chunk.LinesBefore > 0);
  tools.reader.SetLinesBefore(chunk.SourceLine(0));
  bool entered = false;
  for (;;) {
    record.Reset();
    const ReadStatus status = tools.reader.ReadPoint(tools.lines, record);
    if (status != ReadStatus::PointRead && status != ReadStatus::Refused) break;
    const std::int64_t line = tools.reader.RecordLine();
    if (line < firstOwnLine) {
      if (status == ReadStatus::PointRead) {
        parts.Converter->ConvertPoint(record, state, *parts.Grid);
      }
      continue;
    }
    if (!entered) {
      chunk.Entry = state;
      entered = true;
    }
    if (status == ReadStatus::Refused) {
      if (chunk.PointCount == chunk.Points.size()) chunk.Points.emplace_back();
      ChunkPoint& point = chunk.Points[chunk.PointCount++];
      point = ChunkPoint();
      point.Refused = true;
      point.Refusal = tools.reader.Failure();
      point.Line = chunk.SourceLine(line);
      point.Percent = chunk.PercentAt(line);
      point.TargetEnd = tools.target.TextSize();
      point.ReportEnd = parts.Reports ? tools.report.TextSize() : 0;
      continue;
    }
    // A point without a number takes the job's next one.
    if (record.Number.empty()) {
      chunk.Taken = false;
      break;
    }
    const ConversionOutcome outcome = parts.Converter->ConvertPoint(record, state, *parts.Grid);
    if (outcome.Event == ConversionEvent::GridFileError) {
      chunk.Taken = false;
      break;
    }
    if (chunk.PointCount == chunk.Points.size()) chunk.Points.emplace_back();
    ChunkPoint& point = chunk.Points[chunk.PointCount++];
    point.Event = outcome.Event;
    point.Refused = false;
    point.Line = chunk.SourceLine(line);
    point.Percent = chunk.PercentAt(line);
    if (outcome.Event != ConversionEvent::None) {
      point.Name = record.Name;
      record.Name.insert(0, OutcomeNamePrefix(outcome.Event));
    }
    point.Converted = outcome.Status == PointStatus::PointConverted;
    point.FarOutside = false;
    point.Refusal.Text.clear();
    if (point.Converted) {
      point.Refusal =
          UnwritablePointMessage(tools.writer.get(), parts.Reports, parts.Context.Accuracy, record,
                                 parts.Context.SourceFile, point.Line);
      point.Converted = point.Refusal.Text.empty();
    }
    if (point.Converted) {
      if (tools.writer) tools.writer->WritePoint(tools.target, record);
      if (parts.Reports) {
        if (chunk.GridRows.size() < chunk.PointCount) chunk.GridRows.resize(chunk.PointCount);
        ChunkGridRow& row = chunk.GridRows[chunk.PointCount - 1];
        // Convergence and scale texts are read only where every point sets
        // them, so the texts of an earlier use of this row may stay.
        MakePointReportTexts(record, state, parts.Report, row.Texts);
        row.GridName = record.Name;
        tools.report.WritePointLines(record, row.Texts);
      }
      point.FarOutside = FarOutsideZone(*parts.Target, record, state);
    }
    point.TargetEnd = tools.target.TextSize();
    point.ReportEnd = parts.Reports ? tools.report.TextSize() : 0;
  }
  tools.target.Finish();
  if (parts.Reports) tools.report.FinishText();
  if (!entered) chunk.Entry = state;
  chunk.Exit = state;
}

}  // namespace

bool SameState(const GeodeticState& a, const GeodeticState& b) {
  return std::memcmp(&a, &b, sizeof(GeodeticState)) == 0;
}

LineReader::LineEnds ChunkPipeline::LineEndsOf(const FormatSpec& input) {
  // As the delimited reader reads: a line feed that separates fields cannot
  // also end lines.
  return input.Delimiter == '\n' ? LineReader::LineEnds::CarriageReturn : LineReader::LineEnds::Any;
}

ChunkPipeline::ChunkPipeline(ChunkJobParts parts, LineReader& source, int threads)
    : parts_(std::move(parts)),
      source_(source),
      inFlight_(ChunksPerWorker * static_cast<std::size_t>(threads)) {
  source_.SetLineEnds(LineEndsOf(parts_.InputFormat));
  try {
    for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { Work(); });
  } catch (const std::system_error&) {
    // The workers that started do the work; without any, Next does it.
  }
}

ChunkPipeline::~ChunkPipeline() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

std::unique_ptr<Chunk> ChunkPipeline::ReadChunk() {
  std::unique_ptr<Chunk> chunk;
  if (spare_.empty()) {
    chunk = std::make_unique<Chunk>();
  } else {
    chunk = std::move(spare_.back());
    spare_.pop_back();
  }
  chunk->Text.assign("\r\n");
  chunk->Text += lead_;
  chunk->LeadLines = leadLines_;
  chunk->LinesBefore = source_.LinesRead();
  chunk->Percents.clear();
  chunk->Done = false;
  // Where the last LeadLines lines begin, round-robin.
  std::array<std::size_t, LeadLines> starts{};
  int count = 0;
  std::string_view line;
  while (count < ChunkPipeline::ChunkLines) {
    if (!source_.ReadLine(line)) {
      sourceEnded_ = true;
      break;
    }
    starts[count % LeadLines] = chunk->Text.size();
    ++count;
    chunk->Text += line;
    chunk->Text += "\r\n";
    chunk->Percents.push_back(static_cast<std::uint8_t>(source_.PercentRead()));
  }
  if (count == 0) {
    spare_.push_back(std::move(chunk));
    return nullptr;
  }
  leadLines_ = std::min(count, LeadLines);
  lead_.assign(chunk->Text, starts[(count - leadLines_) % LeadLines], std::string::npos);
  return chunk;
}

const Chunk* ChunkPipeline::Next() {
  if (current_) spare_.push_back(std::move(current_));
  while (!sourceEnded_ && order_.size() < inFlight_) {
    std::unique_ptr<Chunk> chunk = ReadChunk();
    if (!chunk) break;
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(chunk.get());
    }
    work_.notify_one();
    order_.push_back(std::move(chunk));
  }
  if (order_.empty()) return nullptr;
  current_ = std::move(order_.front());
  order_.pop_front();
  if (workers_.empty()) {
    queue_.pop_front();
    ConvertChunk(parts_, *ownTools_, *current_);
    return current_.get();
  }
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return current_->Done; });
  return current_.get();
}

void ChunkPipeline::Work() {
  WorkerTools tools(parts_);
  for (;;) {
    Chunk* chunk = nullptr;
    {
      std::unique_lock lock(mutex_);
      work_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      chunk = queue_.front();
      queue_.pop_front();
    }
    ConvertChunk(parts_, tools, *chunk);
    {
      std::lock_guard lock(mutex_);
      chunk->Done = true;
    }
    done_.notify_all();
  }
}

}  // namespace ostrel
