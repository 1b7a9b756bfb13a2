/*
 * Builds the projection list and its filter box. Each item's text is split at its first run of
 * TABs into a name and a rest. The constructor measures the widest name, so that TwoColumnDelegate
 * can start every rest at the same x. Filter asks ZoneFilter for one shown flag per row, hides the
 * other rows, and drops a current row that becomes hidden. MakeFilterBox connects a line edit's
 * text changes to Filter and installs FilterKeys, which handles Enter and Down in the box on the
 * list's behalf.
 */
#include "gui/projection_list.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>

#include "gui/qt_text.h"

namespace ostrel {

namespace {

// The name before the first TAB, and what follows the TABs.
std::pair<QString, QString> Columns(const QString& text) {
  // Example: for "A\t\tB", tab is 1 and rest stops at 3, giving {"A", "B"}. A text with no TAB is
  // all name and an empty rest.
  const qsizetype tab = text.indexOf(QLatin1Char('\t'));
  if (tab < 0) return {text, QString()};
  qsizetype rest = tab;
  while (rest < text.size() && text[rest] == QLatin1Char('\t')) ++rest;
  return {text.left(tab), text.mid(rest)};
}

class TwoColumnDelegate : public QStyledItemDelegate {
 public:
  TwoColumnDelegate(int nameWidth, QObject* parent)
      : QStyledItemDelegate(parent), nameWidth_(nameWidth) {}

  // The style draws the row's background, selection and focus with the text emptied. The name and
  // the rest are then drawn by hand in the selected or plain text colour.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const auto [name, rest] = Columns(item.text);
    item.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    const QPalette::ColorRole role =
        (option.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setPen(option.palette.color(role));
    // The name's rectangle is cut to nameWidth_ wide, by moving its right edge in by the width
    // minus nameWidth_. The rest starts nameWidth_ further right.
    painter->drawText(text.adjusted(0, 0, -(text.width() - nameWidth_), 0),
                      Qt::AlignLeft | Qt::AlignVCenter, name);
    painter->drawText(text.adjusted(nameWidth_, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, rest);
    painter->restore();
  }

  // The width is the name column, plus the rest, plus two average characters of margin. The height
  // is the base hint's.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const auto [name, rest] = Columns(index.data().toString());
    size.setWidth(nameWidth_ + option.fontMetrics.horizontalAdvance(rest) +
                  option.fontMetrics.averageCharWidth() * 2);
    return size;
  }

 private:
  int nameWidth_;
};

// The first row a filter shows, or -1 when it shows none.
int FirstShownRow(const QListWidget& list) {
  for (int row = 0; row < list.count(); ++row) {
    if (!list.isRowHidden(row)) return row;
  }
  return -1;
}

// Keys of a filter box: Down goes on into its list, choosing the first row
// shown when the chosen one is hidden; Enter chooses the first row shown (or
// none) and stays in the box, so it never presses the window's Convert.
class FilterKeys : public QObject {
 public:
  FilterKeys(ProjectionListWidget& list, QObject* parent) : QObject(parent), list_(list) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (key != Qt::Key_Down && !enter) return QObject::eventFilter(watched, event);
    const int first = FirstShownRow(list_);
    // Enter is swallowed even when no row is shown; in that case the choice becomes row -1.
    if (enter) {
      list_.setCurrentRow(first);
      if (first >= 0) list_.scrollToItem(list_.item(first));
      return true;
    }
    const int current = list_.currentRow();
    if ((current < 0 || list_.isRowHidden(current)) && first >= 0) list_.setCurrentRow(first);
    list_.setFocus(Qt::TabFocusReason);
    return true;
  }

 private:
  ProjectionListWidget& list_;
};

}  // namespace

ProjectionListWidget::ProjectionListWidget(const char* name, const std::vector<std::string>& items,
                                           QWidget* parent)
    : QListWidget(parent), filter_(items) {
  setObjectName(QLatin1String(name));
  // Every row takes the same height, so a long catalogue need not size each item.
  setUniformItemSizes(true);
  int nameWidth = 0;
  const QFontMetrics metrics = fontMetrics();
  for (const std::string& text : items) {
    const QString item = Utf8ToQString(text);
    addItem(item);
    nameWidth = std::max(nameWidth, metrics.horizontalAdvance(Columns(item).first));
  }
  // The name column is the widest name plus two average characters. The delegate is parented to
  // the list and goes with it.
  setItemDelegate(new TwoColumnDelegate(nameWidth + metrics.averageCharWidth() * 2, this));
}

void ProjectionListWidget::Filter(const QString& text) {
  // The filter's vector is indexed by the list's rows, so it must hold at least count() flags.
  const std::vector<bool>& shown = filter_.Match(Utf8FromQString(text));
  // Updates stay off while rows flip, and only rows whose state changes are touched, so a long
  // list repaints once.
  setUpdatesEnabled(false);
  for (int row = 0; row < count(); ++row) {
    const bool hidden = !shown[std::size_t(row)];
    if (isRowHidden(row) != hidden) setRowHidden(row, hidden);
  }
  setUpdatesEnabled(true);
  // A chosen row the filter hides is no longer chosen: Convert never
  // converts into a system the list does not show.
  if (currentRow() >= 0 && isRowHidden(currentRow())) setCurrentRow(-1);
  // Keeps a still chosen row in view after rows above it hide or reappear.
  if (currentItem() != nullptr) scrollToItem(currentItem());
}

QLineEdit* MakeFilterBox(ProjectionListWidget& list, const char* name) {
  auto* box = new QLineEdit;
  box->setObjectName(QLatin1String(name));
  box->setPlaceholderText(QStringLiteral("Filter, e.g. bell"));
  box->setToolTip(QStringLiteral("Show only the coordinate systems whose names hold these words"));
  box->setClearButtonEnabled(true);
  QObject::connect(box, &QLineEdit::textChanged, &list, &ProjectionListWidget::Filter);
  // FilterKeys is parented to the box and is deleted with it.
  box->installEventFilter(new FilterKeys(list, box));
  return box;
}

}  // namespace ostrel
