/*
 * Wraps the scripted test Ui so that each open or save file dialog it is asked for is added to
 * Dialogs before the scripted answer is returned. Tests can then check which dialogs were
 * requested and in what order.
 */
#pragma once

#include <string>
#include <vector>

#include "../scripted_ui.h"

namespace ostrel {

// A scripted Ui that also notes every file dialog it was asked to open.
class RecordingUi : public testing::ScriptedUi {
 public:
  // One recorded request: Save is true for a save dialog and false for an open one, and Initial is
  // the name the dialog was asked to start on.
  struct FileDialog {
    bool Save;
    std::string Title;
    std::string Initial;
  };

  RecordingUi() = default;

  std::optional<std::string> ShowOpenFileDialog(const std::string& title, const std::string& filter,
                                                const std::string& initial) override {
    Dialogs.push_back({false, title, initial});
    return ScriptedUi::ShowOpenFileDialog(title, filter, initial);
  }

  std::optional<std::string> ShowSaveFileDialog(const std::string& title, const std::string& filter,
                                                const std::string& initial) override {
    Dialogs.push_back({true, title, initial});
    return ScriptedUi::ShowSaveFileDialog(title, filter, initial);
  }

  std::vector<FileDialog> Dialogs;
};

}  // namespace ostrel
