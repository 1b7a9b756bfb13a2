#include "gui/qt_printer.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <filesystem>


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

}  // namespace
}  // namespace ostrel
