// The part of a conversion job that runs a large delimited source on several
// cores: workers read, convert and format chunks of it ahead (see
// ChunkPipeline), and the job takes their points back in source order and
// does itself, point by point, everything whose order shows: the messages and
// the batch-mode switch, the counts, the output grid, the report pages, the
// progress and the files' bytes. A chunk whose working state or numbering
// depends on the points before it is read again by the job itself.

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <thread>

#include "app/conversion_job.h"
#include "formats/delimited_reader.h"
#include "reports/output_grid.h"

namespace ostrel {

int ConversionJob::ThreadCount() const {
  if (settings_.Choice.Threads > 0) return settings_.Choice.Threads;
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// Sources read one point per line, to targets whose writers keep nothing from
// one point to the next, without a printed report (which draws point by point)
// and without the output window's plot (which keeps every point's record).
bool ConversionJob::ConvertsOnSeveralCores() {
  const ConversionSettings& s = settings_;
  if (ThreadCount() < 2 || printed_ || KeepsPlot()) return false;
  switch (s.Choice.SourceFormat) {
    case SourceFormat::CommaDelimited:
    case SourceFormat::Maptech:
    case SourceFormat::WayPointsPlus: break;
    default: return false;
  }
  switch (s.Choice.TargetFormat) {
    case TargetFormat::CommaDelimited:
    case TargetFormat::Maptech:
    case TargetFormat::WayPointsPlus:
    case TargetFormat::Sdms:
    case TargetFormat::Delorme: break;
    default: return false;
  }
  if (source_.Datum != target_.Datum && session_.Grid.Nodes() == nullptr) return false;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(s.Choice.SourceFile, error);
  return !error && size >= s.Choice.ParallelFromBytes;
}

void ConversionJob::RunChunks() {
  ChunkJobParts parts;
  parts.InputFormat = session_.InputFormat;
  parts.TargetFormat = settings_.Choice.TargetFormat;
  parts.OutputFormat = session_.OutputFormat;
  parts.Context = MakeFormatContext();
  parts.Context.NextDefaultNumber = nullptr;
  parts.Report = reportContext_;
  parts.Reports = settings_.Choice.ReportsEnabled;
  parts.TargetRow = settings_.Choice.TargetZone;
  parts.Target = &target_;
  parts.Converter = &*converter_;
  parts.Grid = &session_.Grid;
  parts.FirstRecord = record_;
  parts.FirstState = session_.Geodetic;
  ChunkPipeline pipeline(std::move(parts), sourceFile_, ThreadCount());
  std::int64_t pointsDone = 0;
  while (const Chunk* chunk = pipeline.Next()) {
    // A worker takes a chunk after the first for one that points came before,
    // so that a line of words in it is refused rather than passed over as a title.
    const bool holds = chunk->Taken && SameState(chunk->Entry, session_.Geodetic) &&
                       (chunk->LinesBefore == 0 || summary_.Read > 0);
    if (!(holds ? CommitChunk(*chunk, pointsDone) : RedoChunk(*chunk, pointsDone))) return;
  }
  if (session_.CancelRequested) {
    StopCancelled();
    return;
  }
  if (!sourceFile_.Failure().empty()) {
    StopWithFileError(sourceFile_.Failure(), "Source file error");
    return;
  }
  Finish();
}

// The chunk's points as its worker made them, in the order the job's own
// loop takes each step.
bool ConversionJob::CommitChunk(const Chunk& chunk, std::int64_t& pointsDone) {
  const std::string_view targetText = chunk.TargetText;
  const std::string_view reportText = chunk.ReportText;
  std::size_t targetBegin = 0;
  std::size_t reportBegin = 0;
  for (std::size_t i = 0; i < chunk.PointCount; ++i) {
    const ChunkPoint& point = chunk.Points[i];
    if (session_.CancelRequested) {
      StopCancelled();
      return false;
    }
    EndOfData = 0;
    if (point.Refused) {
      CountRefusedLine(point.Refusal, point.Line);
      if (!ui_.ReportProgress(++pointsDone, point.Percent)) {
        StopCancelled();
        return false;
      }
      continue;
    }
    ++summary_.Read;
    if (!TellOutcome(point.Event, point.Name)) {
      ui_.SetBusy(false);
      DiscardFiles();
      return false;
    }
    if (point.Converted) {
      targetFile_.Write(targetText.substr(targetBegin, point.TargetEnd - targetBegin));
      if (!targetFile_.Ok()) {
        StopWithFileError(targetFile_.Failure(), "Target file error");
        return false;
      }
      if (settings_.Choice.ReportsEnabled) {
        if (AdvanceGridRow(gridRow_)) {
          ui_.DiscardOutputWindow();
          SetupOutputGrid(session_.Output, reportContext_);
        }
        const ChunkGridRow& row = chunk.GridRows[i];
        PutOutputRow(session_.Output, gridRow_, row.GridName, row.Texts, reportContext_);
        if (point.FarOutside) MarkFarOutside(session_.Output, gridRow_);
      }
      const std::string_view lines = reportText.substr(reportBegin, point.ReportEnd - reportBegin);
      if (report_ && !report_->WriteFormattedPoint(lines)) {
        StopWithFileError(report_->Failure(), "Report file error");
        return false;
      }
      ++summary_.Converted;
      if (point.FarOutside) summary_.CountFarOutside(point.Line);
    } else {
      if (!point.Refusal.Text.empty()) ui_.ShowMessage(point.Refusal);
      summary_.CountSkipped(point.Line);
    }
    targetBegin = point.TargetEnd;
    reportBegin = point.ReportEnd;
    if (!ui_.ReportProgress(++pointsDone, point.Percent)) {
      StopCancelled();
      return false;
    }
  }
  session_.Geodetic = chunk.Exit;
  return true;
}

// The chunk's points read, converted and written by the job itself, as from
// the file; the lead lines belong to the chunk before.
bool ConversionJob::RedoChunk(const Chunk& chunk, std::int64_t& pointsDone) {
  LineReader lines;
  lines.OpenText(chunk.Text);
  // Only delimited sources are converted in chunks.
  auto& reader = dynamic_cast<DelimitedReader&>(*reader_);
  reader.SetPointsBegun(summary_.Read > 0);
  reader.SetLinesBefore(chunk.SourceLine(0));
  for (;;) {
    if (session_.CancelRequested) {
      StopCancelled();
      return false;
    }
    EndOfData = 0;
    record_.Reset();
    const ReadStatus status = reader.ReadPoint(lines, record_);
    if (status != ReadStatus::PointRead && status != ReadStatus::Refused) return true;
    const std::int64_t line = reader.RecordLine();
    if (line < 2 + chunk.LeadLines) continue;
    if (status == ReadStatus::Refused) {
      CountRefusedLine(reader.Failure(), chunk.SourceLine(line));
    } else if (!ConvertReadPoint(chunk.SourceLine(line))) {
      return false;
    }
    if (!ui_.ReportProgress(++pointsDone, chunk.PercentAt(line))) {
      StopCancelled();
      return false;
    }
  }
}

}  // namespace ostrel
