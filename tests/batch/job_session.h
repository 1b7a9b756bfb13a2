#pragma once

#include <sstream>
#include <string>

#include "../catalogue_rows.h"
#include "../scripted_ui.h"
#include "../test_files.h"
#include "session/session.h"

namespace ostrel::testing {

// A session of its own for one whole-file job, its files in a fresh folder.
struct JobSession {
  explicit JobSession(const std::string& name) : folder(name), session(ui, folder.Path()) {
    session.Settings.Choice.SourceZone = zones::LatLongNad83;
    session.Settings.Choice.TargetZone = zones::LatLongNad83;
    session.Settings.Choice.SourceFile = (folder / "source.txt").string();
    session.Settings.Choice.TargetFile = (folder / "target.txt").string();
    session.Settings.Labels.TargetUnitsLabel = "(m)";
  }

  void SetSource(const std::string& bytes) {
    WriteBytes(session.Settings.Choice.SourceFile, bytes);
  }

  TempFolder folder;
  std::ostringstream shown;
  ScriptedUi ui{shown};
  Session session;
};

}  // namespace ostrel::testing
