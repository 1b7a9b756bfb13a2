#pragma once

class QWidget;

namespace ostrel {

class OutputGrid;
class PlotPoints;

// The output window frmOstrelOutput over the job's grid, modal: it returns
// when the user presses Return (Enter and Esc press it too). The grid is read
// only; "Copy" (Ctrl+C) puts the selected cells on the clipboard as
// tab-separated text. With the job's points the grid shares the window with
// a "Plot" page that draws them all (gui/plot_view.h).
void RunOutputWindow(QWidget* parent, const OutputGrid& grid, const PlotPoints* plot = nullptr);

// The window itself, for tests and screenshots; the caller shows it.
QWidget* MakeOutputWindow(QWidget* parent, const OutputGrid& grid,
                          const PlotPoints* plot = nullptr);

}  // namespace ostrel
