/*
 * Checks MakePointReportTexts, which turns a point's source and target coordinates plus the
 * target's convergence and scale into six report texts. It also checks ScaleFactorText on its own.
 * Geographic values come in as radians and print as degrees, minutes and seconds; projected values
 * print as plain decimals. Going by these cases, seconds get 5 minus the accuracy in decimals, and
 * projected values get 3 minus the accuracy. The angle always keeps two decimals of seconds. Which
 * target row is chosen decides whether the angle and scale texts are rewritten or left as they
 * were.
 */
#include "reports/point_report_texts.h"

#include <gtest/gtest.h>

#include <limits>

#include "text/constants.h"

namespace ostrel {
namespace {

double Radians(double degrees, double minutes, double seconds) {
  // A negative angle is made by negating the whole result, as in -Radians(93, 15, 20), so that the
  // minutes and seconds keep the degrees' sign.
  return (degrees + minutes / 60 + seconds / 3600) * RadiansPerDegree;
}

ReportContext Systems(int sourceRow, int targetRow, int accuracy) {
  ReportContext context;
  context.SourceRow = sourceRow;
  context.TargetRow = targetRow;
  context.Accuracy = accuracy;
  return context;
}

TEST(PointReportTexts, GeographicSourceToStatePlane) {
  PointCoordinates point;
  point.InLatNorthY = Radians(45, 21, 30.123456);
  point.InLongEastX = -Radians(93, 15, 20);
  point.OutLatNorthY = 123456.7894;
  point.OutLongEastX = 2345678.0007;
  GeodeticState state;
  state.TargetConvergence = -Radians(0, 30, 15.504);
  state.TargetScaleFactor = 0.9999876543;

  PointReportTexts texts;
  // At accuracy 0, 30.123456 seconds prints with five decimals as 30.12346, and 123456.7894 prints
  // with three as 123456.789.
  MakePointReportTexts(point, state, Systems(0, 2, 0), texts);
  EXPECT_EQ(texts.SrcNorthText, "45 21 30.12346");
  EXPECT_EQ(texts.SrcEastText, "-93 15 20.00000");
  EXPECT_EQ(texts.TgtNorthText, "123456.789");
  EXPECT_EQ(texts.TgtEastText, "2345678.001");
  // The angle shows two decimals of seconds whatever the accuracy.
  EXPECT_EQ(texts.ThetaText, "-0 30 15.50");
  EXPECT_EQ(texts.ScaleText, "0.999987654");
}

TEST(PointReportTexts, ProjectedSourceToGeographicTarget) {
  PointCoordinates point;
  point.InLatNorthY = 1234.5;
  point.InLongEastX = -2.5;
  point.OutLatNorthY = Radians(47, 0, 59.5);
  point.OutLongEastX = -Radians(95, 9, 0.5);
  PointReportTexts texts;
  // At accuracy 3, projected values lose all decimals and exact halves round upward. So 1234.5
  // gives 1235, but -2.5 gives -2.
  MakePointReportTexts(point, GeodeticState{}, Systems(2, 103, 3), texts);
  EXPECT_EQ(texts.SrcNorthText, "1235");
  EXPECT_EQ(texts.SrcEastText, "-2");
  EXPECT_EQ(texts.TgtNorthText, "47 00 59.50");
  EXPECT_EQ(texts.TgtEastText, "-95 09 00.50");
}

TEST(PointReportTexts, AngleAndScaleKeepThePreviousTextsWhereTheTargetHasNone) {
  GeodeticState state;
  state.TargetConvergence = Radians(1, 2, 3.456);
  state.TargetScaleFactor = 1;
  PointReportTexts texts;
  // Target row 3 writes both the angle and the scale.
  MakePointReportTexts(PointCoordinates{}, state, Systems(0, 3, 2), texts);
  EXPECT_EQ(texts.ThetaText, "1 02 03.46");
  EXPECT_EQ(texts.ScaleText, "1.000000000");

  state.TargetConvergence = 0.01;
  state.TargetScaleFactor = 0.9996;
  // None of the calls for targets 1, 0 and 5 rewrites the scale, which still holds the text from
  // the first call.
  for (int target : {1, 0, 5})
    MakePointReportTexts(PointCoordinates{}, state, Systems(0, target, 2), texts);
  // The county target of row 5 sets the angle but not the scale.
  EXPECT_EQ(texts.ThetaText, "0 34 22.65");
  EXPECT_EQ(texts.ScaleText, "1.000000000");
}

TEST(ScaleFactorText, RoundsToNineDecimalsAndWritesAllNine) {
  // Rounds to nine decimals and pads with zeros. So 0.99991234449 rounds down to 0.999912344, and
  // 0.9999999996 carries all the way up to 1.000000000.
  const std::pair<double, const char*> cases[] = {
      {1, "1.000000000"},
      {0.99991, "0.999910000"},
      {0.9999876543, "0.999987654"},
      {0.99991234449, "0.999912344"},
      {0.9999999996, "1.000000000"},
      {1.000123, "1.000123000"},
  };
  for (const auto& [factor, text] : cases) EXPECT_EQ(ScaleFactorText(factor), text) << factor;
}

// Values no survey holds still give texts, never a crash.
TEST(PointReportTexts, NonFiniteAndHugeValuesGiveTexts) {
  // Each value goes into every input, through both a geographic (0) and a projected (2) source.
  // Only non-empty texts are required, not any particular content.
  const double extremes[] = {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(), -1e300, 1e300};
  for (const double value : extremes) {
    PointCoordinates point;
    point.InLatNorthY = point.InLongEastX = point.OutLatNorthY = point.OutLongEastX = value;
    GeodeticState state;
    state.TargetConvergence = state.TargetScaleFactor = value;
    for (const int source : {0, 2}) {
      PointReportTexts texts;
      MakePointReportTexts(point, state, Systems(source, 2, 0), texts);
      EXPECT_FALSE(texts.SrcNorthText.empty()) << value;
      EXPECT_FALSE(texts.ThetaText.empty()) << value;
      EXPECT_FALSE(texts.ScaleText.empty()) << value;
    }
  }
}

}  // namespace
}  // namespace ostrel
