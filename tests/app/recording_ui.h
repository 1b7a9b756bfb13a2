#pragma once

#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "session/headless_ui.h"

namespace ostrel {

// A headless Ui that also notes every file dialog it was asked to open.
class RecordingUi : public HeadlessUi {
 public:
  struct FileDialog {
    bool Save;
    std::string Title;
    std::string Initial;
  };

  RecordingUi() : HeadlessUi(stream_) {}

  std::optional<std::string> ShowOpenFileDialog(const std::string& title,
                                                const std::string& filter,
                                                const std::string& initial) override {
    Dialogs.push_back({false, title, initial});
    return HeadlessUi::ShowOpenFileDialog(title, filter, initial);
  }

  std::optional<std::string> ShowSaveFileDialog(const std::string& title,
                                                const std::string& filter,
                                                const std::string& initial) override {
    Dialogs.push_back({true, title, initial});
    return HeadlessUi::ShowSaveFileDialog(title, filter, initial);
  }

  std::vector<FileDialog> Dialogs;

 private:
  std::ostringstream stream_;
};

}  // namespace ostrel
