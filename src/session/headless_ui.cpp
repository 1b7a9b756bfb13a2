/*
 * Implements Ui without windows. Each question or dialog takes its answer from the front of its
 * script, and an empty script gives a give-up answer. Counters and vectors record what was shown
 * so tests can check it, and every message is also written to the stream. Both printer openers
 * return null.
 */
#include "session/headless_ui.h"

namespace ostrel {

namespace {

// Removes the front entry as it returns it, so each scripted answer is used once; an empty script
// yields `unscripted`.
template <typename T>
T Next(std::deque<T>& script, T unscripted) {
  if (script.empty()) return unscripted;
  T value = std::move(script.front());
  script.pop_front();
  return value;
}

}  // namespace

HeadlessUi::HeadlessUi(std::ostream& out) : out_(out) {}

MessageAnswer HeadlessUi::ShowMessage(const std::string& text, const std::string& title,
                                      MessageIcon icon, MessageButtons buttons) {
  Messages.push_back({text, title, icon, buttons});
  out_ << title << ": " << text << '\n';
  // Flushed at once, so each message reaches the stream even if the program ends right after it.
  out_.flush();
  // An OK-only box consumes no scripted answer. Any other box takes the next answer, or defaults
  // to Cancel for OK/Cancel and to No otherwise.
  if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
  return Next(Answers, buttons == MessageButtons::OkCancel ? MessageAnswer::Cancel : MessageAnswer::No);
}

KeyboardEntry HeadlessUi::ShowKeyboardEntry() { return Next(KeyboardEntries, KeyboardEntry{}); }

UserDefinedZoneAnswer HeadlessUi::ShowUserDefinedZoneDialog(const UserDefinedZoneAnswer& last) {
  UserDefinedZoneAnswer givenUp = last;
  // With no script, the last answer comes back marked Back.
  givenUp.Back = true;
  return Next(UserDefinedZones, givenUp);
}

DelormeSymbology HeadlessUi::ShowDelormeDialog(const DelormeSymbology& current) {
  DelormeSymbology givenUp = current;
  // With no script, the current symbology comes back with Done set to 1; point numbering below
  // does the same.
  givenUp.Done = 1;
  return Next(DelormeAnswers, givenUp);
}

WaypointNameChoice HeadlessUi::ShowWaypointNameDialog() {
  return Next(WaypointNameAnswers, WaypointNameChoice{});
}

DelimitedUtilityChoice HeadlessUi::ShowDelimitedFormatUtility(char utilityMode) {
  UtilityModes.push_back(utilityMode);
  return Next(UtilityAnswers, DelimitedUtilityChoice{});
}

PointNumbering HeadlessUi::ShowDefaultPointNumberingDialog(const PointNumbering& current) {
  PointNumbering givenUp = current;
  givenUp.Done = 1;
  return Next(PointNumberingAnswers, givenUp);
}

GeodeticsDumpAnswer HeadlessUi::ShowGeodeticsDumpDialog(const GeodeticsBatchInfo&) {
  ++GeodeticsDumpDialogShown;
  return Next(GeodeticsDumpAnswers, GeodeticsDumpAnswer{});
}

void HeadlessUi::ShowOutputWindow() { ++OutputWindowShown; }

void HeadlessUi::DiscardOutputWindow() { ++OutputWindowDiscarded; }

std::optional<std::string> HeadlessUi::NextFileName() {
  std::string name = Next(FileNames, std::string());
  // An empty scripted name and an exhausted script both read as a cancelled dialog.
  if (name.empty()) return std::nullopt;
  return name;
}

std::optional<std::string> HeadlessUi::ShowOpenFileDialog(const std::string&, const std::string&,
                                                          const std::string&) {
  return NextFileName();
}

std::optional<std::string> HeadlessUi::ShowSaveFileDialog(const std::string&, const std::string&,
                                                          const std::string&) {
  return NextFileName();
}

void HeadlessUi::SetBusy(bool busy) { Busy = busy; }

std::unique_ptr<Printer> HeadlessUi::OpenDefaultPrinter() { return nullptr; }

std::unique_ptr<Printer> HeadlessUi::OpenPdfPrinter(const std::string&) { return nullptr; }

void HeadlessUi::ShowPrinterDialog() { ++PrinterDialogShown; }

void HeadlessUi::ShowMainWindow() { ++MainWindowShown; }

}  // namespace ostrel
