#pragma once

#include <functional>

#include <QListWidget>

namespace ostrel {

// A list of formats (lstSourceFormat, lstTargetFormat) whose row 0 is the
// keyboard or the screen and whose other rows are file formats. The arrow
// keys and type-ahead only move the selection (Moved); a click on a row, or
// Enter or Space on a file row, chooses it (Chosen), which may open a file
// dialog. The list never changes its own selection otherwise: the window
// repaints it from the model after each call.
class FormatListWidget : public QListWidget {
 public:
  using RowHandler = std::function<void(int row)>;

  FormatListWidget(const char* name, RowHandler moved, RowHandler chosen,
                   QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  bool OnFileRow() const { return currentRow() > 0; }

  RowHandler moved_;
  RowHandler chosen_;
  int pressedRow_ = -1;
};

}  // namespace ostrel
