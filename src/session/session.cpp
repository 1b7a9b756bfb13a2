#include "session/session.h"

namespace ostrel {

Session::Session(Ui& ui_, const std::filesystem::path& appFolder)
    : ui(ui_), Grid(appFolder / std::string(GridFileName)) {
  Settings.AppFolder = appFolder.string();
}

}  // namespace ostrel
