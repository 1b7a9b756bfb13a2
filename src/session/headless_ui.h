#pragma once

#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "session/ui.h"

namespace ostrel {

// The Ui of a run without windows. Every message box is written to the given
// stream as "Title: text" (line breaks kept) and recorded; questions and
// dialogs take their answers from scripts that tests fill. An unscripted
// question is answered No (Cancel when it offers OK and Cancel) and an
// unscripted dialog is given up, so nothing
// goes ahead that nobody agreed to.
class HeadlessUi : public Ui {
 public:
  struct ShownMessage {
    std::string Text;
    std::string Title;
    MessageIcon Icon;
    MessageButtons Buttons;
  };

  explicit HeadlessUi(std::ostream& out);

  MessageAnswer ShowMessage(const std::string& text, const std::string& title, MessageIcon icon,
                            MessageButtons buttons = MessageButtons::Ok) override;
  KeyboardEntry ShowKeyboardEntry() override;
  UserDefinedZoneAnswer ShowUserDefinedZoneDialog(const UserDefinedZoneAnswer& last) override;
  DelormeSymbology ShowDelormeDialog(const DelormeSymbology& current) override;
  WaypointNameChoice ShowWaypointNameDialog() override;
  DelimitedUtilityChoice ShowDelimitedFormatUtility(char utilityMode) override;
  PointNumbering ShowDefaultPointNumberingDialog(const PointNumbering& current) override;
  GeodeticsDumpAnswer ShowGeodeticsDumpDialog(const GeodeticsBatchInfo& start) override;
  void ShowOutputWindow() override;
  void DiscardOutputWindow() override;
  std::optional<std::string> ShowOpenFileDialog(const std::string& title,
                                                const std::string& filter,
                                                const std::string& initialFolder) override;
  std::optional<std::string> ShowSaveFileDialog(const std::string& title,
                                                const std::string& filter,
                                                const std::string& initialFolder) override;
  void SetBusy(bool busy) override;
  // Without windows there is no printer; a PDF printer needs the desktop
  // program's drawing, which a batch run with -P brings in.
  std::unique_ptr<Printer> OpenDefaultPrinter() override;
  std::unique_ptr<Printer> OpenPdfPrinter(const std::string& path) override;
  void ShowPrinterDialog() override;
  void ShowMainWindow() override;

  // Scripts, consumed from the front.
  std::deque<MessageAnswer> Answers;
  std::deque<KeyboardEntry> KeyboardEntries;
  std::deque<UserDefinedZoneAnswer> UserDefinedZones;
  std::deque<DelormeSymbology> DelormeAnswers;
  std::deque<WaypointNameChoice> WaypointNameAnswers;
  std::deque<DelimitedUtilityChoice> UtilityAnswers;
  std::deque<PointNumbering> PointNumberingAnswers;
  std::deque<GeodeticsDumpAnswer> GeodeticsDumpAnswers;
  std::deque<std::string> FileNames;  // an empty name cancels the file dialog

  // What the run showed.
  std::vector<ShownMessage> Messages;
  std::vector<char> UtilityModes;
  int OutputWindowShown = 0;
  int OutputWindowDiscarded = 0;
  int MainWindowShown = 0;
  int GeodeticsDumpDialogShown = 0;
  int PrinterDialogShown = 0;
  bool Busy = false;

 private:
  std::optional<std::string> NextFileName();

  std::ostream& out_;
};

}  // namespace ostrel
