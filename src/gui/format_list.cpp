#include "gui/format_list.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace ostrel {

namespace {

bool ChoosesRow(const QKeyEvent& key) {
  return key.modifiers() == Qt::NoModifier &&
         (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space);
}

}  // namespace

FormatListWidget::FormatListWidget(const char* name, RowHandler moved, RowHandler chosen,
                                   QWidget* parent)
    : QListWidget(parent), moved_(std::move(moved)), chosen_(std::move(chosen)) {
  setObjectName(QLatin1String(name));
  setSelectionMode(QAbstractItemView::SingleSelection);
}

// Enter on a file row opens its dialog instead of pressing the window's
// default button; on the keyboard or screen row it still converts.
void FormatListWidget::keyPressEvent(QKeyEvent* event) {
  if (ChoosesRow(*event) && event->key() != Qt::Key_Space && !OnFileRow()) {
    event->ignore();
    return;
  }
  if (ChoosesRow(*event)) {
    if (currentRow() >= 0) chosen_(currentRow());
    event->accept();
    return;
  }
  const int before = currentRow();
  QListWidget::keyPressEvent(event);
  if (currentRow() != before && currentRow() >= 0) moved_(currentRow());
}

// The row is chosen when the button is released over the row it was pressed
// on; nothing is selected while the button is down, so a dialog never opens
// in the middle of a click.
void FormatListWidget::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  pressedRow_ = indexAt(event->position().toPoint()).row();
  setFocus(Qt::MouseFocusReason);
}

void FormatListWidget::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void FormatListWidget::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  const int row = indexAt(event->position().toPoint()).row();
  const int pressed = pressedRow_;
  pressedRow_ = -1;
  if (row >= 0 && row == pressed) chosen_(row);
}

void FormatListWidget::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

// A list without a selection gets none from the focus: an item view would
// make its first row current, which is a choice the user did not make.
void FormatListWidget::focusInEvent(QFocusEvent* event) {
  const int before = currentRow();
  QListWidget::focusInEvent(event);
  if (currentRow() == before) return;
  const QSignalBlocker block(this);
  setCurrentRow(before);
  if (before < 0) clearSelection();
}

}  // namespace ostrel
