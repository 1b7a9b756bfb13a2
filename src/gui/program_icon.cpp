#include "gui/program_icon.h"

// The resources live in a static library, so they are registered by hand.
static void RegisterProgramResources() { Q_INIT_RESOURCE(ostrel); }

namespace ostrel {

QIcon ProgramIcon() {
  RegisterProgramResources();
  QIcon icon;
  for (const int size : {48, 128, 256}) {
    icon.addFile(QStringLiteral(":/ostrel/ostrel-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace ostrel
