/*
 * Binds the Ui, builds the datum grid from appFolder's grid places, and records appFolder.
 */
#include "session/session.h"

namespace ostrel {

Session::Session(Ui& ui_, const std::filesystem::path& appFolder)
    : ui(ui_), Grid(GridPlaces(appFolder)) {
  Settings.Facts.AppFolder = appFolder.string();
}

}  // namespace ostrel
