#include "gui/plot_view.h"

#include <cmath>

#include <QFileDialog>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "gui/qt_text.h"

namespace ostrel {

namespace {

const QColor PointColour(0, 70, 160);
const QColor FarColour(210, 0, 0);

void PaintPoints(QPainter& painter, const PlotViewModel& view, const PlotFrame& frame) {
  painter.setPen(Qt::NoPen);
  if (frame.Cells) {
    const int size = PlotViewModel::CellPixels;
    for (const std::uint8_t fill : {std::uint8_t(1), std::uint8_t(2)}) {
      painter.setBrush(fill == 1 ? PointColour : FarColour);
      QList<QRect> rects;
      for (int row = 0; row < frame.CellRows; ++row) {
        for (int column = 0; column < frame.CellColumns; ++column) {
          if (frame.CellFill[std::size_t(row) * frame.CellColumns + column] == fill) {
            rects.append(QRect(column * size, row * size, size, size));
          }
        }
      }
      painter.drawRects(rects);
    }
    return;
  }
  const PlotPoints& points = view.Points();
  const qreal radius = 3;
  for (const PlotMark& mark : frame.Marks) {
    painter.setBrush(points.FarOutside(mark.Index) ? FarColour : PointColour);
    painter.drawEllipse(QPointF(mark.X, mark.Y), radius, radius);
  }
  if (!frame.Names) return;
  painter.setPen(Qt::black);
  for (const PlotMark& mark : frame.Marks) {
    const std::string_view name = points.Name(mark.Index);
    painter.drawText(QPointF(mark.X + radius + 2, mark.Y - radius), ToQString(name));
  }
}

void PaintNorthArrow(QPainter& painter, const PlotViewModel& view) {
  const qreal unit = QFontMetricsF(painter.font()).height();
  const QPointF tip(view.Width() - 1.5 * unit, 0.8 * unit);
  QPainterPath arrow;
  arrow.moveTo(tip);
  arrow.lineTo(tip + QPointF(0.5 * unit, 2 * unit));
  arrow.lineTo(tip + QPointF(0, 1.5 * unit));
  arrow.lineTo(tip + QPointF(-0.5 * unit, 2 * unit));
  arrow.closeSubpath();
  painter.setPen(Qt::black);
  painter.setBrush(Qt::black);
  painter.drawPath(arrow);
  painter.drawText(QRectF(tip.x() - unit, tip.y() + 2 * unit, 2 * unit, unit), Qt::AlignCenter,
                   QStringLiteral("N"));
}

void PaintScaleBar(QPainter& painter, const PlotViewModel& view) {
  const PlotScaleBar bar = view.ScaleBar();
  const qreal unit = QFontMetricsF(painter.font()).height();
  const qreal left = unit;
  const qreal base = view.Height() - unit;
  painter.setPen(QPen(Qt::black, 2));
  painter.drawLine(QPointF(left, base), QPointF(left + bar.Pixels, base));
  for (const qreal x : {left, left + bar.Pixels}) {
    painter.drawLine(QPointF(x, base - unit / 3), QPointF(x, base + unit / 3));
  }
  painter.drawText(QPointF(left, base - unit / 2), QString::fromStdString(bar.Label));
}

}  // namespace

void PaintPlot(QPainter& painter, const PlotViewModel& view) {
  painter.fillRect(QRect(0, 0, view.Width(), view.Height()), Qt::white);
  PaintPoints(painter, view, view.Frame());
  PaintNorthArrow(painter, view);
  PaintScaleBar(painter, view);
}

bool ExportPlotPng(const PlotViewModel& view, const QString& path) {
  QImage image(view.Width(), view.Height(), QImage::Format_RGB32);
  {
    QPainter painter(&image);
    PaintPlot(painter, view);
  }
  return image.save(path, "PNG");
}

bool ExportPlotSvg(const PlotViewModel& view, const QString& path) {
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(view.Width(), view.Height()));
  svg.setViewBox(QRect(0, 0, view.Width(), view.Height()));
  svg.setTitle(QStringLiteral("Ostrel plot"));
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  PaintPlot(painter, view);
  return painter.end();
}

PlotView::PlotView(const PlotPoints& points, QWidget* parent) : QWidget(parent), model_(points) {
  setObjectName(QStringLiteral("pltPoints"));
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(320, 240);
  setToolTip(
      QStringLiteral("Wheel or + and - zoom, drag or arrow keys pan, Home shows every point"));
  model_.Resize(width(), height());
}

void PlotView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintPlot(painter, model_);
}

void PlotView::resizeEvent(QResizeEvent*) { model_.Resize(width(), height()); }

void PlotView::wheelEvent(QWheelEvent* event) {
  const double steps = event->angleDelta().y() / 120.0;
  if (steps == 0) return;
  model_.ZoomAt(std::pow(PlotViewModel::ZoomStep, steps), event->position().x(),
                event->position().y());
  update();
}

void PlotView::mousePressEvent(QMouseEvent* event) { dragFrom_ = event->position(); }

void PlotView::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const QPointF moved = event->position() - dragFrom_;
  dragFrom_ = event->position();
  model_.Pan(moved.x(), moved.y());
  update();
}

void PlotView::keyPressEvent(QKeyEvent* event) {
  const double step = std::max(width(), height()) / 10.0;
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: model_.ZoomIn(); break;
    case Qt::Key_Minus: model_.ZoomOut(); break;
    case Qt::Key_Left: model_.Pan(step, 0); break;
    case Qt::Key_Right: model_.Pan(-step, 0); break;
    case Qt::Key_Up: model_.Pan(0, step); break;
    case Qt::Key_Down: model_.Pan(0, -step); break;
    case Qt::Key_Home: model_.Fit(); break;
    default: QWidget::keyPressEvent(event); return;
  }
  update();
}

QWidget* MakePlotPage(const PlotPoints& points) {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tabPlot"));
  auto* view = new PlotView(points);
  auto* count = new QLabel(ToQString(view->Model().CountText()));
  count->setObjectName(QStringLiteral("lblPlotCount"));
  auto* png = new QPushButton(QStringLiteral("Export &PNG\u2026"));
  png->setObjectName(QStringLiteral("cmdExportPng"));
  auto* svg = new QPushButton(QStringLiteral("Export S&VG\u2026"));
  svg->setObjectName(QStringLiteral("cmdExportSvg"));
  const auto exporter = [page, view](bool asSvg) {
    const QString path = QFileDialog::getSaveFileName(
        nullptr,
        asSvg ? QStringLiteral("Export Plot as SVG") : QStringLiteral("Export Plot as PNG"),
        QString(),
        asSvg ? QStringLiteral("SVG Files (*.svg)") : QStringLiteral("PNG Files (*.png)"));
    if (path.isEmpty()) return;
    const bool written =
        asSvg ? ExportPlotSvg(view->Model(), path) : ExportPlotPng(view->Model(), path);
    if (!written) {
      QMessageBox::warning(page, QStringLiteral("Export Error"),
                           QStringLiteral("Cannot write %1.").arg(path));
    }
  };
  QObject::connect(png, &QPushButton::clicked, page, [exporter] { exporter(false); });
  QObject::connect(svg, &QPushButton::clicked, page, [exporter] { exporter(true); });
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(count, 1);
  bottom->addWidget(png);
  bottom->addWidget(svg);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(view, 1);
  layout->addLayout(bottom);
  return page;
}

}  // namespace ostrel
