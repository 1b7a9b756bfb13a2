/*
 * Checks how ZoneIndex classifies a catalogue row. For the bounds of each block it checks the kind
 * and datum, and that IsGeographic, IsUtm15 and IsCountyOrProject agree with the kind. Rows
 * outside 0 to 269 are None and report datum 83.
 */
#include "engine/zone_index.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

// The first and last row of every block of the catalogue, with what the
// rules take it for.
TEST(ZoneIndex, EachBlockOfTheCatalogueIsItsKindOnItsDatum) {
  using K = ZoneKind;
  // Rows 264 and 265 are NAD27 UTM zones placed after the user-defined row; 266 and 267 are their
  // NAD83 counterparts.
  const struct {
    int row;
    ZoneKind kind;
    int datum;
  } cases[] = {
      {-1, K::None, 83},         {0, K::Geographic, 83},      {1, K::Utm, 83},
      {2, K::StatePlane, 83},    {4, K::StatePlane, 83},      {5, K::County, 83},
      {102, K::County, 83},      {103, K::Geographic, 27},    {104, K::Utm, 27},
      {105, K::StatePlane, 27},  {107, K::StatePlane, 27},    {108, K::BandProject, 27},
      {251, K::BandProject, 27}, {252, K::CountyProject, 27}, {262, K::CountyProject, 27},
      {263, K::UserDefined, 27}, {264, K::Utm, 27},           {265, K::Utm, 27},
      {266, K::Utm, 83},         {267, K::Utm, 83},           {268, K::CountySecondDefinition, 83},
      {269, K::BatchFile, 83},   {270, K::None, 83},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    const ZoneIndex zone(c.row);
    EXPECT_EQ(zone.Kind(), c.kind);
    EXPECT_EQ(zone.Datum(), c.datum);
    EXPECT_EQ(zone.IsGeographic(), c.kind == K::Geographic);
    // Only the zone 15 rows of each datum, 1 and 104, count as Utm15; rows 264 to 267 are other
    // UTM zones.
    EXPECT_EQ(zone.IsUtm15(), c.row == 1 || c.row == 104);
    EXPECT_EQ(zone.IsCountyOrProject(), c.kind == K::County ||
                                            c.kind == K::CountySecondDefinition ||
                                            c.kind == K::BandProject ||
                                            c.kind == K::CountyProject || c.kind == K::UserDefined);
  }
}

}  // namespace
}  // namespace ostrel
