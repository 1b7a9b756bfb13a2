#pragma once

#include "session/session.h"
#include "session/ui.h"

class QWidget;

namespace ostrel {

// The delimited format utility (frmOstrelComDel), modal over the parent, in
// mode 'I' (a job's source), 'O' (its target) or 'M' (the menu). It edits the
// session's format list; its boxes go through the session's Ui.
DelimitedUtilityChoice RunDelimitedFormatUtility(QWidget* parent, Session& session, char mode);

}  // namespace ostrel
