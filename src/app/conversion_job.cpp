#include "app/conversion_job.h"

#include "app/gis_format_rows.h"
#include "app/job_rules.h"
#include "app/point_formats.h"
#include "batch/whole_file_jobs.h"
#include "engine/convert_point.h"
#include "engine/zone_catalogue.h"
#include "engine/zone_index.h"
#include "formats/default_numbering.h"
#include "formats/delimited_layouts.h"
#include "formats/eighty_column_reader.h"
#include "reports/output_grid.h"
#include "session/batch_mode_switch.h"
#include "session/conversion_messages.h"
#include "session/kept_files.h"
#include "session/same_file.h"
#include "text/constants.h"
#include "text/number_text.h"

namespace ostrel {

namespace {

// A built-in layout gives the job's layout its field list and delimiter; the
// other members stay as they were.
void SetLayout(FormatSpec& format, const FormatSpec& layout) {
  format.FieldList = layout.FieldList;
  format.Delimiter = layout.Delimiter;
}

}  // namespace

ConversionJob::ConversionJob(Session& session)
    : session_(session), settings_(session.Settings), ui_(session.ui) {}

bool ConversionJob::Interactive() const { return settings_.BatchMode == BatchMode::Interactive; }

void ConversionJob::ReportJobError(const Message& message) {
  result_.Message = message.Text;
  if (settings_.BatchMode == BatchMode::Quiet) return;
  LeaveBatchMode(settings_, ui_);
  ui_.ShowMessage(message);
}

JobResult ConversionJob::Run() {
  session_.CancelRequested = false;
  DeriveJobLabels(settings_);
  if (!Interactive()) {
    SetLayout(session_.InputFormat, StandardFormat());
    SetLayout(session_.OutputFormat, StandardFormat());
  }
  switch (settings_.SourceFormat) {
    case SourceFormat::Maptech:
      settings_.LatLongNotation = 3;
      settings_.LatLongSelectorShown = true;
      SetLayout(session_.InputFormat, MxfFormat());
      break;
    case SourceFormat::WayPointsPlus:
      settings_.LatLongNotation = 2;
      settings_.LatLongSelectorShown = true;
      SetLayout(session_.InputFormat, WayPointsInputFormat());
      break;
    default:
      // A whole-file job shows its own messages.
      if (IsWholeFileJob(settings_.SourceFormat)) {
        return RunWholeFileJob(session_, settings_.SourceFormat);
      }
      break;
  }
  if (!PassesRules()) return result_;
  ShowDatumNotice();
  if (!LookupZones() || !DatumGridReady()) return result_;
  // Every job starts from an empty grid, so a job without points shows no
  // row of an earlier one.
  session_.Output.Clear();
  session_.Output.StartJob(source_.Name, settings_.SourceDatumLabel, target_.Name,
                           settings_.TargetDatumLabel);
  session_.Plot.StartJob(ZoneIndex(settings_.TargetZone).IsGeographic(),
                         settings_.TargetUnits == UnitOption::Feet ? "ft" : "m");
  converter_.emplace(source_, settings_.SourceUnits == UnitOption::Feet, target_,
                     settings_.TargetUnits == UnitOption::Feet);

  record_.ActionLine = "AC:SS";
  gridRow_ = -1;

  if (!RunDialogs() || !CreateFiles() || !WriteHeader()) return result_;
  ui_.SetBusy(true);
  RecordLoop();
  return result_;
}

bool ConversionJob::PassesRules() {
  const ConversionSettings& s = settings_;
  if (s.SourceZone < 0 || s.TargetZone < 0 || s.SourceFormat == SourceFormat::None ||
      s.TargetFormat == TargetFormat::None) {
    ReportJobError({"Incomplete selection",
                    "Choose the source and target formats and map projections first.",
                    MessageIcon::Warning});
    return false;
  }
  if (s.SourceZone > BadCountyRow || s.TargetZone > BadCountyRow) {
    ReportJobError(
        {"Invalid map projection", "For ACP or CPI batch calculations only", MessageIcon::None});
    return false;
  }
  if (const auto breach = SourceCombinationBreach(s)) {
    ReportJobError(*breach);
    return false;
  }
  if (s.TargetFormat == TargetFormat::ScreenOnly) {
    if (!s.ReportsEnabled && Interactive()) {
      ui_.ShowMessage({"Warning", "Reports are Disabled", MessageIcon::Warning});
      return false;
    }
  } else if (const auto breach = TargetCombinationBreach(s)) {
    ReportJobError(*breach);
    return false;
  }
  if (const auto conflict = FileNameConflict(s)) {
    ReportJobError({"Conflicting file names", *conflict, MessageIcon::Warning});
    return false;
  }
  const bool geographicTarget = ZoneIndex(s.TargetZone).IsGeographic();
  if (geographicTarget && s.TargetFormat == TargetFormat::TrimbleWaypoints && Interactive()) {
    const MessageAnswer answer = ui_.ShowMessage(
        {"Warning",
         "Trimble documentation indicates that latitude and longitude are not valid\r\n"
         "options for waypoint import files.  This may have changed in later versions.\r\n"
         "Do you want to continue?",
         MessageIcon::None},
        MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes) return false;
  }
  if (geographicTarget && (s.TargetFormat == TargetFormat::GeodimeterControl ||
                           s.TargetFormat == TargetFormat::GeodimeterAlignment)) {
    ReportJobError({"Invalid target combination",
                    "Geodimeter Raw format not valid with NAD27 or NAD83 lat/long map projection",
                    MessageIcon::Warning});
    return false;
  }
  return true;
}

void ConversionJob::ShowDatumNotice() {
  if (ZoneIndex(settings_.SourceZone).Datum() == ZoneIndex(settings_.TargetZone).Datum()) return;
  result_.Message =
      "You are converting between the 1927 and 1983 North American Datums,\r\n"
      "  and the conversion will not retain survey level accuracy.\r\n"
      "Results are based on the NADCON method of interpolation, which\r\n"
      "  introduces about 0.15 m of uncertainty at the 67% confidence level.";
  // Titled "Warning", it carries the warning icon; the user may turn it off.
  if (Interactive() && session_.Remembered.DatumNoticeWanted() &&
      ui_.ShowNoticeWithOptOut({"Warning", result_.Message, MessageIcon::Warning})) {
    session_.Remembered.StopDatumNotice();
  }
}

namespace {

// Shows the user-defined project zone dialog for the catalogue and keeps its
// members in the session.
class DialogZoneProvider : public UserDefinedZoneProvider {
 public:
  explicit DialogZoneProvider(Session& session) : session_(session) {}
  UserDefinedZoneAnswer AskUserDefinedZone() override {
    session_.UserDefinedZone = session_.ui.ShowUserDefinedZoneDialog(session_.UserDefinedZone);
    return session_.UserDefinedZone;
  }

 private:
  Session& session_;
};

}  // namespace

bool ConversionJob::LookupZones() {
  DialogZoneProvider provider(session_);
  for (auto [row, zone] : {std::pair{settings_.SourceZone, &source_},
                           std::pair{settings_.TargetZone, &target_}}) {
    EndOfData = 0;
    const LookupOutcome outcome = LookupZone(row, *zone, provider);
    if (outcome.Status == LookupStatus::EndOfData) EndOfData = 1;
    if (outcome.Status == LookupStatus::NoProjectionData) {
      ui_.ShowMessage({std::string(outcome.Title), std::string(outcome.Text), MessageIcon::None});
    }
    if (EndOfData == 1) return false;
  }
  return true;
}

// A job between the datums needs the grid; a grid that cannot be read ends
// the program, before any file has been made.
bool ConversionJob::DatumGridReady() {
  if (source_.Datum == target_.Datum || session_.Grid.Refresh()) return true;
  ShowGridFailure();
  return false;
}

void ConversionJob::ShowGridFailure() {
  const DatumGrid& grid = session_.Grid;
  const Message message = GridFailureMessage(grid.AppFolder(), grid.LoadFailure());
  result_.Message = message.Text;
  ui_.ShowMessage(message);
  session_.EndRequested = true;
}

bool ConversionJob::RunDialogs() {
  if (!Interactive()) return true;
  for (auto [delimited, mode, chosen] :
       {std::tuple{settings_.SourceFormat == SourceFormat::CommaDelimited, 'I', &session_.InputFormat},
        std::tuple{settings_.TargetFormat == TargetFormat::CommaDelimited, 'O',
                   &session_.OutputFormat}}) {
    if (!delimited) continue;
    // The source's layout is chosen with its first lines in view: a source
    // that cannot be read stops the job before the dialog opens.
    if (mode == 'I' && !sourceFile_.Open(settings_.SourceFile)) {
      StopWithFileError(sourceFile_.Failure(), "Source file error");
      return false;
    }
    settings_.UtilityMode = mode;
    const DelimitedUtilityChoice choice = ui_.ShowDelimitedFormatUtility(mode);
    if (!choice.accepted) return false;
    if (choice.formatIndex < 0 ||
        static_cast<std::size_t>(choice.formatIndex) >= session_.Formats.Count()) {
      return false;
    }
    *chosen = session_.Formats[static_cast<std::size_t>(choice.formatIndex)];
  }
  if (settings_.TargetFormat == TargetFormat::Delorme) {
    const DelormeSymbology answer = ui_.ShowDelormeDialog(
        {false, settings_.DelormeSym, settings_.DelormeIdx, settings_.DelormeSize,
         settings_.DelormeColor});
    if (!answer.accepted) return false;
    settings_.DelormeSym = answer.symbol;
    settings_.DelormeIdx = answer.symbolRow;
    settings_.DelormeSize = answer.sizeRow;
    settings_.DelormeColor = answer.colorRow;
  }
  return true;
}

bool ConversionJob::CreateFiles() {
  ConversionSettings& s = settings_;
  if (s.TargetFormat == TargetFormat::WayPointsPlus && !HasTxtExtension(s.TargetFile)) {
    if (Interactive() &&
        ui_.ShowMessage({std::string(WayPointsFileNameTitle),
                         std::string(WayPointsFileNameQuestion), MessageIcon::Question},
                        MessageButtons::YesNo) != MessageAnswer::Yes) {
      return false;
    }
    s.TargetFile += ".txt";
    // The new name may now be another file's.
    if (const auto conflict = FileNameConflict(s)) {
      ReportJobError({"Conflicting file names", *conflict, MessageIcon::Warning});
      return false;
    }
  }
  if (s.TargetFormat == TargetFormat::TrimbleWaypoints && Interactive()) {
    const WaypointNameChoice choice = ui_.ShowWaypointNameDialog();
    if (!choice.accepted) return false;
    s.WaypointNameSource = choice.source;
  }

  const FormatContext context = MakeFormatContext();
  // The source is opened before the target is created, so that a wrong
  // source name never costs an existing target file.
  if (const auto gis = GisSourceFormat(s.SourceFormat)) {
    if (!OpenGisSource(*gis)) return false;
  } else if (s.SourceFormat != SourceFormat::Keyboard) {
    if (!sourceFile_.Open(s.SourceFile)) {
      StopWithFileError(sourceFile_.Failure(), "Source file error");
      return false;
    }
    reader_ = MakePointReader(s.SourceFormat, session_.InputFormat, context,
                              s.TargetFormat == TargetFormat::Sdms ? &targetFile_ : nullptr);
    eightyColumnReader_ = dynamic_cast<const EightyColumnReader*>(reader_.get());
  }
  if (const auto gis = GisTargetFormat(s.TargetFormat)) {
    if (!CreateGisTarget(*gis)) return false;
  } else if (s.TargetFormat != TargetFormat::ScreenOnly) {
    if (!targetFile_.Create(s.TargetFile)) {
      StopWithFileError(targetFile_.Failure(), "Target file error");
      return false;
    }
    filesOpen_ = true;
  }
  if (reader_ && !reader_->Prescan(sourceFile_)) {
    const Message refusal = reader_->Failure();
    DiscardFiles();
    ReportJobError(refusal);
    return false;
  }
  reportContext_ = MakeReportContext();
  if (s.ReportsEnabled) {
    report_.emplace(reportContext_);
    filesOpen_ = true;
    if (!report_->Create(s.ReportFile)) {
      StopWithFileError(report_->Failure(), "Report file error");
      return false;
    }
  }
  return !Prints() || OpenPrinter();
}

// An interactive job prints when reports are enabled and "Send Output to
// Default Printer" is ticked; a batch run only to the PDF file of -P.
bool ConversionJob::Prints() const {
  if (Interactive()) return settings_.ReportsEnabled && settings_.PrintReport;
  return !settings_.PrintFile.empty();
}

// The printer of the printed report. Without a default printer an
// interactive job offers a PDF file instead; declining prints nothing and the
// job goes on.
bool ConversionJob::OpenPrinter() {
  std::string pdfFile = settings_.PrintFile;
  if (Interactive()) {
    pdfFile.clear();
    printer_ = ui_.OpenDefaultPrinter();
    if (!printer_) {
      const MessageAnswer answer = ui_.ShowMessage(
          {"No Default Printer",
           "There is no default printer.\r\nDo you want to write the printed report to a PDF "
           "file instead?",
           MessageIcon::Question},
          MessageButtons::YesNo);
      if (answer != MessageAnswer::Yes) return true;
      const std::optional<std::string> chosen = ui_.ShowSaveFileDialog(
          "Write Printed Report To", "PDF Files (*.pdf)|*.pdf", settings_.InitialFolder);
      if (!chosen) return true;
      pdfFile = *chosen;
    }
  }
  if (!printer_) {
    // The PDF replaces a file of its name when it is complete: never one the
    // job reads or writes.
    const ConversionSettings& s = settings_;
    if ((s.SourceFormat != SourceFormat::Keyboard && SameFile(pdfFile, s.SourceFile)) ||
        (s.TargetFormat != TargetFormat::ScreenOnly && SameFile(pdfFile, s.TargetFile)) ||
        (s.ReportsEnabled && SameFile(pdfFile, s.ReportFile))) {
      StopWithFileError("The printed report would replace \"" + pdfFile + "\", a file of the job.",
                        "Conflicting file names");
      return false;
    }
    if (const std::string_view own = ProgramFileNamed(pdfFile, s.AppFolder, s.FilesFolder);
        !own.empty()) {
      StopWithFileError("PDF file has same name as program file " + std::string(own) + ".",
                        "Conflicting file names");
      return false;
    }
    printer_ = ui_.OpenPdfPrinter(pdfFile);
    pdfFile_ = pdfFile;
  }
  if (!printer_ || !printer_->Failure().empty()) {
    const std::string reason = printer_ ? "\r\n" + printer_->Failure() : std::string();
    StopWithFileError("The printed report cannot be written to \"" + pdfFile + "\"." + reason,
                      "Printed report error");
    return false;
  }
  printed_.emplace(reportContext_, *printer_);
  return true;
}

// Closes the last page and hands the document to the printer, or finishes
// the PDF file, which CloseAll then puts in place with the job's other files.
// A job without points replaces no existing PDF file with an empty report.
bool ConversionJob::EndPrintJob() {
  if (!printed_) return true;
  if (summary_.Converted == 0 && !pdfFile_.empty() && IsExistingFile(pdfFile_)) {
    printed_.reset();
    printer_.reset();
    summary_.Kept.push_back(FileName(pdfFile_));
    return true;
  }
  const bool ended = printed_->EndPrintJob();
  printed_.reset();
  if (ended) return true;
  StopWithFileError("The printed report could not be completed.\r\n" + printer_->Failure(),
                    "Printed report error");
  return false;
}

bool ConversionJob::WriteHeader() {
  switch (settings_.TargetFormat) {
    case TargetFormat::Maptech:
      SetLayout(session_.OutputFormat, MxfFormat());
      session_.OutputFormat.LatLongNotation = MxfFormat().LatLongNotation;
      break;
    case TargetFormat::WayPointsPlus:
      SetLayout(session_.OutputFormat, WayPointsOutputFormat());
      session_.OutputFormat.LatLongNotation = WayPointsOutputFormat().LatLongNotation;
      break;
    default:
      break;
  }
  if (!gisTarget_) {
    writer_ = MakePointWriter(settings_.TargetFormat, session_.OutputFormat, MakeFormatContext());
  }
  if (writer_ && !writer_->WriteHeader(targetFile_)) {
    StopWithFileError(TargetFailure(), "Target file error");
    return false;
  }
  return true;
}

void ConversionJob::RecordLoop() {
  const bool keyboard = settings_.SourceFormat == SourceFormat::Keyboard;
  summary_.SkippedByLine = !keyboard;
  if (!keyboard && ConvertsOnSeveralCores()) {
    RunChunks();
    return;
  }
  std::int64_t pointsDone = 0;
  for (;;) {
    if (session_.CancelRequested) {
      StopCancelled();
      return;
    }
    EndOfData = 0;
    record_.Reset();
    if (keyboard) {
      bool done = false;
      if (!ReadKeyboardPoint(done)) return;
      if (done) break;
    } else {
      if (StopsAtTab()) return;
      const ReadStatus status = reader_->ReadPoint(sourceFile_, record_);
      if (!sourceFile_.Failure().empty()) {
        StopWithFileError(sourceFile_.Failure(), "Source file error");
        return;
      }
      if (status == ReadStatus::NoPoint) break;
      if (status == ReadStatus::Failed) {
        StopWithReaderFailure(reader_->Failure());
        return;
      }
      if (status == ReadStatus::LastPoint) EndOfData = 1;
    }
    if (!ConvertReadPoint(keyboard ? 0 : reader_->RecordLine())) return;
    if (keyboard) {
      ui_.ShowOutputWindow();
    } else if (EndOfData == 1) {
      break;
    } else if (!ui_.ReportProgress(++pointsDone, sourceFile_.PercentRead())) {
      StopCancelled();
      return;
    }
  }
  Finish();
}

// An 80-column line with a TAB ends the points: the message, then the normal
// finish, so that the points before that line stay written. Quiet batch ends
// after the message, and the files are put in place too, as the message says
// the output is complete to that line. Returns true when the job has ended
// or has finished.
bool ConversionJob::StopsAtTab() {
  if (eightyColumnReader_ == nullptr || !eightyColumnReader_->TabFound()) return false;
  const Message notice = EightyColumnReader::TabMessage();
  ReportJobError(notice);
  if (settings_.BatchMode == BatchMode::Quiet) {
    ui_.SetBusy(false);
    // The print job is dropped unsent; the files are put in place.
    printed_.reset();
    printer_.reset();
    CloseAll();
    return true;
  }
  EndOfData = 1;
  Finish();
  return true;
}

bool ConversionJob::ReadKeyboardPoint(bool& done) {
  const KeyboardEntry entry = ui_.ShowKeyboardEntry();
  done = !entry.accepted;
  if (done) return true;
  double north = 0;
  double east = 0;
  if (!ParseStrict(entry.latitudeOrNorthing, north) ||
      !ParseStrict(entry.longitudeOrEasting, east)) {
    ui_.SetBusy(false);
    DiscardFiles();
    ReportJobError({"Data entry error",
                    "The coordinates \"" + entry.latitudeOrNorthing + "\" and \"" +
                        entry.longitudeOrEasting +
                        "\" are not numbers.",
                    MessageIcon::Warning});
    return false;
  }
  record_.Number = TrimBlanks(entry.number);
  record_.Name = entry.name;
  record_.InLatNorthY = north;
  record_.InLongEastX = east;
  record_.Elevation = entry.elevation;
  record_.EllipsoidHeight = entry.ellipsoidHeight;
  record_.GeoidHeight = entry.geoidHeight;
  return true;
}

bool ConversionJob::ConvertReadPoint(std::int64_t line) {
  ++summary_.Read;
  NumberPoint();
  switch (ConvertCurrentPoint()) {
    case Conversion::ProgramEnds:
      ui_.SetBusy(false);
      DiscardFiles();
      return false;
    case Conversion::Converted:
      if (!WriteAndReport()) return false;
      ++summary_.Converted;
      PlotPoint(FarOutsideZone(settings_.TargetZone, record_,
                               session_.Geodetic.TargetScaleFactor));
      break;
    case Conversion::Skipped:
      summary_.CountSkipped(line > 0 ? line : summary_.Read);
      break;
  }
  return true;
}

// An unnumbered point takes the next number; at the top of the 32-bit range
// the last number repeats. A negative increment that would leave the range
// keeps the number too.
void ConversionJob::NumberPoint() {
  if (!record_.Number.empty()) return;
  record_.Number = TakeDefaultNumber(settings_.NextPointNumber, settings_.PointNumberIncrement);
}

// The engine tells what happened besides the plain conversion; the job shows
// it, marks the name and applies the batch-mode rules.
ConversionJob::Conversion ConversionJob::ConvertCurrentPoint() {
  const ConversionOutcome outcome =
      converter_->ConvertPoint(record_, session_.Geodetic, session_.Grid);
  if (!TellOutcome(outcome.Event, record_.Name)) return Conversion::ProgramEnds;
  record_.Name.insert(0, OutcomeNamePrefix(outcome.Event));
  return outcome.Status == PointStatus::PointSkipped ? Conversion::Skipped
                                                     : Conversion::Converted;
}

bool ConversionJob::TellOutcome(ConversionEvent event, const std::string& name) {
  switch (event) {
    case ConversionEvent::None:
      break;
    case ConversionEvent::GridFileError:
      ShowGridFailure();
      return false;
    case ConversionEvent::OutOfRangeForNad83:
    case ConversionEvent::OutOfRangeForNad27:
      ui_.ShowMessage(OutcomeMessage(event, name));
      break;
    case ConversionEvent::DataMissing: {
      const Message message = OutcomeMessage(event, name);
      result_.Message = message.Text;
      if (settings_.BatchMode == BatchMode::Quiet) break;
      LeaveBatchMode(settings_, ui_);
      ui_.ShowMessage(message);
      break;
    }
    case ConversionEvent::IterationFailed:
    case ConversionEvent::NotConvertible: {
      const Message message = OutcomeMessage(event, name);
      result_.Message = message.Text;
      ui_.ShowMessage(message);
      break;
    }
  }
  return true;
}

// Only the output window shows the plot: a batch job keeps no point.
bool ConversionJob::KeepsPlot() const { return settings_.ReportsEnabled && Interactive(); }

void ConversionJob::PlotPoint(bool farOutside) {
  if (farOutside) ++summary_.FarOutside;
  if (!KeepsPlot()) return;
  if (ZoneIndex(settings_.TargetZone).IsGeographic()) {
    session_.Plot.Add(record_.OutLongEastX * DegreesPerRadian, record_.OutLatNorthY * DegreesPerRadian,
                      record_.Name, farOutside);
  } else {
    session_.Plot.Add(record_.OutLongEastX, record_.OutLatNorthY, record_.Name, farOutside);
  }
}

bool ConversionJob::WriteAndReport() {
  if (writer_ && !writer_->WritePoint(targetFile_, record_)) {
    StopWithFileError(TargetFailure(), "Target file error");
    return false;
  }
  if (settings_.ReportsEnabled) {
    if (AdvanceGridRow(gridRow_)) {
      ui_.DiscardOutputWindow();
      SetupOutputGrid(session_.Output, reportContext_);
    }
    AddOutputRow(session_.Output, gridRow_, record_, session_.Geodetic, reportContext_, texts_);
  } else if (printed_) {
    MakePointReportTexts(record_, session_.Geodetic, reportContext_, texts_);
  }
  if (printed_) printed_->PrintReportPoint(record_, texts_);
  if (report_ && !report_->WriteReportPoint(record_, texts_)) {
    StopWithFileError(report_->Failure(), "Report file error");
    return false;
  }
  return true;
}

void ConversionJob::Finish() {
  ConversionSettings& s = settings_;
  if (s.SourceFormat == SourceFormat::Maptech ||
      s.SourceFormat == SourceFormat::WayPointsPlus ||
      s.TargetFormat == TargetFormat::Maptech ||
      s.TargetFormat == TargetFormat::WayPointsPlus) {
    s.LatLongNotation = 0;
    s.LatLongSelectorShown = false;
    session_.InputFormat.FieldList.clear();
    session_.InputFormat.Delimiter = ' ';
  }
  ui_.SetBusy(false);
  if (writer_ && !writer_->WriteTrailer(targetFile_)) {
    StopWithFileError(TargetFailure(), "Target file error");
    return;
  }
  if (report_ && !report_->WriteReportClosing()) {
    StopWithFileError(report_->Failure(), "Report file error");
    return;
  }
  if (!CloseAll()) return;
  finished_ = true;
  if (summary_.Converted == 0) {
    // Batch runs end as a job with nothing to convert always has: quietly.
    if (Interactive()) {
      ui_.ShowMessage({"Finished", NoPointsText(summary_.Kept), MessageIcon::Information});
    }
  } else if (s.ReportsEnabled) {
    if (Interactive()) {
      if (s.SourceFormat != SourceFormat::Keyboard) ui_.ShowOutputWindow();
      ui_.DiscardOutputWindow();
    }
  } else if (Interactive()) {
    ui_.ShowMessage({"Finished", "Output File Written", MessageIcon::Information});
  }
  result_.Message.clear();
}

// The end of a job that wrote everything: the print job ends once the
// target and the report file are written whole, and the three files are put
// in place only when all were; a file whose last lines could not be written
// is reported like any other write failure.
// A job that converted no point leaves every existing target, report and PDF
// file exactly as it was; where there was none, the empty file is made as usual.
bool ConversionJob::CloseAll() {
  sourceFile_.Close();
  const bool noPoints = summary_.Converted == 0;
  const bool targetMade = settings_.TargetFormat != TargetFormat::ScreenOnly;
  const bool keepTarget = noPoints && targetMade && IsExistingFile(settings_.TargetFile);
  const bool keepReport = noPoints && report_ && IsExistingFile(settings_.ReportFile);
  if (keepTarget) targetFile_.Discard();
  if (keepTarget && gisTarget_) gisTarget_->Discard();
  if (keepReport) report_->Discard();
  const bool target = gisTarget_ ? gisTarget_->Finish() : targetFile_.Finish();
  const bool report = !report_ || report_->Finish();
  if (target && report && !EndPrintJob()) return false;
  const auto placeTarget = [&] { return gisTarget_ ? gisTarget_->Place() : targetFile_.Place(); };
  if (target && report && placeTarget() && (!report_ || report_->Place())) {
    filesOpen_ = false;
    if (printer_ && !printer_->Place()) {
      StopWithFileError(printer_->Failure(), "Printed report error");
      return false;
    }
    if (targetMade) {
      (keepTarget ? summary_.Kept : summary_.Written).push_back(FileName(settings_.TargetFile));
    }
    if (report_) {
      (keepReport ? summary_.Kept : summary_.Written).push_back(FileName(settings_.ReportFile));
    }
    if (printer_ && !pdfFile_.empty()) summary_.Written.push_back(FileName(pdfFile_));
    printer_.reset();
    return true;
  }
  const bool targetFailed = !TargetFailure().empty();
  StopWithFileError(targetFailed ? TargetFailure() : report_->Failure(),
                    targetFailed ? "Target file error" : "Report file error");
  return false;
}

// The one way a job that did not finish leaves its files: the source is
// closed, the target and report file are dropped, so every file they would
// have replaced stays exactly as it was, and the print job is dropped unsent.
void ConversionJob::DiscardFiles() {
  sourceFile_.Close();
  targetFile_.Discard();
  if (gisTarget_) gisTarget_->Discard();
  if (report_) report_->Discard();
  printed_.reset();
  printer_.reset();
  filesOpen_ = false;
}

// A file that cannot be opened, created or written ends the job with no
// half-written file put in place.
void ConversionJob::StopWithFileError(const std::string& text, const std::string& title) {
  ui_.SetBusy(false);
  const bool wasWriting = filesOpen_;
  DiscardFiles();
  ReportJobError({title,
                  text + (wasWriting ? "\r\nThe conversion was stopped; the files it would "
                                       "have replaced were left as they were."
                                     : "\r\nThe conversion was stopped."),
                  MessageIcon::Warning});
}

// The reader refused a record and said why. The job failed: the files it
// would have replaced stay as they were.
void ConversionJob::StopWithReaderFailure(const Message& failure) {
  ui_.SetBusy(false);
  DiscardFiles();
  ReportJobError(failure);
}

// The user cancelled the job: it ends after the current point as a failed job
// does, and says so.
void ConversionJob::StopCancelled() {
  ui_.SetBusy(false);
  DiscardFiles();
  ReportJobError({"Conversion Cancelled",
                  "The conversion was cancelled; no file was written or replaced.",
                  MessageIcon::Information});
}

const std::string& ConversionJob::TargetFailure() const {
  return gisTarget_ ? gisTarget_->Failure() : targetFile_.Failure();
}

// The GIS formats live in a plugin that only their jobs load.
GisPlugin* ConversionJob::GisFormats() {
  std::string failure;
  GisPlugin* plugin = LoadGisPlugin(settings_.AppFolder, failure);
  if (plugin == nullptr) StopWithFileError(failure, "GIS formats error");
  return plugin;
}

bool ConversionJob::OpenGisSource(GisFormat format) {
  GisPlugin* plugin = GisFormats();
  if (plugin == nullptr) return false;
  reader_ = plugin->CreateSource({format, settings_.SourceFile, settings_.LayerName, source_,
                                  settings_.SourceUnits == UnitOption::Feet});
  return true;
}

bool ConversionJob::CreateGisTarget(GisFormat format) {
  GisPlugin* plugin = GisFormats();
  if (plugin == nullptr) return false;
  std::string failure;
  std::unique_ptr<GisPointTarget> target = plugin->CreateTarget(
      {format, settings_.TargetFile, target_, settings_.TargetUnits == UnitOption::Feet},
      failure);
  if (!target) {
    StopWithFileError(failure, "Target file error");
    return false;
  }
  gisTarget_ = target.get();
  writer_ = std::move(target);
  filesOpen_ = true;
  return true;
}

FormatContext ConversionJob::MakeFormatContext() {
  const ConversionSettings& s = settings_;
  FormatContext context;
  context.Accuracy = s.Accuracy;
  context.InputNotation = s.LatLongSelectorShown ? s.LatLongNotation : 0;
  context.SourceType = source_.Type;
  context.TargetType = target_.Type;
  context.SourceUnitsTag = s.SourceUnitsTag;
  context.TargetUnitsTag = s.TargetUnitsTag;
  context.SourceDatumLabel = s.SourceDatumLabel;
  context.TargetDatumLabel = s.TargetDatumLabel;
  context.RunDate = s.RunDate;
  context.RunTime = s.RunTime;
  context.SourceFile = s.SourceFile;
  context.TargetFile = s.TargetFile;
  context.SourceZoneRow = s.SourceZone;
  context.TargetZoneName = target_.Name;
  context.WaypointNameSource = s.WaypointNameSource;
  context.DefaultWaypointElevation = s.DefaultWaypointElevation;
  context.TargetRow = s.TargetZone;
  context.DelormeSym = s.DelormeSym;
  context.DelormeSize = s.DelormeSize;
  context.DelormeColor = s.DelormeColor;
  context.EightyColumn = &eightyColumnStyle_;
  context.NextDefaultNumber = [&next = settings_.NextPointNumber,
                               increment = settings_.PointNumberIncrement] {
    return TakeDefaultNumber(next, increment);
  };
  return context;
}

ReportContext ConversionJob::MakeReportContext() const {
  const ConversionSettings& s = settings_;
  ReportContext context;
  context.Accuracy = s.Accuracy;
  context.SourceRow = s.SourceZone;
  context.TargetRow = s.TargetZone;
  context.SourceZoneName = source_.Name;
  context.TargetZoneName = target_.Name;
  context.SourceUnitsTag = s.SourceUnitsTag;
  context.SourceUnitsLabel = s.SourceUnitsLabel;
  context.TargetUnitsTag = s.TargetUnitsTag;
  context.TargetUnitsLabel = s.TargetUnitsLabel;
  context.SourceDatumLabel = s.SourceDatumLabel;
  context.TargetDatumLabel = s.TargetDatumLabel;
  if (s.SourceFormat != SourceFormat::Keyboard) context.SourceFile = s.SourceFile;
  if (s.TargetFormat != TargetFormat::ScreenOnly) context.TargetFile = s.TargetFile;
  context.Description = s.ReportTitle;
  context.Version = session_.Version;
  context.ConversionDate = s.RunDate;
  context.PrintDate = PrintedDateText(s.RunDate, s.RunTime);
  return context;
}

}  // namespace ostrel
