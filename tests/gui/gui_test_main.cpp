// The window tests run on Qt's offscreen platform unless the caller chose
// another, with one application object for the whole program.
#include <gtest/gtest.h>

#include <QApplication>

#include "gui/window_style.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ostrel::SetProgramStyle(application);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
