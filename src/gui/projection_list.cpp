#include "gui/projection_list.h"

#include <algorithm>

#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>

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

}  // namespace

ProjectionListWidget::ProjectionListWidget(const char* name, const std::vector<std::string>& items,
                                           QWidget* parent)
    : QListWidget(parent) {
  setObjectName(QLatin1String(name));
  setUniformItemSizes(true);
  int nameWidth = 0;
  const QFontMetrics metrics = fontMetrics();
  for (const std::string& text : items) {
    const QString item = QString::fromStdString(text);
    addItem(item);
    nameWidth = std::max(nameWidth, metrics.horizontalAdvance(Columns(item).first));
  }
  setItemDelegate(new TwoColumnDelegate(nameWidth + metrics.averageCharWidth() * 2, this));
}

}  // namespace ostrel
