/*
 * Keeps the main window's state and the rules that tie its selections together. Choices are
 * written into the shared ConversionSettings, and the user is asked through the Ui port. A
 * selection changes a setting only when the row or value really changes, and then runs its rule.
 * Zone rules set the unit captions, the notation selector and adjustment visibility; format rules
 * fill or ask for the file box and may force the zones and the paired format. Every rule path ends
 * in ConsistencyRule, which syncs the adjustment options and recomputes whether Convert is
 * enabled. The file boxes and notation row stay here until ReadJobSettings copies them out, and
 * choices are noted between runs only after Remember has given a store.
 */
#include "app/main_window_model.h"

#include <filesystem>
#include <utility>

#include "app/file_filters.h"
#include "app/file_queries.h"
#include "app/gis_format_rows.h"
#include "engine/projection_list.h"
#include "engine/zone_index.h"
#include "text/number_text.h"

namespace ostrel {

namespace {

// These captions fill an empty file box, and NamesFile treats them as naming no file.
constexpr const char* SourcePlaceholder = "Source File Name";
constexpr const char* TargetPlaceholder = "Target File Name";

// The adjustment groups apply to the rows on NAD83, decided by the zone's
// datum as the reports label it (the NAD83 UTM 14 and 16 rows after the NAD27
// block included), and to no selection; not to "Determined by Batch File".
bool ShowsAdjustment(int row) { return ZoneIndex(row).Datum() == 83 && row != BatchFileRow; }

// Accepts -1 (no selection) up to rowCount - 1, and returns false for the row already held, so
// callers run their rule only on a real change; for example, row 5 when 5 is current returns
// false.
bool TakeRow(int row, int rowCount, std::int16_t& current) {
  if (row < -1 || row >= rowCount || row == current) return false;
  current = static_cast<std::int16_t>(row);
  return true;
}

bool EndsWithSeparator(const std::string& folder) {
  // Either slash counts, so a folder that already ends in '/' gets no second separator.
  return !folder.empty() &&
         (folder.back() == '/' || folder.back() == std::filesystem::path::preferred_separator);
}

}  // namespace

MainWindowModel::MainWindowModel(ConversionSettings& settings, Ui& ui, FormatList& formats)
    : settings_(settings), ui_(ui) {
  // The load step runs at construction, so the report file and layouts are set before any
  // selection.
  LoadStep(formats);
}

void MainWindowModel::Remember(RememberedSettings& remembered) {
  remembered_ = &remembered;
  // An empty remembered report file leaves the default from the load step in place.
  if (const auto& file = remembered.ReportFile(); file && !file->empty()) {
    settings_.Choice.ReportFile = *file;
    printFileText_ = *file;
  }
  if (const auto& title = remembered.ReportTitle()) settings_.Choice.ReportTitle = *title;
  settings_.Choice.WritePrjBeside = remembered.PrjBeside();
}

void MainWindowModel::SetWritePrjBeside(bool ticked) {
  settings_.Choice.WritePrjBeside = ticked;
  // The tick is noted only once Remember has given a store.
  if (remembered_ != nullptr) remembered_->NotePrjBeside(ticked);
}

bool MainWindowModel::WritePrjBesideEnabled() const {
  // Enabled for targets that write a file, except the GIS formats.
  return WritesFile(settings_.Choice.TargetFormat) &&
         !GisTargetFormat(settings_.Choice.TargetFormat);
}

void MainWindowModel::RememberReport() {
  if (remembered_ != nullptr) remembered_->NoteReport(printFileText_, settings_.Choice.ReportTitle);
}

// A file dialog starts at the name in its box, else at the folder of the
// command line, else where the same dialog last chose a file.
std::string MainWindowModel::DialogStart(const std::string& boxText,
                                         std::string_view dialog) const {
  if (!boxText.empty()) return boxText;
  // The command-line folder comes before the remembered one; with no store and no folder the
  // dialog starts from an empty text.
  if (!settings_.Dialogs.InitialFolder.empty() || remembered_ == nullptr)
    return settings_.Dialogs.InitialFolder;
  return remembered_->LastFolder(dialog);
}

// The load step names the default report file and loads the layouts; the
// rules of format rows 0 leave both file boxes empty and the notation selector
// hidden. Start-up then gives the settings their start-up values: no rows and
// reports disabled.
void MainWindowModel::LoadStep(FormatList& formats) {
  const std::string folder = FilesFolder(settings_.Facts.AppFolder);
  filesFolder_ = folder;
  settings_.Facts.FilesFolder = folder;
  // A report file already in the settings is kept; otherwise the folder, a separator if needed,
  // and "Ostrel.rpt" are joined.
  if (settings_.Choice.ReportFile.empty()) {
    settings_.Choice.ReportFile = folder;
    if (!EndsWithSeparator(folder))
      settings_.Choice.ReportFile += std::filesystem::path::preferred_separator;
    settings_.Choice.ReportFile += "Ostrel.rpt";
  }
  printFileText_ = settings_.Choice.ReportFile;
  // A problem loading the layouts is shown as a message, and the load step ends with no other
  // change.
  if (const auto problem = LoadFormats(folder, formats)) {
    ui_.ShowMessage(*problem);
  }
}

void MainWindowModel::SelectSourceZone(int row) {
  if (TakeRow(row, ProjectionRowCount, settings_.Choice.SourceZone)) SourceZoneRule();
}

void MainWindowModel::SelectTargetZone(int row) {
  if (TakeRow(row, ProjectionRowCount, settings_.Choice.TargetZone)) TargetZoneRule();
}

void MainWindowModel::SelectSourceFormat(int row) {
  // Rows outside -1 to count - 1 are ignored.
  if (row >= -1 && row < SourceFormatCount) SelectSourceFormat(SourceFormatFromRow(row));
}

void MainWindowModel::SelectTargetFormat(int row) {
  if (row >= -1 && row < TargetFormatCount) SelectTargetFormat(TargetFormatFromRow(row));
}

void MainWindowModel::SelectSourceFormat(SourceFormat format) {
  // Selecting the format already held runs no rule, so when a format rule forces its paired format
  // back onto this one, the chain stops here.
  if (format == settings_.Choice.SourceFormat) return;
  settings_.Choice.SourceFormat = format;
  SourceFormatRule();
}

void MainWindowModel::SelectTargetFormat(TargetFormat format) {
  if (format == settings_.Choice.TargetFormat) return;
  settings_.Choice.TargetFormat = format;
  TargetFormatRule();
}

void MainWindowModel::MoveSourceFormat(int row) {
  // While browsing_ is set, a file format gets the placeholder and no dialog, so moving through
  // the list opens none; the flag is cleared afterwards.
  browsing_ = true;
  SelectSourceFormat(row);
  browsing_ = false;
}

void MainWindowModel::MoveTargetFormat(int row) {
  browsing_ = true;
  SelectTargetFormat(row);
  browsing_ = false;
}

// The selected row again: with its file, Browse; still waiting for one
// (reached by the keyboard), the format rule runs anew and opens the dialog,
// whose cancelling leaves no format selected.
void MainWindowModel::ChooseSourceFormat(int row) {
  const SourceFormat format = SourceFormatFromRow(row);
  // Choosing the held file format again browses when its box names a file.
  if (ReadsFile(format) && format == settings_.Choice.SourceFormat) {
    if (NamesFile(true, sourceFileText_, SourcePlaceholder)) return BrowseSourceFile();
    // Clearing the format makes the reselection below a real change, so its rule runs and asks for
    // the file.
    settings_.Choice.SourceFormat = SourceFormat::None;
  }
  SelectSourceFormat(row);
}

void MainWindowModel::ChooseTargetFormat(int row) {
  const TargetFormat format = TargetFormatFromRow(row);
  if (WritesFile(format) && format == settings_.Choice.TargetFormat) {
    if (NamesFile(true, targetFileText_, TargetPlaceholder)) return BrowseTargetFile();
    settings_.Choice.TargetFormat = TargetFormat::None;
  }
  SelectTargetFormat(row);
}

std::optional<std::string> MainWindowModel::AskSourceFile() {
  // The box text seeds the dialog only when it names a file; blanks or the placeholder start from
  // a folder instead.
  const bool named =
      NamesFile(ReadsFile(settings_.Choice.SourceFormat), sourceFileText_, SourcePlaceholder);
  auto chosen = ui_.ShowOpenFileDialog(
      "Source Coordinate Input file", SourceFileFilter(settings_.Choice.SourceFormat),
      DialogStart(named ? sourceFileText_ : std::string(), "source"));
  // Only a chosen file is noted, under the dialog name that DialogStart later looks up.
  if (chosen && remembered_ != nullptr) remembered_->NoteChosenFile("source", *chosen);
  return chosen;
}

std::optional<std::string> MainWindowModel::AskTargetFile() {
  const bool named =
      NamesFile(WritesFile(settings_.Choice.TargetFormat), targetFileText_, TargetPlaceholder);
  auto chosen = ui_.ShowSaveFileDialog(
      "Converted Coordinate Output file", TargetFileFilter(settings_.Choice.TargetFormat),
      DialogStart(named ? targetFileText_ : std::string(), "target"));
  if (chosen && remembered_ != nullptr) remembered_->NoteChosenFile("target", *chosen);
  return chosen;
}

void MainWindowModel::BrowseSourceFile() {
  if (!BrowseSourceEnabled()) return;
  // A cancelled dialog keeps the box as it was; the consistency check runs either way.
  if (const auto chosen = AskSourceFile()) sourceFileText_ = *chosen;
  ConsistencyRule();
}

void MainWindowModel::BrowseTargetFile() {
  if (!BrowseTargetEnabled()) return;
  if (const auto chosen = AskTargetFile()) targetFileText_ = *chosen;
  ConsistencyRule();
}

// A file side names its file when the box holds a name, not its caption.
bool MainWindowModel::NamesFile(bool needsFile, const std::string& text,
                                const char* placeholder) const {
  // A side that needs no file always counts as named; otherwise the box needs non-blank text other
  // than its caption, so "  " or "Source File Name" fail.
  return !needsFile || (!TrimBlanks(text).empty() && text != placeholder);
}

void MainWindowModel::SelectAccuracy(int row) {
  if (row >= 0 && row < AccuracyRowCount)
    settings_.Choice.Accuracy = static_cast<std::int16_t>(row);
}

void MainWindowModel::SelectNotation(int row) {
  // The row is only stored here; ReadJobSettings copies it into the settings.
  if (row >= 0 && row < NotationRowCount) notationRow_ = row;
}

void MainWindowModel::SetNotationSelector(bool shown) {
  notationVisible_ = shown;
  settings_.Choice.LatLongSelectorShown = shown;
}

void MainWindowModel::SourceZoneRule() {
  const int row = settings_.Choice.SourceZone;
  const SourceFormat format = settings_.Choice.SourceFormat;
  // A projected source takes horizontal and vertical units and never shows the notation selector.
  if (!ZoneIndex(row).IsGeographic()) {
    sourceUnitsCaption_ = "Horizontal + Vertical";
    SetNotationSelector(false);
  } else {
    sourceUnitsCaption_ = "Vertical Only";
    // Geographic Maptech and WayPoints+ sources force notation rows 3 and 2 before the selector is
    // shown.
    if (format == SourceFormat::Maptech) SelectNotation(3);
    if (format == SourceFormat::WayPointsPlus) SelectNotation(2);
    SetNotationSelector(format == SourceFormat::Keyboard ||
                        format == SourceFormat::CommaDelimited || format == SourceFormat::Maptech ||
                        format == SourceFormat::WayPointsPlus);
  }
  inAdjVisible_ = ShowsAdjustment(row);
  ConsistencyRule();
}

void MainWindowModel::TargetZoneRule() {
  const int row = settings_.Choice.TargetZone;
  targetUnitsCaption_ = ZoneIndex(row).IsGeographic() ? "Vertical Only" : "Horizontal + Vertical";
  outAdjVisible_ = ShowsAdjustment(row);
  ConsistencyRule();
}

void MainWindowModel::SourceFormatRule() {
  const SourceFormat format = settings_.Choice.SourceFormat;
  // The format rule forces the same notation rows. Here Maptech and WayPoints+ show the selector
  // whatever the zone; keyboard and comma-delimited show it only for a geographic source zone.
  if (format == SourceFormat::Maptech) SelectNotation(3);
  if (format == SourceFormat::WayPointsPlus) SelectNotation(2);
  SetNotationSelector(
      format == SourceFormat::Maptech || format == SourceFormat::WayPointsPlus ||
      (ZoneIndex(settings_.Choice.SourceZone).IsGeographic() &&
       (format == SourceFormat::Keyboard || format == SourceFormat::CommaDelimited)));

  // Before the window is shown, a file name given in the settings fills the box without asking.
  if (!visible_ && !settings_.Choice.SourceFile.empty()) {
    sourceFileText_ = settings_.Choice.SourceFile;
  } else if (ReadsFile(format)) {
    // A dropped name is used once: the flag is cleared and the box is kept, with no dialog.
    if (!sourceFileText_.empty() && settings_.Choice.SourceNameGiven) {
      settings_.Choice.SourceNameGiven = false;
    } else if (browsing_) {
      sourceFileText_ = SourcePlaceholder;
    } else {
      // Cancelling leaves the placeholder and no format, and returns before the forced zones
      // below.
      const auto chosen = AskSourceFile();
      if (!chosen) {
        sourceFileText_ = SourcePlaceholder;
        settings_.Choice.SourceFormat = SourceFormat::None;
        ConsistencyRule();
        return;
      }
      sourceFileText_ = *chosen;
    }
  } else {
    // A format without a file empties the box.
    sourceFileText_.clear();
  }

  // The special and batch formats force both zones and the matching target format. The target rule
  // then selects this source format again, which is already held and returns at once; for example,
  // CPI batch sets both zones to BatchFileRow.
  switch (format) {
    case SourceFormat::GeodeticsSpecial:
      SelectSourceZone(LatLongNad83Row);
      SelectTargetZone(LatLongNad83Row);
      SelectTargetFormat(TargetFormat::GeodeticsSpecial);
      break;
    case SourceFormat::BlueBookBatch:
      SelectSourceZone(LatLongNad83Row);
      SelectTargetZone(LatLongNad83Row);
      SelectTargetFormat(TargetFormat::GeodeticsDump);
      break;
    case SourceFormat::CpiBatch:
      SelectSourceZone(BatchFileRow);
      SelectTargetZone(BatchFileRow);
      SelectTargetFormat(TargetFormat::CpiBatch);
      break;
    case SourceFormat::AcpBatch:
      SelectSourceZone(BatchFileRow);
      SelectTargetZone(BatchFileRow);
      SelectTargetFormat(TargetFormat::AcpBatch);
      break;
    case SourceFormat::Maptech:
    case SourceFormat::WayPointsPlus:
    case SourceFormat::GeoJson:
    case SourceFormat::Kml:
    // These formats force only a NAD83 latitude/longitude source zone.
    case SourceFormat::Gpx: SelectSourceZone(LatLongNad83Row); break;
    default: break;
  }
  ConsistencyRule();
}

void MainWindowModel::TargetFormatRule() {
  const TargetFormat format = settings_.Choice.TargetFormat;
  // The target box follows the same steps as the source rule: settings first, then a dropped name,
  // the browse placeholder, or a dialog.
  if (!visible_ && !settings_.Choice.TargetFile.empty()) {
    targetFileText_ = settings_.Choice.TargetFile;
  } else if (WritesFile(format)) {
    if (!targetFileText_.empty() && settings_.Choice.TargetNameGiven) {
      settings_.Choice.TargetNameGiven = false;
    } else if (browsing_) {
      targetFileText_ = TargetPlaceholder;
    } else {
      const auto chosen = AskTargetFile();
      if (!chosen) {
        targetFileText_ = TargetPlaceholder;
        settings_.Choice.TargetFormat = TargetFormat::None;
        ConsistencyRule();
        return;
      }
      targetFileText_ = *chosen;
    }
  } else {
    targetFileText_.clear();
  }

  // DeLorme and the map and GIS formats force only the target zone; the special and batch formats
  // force both zones and their paired source format.
  switch (format) {
    case TargetFormat::Delorme:
    case TargetFormat::Maptech:
    case TargetFormat::WayPointsPlus:
    case TargetFormat::GeoJson:
    case TargetFormat::Kml:
    case TargetFormat::Gpx: SelectTargetZone(LatLongNad83Row); break;
    case TargetFormat::GeodeticsSpecial:
      SelectSourceZone(LatLongNad83Row);
      SelectTargetZone(LatLongNad83Row);
      SelectSourceFormat(SourceFormat::GeodeticsSpecial);
      break;
    case TargetFormat::GeodeticsDump:
      SelectSourceZone(LatLongNad83Row);
      SelectTargetZone(LatLongNad83Row);
      SelectSourceFormat(SourceFormat::BlueBookBatch);
      break;
    case TargetFormat::CpiBatch:
      SelectSourceZone(BatchFileRow);
      SelectTargetZone(BatchFileRow);
      SelectSourceFormat(SourceFormat::CpiBatch);
      break;
    case TargetFormat::AcpBatch:
      SelectSourceZone(BatchFileRow);
      SelectTargetZone(BatchFileRow);
      SelectSourceFormat(SourceFormat::AcpBatch);
      break;
    default: break;
  }
  ConsistencyRule();
}

void MainWindowModel::SetSourceUnits(UnitOption units) {
  // None and the units already held are ignored; otherwise the tag and label are set from the
  // option before the check.
  if (units == UnitOption::None || units == settings_.Choice.SourceUnits) return;
  settings_.Choice.SourceUnits = units;
  SetUnitTags(units, settings_.Labels.SourceUnitsTag, settings_.Labels.SourceUnitsLabel);
  ConsistencyRule();
}

void MainWindowModel::SetTargetUnits(UnitOption units) {
  if (units == UnitOption::None || units == settings_.Choice.TargetUnits) return;
  settings_.Choice.TargetUnits = units;
  SetUnitTags(units, settings_.Labels.TargetUnitsTag, settings_.Labels.TargetUnitsLabel);
  ConsistencyRule();
}

void MainWindowModel::SetSourceAdjustment(NadAdjustment year) {
  // Both groups share the job's single Adjustment, so a year chosen on one side reaches the other
  // through ConsistencyRule.
  if (year == NadAdjustment::None || year == inAdjOption_) return;
  inAdjOption_ = year;
  AdjustmentRule(year);
}

void MainWindowModel::SetTargetAdjustment(NadAdjustment year) {
  if (year == NadAdjustment::None || year == outAdjOption_) return;
  outAdjOption_ = year;
  AdjustmentRule(year);
}

void MainWindowModel::AdjustmentRule(NadAdjustment year) {
  settings_.Choice.Adjustment = year;
  ConsistencyRule();
}

// Both shown adjustment groups show the chosen year (setting an option runs
// its rule, which settles at once because the year is already chosen), and
// Convert waits for four rows and both unit options.
void MainWindowModel::ConsistencyRule() {
  // Setting the other option runs AdjustmentRule and so this rule again; the chain ends because
  // both options then hold the chosen year and the setters return early.
  if (inAdjVisible_) {
    // A shown group clears its option when no year is chosen; a hidden group keeps its option.
    if (settings_.Choice.Adjustment == NadAdjustment::None) {
      inAdjOption_ = NadAdjustment::None;
    } else {
      SetSourceAdjustment(settings_.Choice.Adjustment);
    }
  }
  if (outAdjVisible_) {
    if (settings_.Choice.Adjustment == NadAdjustment::None) {
      outAdjOption_ = NadAdjustment::None;
    } else {
      SetTargetAdjustment(settings_.Choice.Adjustment);
    }
  }
  // Convert needs both zones chosen (not -1), both formats and unit options set, and each file
  // side naming its file.
  convertEnabled_ =
      settings_.Choice.SourceZone >= 0 && settings_.Choice.TargetZone >= 0 &&
      settings_.Choice.SourceFormat != SourceFormat::None &&
      settings_.Choice.TargetFormat != TargetFormat::None &&
      settings_.Choice.SourceUnits != UnitOption::None &&
      settings_.Choice.TargetUnits != UnitOption::None &&
      NamesFile(ReadsFile(settings_.Choice.SourceFormat), sourceFileText_, SourcePlaceholder) &&
      NamesFile(WritesFile(settings_.Choice.TargetFormat), targetFileText_, TargetPlaceholder);
}

void MainWindowModel::SetPrint(bool ticked) { settings_.Choice.PrintReport = ticked; }

// The box reads "reports disabled", so ticking it clears ReportsEnabled.
void MainWindowModel::SetReportsDisabled(bool ticked) { settings_.Choice.ReportsEnabled = !ticked; }

std::string MainWindowModel::ConvertsIntoText() const {
  std::string item = ProjectionListItem(ProjectionList::Target, settings_.Choice.TargetZone);
  // When the target zone has no list item, the caption is empty.
  if (item.empty()) return {};
  // The item is the name, TABs and the datum: a comma between them.
  const std::size_t tab = item.find('\t');
  if (tab != std::string::npos) {
    const std::size_t rest = item.find_first_not_of('\t', tab);
    // For example, "North State Plane\t\tNAD83" becomes "North State Plane, NAD83"; TABs with
    // nothing after them leave just the name.
    item = item.substr(0, tab) + (rest == std::string::npos ? "" : ", " + item.substr(rest));
  }
  return "Into: " + item;
}

std::string MainWindowModel::PrintTitleCaption() const {
  return settings_.Choice.PrintReport ? "Report File and Print Description"
                                      : "Report File Header Description";
}

void MainWindowModel::SetSourceFileText(std::string text) {
  // Typed text replaces the box and reruns the check, but does not mark the name as given.
  sourceFileText_ = std::move(text);
  ConsistencyRule();
}

void MainWindowModel::SetTargetFileText(std::string text) {
  targetFileText_ = std::move(text);
  ConsistencyRule();
}

void MainWindowModel::SetPrintFileText(std::string text) { printFileText_ = std::move(text); }

void MainWindowModel::SetReportTitle(std::string text) {
  settings_.Choice.ReportTitle = std::move(text);
}

void MainWindowModel::DropSourceFiles(const std::vector<std::string>& paths) {
  // Only the first dropped path is used. The given flag lets the next file-format rule keep it
  // instead of asking.
  if (paths.empty()) return;
  sourceFileText_ = paths.front();
  settings_.Choice.SourceNameGiven = true;
  ConsistencyRule();
}

void MainWindowModel::DropTargetFiles(const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  targetFileText_ = paths.front();
  settings_.Choice.TargetNameGiven = true;
  ConsistencyRule();
}

void MainWindowModel::ChangeReportFile() {
  // A cancelled dialog changes nothing; a chosen file becomes both the setting and the box text,
  // and it is remembered.
  const auto chosen =
      ui_.ShowReportFileDialog("Set Default Report File To", AllFilesFilter, printFileText_);
  if (!chosen) return;
  settings_.Choice.ReportFile = *chosen;
  printFileText_ = *chosen;
  RememberReport();
}

void MainWindowModel::ChangePrinterSettings() { ui_.ShowPrinterDialog(); }

void MainWindowModel::ChangeDefaultPointNumbering() {
  const PointNumbering answer = ui_.ShowDefaultPointNumberingDialog(
      {false, settings_.Dialogs.NextPointNumber, settings_.Dialogs.PointNumberIncrement});
  if (!answer.accepted) return;
  settings_.Dialogs.NextPointNumber = answer.next;
  settings_.Dialogs.PointNumberIncrement = answer.increment;
}

void MainWindowModel::OpenDelimitedFileUtility() {
  // The utility is opened in mode 'M', which is kept in the settings.
  settings_.Dialogs.UtilityMode = 'M';
  ui_.ShowDelimitedFormatUtility(settings_.Dialogs.UtilityMode);
}

void MainWindowModel::ShowAbout() { ui_.ShowAbout(); }

void MainWindowModel::Show() {
  // Showing happens once; after it, the format rules ask for files instead of taking them from the
  // settings.
  if (visible_) return;
  visible_ = true;
  ui_.ShowMainWindow();
}

void MainWindowModel::ReadJobSettings() {
  // Blanks around the file names are trimmed before they go into the settings.
  settings_.Choice.SourceFile = TrimBlanks(sourceFileText_);
  settings_.Choice.TargetFile = TrimBlanks(targetFileText_);
  settings_.Choice.LatLongNotation = static_cast<std::int16_t>(notationRow_);
  // The labels are derived from the updated choice, and then the report box and title are
  // remembered.
  DeriveJobLabels(settings_.Choice, settings_.Labels);
  RememberReport();
}

std::string MainWindowModel::NextPointNumberText() const {
  return std::to_string(settings_.Dialogs.NextPointNumber);
}

std::string MainWindowModel::IncrementText() const {
  return std::to_string(settings_.Dialogs.PointNumberIncrement);
}

}  // namespace ostrel
