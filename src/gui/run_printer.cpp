/*
 * Keeps one QPrinter for the run, made on first use, so the printer and page settings chosen in
 * ShowDialog are the ones Open later prints with.
 */
#include "gui/run_printer.h"

#include <QPrintDialog>
#include <QPrinter>

#include "gui/qt_printer.h"

namespace ostrel {

RunPrinter::RunPrinter() = default;

RunPrinter::~RunPrinter() = default;

QPrinter& RunPrinter::Device() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

std::unique_ptr<Printer> RunPrinter::Open() {
  QPrinter& printer = Device();
  // A printer to a file (chosen in the dialog) needs no printer name.
  const bool toFile =
      printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
  // Unless a PDF file was chosen, an empty printer name means there is no printer to print on, so
  // no job is opened.
  if (!toFile && printer.printerName().isEmpty()) return nullptr;
  return OpenQtPrinter(printer);
}

void RunPrinter::ShowDialog(QWidget* parent) {
  QPrintDialog dialog(&Device(), parent);
  dialog.setWindowTitle(QStringLiteral("Printer Setup"));
  dialog.exec();
}

}  // namespace ostrel
