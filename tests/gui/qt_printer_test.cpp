#include "gui/qt_printer.h"

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <cstdio>
#include <filesystem>
#include <regex>

#include "reports/printed_report.h"

#include "../reports/north_report_context.h"
#include "../test_files.h"

namespace ostrel {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

void PrintOnePage(Printer& printer) {
  printer.SetFont(PrinterFont{});
  printer.DrawLogo({960, 600, 1000, 1000});
  printer.PrintAt(9, "Station 1 \xE2\x80\x94 caf\xE9");  // an em dash, then Latin-1
  printer.EndLine();
}

// The PDF replaces a file of its name only when its document is complete
// and the job puts it in place.
TEST(PdfFilePrinter, ReplacesTheFileOnlyWhenPlaced) {
  TempFolder folder;
  const std::string path = (folder / "report.pdf").string();
  WriteBytes(path, "earlier report");

  std::unique_ptr<Printer> dropped = OpenPdfFilePrinter(path);
  ASSERT_EQ(dropped->Failure(), "");
  PrintOnePage(*dropped);
  dropped.reset();
  EXPECT_EQ(ReadBytes(path), "earlier report");

  std::unique_ptr<Printer> ended = OpenPdfFilePrinter(path);
  PrintOnePage(*ended);
  EXPECT_TRUE(ended->EndDocument());
  ended.reset();  // a job that failed after the document ended
  EXPECT_EQ(ReadBytes(path), "earlier report");

  std::unique_ptr<Printer> printer = OpenPdfFilePrinter(path);
  PrintOnePage(*printer);
  printer->NewPage();
  EXPECT_EQ(printer->PageNumber(), 2);
  PrintOnePage(*printer);
  EXPECT_TRUE(printer->EndDocument());
  EXPECT_TRUE(printer->Place()) << printer->Failure();
  EXPECT_EQ(ReadBytes(path).rfind("%PDF-", 0), 0u);
  // Nothing is left beside it under a temporary name.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(PdfFilePrinter, AFileThatCannotBeMadeSaysWhy) {
  TempFolder folder;
  const std::string path = (folder / "missing" / "report.pdf").string();
  const std::unique_ptr<Printer> printer = OpenPdfFilePrinter(path);
  EXPECT_EQ(printer->Failure(), "Ostrel could not write " + path + " (No such file or directory).");
}

// The printer path, on a printer that prints to a file.
TEST(QtPrinter, PrintsOnTheRunsPrinterWithItsSettings) {
  TempFolder folder;
  QPrinter device(QPrinter::HighResolution);
  device.setOutputFormat(QPrinter::PdfFormat);
  device.setOutputFileName(QString::fromStdString((folder / "printed.pdf").string()));
  std::unique_ptr<Printer> printer = OpenQtPrinter(device);
  ASSERT_NE(printer, nullptr);
  PrintOnePage(*printer);
  EXPECT_TRUE(printer->EndDocument());
  EXPECT_EQ(ReadBytes(folder / "printed.pdf").rfind("%PDF-", 0), 0u);
}

// The text of a PDF file as `pdftotext -layout` lays it out.
std::string PdfText(const std::filesystem::path& pdf) {
  const std::string command = "pdftotext -layout '" + pdf.string() + "' -";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  pclose(pipe);
  return text;
}

// Sixteen points to the North state plane zone, on two pages.
void PrintSixteenPoints(Printer& printer) {
  ReportContext context = testing::LatLongToNorthStatePlane();
  context.Description = "Printed page test";
  PrintedReport report(context, printer);
  for (int i = 1; i <= 16; ++i) {
    PointRecord point;
    point.Number = std::to_string(i);
    point.Name = "Point " + std::to_string(i);
    point.Elevation = 300.5;
    PointReportTexts texts;
    texts.SrcNorthText = "47 25 30.500";
    texts.SrcEastText = "-93 22 15.250";
    texts.TgtNorthText = "665598.837";
    texts.TgtEastText = "2557591.813";
    texts.ThetaText = "-0 12 34.56";
    texts.ScaleText = "0.9999283" + std::to_string(10 + i);
    report.PrintReportPoint(point, texts);
  }
  ASSERT_TRUE(report.EndPrintJob());
}

// The whole frame fits the chosen page, portrait and landscape: the page
// numbers and every scale factor with all nine decimals are on the pages.
TEST(QtPrinter, TheWholeFrameFitsA4AndLetterPages) {
  for (const auto size : {QPageSize::A4, QPageSize::Letter}) {
    for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
      SCOPED_TRACE(std::to_string(int(size)) + " " + std::to_string(int(orientation)));
      TempFolder folder;
      const std::filesystem::path pdf = folder / "printed.pdf";
      QPrinter device(QPrinter::HighResolution);
      device.setOutputFormat(QPrinter::PdfFormat);
      device.setOutputFileName(QString::fromStdString(pdf.string()));
      device.setPageSize(QPageSize(size));
      device.setPageOrientation(orientation);
      std::unique_ptr<Printer> printer = OpenQtPrinter(device);
      ASSERT_NE(printer, nullptr);
      PrintSixteenPoints(*printer);
      const std::string text = PdfText(pdf);
      EXPECT_TRUE(std::regex_search(text, std::regex("Page:\\s+1\\b"))) << text;
      EXPECT_TRUE(std::regex_search(text, std::regex("Page:\\s+2\\b"))) << text;
      EXPECT_NE(text.find("(39.37/12) U.S. Survey feet"), std::string::npos) << text;
      for (int i = 1; i <= 16; ++i) {
        const std::regex scale("Scale=\\s*0\\.9999283" + std::to_string(10 + i) + "\\b");
        EXPECT_TRUE(std::regex_search(text, scale)) << i << "\n" << text;
      }
    }
  }
}

}  // namespace
}  // namespace ostrel
