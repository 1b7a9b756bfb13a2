#pragma once

#include <QIcon>

namespace ostrel {

// The program's icon (window icons, the About window, the logo of the printed
// report), in the sizes the program ships.
QIcon ProgramIcon();

}  // namespace ostrel
