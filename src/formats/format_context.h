#pragma once

#include <functional>
#include <string>

#include "engine/zone_definition.h"
#include "formats/eighty_column_style.h"

namespace ostrel {

// What readers and writers need to know of the running job, handed to them
// when they are made, so that no format reaches into the settings.
struct FormatContext {
  int Accuracy = 0;       // accuracy row 0..5 (0.001 .. 100 units)
  int InputNotation = 0;  // effective latitude-longitude input notation (0..4)
  ProjectionType SourceType = ProjectionType::Geo;
  ProjectionType TargetType = ProjectionType::Geo;
  std::string SourceUnitsTag = "L-L";  // "(m)", "(ft)", "(f)" or "L-L"
  std::string TargetUnitsTag = "L-L";
  std::string SourceDatumLabel = "NAD83";  // "NAD27", "NAD83", "NAD83(1986)", ...
  std::string TargetDatumLabel = "NAD83";
  std::string RunDate;  // "mm/dd/yyyy", set once at start-up
  std::string RunTime;  // "hh:mm:00"
  std::string SourceFile;
  std::string TargetFile;
  int SourceZoneRow = -1;                        // row of the source projection list (0..268)
  std::string TargetZoneName;                    // catalogue name of the target system
  std::string WaypointNameSource = "PN";         // "PN", "PD" or "ST": what names a waypoint
  std::string DefaultWaypointElevation = "300";  // "300" (metres) or "1000" (feet)
  int TargetRow = -1;  // row of the target projection list (the Blue Book zone code)
  // The job's default numbering: the number a point without one takes, the
  // next number advancing as the job's own numbering does (see
  // TakeDefaultNumber). Readers that number points themselves call it.
  std::function<std::string()> NextDefaultNumber;
  // The job's, handed to both the 80-column reader and writer: alignment
  // files are written back as alignment files. Set whenever either side is
  // an 80-column file.
  EightyColumnStyle* EightyColumn = nullptr;
  // Label symbology of a DeLorme import file, as chosen in its dialog.
  int DelormeSym = 4;
  int DelormeSize = 1;
  int DelormeColor = 1;

  bool SourceGeographic() const { return SourceType == ProjectionType::Geo; }
  bool TargetGeographic() const { return TargetType == ProjectionType::Geo; }
};

}  // namespace ostrel
