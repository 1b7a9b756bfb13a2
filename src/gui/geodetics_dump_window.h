#pragma once

#include <optional>

#include "session/ui.h"

class QWidget;

namespace ostrel {

class GeodeticsDumpModel;

// The batch information dialog of the Geodetics database dump, modal, its
// boxes filled from `start`. Continue accepts; Back or the title bar's close
// gives up (no value).
std::optional<GeodeticsBatchInfo> RunGeodeticsDumpWindow(QWidget* parent,
                                                         const GeodeticsBatchInfo& start);

// The window over a dialog model, for tests and screenshots; the caller shows
// it and reads the model's answer.
QWidget* MakeGeodeticsDumpWindow(QWidget* parent, GeodeticsDumpModel& model);

}  // namespace ostrel
