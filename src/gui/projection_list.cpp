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
    painter->drawText(text.adjusted(0, 0, -(text.width() - nameWidth_), 0),
                      Qt::AlignLeft | Qt::AlignVCenter, name);
    painter->drawText(text.adjusted(nameWidth_, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, rest);
    painter->restore();
  }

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

// Down in a filter box goes on into its list.
class FilterKeys : public QObject {
 public:
  FilterKeys(ProjectionListWidget& list, QObject* parent) : QObject(parent), list_(list) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress ||
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_Down) {
      return QObject::eventFilter(watched, event);
    }
    const int current = list_.currentRow();
    if (current < 0 || list_.isRowHidden(current)) {
      for (int row = 0; row < list_.count(); ++row) {
        if (!list_.isRowHidden(row)) {
          list_.setCurrentRow(row);
          break;
        }
      }
    }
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
  setUniformItemSizes(true);
  int nameWidth = 0;
  const QFontMetrics metrics = fontMetrics();
  for (const std::string& text : items) {
    const QString item = Utf8ToQString(text);
    addItem(item);
    nameWidth = std::max(nameWidth, metrics.horizontalAdvance(Columns(item).first));
  }
  setItemDelegate(new TwoColumnDelegate(nameWidth + metrics.averageCharWidth() * 2, this));
}

void ProjectionListWidget::Filter(const QString& text) {
  const std::vector<bool>& shown = filter_.Match(Utf8FromQString(text));
  setUpdatesEnabled(false);
  for (int row = 0; row < count(); ++row) {
    const bool hidden = !shown[std::size_t(row)];
    if (isRowHidden(row) != hidden) setRowHidden(row, hidden);
  }
  setUpdatesEnabled(true);
  if (currentItem() != nullptr && !isRowHidden(currentRow())) scrollToItem(currentItem());
}

QLineEdit* MakeFilterBox(ProjectionListWidget& list, const char* name) {
  auto* box = new QLineEdit;
  box->setObjectName(QLatin1String(name));
  box->setPlaceholderText(QStringLiteral("Filter, e.g. bell"));
  box->setToolTip(QStringLiteral("Show only the coordinate systems whose names hold these words"));
  box->setClearButtonEnabled(true);
  QObject::connect(box, &QLineEdit::textChanged, &list, &ProjectionListWidget::Filter);
  box->installEventFilter(new FilterKeys(list, box));
  return box;
}

}  // namespace ostrel
