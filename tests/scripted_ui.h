/*
 * Gives tests a Ui whose answers come from per-dialog queues and which records what each run
 * showed. Each override first calls the standard-error Ui, so the message still reaches its stream
 * and that Ui's fallback answer is ready. The override then returns the front of the matching
 * queue through Next, if the queue holds anything. Vectors and counters such as Messages,
 * UtilityModes and SaveTypeDialogStarts record the calls in order, for later assertions. Tests
 * must fill a queue before the call that reads it.
 */
#pragma once

#include <deque>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "session/standard_error_ui.h"

namespace ostrel::testing {

// The standard-error Ui with answers scripted by a test and a record of what
// was shown. Scripts are consumed from the front; once one is empty the
// standard-error Ui's answer holds (No, Cancel, the dialog given up).
class ScriptedUi : public StandardErrorUi {
 public:
  // A shown message keeps the buttons it offered, so a test can tell an Ok notice from a question.
  struct ShownMessage : Message {
    MessageButtons Buttons;
  };

  explicit ScriptedUi(std::ostream& out) : StandardErrorUi(out) {}
  // The default constructor sends the base's output into the member stream_, so nothing reaches a
  // real terminal.
  ScriptedUi() : StandardErrorUi(stream_) {}

  MessageAnswer ShowMessage(const Message& message,
                            MessageButtons buttons = MessageButtons::Ok) override {
    Messages.push_back({message, buttons});
    // The base is called even when a scripted answer wins, so its text reaches the stream as it
    // would in a real run.
    const MessageAnswer unscripted = StandardErrorUi::ShowMessage(message, buttons);
    // Ok-only boxes never read a script, OkSkipAllCancel boxes read PointAnswers, and every other
    // button set reads Answers.
    if (buttons == MessageButtons::Ok) return unscripted;
    if (buttons == MessageButtons::OkSkipAllCancel) return Next(PointAnswers, unscripted);
    return Next(Answers, unscripted);
  }
  bool ShowNoticeWithOptOut(const Message& message) override {
    // The notice is recorded and written like any Ok box; the opt-out tick comes from
    // OptOutAnswers, or is false when that queue is empty.
    ShowMessage(message);
    return Next(OptOutAnswers, false);
  }
  KeyboardEntry ShowKeyboardEntry() override {
    return Next(KeyboardEntries, StandardErrorUi::ShowKeyboardEntry());
  }
  UserDefinedZoneAnswer ShowUserDefinedZoneDialog(const UserDefinedZoneAnswer& last) override {
    return Next(UserDefinedZones, StandardErrorUi::ShowUserDefinedZoneDialog(last));
  }
  DelormeSymbology ShowDelormeDialog(const DelormeSymbology& current) override {
    return Next(DelormeAnswers, StandardErrorUi::ShowDelormeDialog(current));
  }
  WaypointNameChoice ShowWaypointNameDialog() override {
    return Next(WaypointNameAnswers, StandardErrorUi::ShowWaypointNameDialog());
  }
  DelimitedUtilityChoice ShowDelimitedFormatUtility(char utilityMode) override {
    UtilityModes.push_back(utilityMode);
    return Next(UtilityAnswers, StandardErrorUi::ShowDelimitedFormatUtility(utilityMode));
  }
  PointNumbering ShowDefaultPointNumberingDialog(const PointNumbering& current) override {
    return Next(PointNumberingAnswers, StandardErrorUi::ShowDefaultPointNumberingDialog(current));
  }
  std::optional<GeodeticsBatchInfo> ShowGeodeticsDumpDialog(
      const GeodeticsBatchInfo& start) override {
    ++GeodeticsDumpDialogShown;
    return Next(GeodeticsDumpAnswers, StandardErrorUi::ShowGeodeticsDumpDialog(start));
  }
  void ShowOutputWindow() override { ++OutputWindowShown; }
  void DiscardOutputWindow() override { ++OutputWindowDiscarded; }
  std::optional<std::string> ShowOpenFileDialog(const std::string&, const std::string&,
                                                const std::string&) override {
    // Open and save dialogs share the FileNames queue, so names are taken in call order across
    // both kinds.
    return NextFileName();
  }
  std::optional<std::string> ShowSaveFileDialog(const std::string&, const std::string&,
                                                const std::string&) override {
    return NextFileName();
  }
  std::optional<ChosenFile> ShowSaveFileTypeDialog(const std::string&, const std::string&,
                                                   const std::string& initial) override {
    SaveTypeDialogStarts.push_back(initial);
    std::optional<std::string> name = NextFileName();
    // A cancelled name leaves FileTypes untouched; otherwise the type comes from FileTypes, or is
    // 0 when unscripted.
    if (!name) return std::nullopt;
    return ChosenFile{*name, Next(FileTypes, 0)};
  }
  void SetBusy(bool busy) override { Busy = busy; }
  void ShowMainWindow() override { ++MainWindowShown; }

  // Scripts.
  std::deque<MessageAnswer> Answers;
  std::deque<MessageAnswer> PointAnswers;  // the boxes of a point in the window (OK when none)
  std::deque<KeyboardEntry> KeyboardEntries;
  std::deque<UserDefinedZoneAnswer> UserDefinedZones;
  std::deque<DelormeSymbology> DelormeAnswers;
  std::deque<WaypointNameChoice> WaypointNameAnswers;
  std::deque<DelimitedUtilityChoice> UtilityAnswers;
  std::deque<PointNumbering> PointNumberingAnswers;
  std::deque<std::optional<GeodeticsBatchInfo>> GeodeticsDumpAnswers;
  std::deque<bool> OptOutAnswers;                 // "Do not show this again" ticked
  std::vector<std::string> SaveTypeDialogStarts;  // where each file-type save dialog started
  std::deque<std::string> FileNames;              // an empty name cancels the file dialog
  std::deque<int> FileTypes;  // the file type of a save dialog that offers several

  // What the run showed.
  std::vector<ShownMessage> Messages;
  std::vector<char> UtilityModes;
  int OutputWindowShown = 0;
  int OutputWindowDiscarded = 0;
  int MainWindowShown = 0;
  int GeodeticsDumpDialogShown = 0;
  bool Busy = false;

 private:
  // Returns the front of a script, or the given fallback when the script is empty. Callers compute
  // the fallback before this check, so the base dialog runs either way.
  template <typename T>
  static T Next(std::deque<T>& script, T unscripted) {
    if (script.empty()) return unscripted;
    T value = std::move(script.front());
    script.pop_front();
    return value;
  }

  std::optional<std::string> NextFileName() {
    std::string name = Next(FileNames, std::string());
    // An empty name, whether scripted or from an exhausted queue, counts as cancelling the dialog.
    if (name.empty()) return std::nullopt;
    return name;
  }

  std::ostringstream stream_;
};

}  // namespace ostrel::testing
