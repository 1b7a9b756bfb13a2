#pragma once

#include <QString>
#include <QWidget>

#include "app/plot_exhibit.h"
#include "app/plot_view_model.h"

class QPainter;

namespace ostrel {

// Draws the plot as the model's view shows it on `painter`, whose device is
// the view's size: white ground, the points (far outside the zone in red),
// the names that fit, a north arrow and a scale bar.
void PaintPlot(QPainter& painter, const PlotViewModel& view);

// The exhibit of what the view shows on `paper`, dated today, its texts
// measured in the font the PNG is drawn with.
PlotExhibit ExhibitOf(const PlotViewModel& view, const ExhibitPaper& paper);

// Writes the exhibit to a PNG (the sheet at ExhibitPngDpi) or an SVG file,
// in place of an older file only once it is complete; false when the file
// cannot be written.
bool ExportPlotPng(const PlotViewModel& view, const ExhibitPaper& paper, const QString& path);
bool ExportPlotSvg(const PlotViewModel& view, const ExhibitPaper& paper, const QString& path);

// The plot of a job's points: the wheel and + / - zoom (about the pointer and
// the centre), a drag and the arrow keys pan, Home shows every point again.
class PlotView : public QWidget {
 public:
  explicit PlotView(const PlotPoints& points, QWidget* parent = nullptr);
  PlotViewModel& Model() { return model_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  PlotViewModel model_;
  QPointF dragFrom_;
};

// The output window's "Plot" page: the view, the count of points, the sheet
// to export on and the export buttons, which ask where to save in Qt's save
// dialog and add the format's extension to a name without it.
QWidget* MakePlotPage(const PlotPoints& points);

}  // namespace ostrel
