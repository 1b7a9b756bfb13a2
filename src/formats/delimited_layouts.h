#pragma once

#include <string>
#include <string_view>

#include "formats/format_spec.h"

namespace ostrel {

// Which of the delimited target formats a writer serves: each has its own
// header line, and MXF encloses names, numbers and comments in quotes.
enum class DelimitedTarget { UserDefined, Mxf, WayPoints };

// The first entry of every format list; both sides of a batch run.
FormatSpec StandardFormat();
FormatSpec MxfFormat();              // read and written
FormatSpec WayPointsInputFormat();   // WayPoints+ files from a Garmin receiver
FormatSpec WayPointsOutputFormat();  // WayPoints+ files for a Garmin receiver

// The header line of every WayPoints+ file the program writes.
inline constexpr std::string_view WayPointsDatumLine =
    "Datum,North America 1983,GRS 80,0,-1.6E-7,0,0,0";

// WayPoints+ reads only files named *.txt.
bool HasTxtExtension(std::string_view fileName);
inline constexpr std::string_view WayPointsFileNameTitle = "Change File Name?";
inline constexpr std::string_view WayPointsFileNameQuestion =
    "Waypoints+ requires a .TXT extension on its input files.\r"
    "Ostrel will add .TXT to the specified output file name.\r\r"
    "Do you want to accept the modification and proceed?  ";

}  // namespace ostrel
