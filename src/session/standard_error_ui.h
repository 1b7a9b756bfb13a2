#pragma once

#include <ostream>
#include <string>

#include "session/ui.h"

namespace ostrel {

// The Ui of a run without windows. Every message box is written to the given
// stream as "Title: text" (line breaks kept). Nobody is there to answer: a
// question is answered No (Cancel when it offers OK and Cancel) and a dialog
// is given up, so nothing goes ahead that nobody agreed to.
class StandardErrorUi : public Ui {
 public:
  explicit StandardErrorUi(std::ostream& out);

  MessageAnswer ShowMessage(const Message& message,
                            MessageButtons buttons = MessageButtons::Ok) override;
  KeyboardEntry ShowKeyboardEntry() override;
  UserDefinedZoneAnswer ShowUserDefinedZoneDialog(const UserDefinedZoneAnswer& last) override;
  DelormeSymbology ShowDelormeDialog(const DelormeSymbology& current) override;
  WaypointNameChoice ShowWaypointNameDialog() override;
  DelimitedUtilityChoice ShowDelimitedFormatUtility(char utilityMode) override;
  PointNumbering ShowDefaultPointNumberingDialog(const PointNumbering& current) override;
  std::optional<GeodeticsBatchInfo> ShowGeodeticsDumpDialog(
      const GeodeticsBatchInfo& start) override;
  void ShowOutputWindow() override;
  void DiscardOutputWindow() override;
  std::optional<std::string> ShowOpenFileDialog(const std::string& title, const std::string& filter,
                                                const std::string& initialFolder) override;
  std::optional<std::string> ShowSaveFileDialog(const std::string& title, const std::string& filter,
                                                const std::string& initialFolder) override;
  void SetBusy(bool busy) override;
  // Without windows there is no printer; a PDF printer needs the desktop
  // program's drawing, which a batch run with -P brings in.
  std::unique_ptr<Printer> OpenDefaultPrinter() override;
  std::unique_ptr<Printer> OpenPdfPrinter(const std::string& path) override;
  void ShowPrinterDialog() override;
  void ShowMainWindow() override;

 private:
  std::ostream& out_;
};

}  // namespace ostrel
