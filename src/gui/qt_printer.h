#pragma once

#include <memory>
#include <string>

#include "reports/printer.h"

class QPrinter;

namespace ostrel {

// The printed report's printer on a Qt printer with its current printer and
// page settings. Dropping it before EndDocument cancels the print job.
std::unique_ptr<Printer> OpenQtPrinter(QPrinter& printer);

// The printed report as a PDF file on Letter paper. The file is written under
// a temporary name and replaces `path` only when the document ends; none when
// it cannot be created.
std::unique_ptr<Printer> OpenPdfFilePrinter(const std::string& path);

}  // namespace ostrel
