#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QWidget>

#include "gui/standard_dialogs.h"

namespace ostrel::testing {

// Message boxes and file dialogs answered from scripts, with what was asked.
// An unscripted file dialog is cancelled; an unscripted question is answered
// No (Cancel when it offers OK and Cancel).
class ScriptedDialogs : public StandardDialogs {
 public:
  struct FileDialog {
    std::string Title;
    std::string Initial;
    bool Open = false;
    bool AskBeforeReplacing = false;
  };

  MessageAnswer ShowMessage(QWidget*, const Message& message, MessageButtons buttons) override {
    Messages.push_back(message);
    // A point's box goes on (OK) unless the test asks otherwise.
    if (buttons == MessageButtons::Ok || buttons == MessageButtons::OkSkipAllCancel) {
      return MessageAnswer::Ok;
    }
    if (Answers.empty()) {
      return buttons == MessageButtons::OkCancel ? MessageAnswer::Cancel : MessageAnswer::No;
    }
    const MessageAnswer answer = Answers.front();
    Answers.pop_front();
    return answer;
  }
  std::optional<std::string> OpenFile(QWidget*, const std::string& title, const std::string&,
                                      const std::string& initial) override {
    FileDialogs.push_back({title, initial, true, false});
    return Next();
  }
  std::optional<std::string> SaveFile(QWidget*, const std::string& title, const std::string&,
                                      const std::string& initial,
                                      bool askBeforeReplacing) override {
    FileDialogs.push_back({title, initial, false, askBeforeReplacing});
    return Next();
  }

  std::deque<std::string> FileNames;  // an empty name cancels
  std::deque<MessageAnswer> Answers;
  std::vector<FileDialog> FileDialogs;
  std::vector<Message> Messages;

 private:
  std::optional<std::string> Next() {
    if (FileNames.empty()) return std::nullopt;
    std::string name = FileNames.front();
    FileNames.pop_front();
    if (name.empty()) return std::nullopt;
    return name;
  }
};

// Acts on the modal window named `name` as soon as it is open (a modal
// window runs its own event loop, so the test cannot act after showing it).
// The watch ends with `owner`, so one that never fired dies with its test.
inline void WhenModalOpens(QObject& owner, const QString& name, std::function<void(QWidget&)> act) {
  auto* timer = new QTimer(&owner);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, name, act] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->objectName() == name && widget->isVisible()) {
        timer->stop();
        timer->deleteLater();
        act(*widget);
        return;
      }
    }
  });
  timer->start();
}

// The file dialog Qt shows, once it is open; null when none is.
inline QFileDialog* OpenFileDialog() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
      return dialog;
    }
  }
  return nullptr;
}

// Acts on Qt's file dialog as soon as it is open; counts the dialogs seen.
inline void WhenFileDialogOpens(QObject& owner, int& seen, std::function<void(QFileDialog&)> act) {
  auto* timer = new QTimer(&owner);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, &seen, act] {
    if (QFileDialog* dialog = OpenFileDialog()) {
      timer->stop();
      timer->deleteLater();
      ++seen;
      act(*dialog);
    }
  });
  timer->start();
}

}  // namespace ostrel::testing
