#include "gui/window_style.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOption>
#include <QWidget>

namespace ostrel {

namespace {
// The line height of the 8-point font the twip sizes were made for.
constexpr int TwipsPerLine = 195;

// The focus frame the default style draws is a faint dotted line; this one is
// two pixels of the highlight colour, so Space after Shift+Tab never presses
// a button the user cannot see.
class FocusFrameStyle : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_FrameFocusRect) {
      DrawFrame(*option, *painter);
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // The default style marks a focused button by a faint outline only.
    if (element == PE_PanelButtonCommand && (option->state & State_HasFocus) != 0) {
      DrawFrame(*option, *painter);
    }
  }

 private:
  static void DrawFrame(const QStyleOption& option, QPainter& painter) {
    painter.save();
    QPen pen(option.palette.color(QPalette::Active, QPalette::Highlight));
    pen.setWidth(2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(option.rect.adjusted(1, 1, -1, -1));
    painter.restore();
  }
};

// Fits every window to its title and its screen as it is shown, and marks
// which list has the focus.
class WindowCare : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Polish) {
      if (auto* view = qobject_cast<QAbstractItemView*>(watched)) {
        ShowSelectionFocus(*view, view->hasFocus());
      }
    } else if (type == QEvent::Show && watched->isWidgetType()) {
      auto* window = static_cast<QWidget*>(watched);
      if (window->isWindow()) Fit(*window);
    } else if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
      if (auto* view = qobject_cast<QAbstractItemView*>(watched)) {
        ShowSelectionFocus(*view, type == QEvent::FocusIn);
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // A list with the focus shows its selection in the highlight colour, one
  // without it in grey (a quarter of the text colour on the background).
  static void ShowSelectionFocus(QAbstractItemView& view, bool focused) {
    const QPalette standard = QApplication::palette(&view);
    QPalette palette = view.palette();
    QColor highlight = standard.color(QPalette::Active, QPalette::Highlight);
    QColor highlightedText = standard.color(QPalette::Active, QPalette::HighlightedText);
    if (!focused) {
      const QColor base = standard.color(QPalette::Active, QPalette::Base);
      const QColor text = standard.color(QPalette::Active, QPalette::Text);
      highlight = QColor((base.red() * 3 + text.red()) / 4, (base.green() * 3 + text.green()) / 4,
                         (base.blue() * 3 + text.blue()) / 4);
      highlightedText = text;
    }
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, QPalette::Highlight, highlight);
      palette.setColor(group, QPalette::HighlightedText, highlightedText);
    }
    view.setPalette(palette);
  }

  static void Fit(QWidget& window) {
    // The title bar holds the icon and up to three buttons beside the title.
    QFont titleFont = window.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int titleWidth = metrics.horizontalAdvance(window.windowTitle()) + metrics.height() * 7;
    if (qobject_cast<QDialog*>(&window) != nullptr && window.minimumWidth() < titleWidth &&
        window.maximumWidth() >= titleWidth) {
      window.setMinimumWidth(titleWidth);
      if (window.width() < titleWidth) window.resize(titleWidth, window.height());
    }
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    const QRect room = screen->availableGeometry();
    QRect frame = window.frameGeometry();
    const QSize border = frame.size() - window.size();
    if (frame.width() > room.width() || frame.height() > room.height()) {
      window.resize(std::min(window.width(), room.width() - border.width()),
                    std::min(window.height(), room.height() - border.height()));
      frame = window.frameGeometry();
    }
    if (!room.contains(frame)) {
      const int x = std::clamp(frame.x(), room.left(),
                               std::max(room.left(), room.right() + 1 - frame.width()));
      const int y = std::clamp(frame.y(), room.top(),
                               std::max(room.top(), room.bottom() + 1 - frame.height()));
      window.move(x, y);
    }
  }
};

}  // namespace

void SetProgramStyle(QApplication& application) {
  QApplication::setStyle(new FocusFrameStyle);
  application.installEventFilter(new WindowCare(&application));
}

void SetFormBackground(QWidget& form) {
  QPalette palette = form.palette();
  palette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xF2));
  form.setPalette(palette);
  form.setAutoFillBackground(true);
}

int TwipsToPixels(const QWidget& widget, int twips) {
  return twips * widget.fontMetrics().height() / TwipsPerLine;
}

}  // namespace ostrel
