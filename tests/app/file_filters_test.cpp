/*
 * Checks the file-type filter strings offered by the open and save dialogs, in the alternating
 * label|pattern form with "All Files (*.*)" last, which is also the only entry for formats without
 * their own files.
 */
#include "app/file_filters.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

// A format's own files come first in its dialog; every file is offered too.
TEST(FileFilters, OfferTheFormatsOwnFilesFirst) {
  const struct {
    std::string filter;
    const char* expected;
  } cases[] = {
      {SourceFileFilter(SourceFormat::CommaDelimited),
       "Comma Delimited Files (*.csv;*.txt)|*.csv;*.txt|All Files (*.*)|*.*"},
      {SourceFileFilter(SourceFormat::Maptech),
       "Maptech Export Files (*.mxf)|*.mxf|All Files (*.*)|*.*"},
      {SourceFileFilter(SourceFormat::TrimbleCoordsPnInPd),
       "Trimble Coords.log Files (*.log)|*.log|All Files (*.*)|*.*"},
      {SourceFileFilter(SourceFormat::Tolvar80Column), "All Files (*.*)|*.*"},
      {TargetFileFilter(TargetFormat::Shapefile),
       "ESRI Shapefiles (*.shp)|*.shp|All Files (*.*)|*.*"},
      {TargetFileFilter(TargetFormat::GeoJson),
       "GeoJSON Files (*.geojson;*.json)|*.geojson;*.json|All Files (*.*)|*.*"},
      {TargetFileFilter(TargetFormat::Delorme), "All Files (*.*)|*.*"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.filter, c.expected);
}

}  // namespace
}  // namespace ostrel
