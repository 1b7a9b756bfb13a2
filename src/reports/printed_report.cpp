/*
 * Prints a job's report through the Printer interface. The constructor classifies the source and
 * target systems once and passes the printer the widest items, so it can fit the frame before
 * anything is drawn. Each PrintReportPoint call adds one point and calls PrintPageHeader when a
 * page is due, and EndPrintJob closes the last page and ends the document. printerPagePoints_
 * counts the points on the current page and drives every page break. The heading and the point
 * lines share their columns, so the bars at columns 64 and 83 line up down the page.
 */
#include "reports/printed_report.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/zone_index.h"
#include "reports/system_classes.h"
#include "text/number_text.h"

namespace ostrel {

namespace {

// PrintPageHeader and PrintReportPoint compare printerPagePoints_ with this to close a page and
// start the next.
constexpr int PointsPerPage = 15;
constexpr std::string_view EmDash = "\xE2\x80\x94";  // U+2014 in UTF-8
constexpr std::string_view UnitsNote = "1 meter = 3.280833333 (39.37/12) U.S. Survey feet";
// The logo's place in twips: 960 from the left, 600 from the top, 1000 square.
constexpr TwipsBox LogoBox{960, 600, 1000, 1000};

// Widths of the right-aligned values.
constexpr std::size_t ProjectedWidth = 12;
constexpr std::size_t LatLongWidth = 15;
constexpr std::size_t HeightWidth = 10;
constexpr std::size_t ThetaWidth = 12;
constexpr std::size_t ScaleWidth = 13;
// WidestItems also uses this count, so the printer fits the frame to the separator's full length.
constexpr int SeparatorHyphens = 323;

// Pads on the left only; a text at or over the width comes back whole, never cut. Example: "1.5"
// at width 6 gives "   1.5".
std::string RightAligned(std::string_view text, std::size_t width) {
  std::string aligned;
  if (text.size() < width) aligned.assign(width - text.size(), ' ');
  aligned += text;
  return aligned;
}

// A text too short for the field gives 0. Example: "14:30:00" gives 14 at 0 and 30 at 3.
int TwoDigitField(std::string_view text, std::size_t at) {
  if (text.size() < at + 2) return 0;
  return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

// Only the last two digits are written: 7 gives "07", 123 gives "23".
void AppendTwoDigits(std::string& text, int value) {
  text += static_cast<char>('0' + value / 10 % 10);
  text += static_cast<char>('0' + value % 10);
}

}  // namespace

std::string PrintedDateText(std::string_view runDate, std::string_view runTime) {
  static constexpr std::array<std::string_view, 12> Months = {
      "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const int hour = TwoDigitField(runTime, 0);
  const int month = TwoDigitField(runDate, 0);
  std::string text;
  // Twelve-hour clock: hours 0 and 12 both print 12, and 14 prints 02 with PM from the check
  // below.
  AppendTwoDigits(text, hour % 12 == 0 ? 12 : hour % 12);
  text += ':';
  AppendTwoDigits(text, TwoDigitField(runTime, 3));
  text += hour < 12 ? " AM  " : " PM  ";
  text += month >= 1 && month <= 12 ? Months[month - 1] : std::string_view("???");
  text += ' ';
  // The day loses its leading zero: "07" prints 7.
  text += std::to_string(TwoDigitField(runDate, 3));
  text += ", ";
  // The rest of the date after the day's separator, the year, follows; a date of six or fewer
  // characters adds nothing.
  if (runDate.size() > 6) text += runDate.substr(6);
  return text;
}

PrintedReport::PrintedReport(ReportContext context, Printer& printer)
    : context_(std::move(context)),
      printer_(printer),
      sourceLatLong_(ZoneIndex(context_.SourceRow).IsGeographic()),
      targetLatLong_(ZoneIndex(context_.TargetRow).IsGeographic()),
      convergenceTarget_(IsConvergenceTarget(context_.TargetRow)),
      scaleTarget_(IsScaleTarget(context_.TargetRow)) {
  printer_.FitWidth(WidestItems());
}

std::vector<PrinterItem> PrintedReport::WidestItems() {
  PrinterFont separator;
  separator.Size = 5;
  PrinterFont note;
  note.Size = 7;
  std::string rule;
  for (int i = 0; i < 64; ++i) rule += EmDash;
  // Each item carries the font and column it is printed at and a text at its widest: 64 em dashes,
  // page 9999, the longest theta, scale and latitude-longitude values, the separator and the note.
  return {
      {PrinterFont{}, 9, rule},
      {PrinterFont{}, 114, "Page:  9999"},
      {PrinterFont{}, 105, "Theta=" + RightAligned("-10 00 00.00", ThetaWidth)},
      {PrinterFont{}, 105, "Scale=" + RightAligned("0.999999999", ScaleWidth)},
      {PrinterFont{}, 90, RightAligned("-100 00 00.00000", LatLongWidth)},
      {separator, 17, std::string(SeparatorHyphens, '-')},
      {note, 73, std::string(UnitsNote)},
  };
}

void PrintedReport::SetPrinterFont() { printer_.SetFont(PrinterFont{}); }

void PrintedReport::SetFontSize(double size, int weight) {
  PrinterFont font;
  font.Size = size;
  font.Weight = weight;
  printer_.SetFont(font);
}

void PrintedReport::PrintRule(int dashes) {
  std::string rule;
  rule.reserve(EmDash.size() * static_cast<std::size_t>(dashes));
  for (int i = 0; i < dashes; ++i) rule += EmDash;
  printer_.PrintAt(9, rule);
  printer_.EndLine();
}

void PrintedReport::PrintPageHeader() {
  // The first heading finds a count of 0 and only draws; a full page first gets its footer and a
  // new page.
  if (printerPagePoints_ == PointsPerPage) {
    PrintPageFooter();
    printer_.NewPage();
    printerPagePoints_ = 0;
  }
  SetPrinterFont();
  printer_.DrawLogo(LogoBox);
  SetPrinterFont();
  printer_.Print(" ");
  printer_.EndLine();
  PrintRule(54);

  SetFontSize(20, 700);
  printer_.PrintAt(13, "  Ostrel");
  SetPrinterFont();
  printer_.PrintAt(52, "Ostrel  (Version " + NumberText(context_.Version.Major) + "." +
                           NumberText(context_.Version.Minor) + "." +
                           NumberText(context_.Version.Revision) + ")");
  // The number comes from the printer, so it follows every NewPage.
  printer_.PrintAt(114, "Page:  " + std::to_string(printer_.PageNumber()));
  printer_.EndLine();
  printer_.Print(" ");
  printer_.EndLine();

  // Every row prints, so a keyboard source or screen output leaves its file row with only a label.
  const std::pair<std::string_view, std::string> rows[] = {
      {"Source Projection:", context_.SourceDatumLabel + " " + context_.SourceZoneName},
      {"Target Projection:", context_.TargetDatumLabel + " " + context_.TargetZoneName},
      {"Conversion Date:", context_.PrintDate},
      {"Input File Name:", context_.SourceFile},
      {"Output File Name:", context_.TargetFile},
  };
  for (const auto& [label, value] : rows) {
    printer_.PrintAt(29, label);
    printer_.PrintAt(52, value);
    printer_.EndLine();
  }
  PrintRule(64);

  if (!context_.Description.empty()) {
    // Centred on column 67; a half column rounds to the even one.
    const double centre = 67.0 - static_cast<double>(context_.Description.size()) / 2.0;
    printer_.PrintAt(static_cast<int>(std::nearbyint(centre)), context_.Description);
    printer_.EndLine();
    PrintRule(64);
  }

  // The letter of the target units label: "m" of "(m)", "f" of "(ft)".
  const std::string_view label = context_.TargetUnitsLabel;
  printer_.PrintAt(9, "PN");
  printer_.PrintAt(21, "Point Description");
  printer_.PrintAt(46, "Source " + context_.SourceUnitsTag);
  printer_.PrintAt(64, "|");
  // The character after the opening bracket; an empty label gives an empty substring and prints
  // "Vertical ()".
  printer_.PrintAt(69, "Vertical (" + std::string(label.substr(label.empty() ? 0 : 1, 1)) + ")");
  printer_.PrintAt(83, "|");
  printer_.PrintAt(90, "Target " + context_.TargetUnitsTag);
  printer_.EndLine();
}

void PrintedReport::PrintPageFooter() {
  PrintRule(64);
  SetFontSize(7);
  printer_.PrintAt(73, UnitsNote);
  printer_.EndLine();
  SetPrinterFont();
}

void PrintedReport::PrintLabelledValue(int column, std::string_view label, int valueColumn,
                                       std::string_view value, std::size_t width) {
  printer_.PrintAt(column, label);
  printer_.PrintAt(valueColumn, RightAligned(value, width));
}

// The second (first coordinates, geoid height, theta) or third (second
// coordinates, ellipsoid height, scale) line of a point.
void PrintedReport::PrintCoordinateLine(const PointReportTexts& texts, bool first, double height) {
  const std::string_view projected = first ? "YC:" : "XC:";
  const std::string_view latLong = first ? "LT:" : "LG:";
  const std::string& source = first ? texts.SrcNorthText : texts.SrcEastText;
  const std::string& target = first ? texts.TgtNorthText : texts.TgtEastText;

  if (sourceLatLong_) {
    PrintLabelledValue(41, latLong, 46, source, LatLongWidth);
  } else {
    PrintLabelledValue(41, projected, 46, source, ProjectedWidth);
  }
  printer_.PrintAt(64, "|");
  // A height of exactly zero prints nothing between the two bars.
  if (height != 0) {
    PrintLabelledValue(66, first ? "HG:" : "HE:", 71, FormatToAccuracy(height, context_.Accuracy),
                       HeightWidth);
  }
  printer_.PrintAt(83, "|");
  if (targetLatLong_) {
    PrintLabelledValue(85, latLong, 90, target, LatLongWidth);
  } else {
    PrintLabelledValue(85, projected, 90, target, ProjectedWidth);
    // Theta goes only on the first line and Scale only on the second, and only for a projected
    // target; a latitude-longitude target shows neither.
    if (first && convergenceTarget_) {
      printer_.PrintAt(105, "Theta=" + RightAligned(texts.ThetaText, ThetaWidth));
    } else if (!first && scaleTarget_) {
      printer_.PrintAt(105, "Scale=" + RightAligned(texts.ScaleText, ScaleWidth));
    } else {
      printer_.Print(" ");
    }
  }
  printer_.EndLine();
}

void PrintedReport::PrintReportPoint(const PointRecord& point, const PointReportTexts& texts) {
  // A count of 0 means no heading yet; 15 means the page is full. Example: the 16th point finds
  // 15, gets a footer, a new page and a heading, and leaves the count at 1.
  if (printerPagePoints_ == 0 || printerPagePoints_ == PointsPerPage) PrintPageHeader();
  ++printerPagePoints_;

  SetFontSize(5);
  // The separator is drawn in the 5-point font, then the standard font returns for the point's
  // lines.
  printer_.PrintHyphens(17, SeparatorHyphens);
  printer_.EndLine();
  SetPrinterFont();

  printer_.PrintAt(9, point.Number);
  printer_.PrintAt(21, point.Name);
  printer_.PrintAt(64, "|");
  if (point.Elevation != 0) {
    PrintLabelledValue(66, "ZC:", 71, FormatToAccuracy(point.Elevation, context_.Accuracy),
                       HeightWidth);
  }
  printer_.PrintAt(83, "|");
  printer_.EndLine();

  // The first line carries the north texts and the geoid height, the second the east texts and the
  // ellipsoid height.
  PrintCoordinateLine(texts, true, point.GeoidHeight);
  PrintCoordinateLine(texts, false, point.EllipsoidHeight);
}

bool PrintedReport::EndPrintJob() {
  // PrintPageHeader closes a page only when another point follows, so the last page's footer is
  // always printed here.
  PrintPageFooter();
  return printer_.EndDocument();
}

}  // namespace ostrel
