/*
 * Builds the file-type filter strings that open and save dialogs offer for each source and target
 * format. Each format with a customary extension maps to a name and a ';'-separated pattern list.
 * Filter turns that pair into a "Name (patterns)|patterns|" entry followed by the all-files entry.
 * Any format without a case gets the all-files entry alone.
 */
#include "app/file_filters.h"

#include <string_view>

namespace ostrel {

namespace {

struct FileType {
  std::string_view Name;
  std::string_view Patterns;  // separated by ';'
};

// An empty pattern list yields AllFilesFilter alone, so the dialog never shows an entry with no
// patterns. For {"KML Files", "*.kml"} the result is "KML Files (*.kml)|*.kml|All Files
// (*.*)|*.*".
std::string Filter(const FileType& type) {
  if (type.Patterns.empty()) return AllFilesFilter;
  return std::string(type.Name) + " (" + std::string(type.Patterns) + ")|" +
         std::string(type.Patterns) + '|' + AllFilesFilter;
}

}  // namespace

std::string SourceFileFilter(SourceFormat format) {
  switch (format) {
    case SourceFormat::CommaDelimited: return Filter({"Comma Delimited Files", "*.csv;*.txt"});
    case SourceFormat::TrimbleCoords:
    // Both Trimble Coords.log source formats fall through to the same *.log filter.
    case SourceFormat::TrimbleCoordsPnInPd: return Filter({"Trimble Coords.log Files", "*.log"});
    case SourceFormat::Maptech: return Filter({"Maptech Export Files", "*.mxf"});
    case SourceFormat::WayPointsPlus: return Filter({"WayPoints+ Files", "*.txt"});
    case SourceFormat::GeoPackage: return Filter({"GeoPackages", "*.gpkg"});
    case SourceFormat::Shapefile: return Filter({"ESRI Shapefiles", "*.shp"});
    case SourceFormat::GeoJson: return Filter({"GeoJSON Files", "*.geojson;*.json"});
    case SourceFormat::Kml: return Filter({"KML Files", "*.kml"});
    case SourceFormat::Gpx: return Filter({"GPX Files", "*.gpx"});
    case SourceFormat::Dxf: return Filter({"DXF Files", "*.dxf"});
    // Every other format, such as Keyboard, Tolvar80Column or BlueBook, offers only the all-files
    // entry.
    default: return AllFilesFilter;
  }
}

std::string TargetFileFilter(TargetFormat format) {
  switch (format) {
    case TargetFormat::CommaDelimited: return Filter({"Comma Delimited Files", "*.csv;*.txt"});
    case TargetFormat::Maptech: return Filter({"Maptech Export Files", "*.mxf"});
    case TargetFormat::WayPointsPlus: return Filter({"WayPoints+ Files", "*.txt"});
    case TargetFormat::GeoPackage: return Filter({"GeoPackages", "*.gpkg"});
    case TargetFormat::Shapefile: return Filter({"ESRI Shapefiles", "*.shp"});
    case TargetFormat::GeoJson: return Filter({"GeoJSON Files", "*.geojson;*.json"});
    case TargetFormat::Kml: return Filter({"KML Files", "*.kml"});
    case TargetFormat::Gpx: return Filter({"GPX Files", "*.gpx"});
    case TargetFormat::Dxf: return Filter({"DXF Files", "*.dxf"});
    default: return AllFilesFilter;
  }
}

}  // namespace ostrel
