#pragma once

#include <optional>
#include <string>
#include <utility>

#include <QString>

#include "session/ui.h"

class QWidget;

namespace ostrel {

// The window system's own dialogs: message boxes and the file dialogs. The
// windows reach them only through this interface, so tests answer them.
class StandardDialogs {
 public:
  virtual ~StandardDialogs() = default;

  virtual MessageAnswer ShowMessage(QWidget* parent, const Message& message,
                                    MessageButtons buttons) = 0;
  // An OK box with a "Do not show this again" box; true when it was ticked.
  virtual bool ShowNoticeWithOptOut(QWidget* parent, const Message& message) {
    ShowMessage(parent, message, MessageButtons::Ok);
    return false;
  }
  // The chosen file must exist. `initial` names a file or a folder.
  virtual std::optional<std::string> OpenFile(QWidget* parent, const std::string& title,
                                              const std::string& filter,
                                              const std::string& initial) = 0;
  virtual std::optional<std::string> SaveFile(QWidget* parent, const std::string& title,
                                              const std::string& filter, const std::string& initial,
                                              bool askBeforeReplacing) = 0;
  // A save dialog that asks before replacing a file and says which file
  // type of `filter` the name was chosen under; one without file types
  // answers the first.
  virtual std::optional<ChosenFile> SaveFileOfType(QWidget* parent, const std::string& title,
                                                   const std::string& filter,
                                                   const std::string& initial) {
    std::optional<std::string> path = SaveFile(parent, title, filter, initial, true);
    if (!path) return std::nullopt;
    return ChosenFile{std::move(*path), 0};
  }
};

// The dialogs of Qt.
class QtStandardDialogs : public StandardDialogs {
 public:
  MessageAnswer ShowMessage(QWidget* parent, const Message& message,
                            MessageButtons buttons) override;
  bool ShowNoticeWithOptOut(QWidget* parent, const Message& message) override;
  std::optional<std::string> OpenFile(QWidget* parent, const std::string& title,
                                      const std::string& filter,
                                      const std::string& initial) override;
  std::optional<std::string> SaveFile(QWidget* parent, const std::string& title,
                                      const std::string& filter, const std::string& initial,
                                      bool askBeforeReplacing) override;
  std::optional<ChosenFile> SaveFileOfType(QWidget* parent, const std::string& title,
                                           const std::string& filter,
                                           const std::string& initial) override;
};

// A filter of the form "All Files (*.*)|*.*" as the Qt file dialogs take it:
// "All Files (*)", where "*.*" means every file, with or without a dot.
QString QtFileFilter(const std::string& filter);

}  // namespace ostrel
