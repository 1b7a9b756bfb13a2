#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QString>

namespace ostrel {

// The controls both surveyor's windows type a point with.

// Every catalogue row a point can be typed in (all but the user-defined
// zone), the row as each item's data; `row` selected.
QComboBox* SystemChoice(const char* name, int row);
// The latitude-longitude notations, `row` selected.
QComboBox* NotationChoice(const char* name, int row);
// A line box named `name`.
QLineEdit* NamedBox(const char* name, const char* toolTip = nullptr);

}  // namespace ostrel
