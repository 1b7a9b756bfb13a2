#pragma once

#include <QObject>

#include "session/remembered_settings.h"

namespace ostrel {

// Keeps the places of the program's windows between runs: the main window,
// the output, keyboard entry and delimited format windows and the help
// window open where the user last left them, at the size and state (maximised
// or not) they had, back on a screen when that place is on none and never
// smaller than their controls need. Installed on the application, it watches
// those windows by their object names.
class WindowPlaces : public QObject {
 public:
  WindowPlaces(RememberedSettings& remembered, QObject* parent);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  RememberedSettings& remembered_;
};

}  // namespace ostrel
