/*
 * Turns a Blue Book file into a formatted view file (.vue) and three loader files: updates (.man),
 * elevations (.ele), and positions (.86 for the NAD83 table, .96 for HARN when the adjustment is
 * 1996). Run checks the target format, the adjustment and the file names. It pre-reads the project
 * year, asks for the batch information and creates the files. RecordLoop then reads station after
 * station, and WriteStation finds each station's county and projects its state plane and county
 * coordinates. WriteRecord writes one line per section. Elevation and position view lines go to
 * two work files, which Finish appends to the view file so that its three sections follow one
 * another. A cancel or any failure discards every file.
 */
#include "batch/geodetics_dump.h"

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "batch/county_search.h"
#include "batch/job_refusal.h"
#include "batch/loader_file.h"
#include "batch/station_projector.h"
#include "batch/zone_split.h"
#include "formats/blue_book_reader.h"
#include "formats/default_numbering.h"
#include "formats/fixed_columns.h"
#include "formats/line_reader.h"
#include "formats/line_writer.h"
#include "session/batch_mode_switch.h"
#include "session/kept_files.h"
#include "session/same_file.h"
#include "text/letter_case.h"
#include "text/number_pattern.h"
#include "text/number_text.h"

namespace ostrel {

namespace {

constexpr std::string_view HeightPattern = "#.000";
constexpr int CoordinateAccuracy = 0;
// Project id and entered-by texts are cut to this many characters.
constexpr std::size_t ReferenceLength = 8;  // MODIFIED_BY, ..._REFERENCE

// One load file: its extension, table and columns, and the view file's
// heading of its section with the columns of the heading's commas.
struct LoadLayout {
  std::string_view Extension;
  std::string_view Table;
  std::string_view Columns;
  std::string_view ViewHeading;
  // One column per comma, so a line has one more value than there are commas.
  std::span<const std::size_t> ViewCommas;
};

// UpdateCommas has 9 commas for 10 values, ElevationCommas 6 for 7, and PositionCommas 10 for the
// 11 HARN values.
constexpr std::array<std::size_t, 9> UpdateCommas = {31, 49, 66, 79, 93, 97, 105, 113, 125};
constexpr std::array<std::size_t, 6> ElevationCommas = {31, 49, 62, 77, 89, 99};
constexpr std::array<std::size_t, 10> PositionCommas = {31,  49,  64,  80,  93,
                                                        106, 121, 136, 147, 163};

constexpr LoadLayout Updates{
    ".man", "GEOD.UPDATES",
    "STATION_NAME,COUNTY_NAME,SPEC_COUNTY_ZONE,REF_LATITUDE,REF_LONGITUDE,GPS,VL_ZONE,GEOID,"
    "MODIFIED_BY,MODIFIED_DATE",
    "STATION_NAME                  ,COUNTY_NAME      ,SPEC_COUNTY_ZONE,REF_LATITUDE,REF_LONGITUDE,"
    "GPS,VL_ZONE,GEOID  ,MODIFIED_BY,MODIFIED_DATE",
    UpdateCommas};
constexpr LoadLayout Elevations{
    ".ele", "GEOD.ELEVATIONS_GEOD",
    "ELEV_STATION_NAME,ELEV_COUNTY_NAME,ELEV_NAVD_88,ELEV_ELLIPSOID,ELEV_METHOD,ELEV_YEAR,"
    "ELEV_REFERENCE",
    "ELEV_STATION_NAME             ,ELEV_COUNTY_NAME ,ELEV_NAVD_88,ELEV_ELLIPSOID,ELEV_METHOD,"
    "ELEV_YEAR,ELEV_REFERENCE",
    ElevationCommas};
constexpr LoadLayout Nad83Positions{
    ".86", "GEOD.NAD83_GEOD",
    "NAD83_STATION_NAME,NAD83_COUNTY_NAME,NAD83_LATITUDE,NAD83_LONGITUDE,NAD83_XCOORD,"
    "NAD83_YCOORD,NAD83_COUNTY_X,NAD83_COUNTY_Y,NAD83_YEAR,NAD83_REFERENCE",
    "NAD83_STATION_NAME            ,NAD83_COUNTY_NAME,NAD83_LATITUDE,NAD83_LONGITUDE,NAD83_XCOORD,"
    "NAD83_YCOORD,NAD83_COUNTY_X,NAD83_COUNTY_Y,NAD83_YEAR,NAD83_REFERENCE",
    std::span<const std::size_t>(PositionCommas).first(9)};
constexpr LoadLayout HarnPositions{
    ".96", "GEOD.HARN_NAD83_GEOD",
    "HARN_STATION_NAME,HARN_COUNTY_NAME,HARN_LATITUDE,HARN_LONGITUDE,HARN_XCOORD,HARN_YCOORD,"
    "HARN_COUNTY_X,HARN_COUNTY_Y,HARN_YEAR,HARN_REFERENCE,HARN_ORDER",
    "HARN_STATION_NAME             ,HARN_COUNTY_NAME ,HARN_LATITUDE ,HARN_LONGITUDE ,HARN_XCOORD ,"
    "HARN_YCOORD ,HARN_COUNTY_X ,HARN_COUNTY_Y ,HARN_YEAR ,HARN_REFERENCE ,HARN_ORDER",
    PositionCommas};

// These work files hold the elevation and position view sections until Finish merges them.
constexpr std::string_view ViewWorkExtension = ".~~v";
constexpr std::string_view PositionWorkExtension = ".~~w";

std::string GeoidCode(GeoidChoice geoidModel) {
  if (geoidModel == GeoidChoice::Geoid99) return "E99";
  if (geoidModel == GeoidChoice::OlderGeoid) return "E";
  // Any other model gets a single blank as its ELEV_METHOD code.
  return " ";
}

std::string_view StatePlaneWord(char statePlaneZone) {
  if (statePlaneZone == 'N') return "NORTH";
  if (statePlaneZone == 'C') return "CENTRAL";
  // Any letter other than N or C gives SOUTH, matching CountyZoneRows::StatePlaneRow.
  return "SOUTH";
}

// The target file without its extension; only the file name's own last "."
// counts, so a dotted folder name is never cut.
std::string BaseName(const std::string& targetFile) {
  // "out.d/data.txt" becomes "out.d/data", while "out.d/data" stays as it is.
  std::filesystem::path base(targetFile);
  if (base.has_extension()) base.replace_extension();
  return base.string();
}

// A number with one leading blank, as the summary writes its counts.
std::string Count(long count) {
  // 12 gives " 12", so the message texts can put the count directly after a word.
  std::string text(1, ' ');
  text += std::to_string(count);
  return text;
}

// A view line: the first value at column 1, every further value directly
// after its comma, the comma at the column of the heading's comma.
void WriteViewLine(LineWriter& file, std::span<const std::string> values,
                   std::span<const std::size_t> commas) {
  ColumnLine line(file);
  line.At(1, values[0]);
  // Value i goes at commas[i - 1] with its comma in front. In an update line, for example,
  // ",COUNTY" starts at column 31.
  for (std::size_t i = 1; i < values.size(); ++i) line.At(commas[i - 1], "," + values[i]);
  line.End();
}

class DatabaseDump {
 public:
  // harn_ is set only for the 1996 adjustment, and the projector gets the target unit in feet or
  // not.
  explicit DatabaseDump(Session& session)
      : session_(session),
        settings_(session.Settings),
        info_(session.Settings.Dialogs.BatchInfo),
        harn_(session.Settings.Choice.Adjustment == NadAdjustment::Y1996),
        projector_(session, session.Settings.Labels.TargetUnitsLabel == "(ft)") {}

  JobResult Run();

 private:
  // Whether one of the four files the job keeps is the Blue Book file itself.
  bool OverwritesSource() const;
  bool ScanProjectYear();
  bool AskBatchInformation();
  bool CreateFiles();
  std::string FileName(std::string_view extension) const { return base_ + std::string(extension); }
  void RecordLoop();
  // False when the user stopped the job.
  bool WriteStation(const PointRecord& record, const BlueBookExtras& extras);
  bool AskAboutFaultyRecord(const std::string& text, const std::string& title);
  void WriteRecord(const PointRecord& record, const BlueBookExtras& extras, const std::string& name,
                   const std::string& county, std::string_view zoneWord,
                   std::string_view statePlaneWord, const double* coordinates);
  void WriteRecordLines(const LoadLayout& layout, LineWriter& view, LineWriter& load,
                        std::span<const std::string> values);
  void Finish();
  // Ends a job that did not finish: every file it was writing is dropped, so
  // the files it would have replaced stay as they were.
  void DiscardAll();
  // The first write or read failure of the run, with its title; empty when none.
  std::pair<std::string, std::string> FileFailure() const;

  Session& session_;
  ConversionSettings& settings_;
  GeodeticsBatchInfo& info_;
  bool harn_;
  std::string base_;
  std::string geoidCode_;
  LineReader source_;
  // The reader built here is replaced in ScanProjectYear by one that can hand out default point
  // numbers.
  BlueBookReader reader_{FormatContext{}};
  LineWriter view_, updates_, viewWork_, elevations_, positionWork_, positions_;
  bool filesCreated_ = false;
  CountyZoneRows rows_;
  StationProjector projector_;
  long recordsRead_ = 0;
  long recordsWritten_ = 0;
  // Only the first faulty record can ask the user; after an OK, later faults are skipped without a
  // question.
  bool firstError_ = true;
  JobResult result_;
};

JobResult DatabaseDump::Run() {
  if (settings_.Choice.TargetFormat != TargetFormat::GeodeticsDump) {
    RefuseWholeFileJob(session_, result_, "The target format must be Geodetics Database Dump",
                       "Invalid target");
    return result_;
  }
  if (settings_.Choice.Adjustment == NadAdjustment::None) {
    RefuseWholeFileJob(session_, result_,
                       "Specify NAD83(1986) NAD83(1996) or NAD83(2007) adjustment.",
                       "No Adjustment Selected");
    return result_;
  }
  // The target's own extension is dropped, and every file this job writes is named from this base.
  base_ = BaseName(settings_.Choice.TargetFile);
  if (OverwritesSource()) {
    RefuseWholeFileJob(session_, result_, "Source file has same name as target file.",
                       "Conflicting file names");
    return result_;
  }
  if (!ScanProjectYear() || !AskBatchInformation()) return result_;
  geoidCode_ = GeoidCode(info_.GeoidModel);
  session_.ui.SetBusy(true);
  // The loop runs only when every file was created. CreateFiles reports its own failure.
  if (CreateFiles()) RecordLoop();
  session_.ui.SetBusy(false);
  return result_;
}

bool DatabaseDump::OverwritesSource() const {
  const LoadLayout& positions = harn_ ? HarnPositions : Nad83Positions;
  for (std::string_view extension :
       {std::string_view(".vue"), Updates.Extension, Elevations.Extension, positions.Extension}) {
    // Only the four kept files are compared; the work files are not.
    if (SameFile(settings_.Choice.SourceFile, FileName(extension))) return true;
  }
  return false;
}

// The project year stands in an "*A1*" record before the first station; the
// reader then finds the first station again from the top.
bool DatabaseDump::ScanProjectYear() {
  if (!source_.Open(settings_.Choice.SourceFile, LineReader::Passes::Twice)) {
    RefuseWholeFileJob(session_, result_, source_.Failure(), "Source file error");
    return false;
  }
  std::string_view line;
  while (source_.ReadLine(line)) {
    // Columns 7 to 10 hold the record code. The scan stops at the first "*80*", so an "*A1*" after
    // it does not count, and the last "*A1*" before it wins.
    const std::string code = Columns(line, 7, 10);
    if (code == "*80*") break;
    if (code == "*A1*") info_.ProjectYear = Columns(line, 73, 76);
  }
  // The source is closed and opened again, so the reader starts from the top with its own
  // numbering context.
  source_.Close();
  FormatContext context;
  // The lambda holds a reference to the settings, so each call takes the next number and moves the
  // setting on by the increment.
  context.NextDefaultNumber = [&settings = settings_] {
    return TakeDefaultNumber(settings.Dialogs.NextPointNumber,
                             settings.Dialogs.PointNumberIncrement);
  };
  reader_ = BlueBookReader(context);
  if (!source_.Open(settings_.Choice.SourceFile)) {
    RefuseWholeFileJob(session_, result_, source_.Failure(), "Source file error");
    return false;
  }
  if (!reader_.Prescan(source_)) {
    // The source is closed before the refusal, since no files exist yet to discard.
    source_.Close();
    RefuseWholeFileJob(session_, result_, reader_.Failure().Text, reader_.Failure().Title);
    return false;
  }
  return true;
}

// Quiet batch uses what the last accepted dialog of this run left.
bool DatabaseDump::AskBatchInformation() {
  if (settings_.Choice.BatchMode == BatchMode::Quiet) return true;
  // The job leaves batch mode before the dialog is shown.
  LeaveBatchMode(settings_.Choice, session_.ui);
  std::optional<GeodeticsBatchInfo> answer = session_.ui.ShowGeodeticsDumpDialog(info_);
  if (!answer) {
    // A cancelled dialog ends the job without a refusal message.
    source_.Close();
    return false;
  }
  info_ = std::move(*answer);
  return true;
}

bool DatabaseDump::CreateFiles() {
  const LoadLayout& positions = harn_ ? HarnPositions : Nad83Positions;
  const auto title = [&](const LoadLayout& layout) {
    return "****** Formatted Version of " + base_ + std::string(layout.Extension) + " ******";
  };
  filesCreated_ = true;
  // The short-circuit stops at the first create that fails. FileFailure finds that file through
  // Ok(), and DiscardAll drops those already created.
  if (!view_.Create(FileName(".vue")) || !updates_.Create(FileName(Updates.Extension)) ||
      !viewWork_.CreateWorkFile(FileName(ViewWorkExtension)) ||
      !elevations_.Create(FileName(Elevations.Extension)) ||
      !positionWork_.CreateWorkFile(FileName(PositionWorkExtension)) ||
      !positions_.Create(FileName(positions.Extension))) {
    const auto [failure, failureTitle] = FileFailure();
    DiscardAll();
    RefuseWholeFileJob(session_, result_, failure, failureTitle);
    return false;
  }
  view_.WriteLine(title(Updates));
  view_.WriteLine(Updates.ViewHeading);
  WriteLoaderOpening(updates_, Updates.Table, Updates.Columns);
  // Each work section starts with an empty line, which separates it from the section before once
  // merged.
  viewWork_.EndLine();
  viewWork_.WriteLine(title(Elevations));
  viewWork_.WriteLine(Elevations.ViewHeading);
  WriteLoaderOpening(elevations_, Elevations.Table, Elevations.Columns);
  positionWork_.EndLine();
  positionWork_.WriteLine(title(positions));
  positionWork_.WriteLine(positions.ViewHeading);
  WriteLoaderOpening(positions_, positions.Table, positions.Columns);
  return true;
}

void DatabaseDump::RecordLoop() {
  PointRecord record;
  for (;;) {
    if (session_.CancelRequested) {
      DiscardAll();
      return;
    }
    // The count goes up before the read, so the messages can name the record being read. A NoPoint
    // read takes it back, because nothing was read.
    ++recordsRead_;
    record.Reset();
    const ReadStatus status = reader_.ReadPoint(source_, record);
    // A source file failure beats the reader's own message; a Failed status with a clean source
    // uses the reader's message.
    if (status == ReadStatus::Failed || !source_.Failure().empty()) {
      const Message failure =
          source_.Failure().empty()
              ? reader_.Failure()
              : Message{"Source file error", source_.Failure(), MessageIcon::Warning};
      DiscardAll();
      // The pointer is reset before the refusal message is shown.
      session_.ui.SetBusy(false);
      RefuseWholeFileJob(session_, result_, failure.Text, failure.Title);
      return;
    }
    if (status == ReadStatus::NoPoint) {
      --recordsRead_;
      break;
    }
    if (!WriteStation(record, reader_.Extras())) {
      DiscardAll();
      return;
    }
    // A LastPoint record is written first; only then does the loop end.
    if (status == ReadStatus::LastPoint) break;
  }
  Finish();
}

bool DatabaseDump::AskAboutFaultyRecord(const std::string& text, const std::string& title) {
  // Batch mode is left even when no question follows.
  LeaveBatchMode(settings_.Choice, session_.ui);
  // A later fault, or any fault outside interactive mode, is skipped without asking.
  if (!firstError_ || settings_.Choice.BatchMode != BatchMode::Interactive) return true;
  const MessageAnswer answer =
      session_.ui.ShowMessage({title, text, MessageIcon::Warning}, MessageButtons::OkCancel);
  if (answer != MessageAnswer::Ok) return false;
  firstError_ = false;
  return true;
}

bool DatabaseDump::WriteStation(const PointRecord& record, const BlueBookExtras& extras) {
  const std::string name(TrimBlanks(record.Name));
  std::string county = extras.County;
  bool northShore = extras.Oblique;
  // With no county in the record, both the default county and its north shore flag are used
  // together.
  if (county.empty()) {
    county = info_.DefaultCounty;
    northShore = info_.DefaultNorthShore;
  }
  const std::string skipped =
      "\n\nSelect OK to continue processing the rest of the file.\n"
      "This and any other incorrect records will be skipped.\n\n";
  if (county.empty()) {
    if (!AskAboutFaultyRecord("No county name was found in *80* record number" +
                                  Count(recordsRead_) +
                                  ",\nand no default county name was specified." + skipped +
                                  "Select CANCEL to stop this batch job immediately.",
                              "Missing County Name"))
      return false;
    // Marker lines do not count as written, so the summary counts them as skipped.
    const std::array<std::string, 2> line = {name, "**** No County Name Specified ****"};
    WriteViewLine(view_, line, Updates.ViewCommas);
    return true;
  }
  if (county == OutOfStateCounty) {
    // An out-of-state station is written with no zone word and no coordinates.
    WriteRecord(record, extras, name, UpperCase(county), {}, {}, nullptr);
    return true;
  }
  std::string countyText = UpperCase(county);
  const ZoneWordChoice choice = ChooseZoneWord(county, northShore, record.InLatNorthY);
  // ChooseZoneWord may replace the upper-case county with its own output name.
  if (!choice.OutputName.empty()) countyText = choice.OutputName;
  const int row = rows_.FindByCountyName(choice.ZoneWord, county);
  double coordinates[4] = {};
  // The state plane projection fills coordinates[1] and [0] (northing, easting), and the county
  // projection fills [3] and [2]. This gives the order easting, northing, easting, northing that
  // WriteRecord expects. If the row is -1, nothing is projected.
  const bool projected =
      row >= 0 &&
      projector_.Project(rows_.StatePlaneRow(rows_.Zone(row).StatePlaneZone), record.InLatNorthY,
                         record.InLongEastX, coordinates[1], coordinates[0]) &&
      projector_.Project(row, record.InLatNorthY, record.InLongEastX, coordinates[3],
                         coordinates[2]);
  if (row < 0) {
    if (!AskAboutFaultyRecord("An incorrect county name was found in *80* record" +
                                  Count(recordsRead_) +
                                  ".\nIt may be located outside of Velmora or misspelled." +
                                  skipped + "Select CANCEL to stop this batch process immediately.",
                              "Incorrect County Name"))
      return false;
    const std::array<std::string, 3> line = {name, countyText, "**** County Not Found ****"};
    WriteViewLine(view_, line, Updates.ViewCommas);
    return true;
  }
  if (!projected) {
    // A position so far from the county that its zones cannot take it.
    const std::array<std::string, 3> line = {name, countyText,
                                             "**** Position Not Convertible ****"};
    WriteViewLine(view_, line, Updates.ViewCommas);
    return true;
  }
  WriteRecord(record, extras, name, countyText, choice.ZoneWord,
              StatePlaneWord(rows_.Zone(row).StatePlaneZone), coordinates);
  return true;
}

// Coordinates: state plane easting and northing, county easting and
// northing, in the target units; none out of state.
void DatabaseDump::WriteRecord(const PointRecord& record, const BlueBookExtras& extras,
                               const std::string& name, const std::string& county,
                               std::string_view zoneWord, std::string_view statePlaneWord,
                               const double* coordinates) {
  ++recordsWritten_;
  // The reference is the project id cut to eight characters, used by both the elevation and the
  // position tables.
  const std::string reference = info_.ProjectId.substr(0, ReferenceLength);
  // GPS is always "C", VL_ZONE gets the state plane word, and GEOID gets the geoid height with
  // three decimals.
  const std::vector<std::string> update = {name,
                                           county,
                                           std::string(zoneWord),
                                           extras.LatRounded,
                                           extras.LonRounded,
                                           "C",
                                           std::string(statePlaneWord),
                                           FormatPattern(record.GeoidHeight, HeightPattern),
                                           info_.EnteredBy.substr(0, ReferenceLength),
                                           info_.EnteredDate};
  WriteRecordLines(Updates, view_, updates_, update);

  const std::vector<std::string> elevation = {
      name,
      county,
      extras.G88 ? std::string(TrimBlanks(extras.ElevText)) : std::string(),
      FormatPattern(record.EllipsoidHeight, HeightPattern),
      geoidCode_,
      info_.ProjectYear,
      reference};
  WriteRecordLines(Elevations, viewWork_, elevations_, elevation);

  const LoadLayout& layout = harn_ ? HarnPositions : Nad83Positions;
  std::vector<std::string> position = {
      name, county, extras.LatText,
      extras.LonText.empty() ? std::string() : extras.LonText.substr(1)};
  LoaderRecord load;
  for (const std::string& value : position) load.Add(value);
  if (coordinates != nullptr) {
    for (int i = 0; i < 4; ++i) {
      position.push_back(FormatToAccuracy(coordinates[i], CoordinateAccuracy));
      load.Add(position.back());
    }
  } else {
    // Out of state, the load record still gets four empty coordinate fields, so its column count
    // stays the same.
    for (int i = 0; i < 4; ++i) load.Add({});
  }
  load.Add(info_.ProjectYear);
  load.Add(reference);
  if (harn_) load.Add("C");
  load.WriteTo(positions_);

  std::vector<std::size_t> commas(layout.ViewCommas.begin(), layout.ViewCommas.end());
  if (coordinates == nullptr) {
    // The four empty coordinates follow the comma after the longitude directly.
    position.push_back(",,,," + info_.ProjectYear);
    // Commas 4 to 7 are removed, and the value at comma 3 becomes ",,,,," plus the year. For NAD83
    // the commas {31,49,64,80,93,106,121,136,147} become {31,49,64,80,147}, so the reference still
    // lands at 147.
    commas.erase(commas.begin() + 4, commas.begin() + 8);
  } else {
    position.push_back(info_.ProjectYear);
  }
  position.push_back(reference);
  if (harn_) position.push_back("C");
  WriteViewLine(positionWork_, position, commas);
}

// The same values go to the view section and to the loader file.
void DatabaseDump::WriteRecordLines(const LoadLayout& layout, LineWriter& view, LineWriter& load,
                                    std::span<const std::string> values) {
  WriteViewLine(view, values, layout.ViewCommas);
  LoaderRecord record;
  for (const std::string& value : values) record.Add(value);
  record.WriteTo(load);
}

// The work files are read back into the view file and removed; the four
// files the user keeps are put in place together, and only when every one of
// them was written whole.
void DatabaseDump::Finish() {
  std::string mergeFailure;
  // Each work file is finished and read back into the view, the elevations before the positions.
  // The first failure stops the merge, and both work files are removed either way.
  for (LineWriter* work : {&viewWork_, &positionWork_}) {
    if (!work->Finish()) {
      mergeFailure = work->Failure();
      break;
    }
    LineReader reader;
    std::string_view line;
    if (!reader.Open(work->WorkPath())) {
      mergeFailure = reader.Failure();
      break;
    }
    while (reader.ReadLine(line)) view_.WriteLine(line);
    if (!reader.Failure().empty()) mergeFailure = reader.Failure();
  }
  viewWork_.Discard();
  positionWork_.Discard();
  source_.Close();
  const LoadLayout& positions = harn_ ? HarnPositions : Nad83Positions;
  const std::array<std::pair<LineWriter*, std::string>, 4> kept = {
      {{&view_, FileName(".vue")},
       {&updates_, FileName(Updates.Extension)},
       {&elevations_, FileName(Elevations.Extension)},
       {&positions_, FileName(positions.Extension)}}};
  bool written = mergeFailure.empty();
  // Every kept file is finished, even after an earlier failure, because Finish stands before the
  // &&.
  for (const auto& [file, path] : kept) written = file->Finish() && written;
  // A job that converted no record leaves every existing file as it was.
  std::vector<std::string> left;
  for (const auto& [file, path] : kept) {
    // Only files that already exist are left alone; a kept file with no earlier file is still
    // made, holding its headings only.
    if (written && recordsWritten_ == 0 && IsExistingFile(path)) {
      file->Discard();
      left.push_back(ostrel::FileName(path));
    }
  }
  // The files are placed in order, and placing stops at the first failure.
  for (const auto& [file, path] : kept) written = written && file->Place();
  if (!written) DiscardAll();
  session_.ui.SetBusy(false);
  auto [failure, failureTitle] = FileFailure();
  // A writer failure is reported before a merge failure.
  if (failure.empty() && !mergeFailure.empty()) {
    failure = mergeFailure;
    failureTitle = "Target file error";
  }
  if (!failure.empty()) {
    RefuseWholeFileJob(session_, result_, failure, failureTitle);
    return;
  }
  // Reading 10 and writing 8, for example, gives "Skipped 2 incorrect records of 10 records
  // total."
  const long skipped = recordsRead_ - recordsWritten_;
  const std::string summary =
      skipped > 0 ? "Skipped" + Count(skipped) + " incorrect record" + (skipped == 1 ? "" : "s") +
                        " of" + Count(recordsRead_) +
                        " records total.\nSee the MAN section of the VUE file for details."
                  : "Processed" + Count(recordsRead_) + " records.";
  session_.ui.ShowMessage(
      {"Finished", left.empty() ? summary : NoPointsText(left), MessageIcon::Information});
}

std::pair<std::string, std::string> DatabaseDump::FileFailure() const {
  for (const LineWriter* file :
       {&view_, &updates_, &viewWork_, &elevations_, &positionWork_, &positions_}) {
    // The files are checked in creation order, so the first failing one is reported.
    if (!file->Ok()) return {file->Failure(), "Target file error"};
  }
  return {};
}

void DatabaseDump::DiscardAll() {
  // The source is closed too, so a stopped job holds no file open.
  source_.Close();
  for (LineWriter* file :
       {&view_, &updates_, &viewWork_, &elevations_, &positionWork_, &positions_}) {
    file->Discard();
  }
}

}  // namespace

JobResult RunGeodeticsDump(Session& session) { return DatabaseDump(session).Run(); }

}  // namespace ostrel
