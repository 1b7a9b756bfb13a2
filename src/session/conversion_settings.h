#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "engine/list_rows.h"
#include "formats/format_choice.h"

namespace ostrel {

// Which option of a side's unit group is set.
enum class UnitOption : std::uint8_t { None, Meters, Feet };

// The NAD83 adjustment shown on reports; it has no effect on computations.
enum class NadAdjustment : std::int16_t { None = 0, Y1986 = 1986, Y1996 = 1996, Y2007 = 2007 };

// 0 interactive; 1 batch (-B): an error turns the program interactive;
// 2 quiet batch (-Q): an error ends the program after one message box.
enum class BatchMode : std::int16_t { Interactive = 0, Batch = 1, Quiet = 2 };

// The geoid models of the dump's list, in its order.
enum class GeoidChoice : std::uint8_t { Geoid99 = 0, OlderGeoid = 1, NoGeoid = 2 };

// What the Geodetics database dump asks for before it writes, offered again
// by the next run.
struct GeodeticsBatchInfo {
  std::string ProjectId;
  std::string ProjectYear;
  GeoidChoice GeoidModel = GeoidChoice::Geoid99;
  std::string EnteredBy;
  std::string EnteredDate;  // "mm/dd/yyyy"
  std::string DefaultCounty;
  bool DefaultNorthShore = false;
};

// What the user chose, in the main window or on the command line, for the
// next job. The member initialisers are the start-up values; rows are
// numbered from 0 and -1 means no row.
struct JobChoice {
  std::int16_t SourceZone = -1;
  std::int16_t TargetZone = -1;
  ostrel::SourceFormat SourceFormat = ostrel::SourceFormat::None;
  ostrel::TargetFormat TargetFormat = ostrel::TargetFormat::None;
  std::string SourceFile;
  std::string TargetFile;
  UnitOption SourceUnits = UnitOption::None;  // optInMeters / optInFeet
  UnitOption TargetUnits = UnitOption::None;  // optOutMeters / optOutFeet
  std::int16_t Accuracy = 0;                  // 0..5: .001 .. 100 units
  std::int16_t LatLongNotation = 0;           // 0..4, row of lstLLFormat
  bool LatLongSelectorShown = false;
  bool ReportsEnabled = false;  // "Disable Reports" clear
  std::string ReportFile;       // set by the load step
  std::string ReportTitle;
  bool PrintReport = false;     // chkPrint
  std::string PrintFile;        // -P: a batch run prints to this PDF file
  std::string LayerName;        // -L: the layer a GIS source is read from
  bool WritePrjBeside = false;  // a file target gets the target system's .prj
  int Threads = 0;              // -J: cores a file job uses; 0 for all
  // Sources from this size on are converted on several cores. Measured on
  // two cores: a 4 MiB source takes as long on both as on one, an 8 MiB one
  // a tenth less, and the gain grows with the size.
  std::uint64_t ParallelFromBytes = std::uint64_t{8} << 20;
  NadAdjustment Adjustment = NadAdjustment::None;
  ostrel::BatchMode BatchMode = ostrel::BatchMode::Interactive;
  bool SourceNameGiven = false;
  bool TargetNameGiven = false;
};

// What a job derives from the choice at its start (DeriveJobLabels).
struct JobLabels {
  std::string SourceUnitsTag;    // "(m)", "(f)" or "L-L"
  std::string SourceUnitsLabel;  // "(m)" or "(ft)"
  std::string TargetUnitsTag;
  std::string TargetUnitsLabel;
  std::string DefaultWaypointElevation;  // "300" or "1000"
  std::string SourceDatumLabel;          // "NAD27", "NAD83", "NAD83(1986)", ...
  std::string TargetDatumLabel;
};

// What the dialogs remember from one job to the next within a run.
struct DialogMemory {
  std::int32_t NextPointNumber = 1;
  std::int32_t PointNumberIncrement = 1;
  std::int16_t DelormeSym = 4;
  std::int16_t DelormeIdx = 4;
  std::int16_t DelormeSize = 1;
  std::int16_t DelormeColor = 1;
  std::string WaypointNameSource = "PN";  // "PN", "PD" or "ST"
  char UtilityMode = 'M';                 // 'I', 'O' or 'M': how the delimited utility was opened
  std::string InitialFolder;              // where the file dialogs open
  GeodeticsBatchInfo BatchInfo;
};

// The run's own facts: where the program keeps its files and when it started.
struct RunFacts {
  std::string AppFolder;
  std::string FilesFolder;  // where "Ostrel.cdf" is kept, when not AppFolder
  std::string RunDate;      // "mm/dd/yyyy" of the program start
  std::string RunTime;      // "hh:mm:00" of the program start
};

// Everything the jobs and windows of one run read and write, by concern; one
// instance for the whole run.
struct ConversionSettings {
  JobChoice Choice;
  JobLabels Labels;
  DialogMemory Dialogs;
  RunFacts Facts;
};

// "NAD27" for a NAD27 row, else "NAD83" with the adjustment year in
// parentheses when one is chosen.
std::string DatumLabel(int row, NadAdjustment adjustment);

// The tag and label of one side's unit option ("(m)" and "(m)", or "(f)" and
// "(ft)"); with no option set the side keeps its previous texts.
void SetUnitTags(UnitOption option, std::string& tag, std::string& label);

// What a job derives at its start: the unit tags (with "L-L" for a latitude
// and longitude row), the unit labels, DefaultWaypointElevation and both datum
// labels.
void DeriveJobLabels(const JobChoice& choice, JobLabels& labels);

// The run date "mm/dd/yyyy" and time "hh:mm:00" of the program start, which
// also become the dump's EnteredDate.
void StampStartTime(ConversionSettings& settings, const std::tm& now);

}  // namespace ostrel
