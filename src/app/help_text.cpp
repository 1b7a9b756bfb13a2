/*
 * Builds the text that -h prints. It starts with a fixed block describing usage, options, the
 * definition tools, the surveyor's tools and the exit codes. Numbered lists of source formats,
 * target formats, accuracies, notations and source projections follow. The lists come from the
 * item lists in main_window_lists and from ProjectionListItems, so each printed number is the
 * one-based row that -SF, -TF, -A, -F, -SP or -TP accepts.
 */
#include "app/help_text.h"

#include <algorithm>
#include <string_view>

#include "app/main_window_lists.h"
#include "engine/projection_list.h"

namespace ostrel {

namespace {

// One numbered row; a list text's TAB run before the datum becomes two blanks.
void AppendRow(std::string& text, int number, std::string_view item) {
  // The number is right-aligned in a five-column field and followed by two blanks. Row 7 gets four
  // leading blanks and row 264 gets two. A number of four or more digits still gets one blank, so
  // longer numbers push the text right.
  std::string row = std::to_string(number);
  text += std::string(5 - std::min<std::size_t>(row.size(), 4), ' ') + row + "  ";
  // inTabs collapses each run of TABs into a single pair of blanks, so "Name\t\tNAD83" prints as
  // "Name  NAD83". Any other character ends the run, so a later TAB starts a new pair.
  bool inTabs = false;
  for (const char c : item) {
    if (c == '\t') {
      if (!inTabs) text += "  ";
      inTabs = true;
    } else {
      text += c;
      inTabs = false;
    }
  }
  text += '\n';
}

// Items may be any range whose elements convert to string_view. Numbering restarts at 1 for each
// list, which matches the one-based row numbers the options take.
template <typename Items>
void AppendRows(std::string& text, const char* heading, const Items& items) {
  text += heading;
  int number = 1;
  for (const auto& item : items) AppendRow(text, number++, item);
}

}  // namespace

std::string HelpText() {
  std::string text =
      "Usage: ostrel [source-file [target-file]] [options]\n"
      "\n"
      "Without arguments the main window opens. With a command line the options select\n"
      "the main window's rows; with -B or -Q the conversion runs unattended.\n"
      "A name holding blanks goes in double quotes. Option letters may be in either case;\n"
      "an option's value follows its letters without a blank.\n"
      "\n"
      "Options:\n"
      "  -B        batch: convert and end; an error opens the main window\n"
      "  -Q        quiet batch: convert and end; an error ends after one message\n"
      "  -SPn      source projection, row n of the projection list below\n"
      "  -TPn      target projection, row n of the projection list below\n"
      "  -SFn      source format, row n of the source format list below\n"
      "  -TFn      target format, row n of the target format list below\n"
      "  -SUx      source units: E U.S. survey feet, M metres\n"
      "  -TUx      target units: E U.S. survey feet, M metres\n"
      "  -An       accuracy, row n of the accuracy list below\n"
      "  -Fn       latitude and longitude input notation, row n of the notation list below\n"
      "  -Rname    write the report file to name (-R\"name\" for a name with blanks)\n"
      "  -Pname    with -B or -Q: print the report to the PDF file name (-P\"name\")\n"
      "  -Lname    the layer of a GIS source to read (-L\"name\"); else its first layer of points;\n"
      "            the layer a GeoPackage target gets; else the file's base name\n"
      "  -Yd       NAD83 adjustment on reports: 8 1986, 9 1996, 0 2007\n"
      "  -Jn       cores a large file job uses, 1 to 64 (-J1 one core); else all of them\n"
      "  -h        show this help and end (also -? and --help)\n"
      "\n"
      "Standard definitions of the coordinate systems, for GIS programs:\n"
      "  ostrel --definition n [--as wkt2|projjson|esri|proj] [-TUE|-TUM]\n"
      "            print the definition of projection row n (WKT2 in feet unless chosen);\n"
      "            row 264 takes the user-defined zone's values: --user-zone Z,Y,X,F[,name]\n"
      "            (Z the state plane zone N, C or S, Y and X the constants in U.S. survey\n"
      "            feet, F the combined factor)\n"
      "  ostrel --definitions folder [--as form] [-TUE|-TUM]\n"
      "            write one file per row into folder\n"
      "  ostrel --identify file\n"
      "            print the projection row that the definition in file describes\n"
      "\n"
      "Surveyor's tools (lengths in the units of -SU, U.S. survey feet unless -SUM; rows as -SP):\n"
      "  ostrel --inspect LAT LON [-SPn] [-SUE|-SUM] [-Fn] [-An]\n"
      "                 [--height H | --elevation E --geoid G] [--json]\n"
      "            the point in every system that can take it: northing, easting,\n"
      "            convergence (degrees), grid scale, elevation and combined factors;\n"
      "            LAT LON in the notation of -F (row 1 of the projections), or the\n"
      "            northing and easting of row n; H is the ellipsoid height (default 0),\n"
      "            an elevation E needs its geoid height G; convergence is positive\n"
      "            east of the central meridian (geodetic = grid azimuth + convergence)\n"
      "  ostrel --inverse N1 E1 N2 E2 -SPn [-SUE|-SUM] [-Fn] [-An] [--height H] [--json]\n"
      "            grid distance and azimuth, ground distance (the combined factor\n"
      "            integrated along the line), geodesic distance and azimuths (degrees\n"
      "            from north), convergence at both points\n"
      "\n"
      "Exit status: 0 success, 1 the conversion failed or converted none of the points it\n"
      "read, 2 the command line was refused.\n";
  // The fixed text ends with a newline and each heading begins with one, so a blank line separates
  // every list from what precedes it.
  AppendRows(text, "\nSource formats (-SF):\n", SourceFormatItems);
  AppendRows(text, "\nTarget formats (-TF):\n", TargetFormatItems);
  AppendRows(text, "\nAccuracy (-A):\n", AccuracyItems);
  AppendRows(text, "\nLatitude and longitude input notation (-F):\n", NotationItems);
  // Only the source projection list is printed, and its numbers serve both -SP and -TP.
  AppendRows(text, "\nProjections (-SP, -TP):\n", ProjectionListItems(ProjectionList::Source));
  return text;
}

}  // namespace ostrel
