#include "gui/window_style.h"

#include <QColor>
#include <QFontMetrics>
#include <QPalette>
#include <QWidget>

namespace ostrel {

namespace {
// The line height of the 8-point font the twip sizes were made for.
constexpr int TwipsPerLine = 195;
}  // namespace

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
