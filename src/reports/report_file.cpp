/*
 * Writes the text report of a job through out_, line by line through line_. Create or CreateInText
 * resets the page state and counts the page as full, so the first point written brings a heading.
 * WriteReportPoint and WriteFormattedPoint each add one point and start a new page after 13;
 * WriteReportHeader closes the previous page with the units note and a form feed.
 * WriteReportClosing adds the last page's note. The constructor classifies both systems once, and
 * those flags choose each coordinate's tag and width and whether theta and scale appear.
 */
#include "reports/report_file.h"

#include <string_view>
#include <utility>

#include "engine/zone_index.h"
#include "reports/system_classes.h"
#include "text/number_text.h"

namespace ostrel {

namespace {

// Both point writers start a new page when reportPagePoints_ reaches this count.
constexpr int PointsPerPage = 13;
constexpr std::string_view UnitsNote = "1 meter = 3.280833333 (39.37/12) U.S. Survey feet";
constexpr std::string_view Rule =
    "--------------------------------------------------------------------------";

// Widths of the right-aligned coordinate values after their "YC:"-like tag.
constexpr std::size_t LatLongWidth = 15;
// UTM coordinates in feet take one more character than other projected values.
constexpr std::size_t UtmInFeetWidth = 12;
constexpr std::size_t ProjectedWidth = 11;
constexpr std::size_t AngleScaleWidth = 12;
constexpr std::size_t NumberWidth = 9;
// The heights end at the same column whichever of ZC, HG and HE are present.
constexpr std::size_t HeightsWidth = 37;

}  // namespace

ReportFile::ReportFile(ReportContext context)
    : context_(std::move(context)),
      sourceLatLong_(ZoneIndex(context_.SourceRow).IsGeographic()),
      targetLatLong_(ZoneIndex(context_.TargetRow).IsGeographic()),
      sourceUtmInFeet_(IsUtmInFeet(context_.SourceUnitsLabel, context_.SourceZoneName)),
      targetUtmInFeet_(IsUtmInFeet(context_.TargetUnitsLabel, context_.TargetZoneName)),
      convergenceTarget_(IsConvergenceTarget(context_.TargetRow)),
      scaleTarget_(IsScaleTarget(context_.TargetRow)) {}

bool ReportFile::Create(const std::string& path) {
  reportPage_ = 0;
  // The full count makes the first point write the first heading, and reportPage_ at 0 keeps that
  // heading from writing a units note and a form feed first.
  reportPagePoints_ = PointsPerPage;
  return out_.Create(path);
}

void ReportFile::WriteUnitsNote() {
  line_.At(16);
  line_.Write(UnitsNote);
  line_.EndLine();
}

void ReportFile::WriteRule() {
  line_.At(4);
  line_.Write(Rule);
  line_.EndLine();
}

void ReportFile::WriteReportHeader() {
  // Every page but the first is closed here with its units note and a form feed.
  if (reportPage_ > 0) {
    WriteUnitsNote();
    line_.FormFeed();
  }
  ++reportPage_;
  reportPagePoints_ = 0;

  WriteRule();
  line_.At(4);
  // Item by item: a page heading builds no joined strings.
  char number[NumberTextCapacity];
  line_.Write("Ostrel (V");
  line_.Write({number, WriteNumberText(number, context_.Version.Major)});
  line_.Write(".");
  line_.Write({number, WriteNumberText(number, context_.Version.Minor)});
  line_.Write(".");
  line_.Write({number, WriteNumberText(number, context_.Version.Revision)});
  line_.Write(") Report        Conversion Date:");
  line_.Write(context_.ConversionDate);
  line_.At(67);
  // The page number left-aligned in six characters.
  const std::string_view page(number, WriteNumberText(number, reportPage_));
  line_.Write("Page:");
  line_.Write(page);
  if (page.size() < 6) line_.Write(std::string_view("      ").substr(page.size()));
  line_.EndLine();

  line_.At(6);
  line_.Write("Source Proj:");
  line_.Write(context_.SourceDatumLabel);
  line_.Write(" ");
  line_.Write(context_.SourceZoneName);
  line_.EndLine();
  line_.At(6);
  line_.Write("Target Proj:");
  line_.Write(context_.TargetDatumLabel);
  line_.Write(" ");
  line_.Write(context_.TargetZoneName);
  line_.EndLine();
  // Rows whose file or description is empty are left out, so a heading's height varies from job to
  // job.
  if (!context_.SourceFile.empty()) {
    line_.At(6);
    line_.Write("Input  File:");
    line_.Write(context_.SourceFile);
    line_.EndLine();
  }
  if (!context_.TargetFile.empty()) {
    line_.At(6);
    line_.Write("Output File:");
    line_.Write(context_.TargetFile);
    line_.EndLine();
  }
  if (!context_.Description.empty()) {
    line_.At(6);
    line_.Write("Description:");
    line_.Write(context_.Description);
    line_.EndLine();
  }
  WriteRule();

  // The letter of the target units label: "m" of "(m)", "f" of "(ft)".
  const std::string_view label = context_.TargetUnitsLabel;
  line_.At(4);
  line_.Write("Point Num  Point Desc                                         Vertical (");
  line_.Write(label.substr(label.empty() ? 0 : 1, 1));
  line_.Write(")");
  line_.EndLine();
  // Ended by the column rule of the hyphens that follow.
  line_.At(4);
  line_.Write("                       Source ");
  line_.Write(context_.SourceUnitsTag);
  line_.Write("          Target ");
  line_.Write(context_.TargetUnitsTag);
  WriteRule();
}

// The height as rounded to the accuracy row, then always with three decimals.
std::string ReportFile::HeightText(double height) const {
  // Rounds through text: the height is written at the job's accuracy, parsed back, then written at
  // row 0. Example: at a row of whole units, 12.3456 becomes "12", then "12.000".
  return FormatToAccuracy(ParseLenient(FormatToAccuracy(height, context_.Accuracy)), 0);
}

void ReportFile::WriteCoordinateLine(const std::string& sourceText, const std::string& targetText,
                                     const PointReportTexts& texts, bool first) {
  line_.At(24);
  if (sourceLatLong_) {
    line_.Write(first ? "LT:" : "LG:");
    line_.WriteRight(sourceText, LatLongWidth);
  } else {
    line_.Write(first ? "YC:" : "XC:");
    // The source width also depends on whether the source is UTM in feet.
    line_.WriteRight(sourceText, sourceUtmInFeet_ ? UtmInFeetWidth : ProjectedWidth);
  }

  line_.At(44);
  if (targetLatLong_) {
    line_.Write(first ? "LT:" : "LG:");
    line_.WriteRight(targetText, LatLongWidth);
    // A latitude-longitude target ends its own line.
    line_.EndLine();
  } else if (targetUtmInFeet_) {
    // No line end: the column rule of the next item ends these lines, and
    // the point's final line end leaves no empty line after it.
    line_.Write(first ? "YC:" : "XC:");
    line_.WriteRight(targetText, UtmInFeetWidth);
  } else {
    line_.Write(first ? "YC:" : "XC:");
    line_.WriteRight(targetText, ProjectedWidth);
    // Theta follows only the first line and Scale only the second, at column 60, when the target
    // shows them.
    if (first && convergenceTarget_) {
      line_.At(60);
      line_.Write("Theta:");
      line_.WriteRight(texts.ThetaText, AngleScaleWidth);
    } else if (!first && scaleTarget_) {
      line_.At(60);
      line_.Write("Scale:");
      line_.WriteRight(texts.ScaleText, AngleScaleWidth);
    }
    line_.EndLine();
  }
}

// The same reset as Create, but the report is written into the text instead of a file.
void ReportFile::CreateInText(std::string& text) {
  reportPage_ = 0;
  reportPagePoints_ = PointsPerPage;
  out_.CreateInText(text);
}

bool ReportFile::WriteReportPoint(const PointRecord& point, const PointReportTexts& texts) {
  // A heading comes first whenever the page is full, which includes the first point after Create.
  if (reportPagePoints_ >= PointsPerPage) WriteReportHeader();
  ++reportPagePoints_;
  WritePointLines(point, texts);
  return out_.Ok();
}

// Every point's lines begin and end at the start of a line, so they can be
// made apart from the page they go on.
bool ReportFile::WriteFormattedPoint(std::string_view lines) {
  // It shares the page count with WriteReportPoint, so written and preformatted points can mix on
  // the same pages.
  if (reportPagePoints_ >= PointsPerPage) WriteReportHeader();
  ++reportPagePoints_;
  out_.Write(lines);
  return out_.Ok();
}

void ReportFile::WritePointLines(const PointRecord& point, const PointReportTexts& texts) {
  std::string heights;
  // A height of exactly zero is left out; without ZC the text begins with the two blanks of HG or
  // HE, which WriteRight keeps.
  if (point.Elevation != 0) heights = "ZC:" + HeightText(point.Elevation);
  if (point.GeoidHeight != 0) heights += "  HG:" + HeightText(point.GeoidHeight);
  if (point.EllipsoidHeight != 0) heights += "  HE:" + HeightText(point.EllipsoidHeight);

  line_.At(4);
  line_.WriteRight(point.Number, NumberWidth);
  line_.At(15);
  line_.Write(point.Name);
  line_.At(41);
  line_.WriteRight(heights, HeightsWidth);
  line_.EndLine();

  WriteCoordinateLine(texts.SrcNorthText, texts.TgtNorthText, texts, true);
  WriteCoordinateLine(texts.SrcEastText, texts.TgtEastText, texts, false);
  line_.EndLine();
}

bool ReportFile::WriteReportClosing() {
  // Returns out_.Ok() as it stands after every write so far, not only the note.
  WriteUnitsNote();
  return out_.Ok();
}

}  // namespace ostrel
