/*
 * Implements the windowless Ui: each message goes to the stream, and each dialog returns at once
 * with no choice made. Dialogs either hand back their input marked accepted false or Back, or
 * return an empty answer. Printers, windows and the busy pointer do nothing, so a batch run never
 * waits for anyone.
 */
#include "session/standard_error_ui.h"

namespace ostrel {

StandardErrorUi::StandardErrorUi(std::ostream& out) : out_(out) {}

MessageAnswer StandardErrorUi::ShowMessage(const Message& message, MessageButtons buttons) {
  out_ << message.Title << ": " << message.Text << '\n';
  // Flushed at once, so the message is out before the job goes on or the program ends.
  out_.flush();
  switch (buttons) {
    case MessageButtons::Ok:
    // A point's box answers Ok, so the job goes on past that point rather than being cancelled.
    case MessageButtons::OkSkipAllCancel: return MessageAnswer::Ok;
    // An OK/Cancel question gets Cancel, since nobody agreed to go ahead.
    case MessageButtons::OkCancel: return MessageAnswer::Cancel;
    case MessageButtons::YesNo: break;
  }
  // YesNo falls through to No, as does any value outside the listed cases.
  return MessageAnswer::No;
}

// A default entry has accepted false, which reads as the user pressing Done.
KeyboardEntry StandardErrorUi::ShowKeyboardEntry() { return {}; }

UserDefinedZoneAnswer StandardErrorUi::ShowUserDefinedZoneDialog(
    const UserDefinedZoneAnswer& last) {
  // Keeps the last values and sets Back, so the caller sees the dialog left without a choice.
  UserDefinedZoneAnswer givenUp = last;
  givenUp.Back = true;
  return givenUp;
}

DelormeSymbology StandardErrorUi::ShowDelormeDialog(const DelormeSymbology& current) {
  DelormeSymbology givenUp = current;
  givenUp.accepted = false;
  return givenUp;
}

WaypointNameChoice StandardErrorUi::ShowWaypointNameDialog() { return {}; }

// A default choice: accepted false, format index 0.
DelimitedUtilityChoice StandardErrorUi::ShowDelimitedFormatUtility(char) { return {}; }

PointNumbering StandardErrorUi::ShowDefaultPointNumberingDialog(const PointNumbering& current) {
  PointNumbering givenUp = current;
  givenUp.accepted = false;
  return givenUp;
}

std::optional<GeodeticsBatchInfo> StandardErrorUi::ShowGeodeticsDumpDialog(
    const GeodeticsBatchInfo&) {
  // No value reads as the user giving up the dump's batch dialog.
  return std::nullopt;
}

void StandardErrorUi::ShowOutputWindow() {}

void StandardErrorUi::DiscardOutputWindow() {}

std::optional<std::string> StandardErrorUi::ShowOpenFileDialog(const std::string&,
                                                               const std::string&,
                                                               const std::string&) {
  return std::nullopt;
}

std::optional<std::string> StandardErrorUi::ShowSaveFileDialog(const std::string&,
                                                               const std::string&,
                                                               const std::string&) {
  return std::nullopt;
}

void StandardErrorUi::SetBusy(bool) {}

// Without windows there is no printer, so callers get null.
std::unique_ptr<Printer> StandardErrorUi::OpenDefaultPrinter() { return nullptr; }

std::unique_ptr<Printer> StandardErrorUi::OpenPdfPrinter(const std::string&) { return nullptr; }

void StandardErrorUi::ShowPrinterDialog() {}

void StandardErrorUi::ShowMainWindow() {}

}  // namespace ostrel
