/*
 * Builds unparented Qt input controls, each with an object name, filled from the projection and
 * notation lists, for the caller to place in a layout.
 */
#include "gui/survey_inputs.h"

#include <QRegularExpression>

#include "app/main_window_lists.h"
#include "engine/list_rows.h"
#include "engine/projection_list.h"
#include "gui/qt_text.h"

namespace ostrel {

QComboBox* SystemChoice(const char* name, int row) {
  auto* box = new QComboBox;
  box->setObjectName(QLatin1String(name));
  // After the skipped user-defined row, item indices and rows no longer match, so each item
  // carries its row as data.
  for (int r = 0; r <= BadCountyRow; ++r) {
    if (r == UserDefinedRow) continue;
    QString item = ToQString(ProjectionListItem(ProjectionList::Target, r));
    item.replace(QRegularExpression(QStringLiteral("\t+")), QStringLiteral("  "));
    box->addItem(item, r);
    if (r == row) box->setCurrentIndex(box->count() - 1);
  }
  box->setMaxVisibleItems(20);
  return box;
}

QComboBox* NotationChoice(const char* name, int row) {
  auto* box = new QComboBox;
  box->setObjectName(QLatin1String(name));
  for (const std::string_view item : NotationItems) box->addItem(ToQString(item));
  // `row` is used directly as an index into NotationItems.
  box->setCurrentIndex(row);
  return box;
}

QLineEdit* NamedBox(const char* name, const char* toolTip) {
  auto* box = new QLineEdit;
  box->setObjectName(QLatin1String(name));
  if (toolTip != nullptr) box->setToolTip(QLatin1String(toolTip));
  return box;
}

}  // namespace ostrel
