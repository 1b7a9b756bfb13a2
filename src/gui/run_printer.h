#pragma once

#include <memory>

#include "reports/printer.h"

class QPrinter;
class QWidget;

namespace ostrel {

// The printer of one run of the desktop program: the system's default
// printer until the user picks another in the printer dialog; the printer and
// page settings chosen there stay for the rest of the run.
class RunPrinter {
 public:
  RunPrinter();
  ~RunPrinter();

  // A print job on the printer; none when the system has no printer and
  // none was chosen.
  std::unique_ptr<Printer> Open();
  // The printer dialog (Qt's print dialog) over the run's printer.
  void ShowDialog(QWidget* parent);

 private:
  QPrinter& Device();

  std::unique_ptr<QPrinter> printer_;  // made at first use
};

}  // namespace ostrel
