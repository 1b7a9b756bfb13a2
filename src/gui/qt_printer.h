#pragma once

#include <memory>
#include <string>

#include "reports/printer.h"

class QPrinter;

namespace ostrel {

// The printed report's printer on a Qt printer with its current printer and
// page settings. Dropping it before EndDocument cancels the print job.
std::unique_ptr<Printer> OpenQtPrinter(QPrinter& printer);

// The printed report as a PDF file on Letter paper, written as StagedFile
// writes every file of a job: EndDocument finishes it under a temporary name
// and Place puts it in place of `path`. A file that cannot be made gives a
// printer whose Failure() says why and that prints nothing.
std::unique_ptr<Printer> OpenPdfFilePrinter(const std::string& path);

}  // namespace ostrel
