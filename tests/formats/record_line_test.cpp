/*
 * Checks that every reader's RecordLine gives the 1-based source line on which each point's first
 * line stands. This holds for readers that take one line per point, several lines per point, or
 * read ahead. Each case builds a fresh reader through a factory and drains it with ReadAll, which
 * records RecordLine after each point. Context makes a format context whose source and target
 * share a projection type, with an optional source zone row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/list_rows.h"
#include "formats/blue_book_reader.h"
#include "formats/delimited_layouts.h"
#include "formats/delimited_reader.h"
#include "formats/eighty_column_reader.h"
#include "formats/geopak_reader.h"
#include "formats/sdms_reader.h"
#include "formats/trimble_coords_reader.h"
#include "point_file_run.h"

namespace ostrel {
namespace {

FormatContext Context(ProjectionType type, int row = 0) {
  FormatContext context;
  context.SourceType = context.TargetType = type;
  context.SourceZoneRow = row;
  return context;
}

// Every reader names the source line on which each point begins, whether it
// reads one line per point or several, and whether or not it reads ahead.
TEST(RecordLine, IsTheLineOnWhichEachPointBegins) {
  // Shared by reference with the 80-column factory, so it must outlive the loop that calls it.
  EightyColumnStyle style;
  struct Case {
    const char* what;
    std::function<std::unique_ptr<PointReader>()> reader;
    std::string text;
    std::vector<std::int64_t> lines;
  };
  const Case cases[] = {
      {"delimited, mixed line ends, lines without a point",
       [] {
         return std::make_unique<DelimitedReader>(StandardFormat(), Context(ProjectionType::Geo));
       },
       "heading\r472530,-932215,A,,,,,\n\r\n0,0,none,,,,,\r\n472531,-932216,B,,,,,",
       {2, 5}},
      {"Blue Book, a heights record after each position",
       [] { return std::make_unique<BlueBookReader>(Context(ProjectionType::Geo)); },
       "000001*A1*PROJECT                                                       2001\r\n"
       "000010*80*0001AMBROSE 1                     45100012345N093150054321W 25610BVL23\r\n"
       "000010*86*      0256100G   88      -029123    227456    Ambrose                 \r\n"
       "000020*80*0001SMITH, J                      45000000000N093000000000W 25610BVL23\r\n",
       {2, 4}},
      {"80-column control file",
       [&style] { return std::make_unique<EightyColumnReader>(style); },
       testing::ReadBytes(testing::Fixture("eighty_column/control.txt")),
       {2, 4, 6, 8, 9}},
      {"Geopak print points",
       [] { return std::make_unique<GeopakReader>(Context(ProjectionType::L)); },
       testing::ReadBytes(testing::Fixture("geopak/print_points.txt")),
       {8, 11, 20}},
      {"SDMS",
       [] { return std::make_unique<SdmsReader>(Context(ProjectionType::L)); },
       testing::ReadBytes(testing::Fixture("sdms/survey.sdm")),
       {8, 17, 36}},
      {"Trimble Coords.log",
       [] { return std::make_unique<TrimbleCoordsReader>(Context(ProjectionType::L, 2), false); },
       testing::ReadBytes(testing::Fixture("trimble/state_plane.log")),
       {11, 20, 24}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new reader per case keeps no state from an earlier case.
    const std::unique_ptr<PointReader> reader = c.reader();
    const testing::ReadOutcome read = testing::ReadAll(*reader, c.text);
    // A rejected pre-scan would leave no lines to compare, so the case stops there.
    ASSERT_TRUE(read.Accepted);
    EXPECT_EQ(read.Lines, c.lines);
  }
}

}  // namespace
}  // namespace ostrel
