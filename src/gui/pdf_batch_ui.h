#pragma once

#include <QGuiApplication>
#include <memory>
#include <ostream>
#include <string>

#include "session/standard_error_ui.h"

namespace ostrel {

// The Ui of a batch run without windows whose command line names a PDF file
// for the printed report (-P). The drawing needs Qt's fonts and pictures, so
// the first PDF starts a Qt application on the offscreen platform, which
// needs no display; a run that prints nothing starts none.
class PdfBatchUi : public StandardErrorUi {
 public:
  explicit PdfBatchUi(std::ostream& out);
  ~PdfBatchUi() override;

  std::unique_ptr<Printer> OpenPdfPrinter(const std::string& path) override;

 private:
  std::unique_ptr<QGuiApplication> application_;
};

}  // namespace ostrel
