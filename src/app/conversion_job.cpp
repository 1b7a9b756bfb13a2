#include "app/conversion_job.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "app/definition_program.h"
#include "app/gis_format_rows.h"
#include "app/job_rules.h"
#include "app/point_formats.h"
#include "app/unwritable_point.h"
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
#include "text/angle_text.h"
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

bool ConversionJob::Interactive() const {
  return settings_.Choice.BatchMode == BatchMode::Interactive;
}

void ConversionJob::ReportJobError(const Message& message) {
  result_.Message = message.Text;
  if (settings_.Choice.BatchMode == BatchMode::Quiet) return;
  LeaveBatchMode(settings_.Choice, ui_);
  ui_.ShowMessage(message);
}

JobResult ConversionJob::Run() {
  session_.CancelRequested = false;
  DeriveJobLabels(settings_.Choice, settings_.Labels);
  if (!Interactive()) {
    SetLayout(session_.InputFormat, StandardFormat());
    SetLayout(session_.OutputFormat, StandardFormat());
  }
  switch (settings_.Choice.SourceFormat) {
    case SourceFormat::Maptech:
      settings_.Choice.LatLongNotation = DecimalDegrees;
      settings_.Choice.LatLongSelectorShown = true;
      SetLayout(session_.InputFormat, MxfFormat());
      break;
    case SourceFormat::WayPointsPlus:
      settings_.Choice.LatLongNotation = SpacedDms;
      settings_.Choice.LatLongSelectorShown = true;
      SetLayout(session_.InputFormat, WayPointsInputFormat());
      break;
    default:
      // A whole-file job shows its own messages.
      if (IsWholeFileJob(settings_.Choice.SourceFormat)) {
        return RunWholeFileJob(session_, settings_.Choice.SourceFormat);
      }
      break;
  }
  if (!PassesRules()) return result_;
  ShowDatumNotice();
  if (!LookupZones() || !DatumGridReady() || !ReadyPrjBeside()) return result_;
  // Every job starts from an empty grid, so a job without points shows no
  // row of an earlier one.
  session_.Output.Clear();
  session_.Output.StartJob(source_.Name, settings_.Labels.SourceDatumLabel, target_.Name,
                           settings_.Labels.TargetDatumLabel);
  session_.Plot.StartJob(ZoneIndex(settings_.Choice.TargetZone).IsGeographic(),
                         settings_.Choice.TargetUnits == UnitOption::Feet ? "ft" : "m",
                         PlotSourceOfJob());
  converter_.emplace(source_, settings_.Choice.SourceUnits == UnitOption::Feet, target_,
                     settings_.Choice.TargetUnits == UnitOption::Feet);

  record_.ActionLine = "AC:SS";
  gridRow_ = -1;

  if (!RunDialogs() || !CreateFiles() || !WriteHeader()) return result_;
  ui_.SetBusy(true);
  RecordLoop();
  return result_;
}

bool ConversionJob::PassesRules() {
  const ConversionSettings& s = settings_;
  if (s.Choice.SourceZone < 0 || s.Choice.TargetZone < 0 ||
      s.Choice.SourceFormat == SourceFormat::None || s.Choice.TargetFormat == TargetFormat::None) {
    ReportJobError({"Incomplete selection",
                    "Choose the source and target formats and map projections first.",
                    MessageIcon::Warning});
    return false;
  }
  if (s.Choice.SourceZone > BadCountyRow || s.Choice.TargetZone > BadCountyRow) {
    ReportJobError(
        {"Invalid map projection", "For ACP or CPI batch calculations only", MessageIcon::None});
    return false;
  }
  if (const auto breach = SourceCombinationBreach(s.Choice)) {
    ReportJobError(*breach);
    return false;
  }
  if (s.Choice.TargetFormat == TargetFormat::ScreenOnly) {
    if (!s.Choice.ReportsEnabled && Interactive()) {
      ui_.ShowMessage({"Warning", "Reports are Disabled", MessageIcon::Warning});
      return false;
    }
  } else if (const auto breach = TargetCombinationBreach(s.Choice)) {
    ReportJobError(*breach);
    return false;
  }
  if (const auto conflict = FileNameConflict(s)) {
    ReportJobError({"Conflicting file names", *conflict, MessageIcon::Warning});
    return false;
  }
  const bool geographicTarget = ZoneIndex(s.Choice.TargetZone).IsGeographic();
  if (geographicTarget && s.Choice.TargetFormat == TargetFormat::TrimbleWaypoints &&
      Interactive()) {
    const MessageAnswer answer = ui_.ShowMessage(
        {"Warning",
         "Trimble documentation indicates that latitude and longitude are not valid\r\n"
         "options for waypoint import files.  This may have changed in later versions.\r\n"
         "Do you want to continue?",
         MessageIcon::None},
        MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes) return false;
  }
  if (geographicTarget && (s.Choice.TargetFormat == TargetFormat::GeodimeterControl ||
                           s.Choice.TargetFormat == TargetFormat::GeodimeterAlignment)) {
    ReportJobError({"Invalid target combination",
                    "Geodimeter Raw format not valid with NAD27 or NAD83 lat/long map projection",
                    MessageIcon::Warning});
    return false;
  }
  return true;
}

void ConversionJob::ShowDatumNotice() {
  if (ZoneIndex(settings_.Choice.SourceZone).Datum() ==
      ZoneIndex(settings_.Choice.TargetZone).Datum())
    return;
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
  for (auto [row, zone] : {std::pair{settings_.Choice.SourceZone, &source_},
                           std::pair{settings_.Choice.TargetZone, &target_}}) {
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

bool ConversionJob::ReadyPrjBeside() {
  prjText_.clear();
  const ConversionSettings& s = settings_;
  if (!s.Choice.WritePrjBeside || !WritesFile(s.Choice.TargetFormat) ||
      GisTargetFormat(s.Choice.TargetFormat)) {
    return true;
  }
  // A device or a pipe as the target has no file name to set a .prj beside.
  std::error_code error;
  const auto kind = std::filesystem::status(s.Choice.TargetFile, error).type();
  if (kind != std::filesystem::file_type::not_found &&
      kind != std::filesystem::file_type::regular) {
    return true;
  }
  if (const auto conflict = PrjBesideConflict(s)) {
    ReportJobError({"Conflicting file names", *conflict, MessageIcon::Warning});
    return false;
  }
  const DefinitionAnswer answer = DefinitionProgram::In(s.Facts.AppFolder)
                                      .Definition(s.Choice.TargetZone, session_.UserDefinedZone,
                                                  s.Choice.TargetUnits != UnitOption::Meters,
                                                  DefinitionFileTypes[EsriFileType].Form);
  if (!answer.Refusal.Text.empty()) {
    ReportJobError({answer.Refusal.Title,
                    answer.Refusal.Text +
                        "\r\nNo .prj can be written beside the target file; the conversion was "
                        "stopped before any file was written.",
                    MessageIcon::Warning});
    return false;
  }
  prjText_ = answer.Text;
  return true;
}

// The .prj is staged with the target and holds what `ostrel --definition N
// --as esri` prints.
bool ConversionJob::CreatePrjBeside() {
  if (prjText_.empty()) return true;
  prjFile_.emplace();
  if (!prjFile_->Create(PrjBesidePath(settings_.Choice.TargetFile))) {
    StopWithFileError(prjFile_->Failure(), "Target file error");
    return false;
  }
  prjFile_->Write(prjText_);
  prjFile_->Put('\n');
  return true;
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
       {std::tuple{settings_.Choice.SourceFormat == SourceFormat::CommaDelimited, 'I',
                   &session_.InputFormat},
        std::tuple{settings_.Choice.TargetFormat == TargetFormat::CommaDelimited, 'O',
                   &session_.OutputFormat}}) {
    if (!delimited) continue;
    // The source's layout is chosen with its first lines in view: a source
    // that cannot be read stops the job before the dialog opens.
    if (mode == 'I' && !sourceFile_.Open(settings_.Choice.SourceFile)) {
      StopWithFileError(sourceFile_.Failure(), "Source file error");
      return false;
    }
    settings_.Dialogs.UtilityMode = mode;
    const DelimitedUtilityChoice choice = ui_.ShowDelimitedFormatUtility(mode);
    if (!choice.accepted) return false;
    if (choice.formatIndex < 0 ||
        static_cast<std::size_t>(choice.formatIndex) >= session_.Formats.Count()) {
      return false;
    }
    *chosen = session_.Formats[static_cast<std::size_t>(choice.formatIndex)];
  }
  if (settings_.Choice.TargetFormat == TargetFormat::Delorme) {
    const DelormeSymbology answer =
        ui_.ShowDelormeDialog({false, settings_.Dialogs.DelormeSym, settings_.Dialogs.DelormeIdx,
                               settings_.Dialogs.DelormeSize, settings_.Dialogs.DelormeColor});
    if (!answer.accepted) return false;
    settings_.Dialogs.DelormeSym = answer.symbol;
    settings_.Dialogs.DelormeIdx = answer.symbolRow;
    settings_.Dialogs.DelormeSize = answer.sizeRow;
    settings_.Dialogs.DelormeColor = answer.colorRow;
  }
  return true;
}

bool ConversionJob::CreateFiles() {
  ConversionSettings& s = settings_;
  if (s.Choice.TargetFormat == TargetFormat::WayPointsPlus &&
      !HasTxtExtension(s.Choice.TargetFile)) {
    if (Interactive() &&
        ui_.ShowMessage({std::string(WayPointsFileNameTitle),
                         std::string(WayPointsFileNameQuestion), MessageIcon::Question},
                        MessageButtons::YesNo) != MessageAnswer::Yes) {
      return false;
    }
    s.Choice.TargetFile += ".txt";
    // The new name may now be another file's.
    if (const auto conflict = FileNameConflict(s)) {
      ReportJobError({"Conflicting file names", *conflict, MessageIcon::Warning});
      return false;
    }
  }
  if (s.Choice.TargetFormat == TargetFormat::TrimbleWaypoints && Interactive()) {
    const WaypointNameChoice choice = ui_.ShowWaypointNameDialog();
    if (!choice.accepted) return false;
    s.Dialogs.WaypointNameSource = choice.source;
  }

  const FormatContext context = MakeFormatContext();
  // The source is opened before the target is created, so that a wrong
  // source name never costs an existing target file.
  if (const auto gis = GisSourceFormat(s.Choice.SourceFormat)) {
    if (!OpenGisSource(*gis)) return false;
  } else if (s.Choice.SourceFormat != SourceFormat::Keyboard) {
    if (!sourceFile_.Open(s.Choice.SourceFile)) {
      StopWithFileError(sourceFile_.Failure(), "Source file error");
      return false;
    }
    reader_ = MakePointReader(s.Choice.SourceFormat, session_.InputFormat, context,
                              s.Choice.TargetFormat == TargetFormat::Sdms ? &targetFile_ : nullptr);
    eightyColumnReader_ = dynamic_cast<const EightyColumnReader*>(reader_.get());
  }
  if (const auto gis = GisTargetFormat(s.Choice.TargetFormat)) {
    if (!CreateGisTarget(*gis)) return false;
  } else if (s.Choice.TargetFormat != TargetFormat::ScreenOnly) {
    if (!targetFile_.Create(s.Choice.TargetFile)) {
      StopWithFileError(targetFile_.Failure(), "Target file error");
      return false;
    }
    filesOpen_ = true;
    if (!CreatePrjBeside()) return false;
  }
  if (reader_ && !reader_->Prescan(sourceFile_)) {
    const Message refusal = reader_->Failure();
    DiscardFiles();
    ReportJobError(refusal);
    return false;
  }
  reportContext_ = MakeReportContext();
  if (const auto* gis = dynamic_cast<const GisPointReader*>(reader_.get())) {
    summary_.SourceRealisation = gis->Realisation();
  }
  if (!summary_.SourceRealisation.empty()) {
    reportContext_.SourceZoneName += " (source on " + summary_.SourceRealisation + ")";
  }
  if (s.Choice.ReportsEnabled) {
    report_.emplace(reportContext_);
    filesOpen_ = true;
    if (!report_->Create(s.Choice.ReportFile)) {
      StopWithFileError(report_->Failure(), "Report file error");
      return false;
    }
  }
  return !Prints() || OpenPrinter();
}

// An interactive job prints when reports are enabled and "Send Output to
// Default Printer" is ticked; a batch run only to the PDF file of -P.
bool ConversionJob::Prints() const {
  if (Interactive()) return settings_.Choice.ReportsEnabled && settings_.Choice.PrintReport;
  return !settings_.Choice.PrintFile.empty();
}

// The printer of the printed report. Without a default printer an
// interactive job offers a PDF file instead; declining prints nothing and the
// job goes on.
bool ConversionJob::OpenPrinter() {
  std::string pdfFile = settings_.Choice.PrintFile;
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
          "Write Printed Report To", "PDF Files (*.pdf)|*.pdf", settings_.Dialogs.InitialFolder);
      if (!chosen) return true;
      pdfFile = *chosen;
    }
  }
  if (!printer_) {
    // The PDF replaces a file of its name when it is complete: never one the
    // job reads or writes.
    const ConversionSettings& s = settings_;
    std::vector<std::string> jobFiles = SourceFiles(s);
    for (std::string& file : TargetFiles(s)) jobFiles.push_back(std::move(file));
    if (prjFile_) jobFiles.push_back(PrjBesidePath(s.Choice.TargetFile));
    if (s.Choice.ReportsEnabled) jobFiles.push_back(s.Choice.ReportFile);
    if (std::any_of(jobFiles.begin(), jobFiles.end(),
                    [&](const std::string& file) { return SameFile(pdfFile, file); })) {
      StopWithFileError("The printed report would replace \"" + pdfFile + "\", a file of the job.",
                        "Conflicting file names");
      return false;
    }
    if (const std::string_view own =
            ProgramFileNamed(pdfFile, s.Facts.AppFolder, s.Facts.FilesFolder);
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
  switch (settings_.Choice.TargetFormat) {
    case TargetFormat::Maptech:
      SetLayout(session_.OutputFormat, MxfFormat());
      session_.OutputFormat.LatLongNotation = MxfFormat().LatLongNotation;
      break;
    case TargetFormat::WayPointsPlus:
      SetLayout(session_.OutputFormat, WayPointsOutputFormat());
      session_.OutputFormat.LatLongNotation = WayPointsOutputFormat().LatLongNotation;
      break;
    default: break;
  }
  if (!gisTarget_) {
    writer_ =
        MakePointWriter(settings_.Choice.TargetFormat, session_.OutputFormat, MakeFormatContext());
  }
  if (writer_ && !writer_->WriteHeader(targetFile_)) {
    StopWithFileError(TargetFailure(), "Target file error");
    return false;
  }
  return true;
}

void ConversionJob::RecordLoop() {
  const bool keyboard = settings_.Choice.SourceFormat == SourceFormat::Keyboard;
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
      if (status == ReadStatus::Refused) {
        CountRefusedLine(reader_->Failure(), reader_->RecordLine());
        if (!ui_.ReportProgress(++pointsDone, sourceFile_.PercentRead())) {
          StopCancelled();
          return;
        }
        continue;
      }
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
  if (settings_.Choice.BatchMode == BatchMode::Quiet) {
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
                        entry.longitudeOrEasting + "\" are not numbers.",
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
    case Conversion::Converted: {
      if (const Message unwritable = UnwritablePointMessage(
              writer_.get(), settings_.Choice.ReportsEnabled || printed_, settings_.Choice.Accuracy,
              record_, line > 0 ? settings_.Choice.SourceFile : std::string(),
              line > 0 ? line : summary_.Read);
          !unwritable.Text.empty()) {
        ui_.ShowMessage(unwritable);
        summary_.CountSkipped(line > 0 ? line : summary_.Read);
        break;
      }
      if (!WriteAndReport()) return false;
      ++summary_.Converted;
      const bool far = FarOutsideZone(target_, record_, session_.Geodetic);
      if (far) {
        summary_.CountFarOutside(line > 0 ? line : summary_.Read);
        if (settings_.Choice.ReportsEnabled) MarkFarOutside(session_.Output, gridRow_);
      }
      PlotPoint(far);
      break;
    }
    case Conversion::Skipped: summary_.CountSkipped(line > 0 ? line : summary_.Read); break;
  }
  return true;
}

// A line the reader refused is a point read and skipped, with its message.
void ConversionJob::CountRefusedLine(const Message& refusal, std::int64_t line) {
  ++summary_.Read;
  ui_.ShowMessage(refusal);
  summary_.CountSkipped(line);
}

// An unnumbered point takes the next number; at the top of the 32-bit range
// the last number repeats. A negative increment that would leave the range
// keeps the number too.
void ConversionJob::NumberPoint() {
  if (!record_.Number.empty()) return;
  record_.Number =
      TakeDefaultNumber(settings_.Dialogs.NextPointNumber, settings_.Dialogs.PointNumberIncrement);
}

// The engine tells what happened besides the plain conversion; the job shows
// it, marks the name and applies the batch-mode rules.
ConversionJob::Conversion ConversionJob::ConvertCurrentPoint() {
  const ConversionOutcome outcome =
      converter_->ConvertPoint(record_, session_.Geodetic, session_.Grid);
  if (!TellOutcome(outcome.Event, record_.Name)) return Conversion::ProgramEnds;
  record_.Name.insert(0, OutcomeNamePrefix(outcome.Event));
  return outcome.Status == PointStatus::PointSkipped ? Conversion::Skipped : Conversion::Converted;
}

bool ConversionJob::TellOutcome(ConversionEvent event, const std::string& name) {
  switch (event) {
    case ConversionEvent::None: break;
    case ConversionEvent::GridFileError: ShowGridFailure(); return false;
    case ConversionEvent::OutOfRangeForNad83:
    case ConversionEvent::OutOfRangeForNad27: ShowPointMessage(event, name); break;
    case ConversionEvent::DataMissing: {
      result_.Message = OutcomeMessage(event, name).Text;
      if (settings_.Choice.BatchMode == BatchMode::Quiet) break;
      const bool window = Interactive();
      LeaveBatchMode(settings_.Choice, ui_);
      if (window) {
        ShowPointMessage(event, name);
      } else {
        ui_.ShowMessage(OutcomeMessage(event, name));
      }
      break;
    }
    case ConversionEvent::IterationFailed:
    case ConversionEvent::NotConvertible:
      result_.Message = OutcomeMessage(event, name).Text;
      ShowPointMessage(event, name);
      break;
  }
  return true;
}

// In the window a point's box also offers to skip the rest of its kind for
// this job and to cancel the job, which then ends before the next point.
void ConversionJob::ShowPointMessage(ConversionEvent event, const std::string& name) {
  if (!Interactive()) {
    ui_.ShowMessage(OutcomeMessage(event, name));
    return;
  }
  bool& skipped = messagesSkipped_[static_cast<std::size_t>(event)];
  if (skipped) return;
  switch (ui_.ShowMessage(OutcomeMessage(event, name), MessageButtons::OkSkipAllCancel)) {
    case MessageAnswer::SkipAll: skipped = true; break;
    case MessageAnswer::Cancel: session_.CancelRequested = true; break;
    default: break;
  }
}

// The plot's exhibit names the job as the output window's captions do (their
// texts one character a byte; the file's name is UTF-8 as paths are).
PlotSource ConversionJob::PlotSourceOfJob() const {
  const ConversionSettings& s = settings_;
  const auto caption = [](const std::string& datum, const std::string& name) {
    return datum.empty() ? name : datum + ' ' + name;
  };
  PlotSource about;
  about.Title = PlotText(s.Choice.ReportTitle);
  about.SourceSystem = PlotText(caption(s.Labels.SourceDatumLabel, source_.Name));
  about.TargetSystem = PlotText(caption(s.Labels.TargetDatumLabel, target_.Name));
  about.TargetDatum = PlotText(s.Labels.TargetDatumLabel);
  if (ZoneIndex(s.Choice.TargetZone).IsGeographic()) {
    about.Units = "degrees";
  } else {
    about.Units = s.Choice.TargetUnits == UnitOption::Feet ? "U.S. survey feet" : "metres";
  }
  if (s.Choice.SourceFormat != SourceFormat::Keyboard) {
    about.SourceFile = std::filesystem::path(s.Choice.SourceFile).filename().string();
  }
  return about;
}

// Only the output window shows the plot: a batch job keeps no point.
bool ConversionJob::KeepsPlot() const { return settings_.Choice.ReportsEnabled && Interactive(); }

void ConversionJob::PlotPoint(bool farOutside) {
  if (!KeepsPlot()) return;
  if (ZoneIndex(settings_.Choice.TargetZone).IsGeographic()) {
    session_.Plot.Add(record_.OutLongEastX * DegreesPerRadian,
                      record_.OutLatNorthY * DegreesPerRadian, record_.Name, farOutside);
  } else {
    session_.Plot.Add(record_.OutLongEastX, record_.OutLatNorthY, record_.Name, farOutside);
  }
}

bool ConversionJob::WriteAndReport() {
  if (writer_ && !writer_->WritePoint(targetFile_, record_)) {
    StopWithFileError(TargetFailure(), "Target file error");
    return false;
  }
  if (settings_.Choice.ReportsEnabled) {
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
  if (s.Choice.SourceFormat == SourceFormat::Maptech ||
      s.Choice.SourceFormat == SourceFormat::WayPointsPlus ||
      s.Choice.TargetFormat == TargetFormat::Maptech ||
      s.Choice.TargetFormat == TargetFormat::WayPointsPlus) {
    s.Choice.LatLongNotation = PackedDms;
    s.Choice.LatLongSelectorShown = false;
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
  result_.Message.clear();
  if (summary_.Converted == 0) {
    if (Interactive()) {
      ui_.ShowMessage({"Finished", NoPointsText(summary_.Kept), MessageIcon::Information});
    } else if (summary_.Read > 0) {
      // A batch run whose points were all refused failed, so that a script can
      // tell it from a good run; one without any point ends quietly.
      result_.Message = NoPointsText(summary_.Kept);
    }
  } else if (s.Choice.ReportsEnabled) {
    if (Interactive()) {
      if (s.Choice.SourceFormat != SourceFormat::Keyboard) ui_.ShowOutputWindow();
      ui_.DiscardOutputWindow();
    }
  } else if (Interactive()) {
    ui_.ShowMessage({"Finished", "Output File Written", MessageIcon::Information});
  }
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
  const bool targetMade = settings_.Choice.TargetFormat != TargetFormat::ScreenOnly;
  const bool keepTarget = noPoints && targetMade && IsExistingFile(settings_.Choice.TargetFile);
  const bool keepReport = noPoints && report_ && IsExistingFile(settings_.Choice.ReportFile);
  if (keepTarget) targetFile_.Discard();
  if (keepTarget && gisTarget_) gisTarget_->Discard();
  if (keepReport) report_->Discard();
  // The .prj describes converted points: a job without any writes none.
  if (noPoints) prjFile_.reset();
  const bool target = (gisTarget_ ? gisTarget_->Finish() : targetFile_.Finish()) &&
                      (!prjFile_ || prjFile_->Finish());
  const bool report = !report_ || report_->Finish();
  if (target && report && !EndPrintJob()) return false;
  const auto placeTarget = [&] {
    return (gisTarget_ ? gisTarget_->Place() : targetFile_.Place()) &&
           (!prjFile_ || prjFile_->Place());
  };
  if (target && report && placeTarget() && (!report_ || report_->Place())) {
    filesOpen_ = false;
    if (printer_ && !printer_->Place()) {
      StopWithFileError(printer_->Failure(), "Printed report error");
      return false;
    }
    if (targetMade) {
      (keepTarget ? summary_.Kept : summary_.Written)
          .push_back(FileName(settings_.Choice.TargetFile));
    }
    if (prjFile_) summary_.Written.push_back(FileName(PrjBesidePath(settings_.Choice.TargetFile)));
    prjFile_.reset();
    if (report_) {
      (keepReport ? summary_.Kept : summary_.Written)
          .push_back(FileName(settings_.Choice.ReportFile));
      if (!keepReport) summary_.ReportWritten = settings_.Choice.ReportFile;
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
  prjFile_.reset();
  if (gisTarget_) gisTarget_->Discard();
  if (report_) report_->Discard();
  printed_.reset();
  printer_.reset();
  filesOpen_ = false;
}

// A file that cannot be opened, created or written ends the job with no
// half-written file put in place.
void ConversionJob::StopWithFileError(std::string text, const std::string& title) {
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
  if (gisTarget_) return gisTarget_->Failure();
  if (targetFile_.Ok() && prjFile_) return prjFile_->Failure();
  return targetFile_.Failure();
}

// The GIS formats live in a plugin that only their jobs load.
GisPlugin* ConversionJob::GisFormats() {
  std::string failure;
  GisPlugin* plugin = LoadGisPlugin(settings_.Facts.AppFolder, failure);
  if (plugin == nullptr) StopWithFileError(failure, "GIS formats error");
  return plugin;
}

bool ConversionJob::OpenGisSource(GisFormat format) {
  GisPlugin* plugin = GisFormats();
  if (plugin == nullptr) return false;
  reader_ = plugin->CreateSource({format, settings_.Choice.SourceFile, settings_.Choice.LayerName,
                                  source_, settings_.Choice.SourceUnits == UnitOption::Feet});
  return true;
}

bool ConversionJob::CreateGisTarget(GisFormat format) {
  GisPlugin* plugin = GisFormats();
  if (plugin == nullptr) return false;
  std::string failure;
  std::unique_ptr<GisPointTarget> target = plugin->CreateTarget(
      {format, settings_.Choice.TargetFile, target_,
       settings_.Choice.TargetUnits == UnitOption::Feet, settings_.Choice.LayerName},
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
  context.Accuracy = s.Choice.Accuracy;
  context.InputNotation = s.Choice.LatLongSelectorShown ? s.Choice.LatLongNotation : 0;
  context.SourceType = source_.Type;
  context.TargetType = target_.Type;
  context.SourceUnitsTag = s.Labels.SourceUnitsTag;
  context.TargetUnitsTag = s.Labels.TargetUnitsTag;
  context.SourceDatumLabel = s.Labels.SourceDatumLabel;
  context.TargetDatumLabel = s.Labels.TargetDatumLabel;
  context.RunDate = s.Facts.RunDate;
  context.RunTime = s.Facts.RunTime;
  context.SourceFile = s.Choice.SourceFile;
  context.TargetFile = s.Choice.TargetFile;
  context.SourceZoneRow = s.Choice.SourceZone;
  context.TargetZoneName = target_.Name;
  context.WaypointNameSource = s.Dialogs.WaypointNameSource;
  context.DefaultWaypointElevation = s.Labels.DefaultWaypointElevation;
  context.TargetRow = s.Choice.TargetZone;
  context.DelormeSym = s.Dialogs.DelormeSym;
  context.DelormeSize = s.Dialogs.DelormeSize;
  context.DelormeColor = s.Dialogs.DelormeColor;
  context.EightyColumn = &eightyColumnStyle_;
  context.NextDefaultNumber = [&next = settings_.Dialogs.NextPointNumber,
                               increment = settings_.Dialogs.PointNumberIncrement] {
    return TakeDefaultNumber(next, increment);
  };
  return context;
}

ReportContext ConversionJob::MakeReportContext() const {
  const ConversionSettings& s = settings_;
  ReportContext context;
  context.Accuracy = s.Choice.Accuracy;
  context.SourceRow = s.Choice.SourceZone;
  context.TargetRow = s.Choice.TargetZone;
  context.SourceZoneName = source_.Name;
  context.TargetZoneName = target_.Name;
  context.SourceUnitsTag = s.Labels.SourceUnitsTag;
  context.SourceUnitsLabel = s.Labels.SourceUnitsLabel;
  context.TargetUnitsTag = s.Labels.TargetUnitsTag;
  context.TargetUnitsLabel = s.Labels.TargetUnitsLabel;
  context.SourceDatumLabel = s.Labels.SourceDatumLabel;
  context.TargetDatumLabel = s.Labels.TargetDatumLabel;
  if (s.Choice.SourceFormat != SourceFormat::Keyboard) context.SourceFile = s.Choice.SourceFile;
  if (s.Choice.TargetFormat != TargetFormat::ScreenOnly) context.TargetFile = s.Choice.TargetFile;
  context.Description = s.Choice.ReportTitle;
  context.Version = session_.Version;
  context.ConversionDate = s.Facts.RunDate;
  context.PrintDate = PrintedDateText(s.Facts.RunDate, s.Facts.RunTime);
  return context;
}

}  // namespace ostrel
