#pragma once

#include <sstream>
#include <string>

#include "../test_files.h"
#include "../scripted_ui.h"
#include "session/session.h"
#include "../catalogue_rows.h"

namespace ostrel::testing {

// A session of its own for one whole-file job, its files in a fresh folder.
struct JobSession {
  explicit JobSession(const std::string& name) : folder(name), session(ui, folder.Path()) {
    session.Settings.SourceZone = zones::LatLongNad83;
    session.Settings.TargetZone = zones::LatLongNad83;
    session.Settings.SourceFile = (folder / "source.txt").string();
    session.Settings.TargetFile = (folder / "target.txt").string();
    session.Settings.TargetUnitsLabel = "(m)";
  }

  void SetSource(const std::string& bytes) { WriteBytes(session.Settings.SourceFile, bytes); }

  TempFolder folder;
  std::ostringstream shown;
  ScriptedUi ui{shown};
  Session session;
};

}  // namespace ostrel::testing
