#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/job_summary.h"
#include "app/parallel_conversion.h"
#include "engine/convert_point.h"
#include "engine/zone_definition.h"
#include "formats/eighty_column_reader.h"
#include "formats/eighty_column_style.h"
#include "formats/format_context.h"
#include "formats/gis_formats.h"
#include "formats/line_reader.h"
#include "formats/line_writer.h"
#include "formats/point_format.h"
#include "formats/point_record.h"
#include "reports/point_report_texts.h"
#include "reports/printed_report.h"
#include "reports/printer.h"
#include "reports/report_context.h"
#include "reports/report_file.h"
#include "session/job_result.h"
#include "session/session.h"

namespace ostrel {

// One run of the Convert command: checks the chosen formats, systems and
// files, looks up the two zones, runs the dialogs the formats need, then
// reads, numbers, converts, writes and reports every point, and finishes.
// What it produced is in the files and the windows; Run() returns how it
// ended (no message after a normal end, the last error otherwise).
class ConversionJob {
 public:
  explicit ConversionJob(Session& session);

  JobResult Run();

  // How every error of a job is told: the result keeps the text; quiet batch
  // ends at once; batch turns the program interactive and then, like an
  // interactive run, shows the box. The caller ends the job.
  void ReportJobError(const Message& message);

  std::int16_t EndOfData = 0;  // 1: no further point follows

  // What the job did; Finished() is true once a job reached its finish.
  const JobSummary& Summary() const { return summary_; }
  bool Finished() const { return finished_; }

 private:
  enum class Conversion { Converted, Skipped, ProgramEnds };

  bool Interactive() const;
  bool PassesRules();
  void ShowDatumNotice();
  bool LookupZones();
  bool DatumGridReady();
  // "Write .prj beside the target file": asks for the target system's ESRI
  // definition before any file is made; false when the job stops without it.
  bool ReadyPrjBeside();
  bool CreatePrjBeside();
  // The grid file cannot be used: its message in every batch mode, then the program ends.
  void ShowGridFailure();
  bool RunDialogs();
  bool CreateFiles();
  bool Prints() const;
  bool OpenPrinter();
  bool EndPrintJob();
  bool WriteHeader();
  void RecordLoop();
  bool ReadKeyboardPoint(bool& done);
  bool StopsAtTab();
  // The steps of a point once read; `line` is its source line, 0 for the
  // keyboard. False when the job ended.
  bool ConvertReadPoint(std::int64_t line);
  void CountRefusedLine(const Message& refusal, std::int64_t line);
  void NumberPoint();
  Conversion ConvertCurrentPoint();
  // Shows what happened to a point named `name` (before its prefix) and
  // applies the batch-mode rules. False when the program ends.
  bool TellOutcome(ConversionEvent event, const std::string& name);
  void ShowPointMessage(ConversionEvent event, const std::string& name);

  // A large delimited source converted on several cores (conversion_job_chunks.cpp).
  int ThreadCount() const;
  bool ConvertsOnSeveralCores();
  void RunChunks();
  bool CommitChunk(const Chunk& chunk, std::int64_t& pointsDone);
  bool RedoChunk(const Chunk& chunk, std::int64_t& pointsDone);
  bool WriteAndReport();
  // Keeps a converted point, and whether it lies far outside the target zone,
  // for the output window's plot.
  bool KeepsPlot() const;
  PlotSource PlotSourceOfJob() const;
  void PlotPoint(bool farOutside);
  void Finish();

  // `text` is taken by value: it may be the failure of a file that the stop drops.
  void StopWithFileError(std::string text, const std::string& title);
  void StopWithReaderFailure(const Message& failure);
  void StopCancelled();
  bool CloseAll();
  void DiscardFiles();
  const std::string& TargetFailure() const;
  GisPlugin* GisFormats();
  bool OpenGisSource(GisFormat format);
  bool CreateGisTarget(GisFormat format);
  FormatContext MakeFormatContext();
  ReportContext MakeReportContext() const;

  Session& session_;
  ConversionSettings& settings_;
  Ui& ui_;
  ZoneDefinition source_;
  ZoneDefinition target_;
  std::optional<PointConverter> converter_;
  PointRecord record_;
  LineReader sourceFile_;
  LineWriter targetFile_;
  std::string prjText_;                // the .prj beside the target, when one is wanted
  std::optional<LineWriter> prjFile_;  // staged with the target
  std::unique_ptr<PointReader> reader_;
  const EightyColumnReader* eightyColumnReader_ = nullptr;  // reader_, when it reads 80 columns
  std::unique_ptr<PointWriter> writer_;
  GisPointTarget* gisTarget_ = nullptr;  // writer_, when it writes a GIS format
  EightyColumnStyle eightyColumnStyle_;  // shared by the 80-column reader and writer
  ReportContext reportContext_;
  std::optional<ReportFile> report_;
  std::unique_ptr<Printer> printer_;
  std::optional<PrintedReport> printed_;  // drawn on printer_ while the job prints
  PointReportTexts texts_;
  int gridRow_ = -1;
  bool filesOpen_ = false;  // a target or report file is being written
  std::string pdfFile_;     // the PDF file the printed report goes to, if any
  JobSummary summary_;
  bool finished_ = false;
  // The kinds of a point's message the user chose to skip for this job.
  std::array<bool, static_cast<std::size_t>(ConversionEvent::NotConvertible) + 1>
      messagesSkipped_{};
  JobResult result_;
};

}  // namespace ostrel
