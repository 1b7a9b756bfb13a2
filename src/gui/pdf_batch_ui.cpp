#include "gui/pdf_batch_ui.h"

#include <cstdio>

#include "gui/qt_printer.h"

namespace ostrel {

namespace {

// A batch run tells the user only what its message boxes say; Qt's own
// notes (a missing runtime folder, a font substituted) stay out of them.
void QuietQtNotes(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fputs(qPrintable(text + QLatin1Char('\n')), stderr);
  }
}

// Qt keeps the argument count by reference for the application's lifetime.
int OffscreenArgumentCount = 3;
char ProgramName[] = "ostrel";
char PlatformOption[] = "-platform";
char OffscreenPlatform[] = "offscreen";
char* OffscreenArguments[] = {ProgramName, PlatformOption, OffscreenPlatform, nullptr};
}  // namespace

PdfBatchUi::PdfBatchUi(std::ostream& out) : StandardErrorUi(out) {}

PdfBatchUi::~PdfBatchUi() = default;

std::unique_ptr<Printer> PdfBatchUi::OpenPdfPrinter(const std::string& path) {
  if (QCoreApplication::instance() == nullptr) {
    qInstallMessageHandler(QuietQtNotes);
    application_ = std::make_unique<QGuiApplication>(OffscreenArgumentCount, OffscreenArguments);
  }
  return OpenPdfFilePrinter(path);
}

}  // namespace ostrel
