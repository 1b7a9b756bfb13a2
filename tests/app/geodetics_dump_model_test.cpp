#include "app/geodetics_dump_model.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

// Linear search of the county rows for an exact text; it returns -1 when the text is absent.
int RowOf(const GeodeticsDumpModel& model, std::string_view text) {
  const auto& rows = model.DefaultCountyRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i] == text) return static_cast<int>(i);
  }
  return -1;
}

// The stored geoid choice NoGeoid selects row 2. The stored county text "Alder" selects no row,
// since the row reads "Alder County". No answer exists before Continue, and Cancel leaves it
// empty.
TEST(GeodeticsDumpModel, LoadsTheStoredValuesAndIsGivenUpUntilContinue) {
  GeodeticsBatchInfo stored{"P1",    "1998", GeoidChoice::NoGeoid, "ANN", "03/04/2026",
                            "Alder", false};
  GeodeticsDumpModel model(stored);
  EXPECT_EQ(model.ProjectId, "P1");
  EXPECT_EQ(model.ProjectYear, "1998");
  EXPECT_EQ(model.GeoidRow, 2);
  EXPECT_EQ(model.EnteredBy, "ANN");
  EXPECT_EQ(model.EnteredDate, "03/04/2026");
  EXPECT_EQ(model.DefaultCountyRow, -1);
  EXPECT_FALSE(model.Answer());
  model.Cancel();
  EXPECT_FALSE(model.Answer());
}

TEST(GeodeticsDumpModel, HasTheEmptyRowTheCountiesAndTheNorthShoreRows) {
  GeodeticsDumpModel model({});
  const auto& rows = model.DefaultCountyRows();
  // 91 rows in all: the empty first row, then the counties from Alder to Yarrow, with each "/North
  // Shore Zone" row listed after its county's plain row.
  ASSERT_EQ(rows.size(), 91u);
  EXPECT_EQ(rows.front(), "");
  EXPECT_EQ(rows[1], "Alder County");
  EXPECT_EQ(rows.back(), "Yarrow County");
  EXPECT_GT(RowOf(model, "Corran County/North Shore Zone"), RowOf(model, "Corran County"));
}

TEST(GeodeticsDumpModel, ContinueUpperCasesCutsTheCountyAndFlagsTheShore) {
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
    GeodeticsDumpModel model({});
    // Lower-case and blank-filled inputs show that Continue upper-cases the project ID and the
    // entered-by text but keeps them otherwise as typed.
    model.ProjectId = "vl-2024 a";
    model.ProjectYear = "2024";
    model.GeoidRow = 1;
    model.EnteredBy = "j. smith";
    model.EnteredDate = "05/06/2026";
    model.DefaultCountyRow = RowOf(model, c.row);
    model.Continue();
    ASSERT_TRUE(model.Answer());
    const GeodeticsBatchInfo& answer = *model.Answer();
    EXPECT_EQ(answer.ProjectId, "VL-2024 A");
    EXPECT_EQ(answer.ProjectYear, "2024");
    // Geoid row 1 answers OlderGeoid.
    EXPECT_EQ(answer.GeoidModel, GeoidChoice::OlderGeoid);
    EXPECT_EQ(answer.EnteredBy, "J. SMITH");
    EXPECT_EQ(answer.EnteredDate, "05/06/2026");
    // The answer keeps the county name without " County" or the zone suffix, and the flag is set
    // only by a North Shore row; the empty row gives an empty county and no flag.
    EXPECT_EQ(answer.DefaultCounty, c.county) << c.row;
    EXPECT_EQ(answer.DefaultNorthShore, c.northShore) << c.row;
  }
}

}  // namespace
}  // namespace ostrel
