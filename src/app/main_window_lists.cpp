/*
 * Holds the fixed item texts of the main window's source-format, target-format, accuracy and
 * notation lists. Entry i of each array is the text shown for list row i, so the order must follow
 * the rows that SourceFormatFromRow, TargetFormatFromRow and the settings use. The array sizes
 * come from the settings' row counts, so an extra text fails to compile and a missing one is left
 * as an empty view.
 */
#include "app/main_window_lists.h"

namespace ostrel {

const std::array<std::string_view, SourceFormatCount> SourceFormatItems = {
    "Keyboard",
    "Comma Delimited File",
    "Tolvar 80 Column File",
    "NGS Blue Book File",
    "SDMS File",
    "Trimble Coords.log File  (Trimble PN)",
    "Trimble Coords.log File  (PN in PD)",
    "Geodetics Special",
    "NGS Blue Book File for Batch Mode",
    "CPI Batch Input File",
    "ACP Batch Input File",
    "Maptech Export File (*.MXF)",
    "WayPoints+ Format (from Garmin)",
    "Geopak Print Points File",
    "GeoPackage",
    "ESRI Shapefile",
    "GeoJSON",
    "KML",
    "GPX",
    "DXF",
};

const std::array<std::string_view, TargetFormatCount> TargetFormatItems = {
    "Screen only",
    "Comma Delimited File",
    "Tolvar 80 Column File",
    "NGS Blue Book File",
    "SDMS File",
    "Trimble Waypoints File",
    "DeLorme Import File",
    "Geodimeter Raw Control File",
    "Geodetics Special",
    "Geodetics Database Dump",
    "CPI Batch Output File",
    "ACP Batch Output File",
    "Maptech Export File (*.MXF)",
    "WayPoints+ Format (to Garmin)",
    "Geopak XY Input File",
    "Geopak NE Input File",
    "Geodimeter Raw Alignment File",
    "GeoPackage",
    "ESRI Shapefile",
    "GeoJSON",
    "KML",
    "GPX",
    "DXF",
};

// The accuracy is stored as its row index by SelectAccuracy, so row 0 means .001 units.
const std::array<std::string_view, AccuracyRowCount> AccuracyItems = {
    ".001 units", ".01 units", ".1 units", "1 unit", "10 units", "100 units",
};

// These are in the same order as the keyboard entry's NotationPatterns, so a notation row picks
// the matching unit caption there.
const std::array<std::string_view, NotationRowCount> NotationItems = {
    "DDMMSS.ss  (Standard Ostrel)",   "DD.MMSSss  (Deg Min Sec)",
    "DD MM SS.ss  (Space Delimited)", "DD.ddddddd  (Decimal Degrees)",
    "DDMM.mmm  (Deg Min Dec Min)",
};

}  // namespace ostrel
