/*
 * Tests the view models for the point inspector and for an inverse between two points. Each turns
 * typed fields into the survey tool's command-line arguments, ending with --json. Each keeps the
 * tool's answer until a refusal message empties it. The inspector's InspectorEntry rows are then
 * filtered, sorted and copied as tab-separated text. The indexes given to Entry, RowCopyText,
 * TargetRow and BestFitRow count rows as currently shown.
 */
#include "app/point_inspector_model.h"

#include <gtest/gtest.h>

#include "app/inverse_model.h"

namespace ostrel {
namespace {

using Arguments = std::vector<std::string>;

InspectorEntry Entry(int row, const char* name, const char* northing, const char* combined,
                     bool best = false) {
  // Row 1 gets NAD27 and every other row NAD83, so a NAD27 filter finds only the
  // latitude-longitude row; only the best-fit row carries a remark.
  InspectorEntry e;
  e.Row = row;
  e.Name = name;
  e.Datum = row == 1 ? "NAD27" : "NAD83";
  e.Northing = northing;
  e.CombinedFactor = combined;
  e.BestFit = best;
  e.Remark = best ? "Best fit" : "";
  return e;
}

// Four rows as the tool gives them: a county zone best fit, one without
// figures (a note), the USNG/MGRS row, which no list holds.
std::vector<InspectorEntry> Table() {
  return {Entry(2, "Velmora State Plane North Zone", "-206291.533", "1.001073596"),
          Entry(35, "Harlow County", "189048.621", "1.000041942", true),
          Entry(1, "Latitude and Longitude", "", ""),
          Entry(-1, "USNG/MGRS (on NAD83)", "16361200.581", "0.999605425")};
}

TEST(PointInspectorModel, AsksTheToolForThePointAsTyped) {
  // The constructor's source row, feet flag and notation become -SP, -SUE or -SUM, and -F; the row
  // and notation numbers are index plus one, so row 0 gives -SP1 and notation 3 gives -F4.
  PointInspectorModel model(0, true, 3);
  EXPECT_FALSE(model.Complete());
  model.SetNorthText("45.0352778");
  model.SetEastText("-93.2666667");
  EXPECT_TRUE(model.Complete());
  EXPECT_EQ(model.SurveyArguments(),
            (Arguments{"--inspect", "45.0352778", "-93.2666667", "-SP1", "-SUE", "-F4", "--json"}));
  model.SetSourceRow(35);
  model.SetFeet(false);
  model.SetNotation(0);
  // An ellipsoid height adds --height; elevation with geoid instead adds --elevation and --geoid.
  model.SetHeightKind(InspectorHeight::Ellipsoid);
  model.SetHeightText("281.5");
  EXPECT_EQ(model.SurveyArguments(), (Arguments{"--inspect", "45.0352778", "-93.2666667", "-SP36",
                                                "-SUM", "-F1", "--height", "281.5", "--json"}));
  model.SetHeightKind(InspectorHeight::ElevationAndGeoid);
  model.SetElevationText("300");
  model.SetGeoidText("-28.5");
  EXPECT_EQ(model.SurveyArguments(),
            (Arguments{"--inspect", "45.0352778", "-93.2666667", "-SP36", "-SUM", "-F1",
                       "--elevation", "300", "--geoid", "-28.5", "--json"}));
  // A box left empty gives no height; a refusal empties the table.
  model.SetElevationText("  ");
  // A box of blanks counts as empty.
  EXPECT_EQ(model.SurveyArguments().size(), 9u);
  model.ShowAnswer(Table());
  model.ShowRefusal("Data entry error: The entered latitude is nowhere near Velmora. Change it.");
  EXPECT_EQ(model.RowCount(), 0);
  EXPECT_EQ(model.Message(),
            "Data entry error: The entered latitude is nowhere near Velmora. Change it.");
}

TEST(PointInspectorModel, FiltersByNameDatumOrRowNumber) {
  PointInspectorModel model(0, true, 0);
  model.ShowAnswer(Table());
  EXPECT_EQ(model.RowCount(), 4);
  struct Case {
    const char* filter;
    std::vector<std::string> names;
  } cases[] = {{"harlow", {"Harlow County"}},
               {"NAD27", {"Latitude and Longitude"}},
               {"36", {"Harlow County"}},
               {"zone", {"Velmora State Plane North Zone"}},
               {"nowhere", {}}};
  for (const Case& c : cases) {
    // The filter matches names and datums in any letter case, and the row number as shown, one
    // more than Row, so 36 finds row 35.
    model.SetFilter(c.filter);
    std::vector<std::string> names;
    for (int i = 0; i < model.RowCount(); ++i) names.push_back(model.Entry(i).Name);
    EXPECT_EQ(names, c.names) << c.filter;
  }
  model.SetFilter("");
  // BestFitRow is the best-fit entry's place among the shown rows, or -1 once the filter hides it.
  EXPECT_EQ(model.BestFitRow(), 1);
  model.SetFilter("north");
  EXPECT_EQ(model.BestFitRow(), -1);
}

TEST(PointInspectorModel, SortsNumbersByValueWithRowsWithoutOneLast) {
  PointInspectorModel model(0, true, 0);
  model.ShowAnswer(Table());
  const auto rows = [&] {
    std::vector<int> r;
    for (int i = 0; i < model.RowCount(); ++i) r.push_back(model.Entry(i).Row);
    return r;
  };
  // Northings compare as numbers, so -206291.533 comes first; the row with no figure stays last
  // both ascending and descending.
  model.SortBy(PointInspectorModel::NorthingColumn, true);
  EXPECT_EQ(rows(), (std::vector<int>{2, 35, -1, 1}));
  model.SortBy(PointInspectorModel::NorthingColumn, false);
  EXPECT_EQ(rows(), (std::vector<int>{-1, 35, 2, 1}));
  model.SortBy(PointInspectorModel::CombinedColumn, true);
  EXPECT_EQ(rows(), (std::vector<int>{-1, 35, 2, 1}));
  // Sorting by row puts the USNG/MGRS row, Row -1, after the numbered ones.
  model.SortBy(PointInspectorModel::RowColumn, true);
  EXPECT_EQ(rows(), (std::vector<int>{1, 2, 35, -1}));
  model.SortBy(PointInspectorModel::SystemColumn, false);
  EXPECT_EQ(rows(), (std::vector<int>{2, -1, 1, 35}));
  // Column -1 restores the order the tool gave.
  model.SortBy(-1, true);
  EXPECT_EQ(rows(), (std::vector<int>{2, 35, 1, -1}));
}

TEST(PointInspectorModel, CopiesRowsTabSeparatedWithHeadingsAndNamesTheTargetRow) {
  PointInspectorModel model(0, true, 0);
  model.ShowAnswer(Table());
  const std::string headings =
      "Row\tSystem\tDatum\tNorthing / Latitude\tEasting / Longitude\tConvergence\tScale "
      "factor\tElevation factor\tCombined factor\tCounty rank\tRemark\n";
  // Row 35 shows as 36, and fields the entry leaves blank are empty between tabs; the USNG/MGRS
  // row below has an empty row field.
  EXPECT_EQ(model.RowCopyText(1),
            headings + "36\tHarlow County\tNAD83\t189048.621\t\t\t\t\t1.000041942\t\tBest fit\n");
  model.SetFilter("mgrs");
  EXPECT_EQ(model.TableCopyText(),
            headings + "\tUSNG/MGRS (on NAD83)\tNAD83\t16361200.581\t\t\t\t\t0.999605425\t\t\n");
  EXPECT_EQ(model.TargetRow(0), -1);  // no list holds USNG/MGRS
  // An index past the shown rows also gives -1.
  EXPECT_EQ(model.TargetRow(5), -1);
  model.SetFilter("");
  EXPECT_EQ(model.TargetRow(1), 35);
}

TEST(InverseModel, AsksTheToolForBothPointsAndKeepsItsAnswer) {
  // Source row 2 gives -SP3; Complete needs all four coordinates typed.
  InverseModel model(2, true, 0);
  model.SetNorthText(0, "100000");
  model.SetEastText(0, "2000000");
  model.SetNorthText(1, "101000");
  EXPECT_FALSE(model.Complete());
  model.SetEastText(1, "2000000");
  EXPECT_TRUE(model.Complete());
  EXPECT_EQ(model.SurveyArguments(), (Arguments{"--inverse", "100000", "2000000", "101000",
                                                "2000000", "-SP3", "-SUE", "-F1", "--json"}));
  model.SetHeightText("250");
  model.SetFeet(false);
  EXPECT_EQ(model.SurveyArguments(),
            (Arguments{"--inverse", "100000", "2000000", "101000", "2000000", "-SP3", "-SUM", "-F1",
                       "--height", "250", "--json"}));
  InverseFigures figures;
  figures.GridDistance = "1000.000";
  model.ShowAnswer(figures);
  EXPECT_TRUE(model.HasFigures());
  // A refusal clears the figures as well as showing its message.
  model.ShowRefusal("Inverse Error: The two points are the same.");
  EXPECT_FALSE(model.HasFigures());
  EXPECT_EQ(model.Figures().GridDistance, "");
}

}  // namespace
}  // namespace ostrel
