#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string_view>

#include <QAbstractButton>
#include <QListWidget>

#include "../test_files.h"
#include "app/main_window_model.h"
#include "app/start_up.h"
#include "gui/main_window.h"
#include "gui/qt_ui.h"
#include "scripted_dialogs.h"
#include "../scripted_ui.h"
#include "session/session.h"

namespace ostrel::testing {

// The program with its real windows in a folder of its own; message boxes
// and file dialogs come from scripts.
class Desktop : public ::testing::Test {
 public:
  Desktop()
      : ui(withoutWindows, argc, argv, &dialogs),
        session(ui, folder.Path()),
        model(session.Settings, ui, session.Formats) {
    ui.Bind(session, model);
    ui.OpenWindows();
  }

  void Start(std::string_view commandText = "") {
    StartUp(commandText, model, session.Settings, ui);
    ASSERT_NE(ui.Window(), nullptr);
  }

  template <typename Widget>
  Widget& Find(const char* name) {
    auto* widget = ui.Window()->findChild<Widget*>(QLatin1String(name));
    if (widget == nullptr) throw std::runtime_error(std::string("no control ") + name);
    return *widget;
  }
  QListWidget& List(const char* name) { return Find<QListWidget>(name); }
  QAbstractButton& Button(const char* name) { return Find<QAbstractButton>(name); }
  QWidget& Control(const char* name) { return Find<QWidget>(name); }

  static inline int argc = 1;
  static inline char programName[] = "ostrel";
  static inline char* argv[] = {programName, nullptr};

  TempFolder folder{"gui"};
  std::ostringstream errors;
  ScriptedUi withoutWindows{errors};
  ScriptedDialogs dialogs;
  QtUi ui;
  Session session;
  MainWindowModel model;
  QObject watches;  // owns the test's WhenModalOpens watches
};

}  // namespace ostrel::testing
