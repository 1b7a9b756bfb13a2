#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string_view>

#include <QAbstractButton>
#include <QListWidget>
#include <QtTest/QTest>

#include "../scripted_ui.h"
#include "../test_files.h"
#include "app/main_window_model.h"
#include "app/start_up.h"
#include "gui/main_window.h"
#include "gui/qt_ui.h"
#include "scripted_dialogs.h"
#include "session/session.h"

namespace ostrel::testing {

inline void ClickRow(QListWidget& list, int row) {
  list.scrollToItem(list.item(row));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                    list.visualItemRect(list.item(row)).center());
}

// The program with its real windows in a folder of its own; message boxes
// and file dialogs come from scripts unless the test asks for Qt's own.
class Desktop : public ::testing::Test {
 public:
  // With `realDialogs` the message boxes and file dialogs are Qt's own.
  explicit Desktop(bool realDialogs = false)
      : ui(withoutWindows, argc, argv, realDialogs ? nullptr : &dialogs),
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
  // Clicks a row of a list as a person would.
  void Choose(const char* list, int row) { ClickRow(List(list), row); }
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
