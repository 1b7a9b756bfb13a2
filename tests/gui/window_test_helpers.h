#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "../scripted_ui.h"

namespace ostrel::testing {

// The control of a window by its object name; fails the test when missing.
template <typename T>
T* Control(QWidget* window, const char* name) {
  T* control = window->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(control, nullptr) << name;
  return control;
}

// Types into a box as the user would, replacing what it holds.
inline void Type(QWidget* window, const char* box, const std::string& text) {
  QLineEdit* edit = Control<QLineEdit>(window, box);
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, QString::fromLatin1(text.c_str()));
}

inline void Click(QWidget* window, const char* button) {
  QTest::mouseClick(Control<QPushButton>(window, button), Qt::LeftButton);
}

// Shows the window and waits until it has the keyboard focus, so that focus
// moves can be checked.
inline void ShowActive(QWidget* window) {
  window->show();
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// The named controls that Tab reaches from the window's start, in order.
inline std::vector<std::string> TabChain(QWidget* window) {
  std::vector<std::string> names;
  for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
    if ((w->focusPolicy() & Qt::TabFocus) == 0 || !w->isVisibleTo(window) || !w->isEnabled() ||
        w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) {
      continue;
    }
    names.push_back(w->objectName().toStdString());
  }
  return names;
}

inline QString FocusName() {
  QWidget* focus = QApplication::focusWidget();
  return focus == nullptr ? QString() : focus->objectName();
}

}  // namespace ostrel::testing
