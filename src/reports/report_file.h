#pragma once

#include <string>
#include <string_view>

#include "formats/line_writer.h"
#include "formats/point_record.h"
#include "reports/column_writer.h"
#include "reports/point_report_texts.h"
#include "reports/report_context.h"

namespace ostrel {

// The paginated report file of one conversion job: a page heading, then per
// point a number-and-name line with the heights and two coordinate lines,
// source beside target, at most 13 points a page. Written point by point
// through a buffered writer, so memory does not grow with the job.
class ReportFile {
 public:
  explicit ReportFile(ReportContext context);

  // Creates or replaces the file. False when it cannot be created (Failure()
  // tells why). No page is open until the first point.
  bool Create(const std::string& path);
  // Writes the points' lines into `text` instead (WritePointLines), for a
  // report file that takes them later through WriteFormattedPoint.
  void CreateInText(std::string& text);

  // The lines of the current point after its texts were made
  // (MakePointReportTexts or AddOutputRow), opening a page first when the
  // current one is full. False once a write has failed.
  bool WriteReportPoint(const PointRecord& point, const PointReportTexts& texts);

  // The lines of a point alone, without the page they belong on.
  void WritePointLines(const PointRecord& point, const PointReportTexts& texts);
  // The lines of a point as WritePointLines made them, on the page
  // WriteReportPoint would have put them. False once a write has failed.
  bool WriteFormattedPoint(std::string_view lines);
  // The bytes written since CreateInText.
  std::size_t TextSize() const { return out_.TextSize(); }
  // Flushes what CreateInText's text has not yet received.
  void FinishText() { out_.Finish(); }

  // The units note that closes the last page. False once a write has failed.
  bool WriteReportClosing();

  // Flushes and closes the file and puts it in place; false when anything
  // written was lost. Finish and Place are its two halves (see LineWriter);
  // Discard drops the file and keeps the old one.
  bool Close() { return out_.Close(); }
  bool Finish() { return out_.Finish(); }
  bool Place() { return out_.Place(); }
  void Discard() { out_.Discard(); }

  bool Ok() const { return out_.Ok(); }
  const std::string& Failure() const { return out_.Failure(); }

 private:
  void WriteReportHeader();
  void WriteUnitsNote();
  void WriteRule();
  void WriteCoordinateLine(const std::string& sourceText, const std::string& targetText,
                           const PointReportTexts& texts, bool first);
  std::string HeightText(double height) const;

  ReportContext context_;
  bool sourceLatLong_;
  bool targetLatLong_;
  bool sourceUtmInFeet_;
  bool targetUtmInFeet_;
  bool convergenceTarget_;
  bool scaleTarget_;
  LineWriter out_;
  ColumnWriter line_{out_};
  int reportPage_ = 0;         // 0 before the first page
  int reportPagePoints_ = 13;  // full, so the first point opens page 1
};

}  // namespace ostrel
