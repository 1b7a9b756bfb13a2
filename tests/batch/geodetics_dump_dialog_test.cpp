/*
 * Tests the geodetics dump dialog. A GeodeticsDumpDialog loads a stored GeodeticsBatchInfo into
 * its editable members, and Cancel or Continue fills the answer read through Answer(). DefCo is an
 * index into DefaultCountyRows, and -1 means no row.
 */
#include "batch/geodetics_dump_dialog.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

// Returns the index of the row whose text equals text, or -1, so the cases can name rows by their
// text.
int RowOf(const GeodeticsDumpDialog& dialog, std::string_view text) {
  const auto& rows = dialog.DefaultCountyRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i] == text) return static_cast<int>(i);
  }
  return -1;
}

TEST(GeodeticsDumpDialog, LoadsTheStoredValuesAndIsGivenUpUntilContinue) {
  GeodeticsBatchInfo stored{"P1", "1998", 2, "ANN", "03/04/2026", "Alder", false};
  GeodeticsDumpDialog dialog(stored);
  EXPECT_EQ(dialog.ProjID, "P1");
  EXPECT_EQ(dialog.Year, "1998");
  EXPECT_EQ(dialog.Geoid, 2);
  EXPECT_EQ(dialog.User, "ANN");
  EXPECT_EQ(dialog.mDate, "03/04/2026");
  // The stored county "Alder" selects no row on load, so DefCo stays -1.
  EXPECT_EQ(dialog.DefCo, -1);
  dialog.Cancel();
  // Cancel gives Done 1, while Continue gives 0.
  EXPECT_EQ(dialog.Answer().Done, 1);
}

TEST(GeodeticsDumpDialog, HasTheEmptyRowTheCountiesAndTheNorthShoreRows) {
  GeodeticsDumpDialog dialog({});
  const auto& rows = dialog.DefaultCountyRows();
  // One empty row comes first, then 90 county rows ending with Yarrow County.
  ASSERT_EQ(rows.size(), 91u);
  EXPECT_EQ(rows.front(), "");
  EXPECT_EQ(rows[1], "Alder County");
  EXPECT_EQ(rows.back(), "Yarrow County");
  // The North Shore row comes after the plain Corran row.
  EXPECT_GT(RowOf(dialog, "Corran County/North Shore Zone"), RowOf(dialog, "Corran County"));
}

TEST(GeodeticsDumpDialog, ContinueUpperCasesCutsTheCountyAndFlagsTheShore) {
  struct Case {
    const char* row;
    const char* county;
    bool northShore;
  };
  const Case cases[] = {
      {"", "", false},
      {"Lac des Pins County", "Lac des Pins", false},
      {"Corran County/North Shore Zone", "Corran", true},
      {"Saint Aubin County", "Saint Aubin", false},
  };
  for (const Case& c : cases) {
    GeodeticsDumpDialog dialog({});
    dialog.ProjID = "vl-2024 a";
    dialog.Year = "2024";
    dialog.Geoid = 1;
    dialog.User = "j. smith";
    dialog.mDate = "05/06/2026";
    dialog.DefCo = RowOf(dialog, c.row);
    // Continue upper-cases the id and user, keeps the year, geoid and date, and cuts the row text
    // to the county name before " County". It sets ob only for the North Shore row, and the empty
    // row gives an empty county.
    dialog.Continue();
    const GeodeticsDumpAnswer& answer = dialog.Answer();
    EXPECT_EQ(answer.Done, 0);
    EXPECT_EQ(answer.id, "VL-2024 A");
    EXPECT_EQ(answer.py, "2024");
    EXPECT_EQ(answer.gm, 1);
    EXPECT_EQ(answer.eb, "J. SMITH");
    EXPECT_EQ(answer.ed, "05/06/2026");
    EXPECT_EQ(answer.DC, c.county) << c.row;
    EXPECT_EQ(answer.ob, c.northShore) << c.row;
  }
}

}  // namespace
}  // namespace ostrel
