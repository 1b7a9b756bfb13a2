#pragma once

#include <optional>
#include <string>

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
  // The chosen file must exist. `initial` names a file or a folder.
  virtual std::optional<std::string> OpenFile(QWidget* parent, const std::string& title,
                                              const std::string& filter,
                                              const std::string& initial) = 0;
  virtual std::optional<std::string> SaveFile(QWidget* parent, const std::string& title,
                                              const std::string& filter, const std::string& initial,
                                              bool askBeforeReplacing) = 0;
};

// The dialogs of Qt.
class QtStandardDialogs : public StandardDialogs {
 public:
  MessageAnswer ShowMessage(QWidget* parent, const Message& message,
                            MessageButtons buttons) override;
  std::optional<std::string> OpenFile(QWidget* parent, const std::string& title,
                                      const std::string& filter,
                                      const std::string& initial) override;
  std::optional<std::string> SaveFile(QWidget* parent, const std::string& title,
                                      const std::string& filter, const std::string& initial,
                                      bool askBeforeReplacing) override;
};

// A filter of the form "All Files (*.*)|*.*" as the Qt file dialogs take it:
// "All Files (*)", where "*.*" means every file, with or without a dot.
QString QtFileFilter(const std::string& filter);

}  // namespace ostrel
