#pragma once

#include <string>
#include <string_view>

#include "formats/point_record.h"
#include "reports/point_report_texts.h"
#include "reports/printer.h"
#include "reports/report_context.h"

namespace ostrel {

// The height a page of the printed report needs, in inches: fifteen points
// under a heading with a description and above the closing rule and units
// note. Its width depends on the font and is told to the printer by the
// report's widest items. A printer shrinks the frame to fit its page.
inline constexpr double PrintedPageHeightInches = 10.85;

// The printed report of one conversion job, drawn on a Printer: a page
// heading with the logo, title, version, page number, systems, date and
// files; then per point a separator and three framed lines; at most 15
// points a page, each page closed by a rule and the units note. Every item
// goes to the printer as it is made, so nothing grows with the job.
class PrintedReport {
 public:
  PrintedReport(ReportContext context, Printer& printer);

  // The standard font: Arial, 10 points, normal weight.
  void SetPrinterFont();
  // Closes the page when it is full, then prints the heading of a page.
  void PrintPageHeader();
  // The closing rule and the units note of a page.
  void PrintPageFooter();
  // The current point after its texts were made, with a heading first when
  // a page is due.
  void PrintReportPoint(const PointRecord& point, const PointReportTexts& texts);
  // The end of the job: the footer of the last page (a job without points
  // prints only that), then the document goes to the printer. False when the
  // printer could not complete it.
  bool EndPrintJob();

  Printer& Device() { return printer_; }

  // The items that reach furthest right on a page: the rules, the page
  // number, the theta and scale columns, the separators and the units note.
  static std::vector<PrinterItem> WidestItems();

 private:
  void SetFontSize(double size, int weight = 400);
  void PrintRule(int dashes);
  void PrintLabelledValue(int column, std::string_view label, int valueColumn,
                          std::string_view value, std::size_t width);
  void PrintCoordinateLine(const PointReportTexts& texts, bool first, double height);

  ReportContext context_;
  Printer& printer_;
  bool sourceLatLong_;
  bool targetLatLong_;
  bool convergenceTarget_;
  bool scaleTarget_;
  int printerPagePoints_ = 0;
};

// The date line of the heading from the run's date "mm/dd/yyyy" and time
// "hh:mm:ss": "02:05 PM  Mar 7, 2026".
std::string PrintedDateText(std::string_view runDate, std::string_view runTime);

}  // namespace ostrel
