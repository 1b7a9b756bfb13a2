#pragma once

class QWidget;

namespace ostrel {

class OutputGrid;

// The output window frmOstrelOutput over the job's grid, modal: it returns
// when the user presses Return (Enter and Esc press it too). The grid is read
// only; "Copy" (Ctrl+C) puts the selected cells on the clipboard as
// tab-separated text.
void RunOutputWindow(QWidget* parent, const OutputGrid& grid);

// The window itself, for tests and screenshots; the caller shows it.
QWidget* MakeOutputWindow(QWidget* parent, const OutputGrid& grid);

}  // namespace ostrel
