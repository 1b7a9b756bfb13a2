#pragma once

#include <string>

namespace ostrel {

// The program's version as the report headings print it.
struct ProgramVersion {
  int Major = 0;
  int Minor = 0;
  int Revision = 0;
};

// What the three reports need to know of the running job. The job fills it
// once at its start from the settings and the two zone definitions, so that
// no report reaches into the settings and tests can fix every value,
// today's date included.
struct ReportContext {
  int Accuracy = 0;   // accuracy row 0..5 (0.001 .. 100 units)
  int SourceRow = 0;  // projection list rows of the two systems (0..268)
  int TargetRow = 0;
  std::string SourceZoneName;  // the ZoneDefinition names
  std::string TargetZoneName;
  std::string SourceUnitsTag;    // "(m)", "(f)" or "L-L"
  std::string SourceUnitsLabel;  // "(m)" or "(ft)"
  std::string TargetUnitsTag;
  std::string TargetUnitsLabel;
  std::string SourceDatumLabel;  // "NAD27", "NAD83", "NAD83(1986)", ...
  std::string TargetDatumLabel;
  std::string SourceFile;   // empty for a keyboard source
  std::string TargetFile;   // empty for screen output
  std::string Description;  // "Report File Header Description"; may be empty
  ProgramVersion Version;
  std::string ConversionDate;  // today as mm/dd/yyyy with the system's date separator
  std::string PrintDate;       // the printed heading's time and date, "02:05 PM  Mar 7, 2026"
};

}  // namespace ostrel
