#pragma once

#include "session/ui.h"

class QWidget;

namespace ostrel {

class GeodeticsDumpDialog;

// The batch information dialog of the Geodetics database dump, modal, its
// boxes filled from `start`. Continue accepts; Back or the title bar's close
// gives up (Done 1).
GeodeticsDumpAnswer RunGeodeticsDumpWindow(QWidget* parent, const GeodeticsBatchInfo& start);

// The window over a dialog model, for tests and screenshots; the caller shows
// it and reads the model's answer.
QWidget* MakeGeodeticsDumpWindow(QWidget* parent, GeodeticsDumpDialog& dialog);

}  // namespace ostrel
