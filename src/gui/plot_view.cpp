/*
 * Draws a job's points in two ways: live in the PlotView widget, and as a sheet-sized exhibit that
 * is exported to a PNG or SVG file. PaintPlot asks the PlotViewModel for a frame of marks or
 * filled cells, a north-arrow box and a scale bar. It passes the model a text-width function
 * measured in line heights, so the model can fit names without Qt. Export runs ExhibitOf, which
 * calls LayOutExhibit, and then either PaintExhibit onto a QImage or ExhibitSvg; WriteWhole saves
 * the result. PlotView hands wheel, drag and key input to the model and repaints, and MakePlotPage
 * puts the view, the sheet choice and the export buttons on one page.
 */
#include "gui/plot_view.h"

#include <cmath>
#include <functional>

#include <QComboBox>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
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
#include <QSaveFile>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "gui/qt_text.h"

namespace ostrel {

namespace {

// Marks of points far outside the zone are drawn in FarColour and all other marks in PointColour,
// both in the live view and in the exhibit.
const QColor PointColour(0, 70, 160);
const QColor FarColour(210, 0, 0);

QColor MarkColour(bool farOutside) { return farOutside ? FarColour : PointColour; }

QRectF Rect(const PlotRect& box) { return QRectF(box.Left, box.Top, box.Width, box.Height); }

// A cell frame is a row-major grid of CellRows by CellColumns fill codes. Code 1 is drawn in the
// point colour, code 2 in the far colour, and any other code is left white. Each colour is
// gathered into a single drawRects call. For example, with 4 columns the cell at row 2, column 3
// is entry 2*4+3 = 11 and is drawn at (3*size, 2*size).
void PaintPoints(QPainter& painter, const PlotViewModel& view, const PlotFrame& frame) {
  painter.setPen(Qt::NoPen);
  if (frame.Cells) {
    const int size = PlotViewModel::CellPixels;
    for (const std::uint8_t fill : {std::uint8_t(1), std::uint8_t(2)}) {
      painter.setBrush(MarkColour(fill == 2));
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
    // In cell mode the frame's marks and names are not drawn.
    return;
  }
  const PlotPoints& points = view.Points();
  const qreal radius = PlotViewModel::MarkRadius;
  for (const PlotMark& mark : frame.Marks) {
    painter.setBrush(MarkColour(points.FarOutside(mark.Index)));
    painter.drawEllipse(QPointF(mark.X, mark.Y), radius, radius);
  }
  painter.setPen(Qt::black);
  for (const PlotLabel& label : frame.Labels) {
    painter.drawText(Rect(label.Box), Qt::AlignLeft | Qt::AlignVCenter,
                     ToQString(points.Name(label.Index)));
  }
}

// The box is two units wide, and the unit is half of it. The dart runs from the tip at the top
// centre down to barbs two units below, with a notch at 1.5 units, and the "N" fills a one-unit
// band beneath, so the box needs three units of height. For a width of 20: tip (Left+10, Top),
// barbs at Top+20, notch at Top+15, "N" from Top+20 to Top+30.
void PaintNorthArrow(QPainter& painter, const PlotRect& box) {
  const qreal unit = box.Width / 2;
  const QPointF tip(box.Left + unit, box.Top);
  QPainterPath arrow;
  arrow.moveTo(tip);
  arrow.lineTo(tip + QPointF(0.5 * unit, 2 * unit));
  arrow.lineTo(tip + QPointF(0, 1.5 * unit));
  arrow.lineTo(tip + QPointF(-0.5 * unit, 2 * unit));
  arrow.closeSubpath();
  painter.setPen(Qt::black);
  painter.setBrush(Qt::black);
  painter.drawPath(arrow);
  painter.drawText(QRectF(box.Left, box.Top + 2 * unit, box.Width, unit), Qt::AlignCenter,
                   QStringLiteral("N"));
}

// The box is 5/3 units tall: the label takes the top unit, the bar lies 4/3 units down, and the
// end ticks reach a third of a unit above and below it. For a height of 30: unit 18, bar at
// Top+24, ticks from Top+18 to Top+30.
void PaintScaleBar(QPainter& painter, const PlotScaleBar& bar, const PlotRect& box) {
  const qreal unit = box.Height / (5.0 / 3);
  const qreal base = box.Top + unit + unit / 3;
  painter.setPen(QPen(Qt::black, 2));
  painter.drawLine(QPointF(box.Left, base), QPointF(box.Left + bar.Pixels, base));
  for (const qreal x : {box.Left, box.Left + bar.Pixels}) {
    painter.drawLine(QPointF(x, base - unit / 3), QPointF(x, base + unit / 3));
  }
  painter.drawText(QRectF(box.Left, box.Top, box.Width, unit), Qt::AlignLeft | Qt::AlignVCenter,
                   Utf8ToQString(bar.Label));
}

// The exhibit's texts are measured in this font at 100 pixels and drawn in it
// scaled, so that each is as wide on the sheet as the layout measured it.
constexpr double ExhibitFontPixels = 100;

// The style hint lets Qt pick another sans-serif font when no family by that name is installed. A
// fixed pixel size keeps measuring and drawing in the same font.
QFont ExhibitFont(bool bold = false) {
  QFont font(QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(int(ExhibitFontPixels));
  font.setBold(bold);
  return font;
}

// The anchor offset is taken in the 100-pixel font and scaled with it. The painter moves to the
// text's point in millimetres times scale, which becomes the baseline, and shrinks by
// Size*scale/100. For a 4 mm text at 10 pixels per millimetre the factor is 0.4. save and restore
// keep this transform from reaching later drawing.
void PaintText(QPainter& painter, const ExhibitText& text, double scale) {
  const QFont font = ExhibitFont(text.Bold);
  const QString shown = Utf8ToQString(text.Text);
  double x = 0;
  const double width = QFontMetricsF(font).horizontalAdvance(shown);
  if (text.Anchor == ExhibitText::Align::Centre) x = -width / 2;
  if (text.Anchor == ExhibitText::Align::Right) x = -width;
  painter.save();
  painter.translate(text.X * scale, text.Y * scale);
  const double size = text.Size * scale / ExhibitFontPixels;
  painter.scale(size, size);
  painter.setFont(font);
  painter.drawText(QPointF(x, 0), shown);
  painter.restore();
}

// Draws the exhibit at `scale` pixels to the millimetre, in the order the SVG
// has it.
void PaintExhibit(QPainter& painter, const PlotExhibit& exhibit, const PlotPoints& points,
                  double scale) {
  // Later groups paint over earlier ones: lines, boxes, marks, cells, names, legend dots, the
  // north arrow, then the texts.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(QRectF(0, 0, exhibit.Width * scale, exhibit.Height * scale), Qt::white);
  for (const ExhibitLine& line : exhibit.Lines) {
    painter.setPen(QPen(line.Grey ? QColor(128, 128, 128) : QColor(Qt::black), line.Width * scale,
                        Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QPointF(line.X1 * scale, line.Y1 * scale),
                     QPointF(line.X2 * scale, line.Y2 * scale));
  }
  // Box outlines are 0.35 mm wide at any scale.
  painter.setPen(QPen(Qt::black, 0.35 * scale));
  for (const ExhibitBox& box : exhibit.Boxes) {
    painter.setBrush(box.Filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
    const PlotRect& r = box.Box;
    painter.drawRect(QRectF(r.Left * scale, r.Top * scale, r.Width * scale, r.Height * scale));
  }
  painter.setPen(Qt::NoPen);
  const double radius = exhibit.MarkRadius * scale;
  for (const PlotSpot& mark : exhibit.Marks) {
    painter.setBrush(MarkColour(points.FarOutside(mark.Index)));
    painter.drawEllipse(QPointF(mark.X * scale, mark.Y * scale), radius, radius);
  }
  const double cell = exhibit.CellSize * scale;
  for (const ExhibitDot& dot : exhibit.Cells) {
    painter.setBrush(MarkColour(dot.FarOutside));
    painter.drawRect(QRectF(dot.X * scale, dot.Y * scale, cell, cell));
  }
  painter.setPen(Qt::black);
  for (const PlotLabel& label : exhibit.Labels) {
    // A name's baseline is set nine tenths of the name size below the top of its box.
    PaintText(painter,
              {label.Box.Left, label.Box.Top + exhibit.NameSize * 0.9, exhibit.NameSize,
               points.NameText(label.Index)},
              scale);
  }
  painter.setPen(Qt::NoPen);
  for (const ExhibitDot& dot : exhibit.LegendDots) {
    painter.setBrush(MarkColour(dot.FarOutside));
    // Legend dots are half as large again as the plot's marks.
    painter.drawEllipse(QPointF(dot.X * scale, dot.Y * scale), radius * 1.5, radius * 1.5);
  }
  // The arrow's corners are in millimetres; the pen is still NoPen, so it is filled black without
  // an outline.
  if (!exhibit.NorthArrow.empty()) {
    QPainterPath arrow;
    arrow.moveTo(exhibit.NorthArrow[0].first * scale, exhibit.NorthArrow[0].second * scale);
    for (const auto& [x, y] : exhibit.NorthArrow) arrow.lineTo(x * scale, y * scale);
    arrow.closeSubpath();
    painter.setBrush(Qt::black);
    painter.drawPath(arrow);
  }
  painter.setPen(Qt::black);
  for (const ExhibitText& text : exhibit.Texts) PaintText(painter, text, scale);
}

// QSaveFile writes to a temporary file and replaces `path` only on commit. A failed write is
// cancelled, so an older file there stays as it was. Returns false when opening, writing or
// committing fails.
bool WriteWhole(const QString& path, const std::function<bool(QIODevice&)>& write) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (!write(file)) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace

// The unit is the painter font's line height, and text widths are given to the model in those
// units. The scale bar's box is given the label's width converted back to pixels.
void PaintPlot(QPainter& painter, const PlotViewModel& view) {
  painter.fillRect(QRect(0, 0, view.Width(), view.Height()), Qt::white);
  const QFontMetricsF metrics(painter.font());
  const qreal unit = metrics.height();
  const PlotTextWidth width = [&metrics, unit](std::string_view text) {
    return metrics.horizontalAdvance(Utf8ToQString(text)) / unit;
  };
  PaintPoints(painter, view, view.Frame(width, unit));
  PaintNorthArrow(painter, view.NorthArrowBox(unit));
  const PlotScaleBar bar = view.ScaleBar();
  PaintScaleBar(painter, bar, view.ScaleBarBox(unit, width(bar.Label) * unit));
}

// `metrics` is captured by reference, so the request's TextWidth is usable only during this call.
// Widths are in multiples of the text size: a text that measures 2.5 at 4 mm is 10 mm wide.
PlotExhibit ExhibitOf(const PlotViewModel& view, const ExhibitPaper& paper) {
  const QFontMetricsF metrics(ExhibitFont());
  ExhibitRequest request;
  request.Paper = paper;
  request.Date = QDate::currentDate().toString(Qt::ISODate).toStdString();
  request.TextWidth = [&metrics](std::string_view text) {
    return metrics.horizontalAdvance(Utf8ToQString(text)) / ExhibitFontPixels;
  };
  return LayOutExhibit(view, request);
}

// Pixels per millimetre are the dpi divided by 25.4, so 254 dpi gives 10 pixels per millimetre and
// 10000 dots per metre stored in the image.
bool ExportPlotPng(const PlotViewModel& view, const ExhibitPaper& paper, const QString& path) {
  const PlotExhibit exhibit = ExhibitOf(view, paper);
  QImage image(ExhibitPixels(paper.Width), ExhibitPixels(paper.Height), QImage::Format_RGB32);
  const double perMillimetre = ExhibitPngDpi / 25.4;
  image.setDotsPerMeterX(int(std::lround(perMillimetre * 1000)));
  image.setDotsPerMeterY(int(std::lround(perMillimetre * 1000)));
  {
    QPainter painter(&image);
    PaintExhibit(painter, exhibit, view.Points(), perMillimetre);
  }
  return WriteWhole(path, [&image](QIODevice& file) { return image.save(&file, "PNG"); });
}

// The write counts as complete only when every byte of the SVG text was written.
bool ExportPlotSvg(const PlotViewModel& view, const ExhibitPaper& paper, const QString& path) {
  const std::string svg = ExhibitSvg(ExhibitOf(view, paper), view.Points());
  return WriteWhole(path, [&svg](QIODevice& file) {
    return file.write(svg.data(), qint64(svg.size())) == qint64(svg.size());
  });
}

// The model is sized here because it has to have a size before the first resize event reaches it.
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

// One wheel notch is 120 in angleDelta, and finer wheels give fractions of a step. Two notches up
// zoom by ZoomStep squared about the pointer, and negative steps zoom out. A purely horizontal
// scroll gives 0 and is ignored.
void PlotView::wheelEvent(QWheelEvent* event) {
  const double steps = event->angleDelta().y() / 120.0;
  if (steps == 0) return;
  model_.ZoomAt(std::pow(PlotViewModel::ZoomStep, steps), event->position().x(),
                event->position().y());
  update();
}

// The start is recorded for any button; only a move with the left button held pans.
void PlotView::mousePressEvent(QMouseEvent* event) { dragFrom_ = event->position(); }

void PlotView::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const QPointF moved = event->position() - dragFrom_;
  // Each move pans only by the distance since the last event, because the start moves along with
  // the pointer.
  dragFrom_ = event->position();
  model_.Pan(moved.x(), moved.y());
  update();
}

void PlotView::keyPressEvent(QKeyEvent* event) {
  // A key pan moves a tenth of the larger side, 80 pixels on an 800 by 600 view. Left pans the way
  // dragging the plot 80 pixels right would.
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
    // Other keys go to QWidget and cause no repaint.
    default: QWidget::keyPressEvent(event); return;
  }
  update();
}

// The page owns the view and the controls through its layouts. Each sheet's tooltip gives its PNG
// size in pixels.
QWidget* MakePlotPage(const PlotPoints& points) {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tabPlot"));
  auto* view = new PlotView(points);
  auto* count = new QLabel(ToQString(view->Model().CountText()));
  count->setObjectName(QStringLiteral("lblPlotCount"));
  auto* paper = new QComboBox;
  paper->setObjectName(QStringLiteral("cboPlotPaper"));
  for (const ExhibitPaper& sheet : ExhibitPapers()) {
    paper->addItem(Utf8ToQString(sheet.Name));
    paper->setItemData(paper->count() - 1,
                       QStringLiteral("PNG %1 \u00D7 %2 pixels")
                           .arg(ExhibitPixels(sheet.Width))
                           .arg(ExhibitPixels(sheet.Height)),
                       Qt::ToolTipRole);
  }
  auto* paperLabel = new QLabel(QStringLiteral("S&heet:"));
  paperLabel->setBuddy(paper);
  auto* png = new QPushButton(QStringLiteral("Export &PNG\u2026"));
  png->setObjectName(QStringLiteral("cmdExportPng"));
  auto* svg = new QPushButton(QStringLiteral("Export S&VG\u2026"));
  svg->setObjectName(QStringLiteral("cmdExportSvg"));
  // The exporter reads the sheet chosen at the moment of the click. The connections use the page
  // as context, so they end when the page is destroyed.
  const auto exporter = [page, view, paper](bool asSvg) {
    QString path = QFileDialog::getSaveFileName(
        nullptr,
        asSvg ? QStringLiteral("Export Plot as SVG") : QStringLiteral("Export Plot as PNG"),
        QString(),
        asSvg ? QStringLiteral("SVG Files (*.svg)") : QStringLiteral("PNG Files (*.png)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    const QString chosen = path;
    path = Utf8ToQString(WithExtension(Utf8FromQString(path), asSvg ? ".svg" : ".png"));
    // The dialog asked about replacing the name typed, not the one with its extension.
    if (path != chosen && QFileInfo::exists(path)) {
      QMessageBox ask(QMessageBox::Question, QStringLiteral("Export Plot"),
                      QStringLiteral("%1 already exists.\nDo you want to replace it?")
                          .arg(QFileInfo(path).fileName()),
                      QMessageBox::Yes | QMessageBox::No, page);
      ask.setObjectName(QStringLiteral("msgReplacePlot"));
      if (ask.exec() != QMessageBox::Yes) return;
    }
    // When the combo box has no current item, its index of -1 is clamped to the first sheet.
    const ExhibitPaper& sheet = ExhibitPapers()[std::size_t(std::max(0, paper->currentIndex()))];
    const bool written = asSvg ? ExportPlotSvg(view->Model(), sheet, path)
                               : ExportPlotPng(view->Model(), sheet, path);
    if (!written) {
      QMessageBox::warning(page, QStringLiteral("Export Error"),
                           QStringLiteral("Cannot write %1.").arg(path));
    }
  };
  QObject::connect(png, &QPushButton::clicked, page, [exporter] { exporter(false); });
  QObject::connect(svg, &QPushButton::clicked, page, [exporter] { exporter(true); });
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(count, 1);
  bottom->addWidget(paperLabel);
  bottom->addWidget(paper);
  bottom->addWidget(png);
  bottom->addWidget(svg);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(view, 1);
  layout->addLayout(bottom);
  return page;
}

}  // namespace ostrel
